// Leads every request to end the program from outside into the same end as
// the Exit command: the operating system's signals, the session manager's quit
// at logout or shutdown, and the display going away under the program.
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

    // A request from outside ends the message loop, as the Exit command does.
    static void endLoop();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    EndSignals *m_signals = nullptr;
};
