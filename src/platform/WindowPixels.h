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

// Sends the pixels of `image` (ARGB32 premultiplied, at one pixel per pixel)
// inside `box` (the image's coordinates) to the native window of
// `window`, with the image's origin at `offset` in the window, and flushes
// them together with any request still waiting. The toolkit's backing store
// does not see them: what it holds there is out of date until the window
// repaints that part. False, with nothing sent, where the window system or
// the window's pixel format does not take the image's pixels as they are
// (anything but X11, a window without alpha): the caller repaints as usual.
bool put(QWidget *window, const QImage &image, const QRect &box, const QPoint &offset);

} // namespace WindowPixels
