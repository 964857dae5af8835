// Shapes on X11, sent straight to the server on the toolkit's connection.
#include "platform/WindowShape.h"

#include "platform/XcbConnection_linux.h"

#include <QWidget>

#include <cstdlib>
#include <vector>

#ifdef MORVANE_HAVE_XCB
#include <xcb/shape.h>
#endif

namespace WindowShape {

#ifdef MORVANE_HAVE_XCB
namespace {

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

// A region's boxes, in the order a region keeps them (bands from top to
// bottom, left to right within a band), which the server takes as it is.
void sendRectangles(xcb_connection_t *c, xcb_window_t window, xcb_shape_kind_t kind,
                    xcb_shape_op_t op, const QRegion &region) {
    // Per thread: the clock's beat sends its moving parts too.
    thread_local std::vector<xcb_rectangle_t> rects;
    rects.clear();
    for (const QRect &r : region)
        rects.push_back({qint16(r.x()), qint16(r.y()), quint16(r.width()), quint16(r.height())});
    xcb_shape_rectangles(c, op, kind, XCB_CLIP_ORDERING_YX_BANDED, window, 0, 0,
                         quint32(rects.size()), rects.data());
}

// The steady part last sent, kept by the server as the shape of a window of
// our own that is never shown: while it stays, a change copies it over on
// the server instead of sending its boxes again (the face's numbers and
// marks are hundreds of boxes; the seconds hand a few dozen).
xcb_connection_t *holderConnection = nullptr;
xcb_window_t holder = 0;

xcb_window_t steadyHolder(xcb_connection_t *c, const QRegion &steady) {
    static QRegion held;
    bool sent = true;
    if (holderConnection != c) {
        // A new window's shape is all of it: the first part is always sent.
        holderConnection = c;
        holder = xcb_generate_id(c);
        const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
        xcb_create_window(c, XCB_COPY_FROM_PARENT, holder, screen->root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
        sent = false;
    }
    if (!sent || !(held == steady)) {
        held = steady;
        sendRectangles(c, holder, XCB_SHAPE_SK_BOUNDING, XCB_SHAPE_SO_SET, held);
    }
    return holder;
}

// The held steady part and a moving part as a shape of the given kind.
void sendMovingPart(xcb_connection_t *c, xcb_window_t window, xcb_shape_kind_t kind,
                    xcb_window_t steady, const QRegion &moving) {
    xcb_shape_combine(c, XCB_SHAPE_SO_SET, kind, XCB_SHAPE_SK_BOUNDING, window, 0, 0, steady);
    if (!moving.isEmpty())
        sendRectangles(c, window, kind, XCB_SHAPE_SO_UNION, moving);
}

// The union of two regions as a shape of the given kind.
void sendParts(xcb_connection_t *c, xcb_window_t window, xcb_shape_kind_t kind,
               const QRegion &steady, const QRegion &moving) {
    sendMovingPart(c, window, kind, steadyHolder(c, steady), moving);
}

// Runs send with the window's exposures off where `mask` (the window's event
// mask) asks for them; 0 runs it as it is.
template <typename Send>
void sendQuietly(xcb_connection_t *c, xcb_window_t w, uint32_t mask, Send send) {
    const bool quiet = mask & XCB_EVENT_MASK_EXPOSURE;
    if (quiet) {
        // The server handles one client's requests in order, so the shape
        // requests alone run while exposures are not asked for.
        const uint32_t without = mask & ~uint32_t(XCB_EVENT_MASK_EXPOSURE);
        xcb_change_window_attributes(c, w, XCB_CW_EVENT_MASK, &without);
    }
    send();
    if (quiet)
        xcb_change_window_attributes(c, w, XCB_CW_EVENT_MASK, &mask);
}

// Runs send with the window's exposures off when the caller repaints.
template <typename Send>
void withoutExposures(xcb_connection_t *c, QWidget *window, Change change, Send send) {
    const auto w = xcb_window_t(window->winId());
    uint32_t mask = 0;
    if (change != Change::RepaintedByCaller || !eventMaskOf(c, w, &mask))
        mask = 0;
    sendQuietly(c, w, mask, [&] { send(w); });
    if (change == Change::Plain)
        xcb_flush(c);
}
} // namespace
#endif

void setShape(QWidget *window, const QRegion &steady, const QRegion &moving, Change change) {
#ifdef MORVANE_HAVE_XCB
    if (xcb_connection_t *c = XcbConnection::get()) {
        withoutExposures(c, window, change, [&](xcb_window_t w) {
            if (steady.isEmpty() && moving.isEmpty())
                xcb_shape_mask(c, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_BOUNDING, w, 0, 0, XCB_NONE);
            else
                sendParts(c, w, XCB_SHAPE_SK_BOUNDING, steady, moving);
        });
        return;
    }
#endif
    Q_UNUSED(change);
    window->setMask(steady + moving);
}

void setInputShape(QWidget *window, const QRegion &steady, const QRegion &moving, Change change) {
#ifdef MORVANE_HAVE_XCB
    if (xcb_connection_t *c = XcbConnection::get()) {
        sendParts(c, xcb_window_t(window->winId()), XCB_SHAPE_SK_INPUT, steady, moving);
        if (change == Change::Plain)
            xcb_flush(c);
    }
#else
    Q_UNUSED(window);
    Q_UNUSED(steady);
    Q_UNUSED(moving);
    Q_UNUSED(change);
#endif
}

void resetInputShape(QWidget *window) {
#ifdef MORVANE_HAVE_XCB
    if (xcb_connection_t *c = XcbConnection::get()) {
        xcb_shape_mask(c, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_INPUT, xcb_window_t(window->winId()), 0, 0,
                       XCB_NONE);
        xcb_flush(c);
    }
#else
    Q_UNUSED(window);
#endif
}

MovingPart movingPartOf(QWidget *window, bool input) {
#ifdef MORVANE_HAVE_XCB
    xcb_connection_t *c = XcbConnection::get();
    if (!c || c != holderConnection || !window->internalWinId())
        return {};
    MovingPart part{c, quint32(window->internalWinId()), holder, 0, input};
    uint32_t mask = 0;
    if (!input && eventMaskOf(c, part.window, &mask))
        part.eventMask = mask;
    return part;
#else
    Q_UNUSED(window);
    Q_UNUSED(input);
    return {};
#endif
}

void sendMoving(const MovingPart &part, const QRegion &moving) {
#ifdef MORVANE_HAVE_XCB
    auto *c = static_cast<xcb_connection_t *>(part.connection);
    if (!c)
        return;
    // As setShape() with a change the caller repaints: no exposures for it.
    sendQuietly(c, part.window, part.eventMask, [&] {
        sendMovingPart(c, part.window, part.input ? XCB_SHAPE_SK_INPUT : XCB_SHAPE_SK_BOUNDING,
                       part.holder, moving);
    });
#else
    Q_UNUSED(part);
    Q_UNUSED(moving);
#endif
}

QRegion shapeOf(QWidget *window, bool input) {
#ifdef MORVANE_HAVE_XCB
    if (xcb_connection_t *c = XcbConnection::get()) {
        xcb_shape_get_rectangles_reply_t *reply = xcb_shape_get_rectangles_reply(
            c,
            xcb_shape_get_rectangles(c, xcb_window_t(window->winId()),
                                     input ? XCB_SHAPE_SK_INPUT : XCB_SHAPE_SK_BOUNDING),
            nullptr);
        if (!reply)
            return {};
        QRegion region;
        const xcb_rectangle_t *rects = xcb_shape_get_rectangles_rectangles(reply);
        const int count = xcb_shape_get_rectangles_rectangles_length(reply);
        for (int i = 0; i < count; ++i)
            region += QRect(rects[i].x, rects[i].y, rects[i].width, rects[i].height);
        free(reply);
        return region;
    }
#endif
    Q_UNUSED(input);
    return window->mask();
}

} // namespace WindowShape
