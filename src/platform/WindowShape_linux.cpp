// Shapes on X11, sent straight to the server on the toolkit's connection.
#include "platform/WindowShape.h"

#include "platform/XcbConnection_linux.h"

#include <QWidget>

#include <cstdlib>
#include <memory>
#include <vector>

#ifdef MORVANE_HAVE_XCB
#include <xcb/shape.h>
#endif

namespace WindowShape {

#ifdef MORVANE_HAVE_XCB
namespace {

// xcb replies come allocated for the caller to free; this pointer frees them on every return path,
// early ones included.
template <typename Reply> using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;
template <typename Reply> ReplyPtr<Reply> owned(Reply *reply) {
    return ReplyPtr<Reply>(reply, &std::free);
}

// A region's boxes, in the order a region keeps them (bands from top to
// bottom, left to right within a band), which the server takes as it is.
void sendRegion(xcb_connection_t *c, xcb_window_t window, xcb_shape_kind_t kind,
                const QRegion &region) {
    std::vector<xcb_rectangle_t> rects;
    rects.reserve(size_t(region.rectCount()));
    // Each box is narrowed to 16-bit coordinates and sizes, as the request holds them.
    for (const QRect &r : region)
        rects.push_back({qint16(r.x()), qint16(r.y()), quint16(r.width()), quint16(r.height())});
    // SO_SET replaces the whole shape of this kind with these boxes, at no offset from the
    // window's origin.
    xcb_shape_rectangles(c, XCB_SHAPE_SO_SET, kind, XCB_CLIP_ORDERING_YX_BANDED, window, 0, 0,
                         quint32(rects.size()), rects.data());
}

// The window's event mask as the toolkit chose it, asked for once per
// native window.
bool eventMaskOf(xcb_connection_t *c, xcb_window_t window, uint32_t *mask) {
    static xcb_window_t knownWindow = 0;
    static uint32_t knownMask = 0;
    // Only the last window is remembered, so asking about a different window queries the server
    // again; a failed query leaves that memory as it was and returns false.
    if (knownWindow != window) {
        const auto reply = owned(
            xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, window), nullptr));
        if (!reply)
            return false;
        knownWindow = window;
        knownMask = reply->your_event_mask;
    }
    *mask = knownMask;
    return true;
}

// Runs send with the window's exposures off when the caller repaints: the
// server handles one client's requests in order, so the shape request alone
// runs while exposures are not asked for.
template <typename Send>
void withoutExposures(xcb_connection_t *c, QWidget *window, Change change, Send send) {
    const auto w = xcb_window_t(window->winId());
    uint32_t mask = 0;
    // A plain change, or a mask that could not be had, leaves mask at zero, so the event mask is
    // neither changed nor restored.
    if (change != Change::RepaintedByCaller || !eventMaskOf(c, w, &mask))
        mask = 0;
    const bool quiet = mask & XCB_EVENT_MASK_EXPOSURE;
    if (quiet) {
        // Every other event the toolkit asked for stays on; only exposures are turned off, for the
        // shape request alone.
        const uint32_t without = mask & ~uint32_t(XCB_EVENT_MASK_EXPOSURE);
        xcb_change_window_attributes(c, w, XCB_CW_EVENT_MASK, &without);
    }
    send(w);
    // The toolkit's own mask comes back right after the shape request, on the same connection, so
    // no later request runs without exposures.
    if (quiet)
        xcb_change_window_attributes(c, w, XCB_CW_EVENT_MASK, &mask);
    // For a change the caller repaints, nothing is flushed here: the queued requests go out with
    // the repaint.
    if (change == Change::Plain)
        xcb_flush(c);
}
} // namespace
#endif

void setShape(QWidget *window, const QRegion &region, Change change) {
#ifdef MORVANE_HAVE_XCB
    if (xcb_connection_t *c = XcbConnection::get()) {
        withoutExposures(c, window, change, [&](xcb_window_t w) {
            // An empty region removes the bounding shape (a mask of XCB_NONE), so the whole window
            // shows, as the header promises.
            if (region.isEmpty())
                xcb_shape_mask(c, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_BOUNDING, w, 0, 0, XCB_NONE);
            else
                sendRegion(c, w, XCB_SHAPE_SK_BOUNDING, region);
        });
        // Returns so the toolkit's setMask below is used only without an X connection.
        return;
    }
#endif
    Q_UNUSED(change);
    // Without an X connection the toolkit's mask carries the shape; change has nothing to decide
    // there.
    window->setMask(region);
}

void setInputShape(QWidget *window, const QRegion &region, Change change) {
#ifdef MORVANE_HAVE_XCB
    if (xcb_connection_t *c = XcbConnection::get()) {
        // An empty region goes out as a list of no boxes; unlike setShape it is not turned into a
        // removal of the shape.
        sendRegion(c, xcb_window_t(window->winId()), XCB_SHAPE_SK_INPUT, region);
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
    if (xcb_connection_t *c = XcbConnection::get()) {
        // A mask of XCB_NONE removes the input shape; this is always flushed, since it takes no
        // Change.
        xcb_shape_mask(c, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_INPUT, xcb_window_t(window->winId()), 0, 0,
                       XCB_NONE);
        xcb_flush(c);
    }
#else
    Q_UNUSED(window);
#endif
}

void keepContents(QWidget *window) {
#ifdef MORVANE_HAVE_XCB
    if (xcb_connection_t *c = XcbConnection::get()) {
        // WhenMapped: the server may keep the window's pixels only while it is mapped.
        const uint32_t whenMapped = XCB_BACKING_STORE_WHEN_MAPPED;
        xcb_change_window_attributes(c, xcb_window_t(window->winId()), XCB_CW_BACKING_STORE,
                                     &whenMapped);
        xcb_flush(c);
    }
#else
    Q_UNUSED(window);
#endif
}

QRegion shapeOf(QWidget *window, bool input) {
#ifdef MORVANE_HAVE_XCB
    if (xcb_connection_t *c = XcbConnection::get()) {
        const auto reply = owned(xcb_shape_get_rectangles_reply(
            c,
            xcb_shape_get_rectangles(c, xcb_window_t(window->winId()),
                                     input ? XCB_SHAPE_SK_INPUT : XCB_SHAPE_SK_BOUNDING),
            nullptr));
        // A failed query, or a server without the shape extension, gives an empty region.
        if (!reply)
            return {};
        QRegion region;
        const xcb_rectangle_t *rects = xcb_shape_get_rectangles_rectangles(reply.get());
        const int count = xcb_shape_get_rectangles_rectangles_length(reply.get());
        for (int i = 0; i < count; ++i)
            region += QRect(rects[i].x, rects[i].y, rects[i].width, rects[i].height);
        return region;
    }
#endif
    Q_UNUSED(input);
    // Without an X connection the shape is the toolkit's mask, so input is ignored.
    return window->mask();
}

} // namespace WindowShape
