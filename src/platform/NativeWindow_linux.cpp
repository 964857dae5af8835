// A native window on X11: shape and PutImage requests on the toolkit's own
// connection. Without X11 (a native Wayland window) the shape is the
// toolkit's mask and the pixels go through the toolkit.
#include "platform/NativeWindow.h"

#include "platform/XcbConnection_linux.h"

#include <QWidget>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#ifdef MORVANE_HAVE_XCB
#include <xcb/shape.h>

namespace {

// A reply of the X server, freed when it goes.
struct FreeReply {
    void operator()(void *reply) const { std::free(reply); }
};
template <typename T> using Reply = std::unique_ptr<T, FreeReply>;

// Whether the window's pixels are the image's ARGB32 premultiplied words as
// they lie in memory: depth 32 (a window with alpha), 32 bits a pixel, red,
// green and blue where the image has them, and the server's byte order the
// same as ours.
bool takesArgb32(xcb_connection_t *c, xcb_window_t window, xcb_visualid_t visual) {
    const xcb_setup_t *setup = xcb_get_setup(c);
    const bool littleEndian = QSysInfo::ByteOrder == QSysInfo::LittleEndian;
    if ((setup->image_byte_order == XCB_IMAGE_ORDER_LSB_FIRST) != littleEndian)
        return false;
    bool format = false;
    for (auto f = xcb_setup_pixmap_formats_iterator(setup); f.rem; xcb_format_next(&f))
        format |= f.data->depth == 32 && f.data->bits_per_pixel == 32 && f.data->scanline_pad == 32;
    if (!format)
        return false;
    const Reply<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr));
    if (!geometry || geometry->depth != 32 || !visual)
        return false;
    for (auto s = xcb_setup_roots_iterator(setup); s.rem; xcb_screen_next(&s)) {
        for (auto d = xcb_screen_allowed_depths_iterator(s.data); d.rem; xcb_depth_next(&d)) {
            if (d.data->depth != 32)
                continue;
            for (auto v = xcb_depth_visuals_iterator(d.data); v.rem; xcb_visualtype_next(&v)) {
                if (v.data->visual_id == visual)
                    return v.data->red_mask == 0xff0000 && v.data->green_mask == 0xff00 &&
                           v.data->blue_mask == 0xff;
            }
        }
    }
    return false;
}

} // namespace
#endif

struct NativeWindow::Private {
    QWidget *widget = nullptr;
#ifdef MORVANE_HAVE_XCB
    xcb_connection_t *c = nullptr; // null without X11
    xcb_window_t window = 0;
    uint32_t eventMask = 0; // as the toolkit chose it
    xcb_gcontext_t gc = 0;  // made only where the window takes ARGB32 pixels
    size_t maxRequestBytes = 0;
    std::vector<xcb_rectangle_t> rects; // kept between changes: no allocation
    std::vector<uchar> rows;

    // A region's boxes, in the order a region keeps them (bands from top to
    // bottom, left to right within a band), which the server takes as it is.
    void sendRegion(xcb_shape_kind_t kind, const QRegion &region) {
        rects.clear();
        for (const QRect &r : region)
            rects.push_back(
                {qint16(r.x()), qint16(r.y()), quint16(r.width()), quint16(r.height())});
        xcb_shape_rectangles(c, XCB_SHAPE_SO_SET, kind, XCB_CLIP_ORDERING_YX_BANDED, window, 0, 0,
                             quint32(rects.size()), rects.data());
    }

    // One box of the image, in as few requests as the server's request size
    // allows; each request's rows are copied out whole unless the box spans
    // the image's width.
    void putBox(const QImage &image, const QRect &box, const QPoint &offset) {
        const size_t rowBytes = size_t(box.width()) * 4;
        constexpr size_t header = 24; // a PutImage request before its data
        const int rowsPerRequest =
            int(qMin<size_t>(box.height(), (maxRequestBytes - header) / rowBytes));
        if (rowsPerRequest < 1)
            return;
        const bool whole = box.left() == 0 && box.width() == image.width() &&
                           size_t(image.bytesPerLine()) == rowBytes;
        for (int top = box.top(); top <= box.bottom(); top += rowsPerRequest) {
            const int count = qMin(rowsPerRequest, box.bottom() + 1 - top);
            const uchar *data = image.constScanLine(top) + box.left() * 4;
            if (!whole) {
                rows.resize(rowBytes * size_t(count));
                for (int y = 0; y < count; ++y)
                    std::memcpy(rows.data() + rowBytes * size_t(y),
                                image.constScanLine(top + y) + box.left() * 4, rowBytes);
                data = rows.data();
            }
            xcb_put_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, window, gc, uint16_t(box.width()),
                          uint16_t(count), int16_t(box.left() + offset.x()),
                          int16_t(top + offset.y()), 0, 32, uint32_t(rowBytes * size_t(count)),
                          data);
        }
    }

    // Runs send with the window's exposures off when the caller repaints:
    // the server handles one client's requests in order, so the shape
    // request alone runs while exposures are not asked for.
    template <typename Send> void quietly(Change change, Send send) {
        const bool quiet =
            change == Change::RepaintedByCaller && (eventMask & XCB_EVENT_MASK_EXPOSURE);
        if (quiet) {
            const uint32_t without = eventMask & ~uint32_t(XCB_EVENT_MASK_EXPOSURE);
            xcb_change_window_attributes(c, window, XCB_CW_EVENT_MASK, &without);
        }
        send();
        if (quiet)
            xcb_change_window_attributes(c, window, XCB_CW_EVENT_MASK, &eventMask);
        if (change == Change::Plain)
            xcb_flush(c);
    }
#endif
};

NativeWindow::NativeWindow(QWidget *window) : d(new Private) {
    d->widget = window;
#ifdef MORVANE_HAVE_XCB
    d->c = XcbConnection::get();
    if (!d->c)
        return;
    d->window = xcb_window_t(window->winId());
    const Reply<xcb_get_window_attributes_reply_t> attributes(
        xcb_get_window_attributes_reply(d->c, xcb_get_window_attributes(d->c, d->window), nullptr));
    if (!attributes)
        return;
    d->eventMask = attributes->your_event_mask;
    if (takesArgb32(d->c, d->window, attributes->visual)) {
        d->gc = xcb_generate_id(d->c);
        xcb_create_gc(d->c, d->gc, d->window, 0, nullptr);
        d->maxRequestBytes = size_t(xcb_get_maximum_request_length(d->c)) * 4;
    }
#endif
}

NativeWindow::~NativeWindow() {
#ifdef MORVANE_HAVE_XCB
    // Without the connection any more, the server let it go with it.
    if (d->gc && XcbConnection::get() == d->c) {
        xcb_free_gc(d->c, d->gc);
        xcb_flush(d->c);
    }
#endif
}

bool NativeWindow::isFor(const QWidget *window) const {
#ifdef MORVANE_HAVE_XCB
    if (d->c)
        return d->widget == window && d->window == xcb_window_t(window->internalWinId());
#endif
    return d->widget == window;
}

void NativeWindow::setShape(const QRegion &region, Change change) {
#ifdef MORVANE_HAVE_XCB
    if (d->c) {
        d->quietly(change, [&] {
            if (region.isEmpty())
                xcb_shape_mask(d->c, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_BOUNDING, d->window, 0, 0,
                               XCB_NONE);
            else
                d->sendRegion(XCB_SHAPE_SK_BOUNDING, region);
        });
        return;
    }
#endif
    Q_UNUSED(change);
    d->widget->setMask(region);
}

void NativeWindow::setInputShape(const QRegion &region, Change change) {
#ifdef MORVANE_HAVE_XCB
    if (d->c) {
        d->sendRegion(XCB_SHAPE_SK_INPUT, region);
        if (change == Change::Plain)
            xcb_flush(d->c);
    }
#else
    Q_UNUSED(region);
    Q_UNUSED(change);
#endif
}

void NativeWindow::resetInputShape() {
#ifdef MORVANE_HAVE_XCB
    if (d->c) {
        xcb_shape_mask(d->c, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_INPUT, d->window, 0, 0, XCB_NONE);
        xcb_flush(d->c);
    }
#endif
}

void NativeWindow::keepContents() {
#ifdef MORVANE_HAVE_XCB
    if (d->c) {
        const uint32_t whenMapped = XCB_BACKING_STORE_WHEN_MAPPED;
        xcb_change_window_attributes(d->c, d->window, XCB_CW_BACKING_STORE, &whenMapped);
        xcb_flush(d->c);
    }
#endif
}

QRegion NativeWindow::shape(bool input) const {
#ifdef MORVANE_HAVE_XCB
    if (d->c) {
        const Reply<xcb_shape_get_rectangles_reply_t> reply(xcb_shape_get_rectangles_reply(
            d->c,
            xcb_shape_get_rectangles(d->c, d->window,
                                     input ? XCB_SHAPE_SK_INPUT : XCB_SHAPE_SK_BOUNDING),
            nullptr));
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
    return d->widget->mask();
}

bool NativeWindow::put(const QImage &image, const QRect &box, const QPoint &offset) {
#ifdef MORVANE_HAVE_XCB
    if (!d->gc || image.format() != QImage::Format_ARGB32_Premultiplied ||
        image.devicePixelRatio() != 1.0)
        return false;
    const QRect within = box & image.rect();
    // An empty box sends only what waits.
    if (!within.isEmpty())
        d->putBox(image, within, offset);
    xcb_flush(d->c);
    return true;
#else
    Q_UNUSED(image);
    Q_UNUSED(box);
    Q_UNUSED(offset);
    return false;
#endif
}
