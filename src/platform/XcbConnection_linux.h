// The toolkit's own X connection, for the requests it has no call for.
#pragma once

#include <QGuiApplication>

#if __has_include(<xcb/xcb.h>) && QT_CONFIG(xcb)
#include <xcb/xcb.h>
#define MORVANE_HAVE_XCB 1

namespace XcbConnection {

// Null without X11. Looked up once per application object: the lookup goes
// through the toolkit's interface casts, and the clock asks every second.
inline xcb_connection_t *get() {
    static const QGuiApplication *app = nullptr;
    static xcb_connection_t *c = nullptr;
    if (app != qGuiApp) {
        app = qGuiApp;
        auto *x11 = app ? app->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
        c = x11 ? x11->connection() : nullptr;
    }
    return c;
}

} // namespace XcbConnection
#endif
