// The operating system's requests to end the program (SIGTERM, SIGINT and
// SIGHUP on Linux; Ctrl+C and the console closing on Windows), delivered as an
// ordinary Qt signal on the thread that created the object.
#pragma once

#include <QObject>

class EndSignals : public QObject {
    Q_OBJECT
public:
    // At most one object at a time. A second request while the first one is
    // still being handled ends the process at once, as if nothing caught it:
    // the user asked twice.
    explicit EndSignals(QObject *parent = nullptr);
    ~EndSignals() override;

signals:
    void endRequested(int signalNumber);
};
