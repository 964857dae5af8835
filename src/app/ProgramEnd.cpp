#include "app/ProgramEnd.h"

#include "base/Unattended.h"
#include "platform/EndSignals.h"

#include <QCoreApplication>
#include <QEvent>

#include <cstdio>
#include <cstdlib>

namespace {
// The toolkit ends the process with exit() from inside the loop when the
// connection to the display breaks. It says so first, with a warning: that is
// the moment to save, while everything still stands. An exit handler catches
// any other exit() from inside the loop, but by the time it runs, whatever was
// set up after it (the sound system's globals among them) is gone already.
std::function<void()> g_saveState;
bool g_inLoop = false;
bool g_exitHandlerRegistered = false;
QtMessageHandler g_previousHandler = nullptr;

void saveStateAtExit() {
    if (!g_inLoop)
        return;
    g_inLoop = false;
    // No box can show any more: what cannot be written is told on stderr.
    Unattended::begin();
    try {
        if (g_saveState)
            g_saveState();
    } catch (...) {
        // Each section reports its own failure; nothing else is left to tell.
    }
    std::fflush(nullptr);
    // The rest of the exit would take down libraries that threads still
    // playing a sound may be using.
    std::_Exit(EXIT_FAILURE);
}

void watchForLostDisplay(QtMsgType type, const QMessageLogContext &context, const QString &text) {
    if (g_previousHandler)
        g_previousHandler(type, context, text);
    else
        std::fprintf(stderr, "%s\n", qUtf8Printable(qFormatLogMessage(type, context, text)));
    if (type == QtWarningMsg && text.startsWith(QLatin1String("The X11 connection broke")))
        saveStateAtExit();
}
} // namespace

ProgramEnd::ProgramEnd(std::function<void()> saveState, QObject *parent)
    : QObject(parent), m_signals(new EndSignals(this)) {
    g_saveState = std::move(saveState);
    g_inLoop = true;
    if (!g_exitHandlerRegistered)
        g_exitHandlerRegistered = std::atexit(saveStateAtExit) == 0;
    g_previousHandler = qInstallMessageHandler(watchForLostDisplay);
    connect(m_signals, &EndSignals::endRequested, this, [] { endFromOutside(); });
    // The session manager's quit arrives as a Quit event for the application,
    // which would first ask every window to close; the options window only
    // closes through its own Close command and would refuse, keeping the
    // program and the session from ending.
    if (QCoreApplication::instance())
        QCoreApplication::instance()->installEventFilter(this);
}

ProgramEnd::~ProgramEnd() {
    loopEnded();
    qInstallMessageHandler(g_previousHandler);
    g_previousHandler = nullptr;
    g_saveState = nullptr;
}

void ProgramEnd::loopEnded() {
    g_inLoop = false;
}

void ProgramEnd::endLoop() {
    // exit(), not quit(): quit() first asks every window to close.
    QCoreApplication::exit(0);
}

void ProgramEnd::endFromOutside() {
    // Nobody waits to read a box at logout or shutdown, and the session waits
    // for the program: from here on errors go to stderr. exit() also ends the
    // loop of any box that is open now, whether the main loop still runs or
    // the end sequence after it already does.
    Unattended::begin();
    endLoop();
}

int ProgramEnd::exitCode(int loopCode) {
    return Unattended::active() && Unattended::reported() > 0 ? EXIT_FAILURE : loopCode;
}

bool ProgramEnd::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::Quit && watched == QCoreApplication::instance()) {
        endFromOutside();
        return true;
    }
    return QObject::eventFilter(watched, event);
}
