// A wake-up at a moment of the wall clock that also comes when the system
// clock is set: what an alarm needs and an elapsed-time timer cannot give.
// Where the system has none, arm() says so and the owner falls back on an
// ordinary timer.
#pragma once

#include <QObject>

#include <memory>

class WallClockWakeup : public QObject {
    Q_OBJECT
public:
    explicit WallClockWakeup(QObject *parent = nullptr);
    ~WallClockWakeup() override;

    // Arms the wake-up for delayMs milliseconds of the wall clock from now,
    // replacing an earlier arming. woke() comes then, or earlier when the
    // system clock is set. False when the system cannot do this; nothing is
    // armed then.
    bool arm(qint64 delayMs);
    // Arms a wake-up at every whole period of the wall clock (counted from
    // the epoch, so every second or every minute on the dot) plus offsetMs,
    // until disarmed or armed again: nothing to do between wake-ups. A set
    // clock wakes it too, and it goes on from the new time. False when the
    // system cannot do this.
    bool armRepeating(qint64 periodMs, qint64 offsetMs);
    void disarm();

signals:
    void woke();

private:
    struct Private;
    std::unique_ptr<Private> d;
};
