// Shapes on X11: the shape request is sent while the window does not ask
// for exposures.
#include "platform/WindowShape.h"

#include <QGuiApplication>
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

// The window's event mask as Qt chose it, asked for once per native window.
struct KnownMask {
    xcb_window_t window = 0;
    uint32_t mask = 0;
};

bool eventMaskOf(xcb_connection_t *c, xcb_window_t window, uint32_t *mask) {
    static KnownMask known;
    if (known.window != window) {
        xcb_get_window_attributes_reply_t *reply =
            xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, window), nullptr);
        if (!reply)
            return false;
        known = {window, reply->your_event_mask};
        free(reply);
    }
    *mask = known.mask;
    return true;
}

} // namespace
#endif

void setMaskUnexposed(QWidget *window, const QRegion &region) {
#ifdef MORVANE_HAVE_XCB
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *c = x11 ? x11->connection() : nullptr;
    uint32_t mask = 0;
    if (c && window->testAttribute(Qt::WA_WState_Created) &&
        eventMaskOf(c, xcb_window_t(window->winId()), &mask) && (mask & XCB_EVENT_MASK_EXPOSURE)) {
        // The server handles one client's requests in order, so the shape
        // request alone runs while exposures are not asked for.
        const xcb_window_t w = xcb_window_t(window->winId());
        const uint32_t quiet = mask & ~uint32_t(XCB_EVENT_MASK_EXPOSURE);
        xcb_change_window_attributes(c, w, XCB_CW_EVENT_MASK, &quiet);
        window->setMask(region);
        xcb_change_window_attributes(c, w, XCB_CW_EVENT_MASK, &mask);
        return;
    }
#endif
    window->setMask(region);
}

#ifdef MORVANE_HAVE_XCB
namespace {
xcb_connection_t *connectionOf(QWidget *window) {
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return nullptr;
    window->winId(); // the native window the shape belongs to
    return x11->connection();
}
} // namespace
#endif

void setInputShape(QWidget *window, const QRegion &region) {
    if (!window->mask().isEmpty())
        window->clearMask();
#ifdef MORVANE_HAVE_XCB
    if (xcb_connection_t *c = connectionOf(window)) {
        QList<xcb_rectangle_t> rects;
        rects.reserve(region.rectCount());
        for (const QRect &r : region)
            rects.append({qint16(r.x()), qint16(r.y()), quint16(r.width()), quint16(r.height())});
        xcb_shape_rectangles(c, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_INPUT, XCB_CLIP_ORDERING_UNSORTED,
                             xcb_window_t(window->winId()), 0, 0, quint32(rects.size()),
                             rects.constData());
        xcb_flush(c);
    }
#endif
}

void resetInputShape(QWidget *window) {
#ifdef MORVANE_HAVE_XCB
    if (xcb_connection_t *c = connectionOf(window)) {
        xcb_shape_mask(c, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_INPUT, xcb_window_t(window->winId()), 0, 0,
                       XCB_NONE);
        xcb_flush(c);
    }
#else
    Q_UNUSED(window);
#endif
}

} // namespace WindowShape
