// Leads every request to end the program from outside into the same end as
// the Exit command: the operating system's signals, the session manager's quit
// at logout or shutdown, and the display going away under the program. Such an
// end never waits on a box (Unattended): whatever can be written is, each
// failure is one line on stderr, and the exit code says that one happened.
#pragma once

#include <QObject>
#include <functional>

class EndSignals;

class ProgramEnd : public QObject {
    Q_OBJECT
public:
    // saveState cuts off any sound and writes what the end sequence writes,
    // without ending anything; it is all that still runs when the display
    // goes away, because the windows can no longer be taken down in order then.
    explicit ProgramEnd(std::function<void()> saveState, QObject *parent = nullptr);
    ~ProgramEnd() override;

    // The message loop has ended: the ordinary end sequence runs from here on.
    void loopEnded();

    // Ends the message loop, as the Exit command does.
    static void endLoop();
    // A request from outside: no box from here on, then endLoop().
    static void endFromOutside();
    // The program's exit code: EXIT_FAILURE when an end asked from outside
    // could not write something, else the loop's.
    static int exitCode(int loopCode);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    EndSignals *m_signals = nullptr;
};
