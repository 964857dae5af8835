// Pixels sent straight to a native window, past the toolkit's backing store.
//
// A clock that changes a few small boxes every second spends most of that
// second's work in the backing store's painting and flushing machinery; the
// window system takes the boxes as they are.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>

class QWidget;

namespace WindowPixels {

// An image of `size` (ARGB32 premultiplied, see-through) to compose what
// put() sends. Where the X server can read the program's memory (its shared
// memory extension, on the same machine) the image lives in memory shared
// with it, and put() then sends where the pixels are rather than the pixels:
// the server copies them when it handles the request. Else, and for an
// empty size, an ordinary image.
QImage sharedImage(const QSize &size);

// Sends the pixels of `image` (ARGB32 premultiplied, at one pixel per pixel)
// inside `box` (the image's coordinates) to the native window of
// `window`, with the image's origin at `offset` in the window, and flushes
// them together with any request still waiting. The toolkit's backing store
// does not see them: what it holds there is out of date until the window
// repaints that part. False, with nothing sent, where the window system or
// the window's pixel format does not take the image's pixels as they are
// (anything but X11, a window without alpha): the caller repaints as usual.
//
// A shared image is read when the server gets to the request, which may be
// after the caller has drawn the next change into it. So the caller keeps
// it equal to what the window shows in every box it sends, changing a box
// only to send it again: a late read then takes the same or newer pixels,
// and the box of any change is sent after it.
bool put(QWidget *window, const QImage &image, const QRect &box, const QPoint &offset);

// What sending boxes of one shared image to one window takes, found on the
// window's thread; the sending itself may then run on any thread.
struct SharedTarget {
    void *connection = nullptr;
    quint32 window = 0, gc = 0, segment = 0;
    QSize imageSize;
    bool valid() const { return connection != nullptr; }
};
// Invalid where put() would send `image`'s pixels themselves or nothing.
SharedTarget sharedTarget(QWidget *window, const QImage &image);
// Sends `box` of the target's image (its coordinates) to `to` in the window,
// and flushes; from any thread. The image must stay as it is until the
// window system has handled the request (see fence()).
void putShared(const SharedTarget &target, const QRect &box, const QPoint &to);
// A mark after every request sent so far, and a wait until the window system
// has handled them all (at once when that is known already): a shared image
// put before the mark may then be drawn into again. A fence costs the
// program no wait of its own.
quint32 fence();
void waitFor(quint32 fence);

} // namespace WindowPixels
