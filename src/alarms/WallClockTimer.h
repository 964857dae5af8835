// A single-shot timer that keeps to the wall clock.
//
// An ordinary timer counts elapsed time: when the system clock is set, or the
// machine sleeps, it fires at the wrong time of day. This one is armed for a
// moment of the wall clock (now + delay) and, on Linux, also fires at once
// when the system clock is set, so its owner can look at the new time and
// arm it again. Elsewhere it falls back to an elapsed-time timer of at most
// FallbackMaxMs, so a change of the clock is noticed within that time.
#pragma once

#include <QObject>
#include <QTimer>

class WallClockWakeup;

class WallClockTimer : public QObject {
    Q_OBJECT
public:
    static constexpr int FallbackMaxMs = 1000;

    explicit WallClockTimer(QObject *parent = nullptr);
    ~WallClockTimer() override;

    // Fires timeout() once, delayMs milliseconds of the wall clock from now
    // (or earlier, when the clock is set). Replaces an earlier arming.
    void start(qint64 delayMs);
    void stop();
    bool isActive() const { return m_active; }

signals:
    void timeout();

private:
    void fire();

    WallClockWakeup *m_wakeup;
    QTimer m_fallback;
    bool m_active = false;
};
