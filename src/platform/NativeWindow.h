// What the program sends to one native window past the toolkit: its shape
// (or input shape) and its pixels.
//
// The toolkit is not told of the shape: a widget with a mask has every
// repaint cut up along it, and a mask made of a clock face's pixels turns
// one box into a strip per row; the window system clips the window's
// drawing to its shape anyway. And a clock that changes a few small boxes
// every second spends most of that second's work in the backing store's
// painting and flushing machinery; the window system takes the boxes as
// they are.
#pragma once

#include <QImage>
#include <QRegion>

#include <memory>

class QWidget;

class NativeWindow {
public:
    // How a shape change reaches the screen.
    enum class Change {
        // The window system exposes the pixels the new shape takes in, and
        // the request is sent at once.
        Plain,
        // The caller repaints the window in this same turn of the event
        // loop: every pixel the new shape takes in is repainted (on X11 the
        // server's expose would wake the program once more), and the request
        // goes out with the repaint.
        RepaintedByCaller
    };

    // For the native window `window` has now (made if need be). On X11 it
    // asks the server once what it needs to know of the window, and frees
    // what it made for it (a graphics context) when it goes.
    explicit NativeWindow(QWidget *window);
    ~NativeWindow();
    NativeWindow(const NativeWindow &) = delete;
    NativeWindow &operator=(const NativeWindow &) = delete;

    // Whether this is still `window`'s native window: the toolkit makes a new
    // one when the window is made again, which starts without a shape.
    bool isFor(const QWidget *window) const;

    // Sets the window's shape to `region`; an empty region shows the whole
    // window. On X11 one request: each change of a window's shape makes the
    // server work out again what every window shows (and a window manager's
    // frame follows the change with one of its own), so it is sent whole,
    // once. Elsewhere it is QWidget::setMask().
    void setShape(const QRegion &region, Change change);
    // For a window whose see-through pixels a compositor blends: the window
    // shows all its pixels (its shape must be empty) and takes the mouse only
    // inside `region`; elsewhere a press reaches the window below.
    void setInputShape(const QRegion &region, Change change);
    // Undoes setInputShape: the window takes the mouse wherever it shows.
    void resetInputShape();
    // Asks the window system to keep the window's pixels where something
    // hides them (on X11 its backing store, where the server has one). A
    // window manager's frame that follows the window's shape then uncovers
    // the pixels the window drew from what the server kept, instead of
    // exposing the window again after each change. Nothing elsewhere.
    void keepContents();
    // The shape the window system holds (the bounding shape, or the input
    // shape), read back from it: for checks.
    QRegion shape(bool input = false) const;

    // Sends the pixels of `image` (ARGB32 premultiplied, at one pixel per
    // pixel) inside `box` (the image's coordinates), with the image's origin
    // at `offset` in the window, and flushes them together with any request
    // still waiting. The toolkit's backing store does not see them: what it
    // holds there is out of date until the window repaints that part. False,
    // with nothing sent, where the window system or the window's pixel
    // format does not take the image's pixels as they are (anything but X11,
    // a window without alpha): the caller repaints as usual.
    bool put(const QImage &image, const QRect &box, const QPoint &offset);

private:
    struct Private;
    std::unique_ptr<Private> d;
};
