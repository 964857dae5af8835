// Shapes on X11, sent straight to the server on the toolkit's connection.
#include "platform/WindowShape.h"

#include <QGuiApplication>
#include <QList>
#include <QWidget>

#include <cstdlib>

#if __has_include(<xcb/xcb.h>) && QT_CONFIG(xcb)
#include <xcb/shape.h>
#include <xcb/xcb.h>
#define MORVANE_HAVE_XCB 1
#endif

namespace WindowShape {

#ifdef MORVANE_HAVE_XCB
namespace {

// The X connection, looked up once per application object (the lookup goes
// through the toolkit's interface casts, and the clock asks every second).
xcb_connection_t *connection() {
    static const QGuiApplication *app = nullptr;
    static xcb_connection_t *c = nullptr;
    if (app != qGuiApp) {
        app = qGuiApp;
        auto *x11 = app ? app->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
        c = x11 ? x11->connection() : nullptr;
    }
    return c;
}

// The window's event mask as the toolkit chose it, asked for once per
// native window.
bool eventMaskOf(xcb_connection_t *c, xcb_window_t window, uint32_t *mask) {
    static xcb_window_t knownWindow = 0;
    static uint32_t knownMask = 0;
    if (knownWindow != window) {
        xcb_get_window_attributes_reply_t *reply =
            xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, window), nullptr);
        if (!reply)
            return false;
        knownWindow = window;
        knownMask = reply->your_event_mask;
        free(reply);
    }
    *mask = knownMask;
    return true;
}

void sendRectangles(xcb_connection_t *c, xcb_window_t window, xcb_shape_kind_t kind,
                    xcb_shape_op_t op, const QRegion &region) {
    QList<xcb_rectangle_t> rects;
    rects.reserve(region.rectCount());
    for (const QRect &r : region)
        rects.append({qint16(r.x()), qint16(r.y()), quint16(r.width()), quint16(r.height())});
    xcb_shape_rectangles(c, op, kind, XCB_CLIP_ORDERING_UNSORTED, window, 0, 0,
                         quint32(rects.size()), rects.constData());
}

// The last shape of each kind sent for a window. A clock's shape changes
// by a seconds hand at a time: only what left it and what joined it are
// sent, a few dozen boxes instead of the whole face's.
struct SentShape {
    xcb_window_t window = 0;
    QRegion region;
};

void sendShape(xcb_connection_t *c, xcb_window_t window, xcb_shape_kind_t kind,
               const QRegion &region, SentShape &sent) {
    if (sent.window == window) {
        const QRegion left = sent.region.subtracted(region);
        const QRegion joined = region.subtracted(sent.region);
        if (left.rectCount() + joined.rectCount() < region.rectCount()) {
            if (!left.isEmpty())
                sendRectangles(c, window, kind, XCB_SHAPE_SO_SUBTRACT, left);
            if (!joined.isEmpty())
                sendRectangles(c, window, kind, XCB_SHAPE_SO_UNION, joined);
            sent.region = region;
            return;
        }
    }
    sendRectangles(c, window, kind, XCB_SHAPE_SO_SET, region);
    sent = {window, region};
}

SentShape sentBounding;
SentShape sentInput;

} // namespace
#endif

void setShape(QWidget *window, const QRegion &region, Change change) {
#ifdef MORVANE_HAVE_XCB
    if (xcb_connection_t *c = connection()) {
        const auto w = xcb_window_t(window->winId());
        uint32_t mask = 0;
        const bool quiet = change == Change::RepaintedByCaller && eventMaskOf(c, w, &mask) &&
                           (mask & XCB_EVENT_MASK_EXPOSURE);
        if (quiet) {
            // The server handles one client's requests in order, so the
            // shape request alone runs while exposures are not asked for.
            const uint32_t without = mask & ~uint32_t(XCB_EVENT_MASK_EXPOSURE);
            xcb_change_window_attributes(c, w, XCB_CW_EVENT_MASK, &without);
        }
        if (region.isEmpty()) {
            xcb_shape_mask(c, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_BOUNDING, w, 0, 0, XCB_NONE);
            sentBounding = {};
        } else {
            sendShape(c, w, XCB_SHAPE_SK_BOUNDING, region, sentBounding);
        }
        if (quiet)
            xcb_change_window_attributes(c, w, XCB_CW_EVENT_MASK, &mask);
        if (change == Change::Plain)
            xcb_flush(c);
        return;
    }
#endif
    Q_UNUSED(change);
    window->setMask(region);
}

void setInputShape(QWidget *window, const QRegion &region, Change change) {
#ifdef MORVANE_HAVE_XCB
    if (xcb_connection_t *c = connection()) {
        sendShape(c, xcb_window_t(window->winId()), XCB_SHAPE_SK_INPUT, region, sentInput);
        if (change == Change::Plain)
            xcb_flush(c);
    }
#else
    Q_UNUSED(window);
    Q_UNUSED(region);
    Q_UNUSED(change);
#endif
}

void resetInputShape(QWidget *window) {
#ifdef MORVANE_HAVE_XCB
    if (xcb_connection_t *c = connection()) {
        xcb_shape_mask(c, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_INPUT, xcb_window_t(window->winId()), 0, 0,
                       XCB_NONE);
        sentInput = {};
        xcb_flush(c);
    }
#else
    Q_UNUSED(window);
#endif
}

} // namespace WindowShape
