// Ctrl+C, Ctrl+Break and the console closing reach the handler on a thread
// of their own; the request is handed to the object's thread by a queued call.
#include "platform/EndSignals.h"

#include <QMetaObject>
#include <QPointer>

#include <csignal>
#include <windows.h>

namespace {
QPointer<EndSignals> g_receiver;

BOOL WINAPI onConsoleEvent(DWORD type) {
    if (!g_receiver)
        return FALSE;
    const int number = type == CTRL_C_EVENT ? SIGINT : SIGTERM;
    QMetaObject::invokeMethod(
        g_receiver.data(), [number] { emit g_receiver->endRequested(number); },
        Qt::QueuedConnection);
    SetConsoleCtrlHandler(onConsoleEvent, FALSE);
    return TRUE;
}
} // namespace

EndSignals::EndSignals(QObject *parent) : QObject(parent) {
    g_receiver = this;
    SetConsoleCtrlHandler(onConsoleEvent, TRUE);
}

EndSignals::~EndSignals() {
    SetConsoleCtrlHandler(onConsoleEvent, FALSE);
    g_receiver = nullptr;
}
