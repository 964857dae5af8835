// A beat on a thread of its own at every whole second of the wall clock.
//
// The shown clock changes once a second; waking the program's event loop
// for it costs more than the change itself. A thread that sleeps on the wall
// clock alone and runs a short piece of work costs only its own wake-up.
#pragma once

#include <QtGlobal>

#include <functional>
#include <memory>

class SecondBeat {
public:
    // `beat` runs on the beat's thread; it must not touch widgets.
    explicit SecondBeat(std::function<void()> beat);
    ~SecondBeat(); // stops first
    SecondBeat(const SecondBeat &) = delete;
    SecondBeat &operator=(const SecondBeat &) = delete;

    // Starts beating offsetMs after every whole second of the wall clock (a
    // set clock moves the beat within a second). True while running; false
    // where the system has no such thread (nothing runs then).
    bool start(qint64 offsetMs);
    // Returns once the thread has ended; a beat under way ends first.
    void stop();
    bool running() const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};
