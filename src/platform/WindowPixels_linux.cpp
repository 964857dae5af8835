// Pixels on X11: PutImage requests on the toolkit's connection.
#include "platform/WindowPixels.h"

#include "platform/XcbConnection_linux.h"

#include <QWidget>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace WindowPixels {

#ifdef MORVANE_HAVE_XCB
namespace {

// Whether the window's pixels are the image's ARGB32 premultiplied words as
// they lie in memory: depth 32 (a window with alpha), 32 bits a pixel, red,
// green and blue where the image has them, and the server's byte order the
// same as ours.
bool takesArgb32(xcb_connection_t *c, xcb_window_t window) {
    const xcb_setup_t *setup = xcb_get_setup(c);
    const bool littleEndian = QSysInfo::ByteOrder == QSysInfo::LittleEndian;
    if ((setup->image_byte_order == XCB_IMAGE_ORDER_LSB_FIRST) != littleEndian)
        return false;
    bool format = false;
    for (auto f = xcb_setup_pixmap_formats_iterator(setup); f.rem; xcb_format_next(&f))
        format |= f.data->depth == 32 && f.data->bits_per_pixel == 32 && f.data->scanline_pad == 32;
    if (!format)
        return false;
    xcb_get_geometry_reply_t *geometry =
        xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr);
    const bool deep = geometry && geometry->depth == 32;
    free(geometry);
    xcb_get_window_attributes_reply_t *attributes =
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, window), nullptr);
    const xcb_visualid_t visual = attributes ? attributes->visual : 0;
    free(attributes);
    if (!deep || !visual)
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

// What is known of the last window drawn to: asked for once per native
// window, with a graphics context of its own.
struct Target {
    xcb_connection_t *connection = nullptr;
    xcb_window_t window = 0;
    xcb_gcontext_t gc = 0;
    bool argb32 = false;
    size_t maxRequestBytes = 0;
};

const Target &targetFor(xcb_connection_t *c, xcb_window_t window) {
    static Target target;
    if (target.connection == c && target.window == window)
        return target;
    if (target.connection == c && target.gc)
        xcb_free_gc(c, target.gc);
    target = Target{c, window};
    target.argb32 = takesArgb32(c, window);
    if (target.argb32) {
        target.gc = xcb_generate_id(c);
        xcb_create_gc(c, target.gc, window, 0, nullptr);
        target.maxRequestBytes = size_t(xcb_get_maximum_request_length(c)) * 4;
    }
    return target;
}

// One box of the image, in as few requests as the server's request size
// allows; each request's rows are copied out whole unless the box spans the
// image's width.
void putBox(const Target &t, const QImage &image, const QRect &box, const QPoint &offset,
            std::vector<uchar> &rows) {
    const size_t rowBytes = size_t(box.width()) * 4;
    constexpr size_t header = 24; // a PutImage request before its data
    const int rowsPerRequest =
        int(qMin<size_t>(box.height(), (t.maxRequestBytes - header) / rowBytes));
    if (rowsPerRequest < 1)
        return;
    const bool whole =
        box.left() == 0 && box.width() == image.width() && size_t(image.bytesPerLine()) == rowBytes;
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
        xcb_put_image(t.connection, XCB_IMAGE_FORMAT_Z_PIXMAP, t.window, t.gc,
                      uint16_t(box.width()), uint16_t(count), int16_t(box.left() + offset.x()),
                      int16_t(top + offset.y()), 0, 32, uint32_t(rowBytes * size_t(count)), data);
    }
}

} // namespace
#endif

bool put(QWidget *window, const QImage &image, const QRect &box, const QPoint &offset) {
#ifdef MORVANE_HAVE_XCB
    xcb_connection_t *c = XcbConnection::get();
    if (!c || !window->internalWinId() || image.format() != QImage::Format_ARGB32_Premultiplied ||
        image.devicePixelRatio() != 1.0)
        return false;
    const Target &target = targetFor(c, xcb_window_t(window->internalWinId()));
    if (!target.argb32)
        return false;
    static std::vector<uchar> rows;
    const QRect within = box & image.rect();
    // An empty box sends only what waits.
    if (!within.isEmpty())
        putBox(target, image, within, offset, rows);
    xcb_flush(c);
    return true;
#else
    Q_UNUSED(window);
    Q_UNUSED(image);
    Q_UNUSED(box);
    Q_UNUSED(offset);
    return false;
#endif
}

} // namespace WindowPixels
