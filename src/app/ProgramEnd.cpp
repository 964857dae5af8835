#include "app/ProgramEnd.h"

#include "platform/EndSignals.h"

#include <QCoreApplication>
#include <QEvent>

#include <cstdio>
#include <cstdlib>

namespace {
// The toolkit ends the process with exit() from inside the loop when the
// connection to the display breaks. Only an exit handler runs then.
std::function<void()> g_saveState;
bool g_inLoop = false;
bool g_exitHandlerRegistered = false;

void saveStateAtExit() {
    if (!g_inLoop)
        return;
    g_inLoop = false;
    try {
        if (g_saveState)
            g_saveState();
    } catch (...) {
        // Nobody is left to tell: the display is gone.
    }
    std::fflush(nullptr);
    // The rest of the exit would take down libraries that threads still
    // playing a sound may be using.
    std::_Exit(EXIT_FAILURE);
}
} // namespace

ProgramEnd::ProgramEnd(std::function<void()> saveState, QObject *parent)
    : QObject(parent), m_signals(new EndSignals(this)) {
    g_saveState = std::move(saveState);
    g_inLoop = true;
    if (!g_exitHandlerRegistered)
        g_exitHandlerRegistered = std::atexit(saveStateAtExit) == 0;
    connect(m_signals, &EndSignals::endRequested, this, [] { endLoop(); });
    // The session manager's quit arrives as a Quit event for the application,
    // which would first ask every window to close; the options window only
    // closes through its own Close command and would refuse, keeping the
    // program and the session from ending.
    if (QCoreApplication::instance())
        QCoreApplication::instance()->installEventFilter(this);
}

ProgramEnd::~ProgramEnd() {
    loopEnded();
    g_saveState = nullptr;
}

void ProgramEnd::loopEnded() {
    g_inLoop = false;
}

void ProgramEnd::endLoop() {
    // exit(), not quit(): quit() first asks every window to close.
    QCoreApplication::exit(0);
}

bool ProgramEnd::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::Quit && watched == QCoreApplication::instance()) {
        endLoop();
        return true;
    }
    return QObject::eventFilter(watched, event);
}
