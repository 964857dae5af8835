// Pixels on X11: PutImage requests on the toolkit's connection, or their
// shared memory form where the server can read the program's memory.
#include "platform/WindowPixels.h"

#include "platform/XcbConnection_linux.h"

#include <QWidget>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#ifdef MORVANE_HAVE_XCB
#include <sys/ipc.h>
#include <sys/shm.h>
#include <xcb/shm.h>
#endif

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

// A block of memory the program shares with the X server, holding one image.
struct Segment {
    xcb_connection_t *connection;
    xcb_shm_seg_t seg;
    uchar *address;
};

std::vector<Segment *> &segments() {
    static std::vector<Segment *> all;
    return all;
}

bool serverSharesMemory(xcb_connection_t *c) {
    static xcb_connection_t *asked = nullptr;
    static bool shares = false;
    if (asked != c) {
        asked = c;
        const xcb_query_extension_reply_t *extension = xcb_get_extension_data(c, &xcb_shm_id);
        shares = extension && extension->present;
    }
    return shares;
}

// A new block of `bytes` attached on both sides, or null where the server
// cannot attach it (another machine, another namespace, no permission).
Segment *attachSegment(xcb_connection_t *c, size_t bytes) {
    const int id = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
    if (id < 0)
        return nullptr;
    void *address = shmat(id, nullptr, 0);
    if (address == reinterpret_cast<void *>(-1)) {
        shmctl(id, IPC_RMID, nullptr);
        return nullptr;
    }
    const xcb_shm_seg_t seg = xcb_generate_id(c);
    xcb_generic_error_t *error =
        xcb_request_check(c, xcb_shm_attach_checked(c, seg, uint32_t(id), 0));
    // Both sides have it (or the server never will): the system frees it when
    // the last one lets it go, a crash included.
    shmctl(id, IPC_RMID, nullptr);
    if (error) {
        free(error);
        shmdt(address);
        return nullptr;
    }
    auto *segment = new Segment{c, seg, static_cast<uchar *>(address)};
    segments().push_back(segment);
    return segment;
}

void releaseSegment(void *info) {
    auto *segment = static_cast<Segment *>(info);
    auto &all = segments();
    all.erase(std::remove(all.begin(), all.end(), segment), all.end());
    // The detach comes after every request that reads the block; without the
    // connection any more, the server let it go when the connection ended.
    if (XcbConnection::get() == segment->connection) {
        xcb_shm_detach(segment->connection, segment->seg);
        xcb_flush(segment->connection);
    }
    shmdt(segment->address);
    delete segment;
}

const Segment *segmentOf(xcb_connection_t *c, const QImage &image) {
    for (const Segment *segment : segments()) {
        if (segment->connection == c && segment->address == image.constBits())
            return segment;
    }
    return nullptr;
}

} // namespace
#endif

QImage sharedImage(const QSize &size) {
#ifdef MORVANE_HAVE_XCB
    xcb_connection_t *c = XcbConnection::get();
    if (c && !size.isEmpty() && serverSharesMemory(c)) {
        const qsizetype stride = qsizetype(size.width()) * 4;
        if (Segment *segment = attachSegment(c, size_t(stride) * size_t(size.height()))) {
            QImage image(segment->address, size.width(), size.height(), stride,
                         QImage::Format_ARGB32_Premultiplied, releaseSegment, segment);
            image.fill(Qt::transparent);
            return image;
        }
    }
#endif
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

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
    if (within.isEmpty()) {
        // Nothing of the image: only what waits is sent.
    } else if (const Segment *segment = segmentOf(c, image)) {
        putShared({c, target.window, target.gc, segment->seg, image.size()}, within,
                  within.topLeft() + offset);
        return true;
    } else {
        putBox(target, image, within, offset, rows);
    }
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

SharedTarget sharedTarget(QWidget *window, const QImage &image) {
#ifdef MORVANE_HAVE_XCB
    xcb_connection_t *c = XcbConnection::get();
    if (!c || !window->internalWinId())
        return {};
    const Target &target = targetFor(c, xcb_window_t(window->internalWinId()));
    const Segment *segment = segmentOf(c, image);
    if (!target.argb32 || !segment)
        return {};
    return {c, target.window, target.gc, segment->seg, image.size()};
#else
    Q_UNUSED(window);
    Q_UNUSED(image);
    return {};
#endif
}

void putShared(const SharedTarget &target, const QRect &box, const QPoint &to) {
#ifdef MORVANE_HAVE_XCB
    auto *c = static_cast<xcb_connection_t *>(target.connection);
    if (!c)
        return;
    xcb_shm_put_image(c, target.window, target.gc, uint16_t(target.imageSize.width()),
                      uint16_t(target.imageSize.height()), uint16_t(box.left()),
                      uint16_t(box.top()), uint16_t(box.width()), uint16_t(box.height()),
                      int16_t(to.x()), int16_t(to.y()), 32, XCB_IMAGE_FORMAT_Z_PIXMAP, 0,
                      target.segment, 0);
    xcb_flush(c);
#else
    Q_UNUSED(target);
    Q_UNUSED(box);
    Q_UNUSED(to);
#endif
}

quint32 fence() {
#ifdef MORVANE_HAVE_XCB
    if (xcb_connection_t *c = XcbConnection::get()) {
        const quint32 sequence = xcb_get_input_focus(c).sequence;
        xcb_flush(c);
        return sequence;
    }
#endif
    return 0;
}

void waitFor(quint32 fence) {
#ifdef MORVANE_HAVE_XCB
    if (xcb_connection_t *c = XcbConnection::get(); c && fence)
        free(xcb_get_input_focus_reply(c, xcb_get_input_focus_cookie_t{fence}, nullptr));
#else
    Q_UNUSED(fence);
#endif
}

} // namespace WindowPixels
