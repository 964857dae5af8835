// The seconds hand's moves of the coming seconds, prepared by the face on the
// window's thread and sent by a beat of their own, so that the event loop
// sleeps through them (see SecondBeat). Anything the beat cannot send from
// what it was handed (the next ten-second step of the hour and minute hands,
// a missed second, a set clock, nothing handed) it leaves to the face, asking
// for a tick on the window's thread.
#pragma once

#include "platform/SecondBeat.h"
#include "platform/WindowPixels.h"
#include "platform/WindowShape.h"

#include <QRegion>
#include <QTime>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

struct SecondsPlan {
    struct Second {
        QTime time;
        QRect box;      // its pixels in the plan's shared image
        QPoint to;      // where they go in the window
        QRegion moving; // the shape's moving part, in the window
    };
    QTime shown;                 // the second on the screen when planned
    std::vector<Second> seconds; // the ones after it, each a second later
    WindowPixels::SharedTarget pixels;
    WindowShape::MovingPart shape;
};

class SecondsHandOff {
public:
    // `askForTick` is called on the beat's thread, once until the next
    // takeBack() or hand().
    explicit SecondsHandOff(std::function<void()> askForTick);
    ~SecondsHandOff();

    // The window's thread: starts the beat (true while it runs), stops it,
    // hands a plan over (the plan's image must stay as it is until the plan
    // is taken back and the window system has handled what was sent).
    bool start();
    void stop();
    bool running() const { return m_beat.running(); }
    void hand(std::unique_ptr<SecondsPlan> plan);
    // Takes the plan back: the last second sent from it, if any; `handed`
    // tells whether there was one.
    std::optional<QTime> takeBack(bool *handed = nullptr);
    // Whether a plan is handed and the screen shows `t` from it.
    bool shows(const QTime &t);

    // What the beat does at `now`; the window's thread may call it too.
    void beat(const QTime &now);

private:
    std::function<void()> m_askForTick;
    std::mutex m_mutex;
    std::unique_ptr<SecondsPlan> m_plan;
    size_t m_next = 0;
    std::optional<QTime> m_sent;
    std::atomic<bool> m_asked{false};
    SecondBeat m_beat; // last: stops before the rest goes
};
