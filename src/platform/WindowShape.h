// A window's shape (the pixels it shows and takes input in), set on the
// native window itself.
//
// The toolkit is not told: a widget with a mask has every repaint cut up
// along it, and a mask made of the face's pixels turns one box into a strip
// per row. The window system clips the window's drawing to its shape anyway.
#pragma once

#include <QRegion>

class QWidget;

namespace WindowShape {

// How a shape change reaches the screen.
enum class Change {
    // The window system exposes the pixels the new shape takes in, and the
    // request is sent at once.
    Plain,
    // The caller repaints the window in this same turn of the event loop:
    // every pixel the new shape takes in is repainted (on X11 the server's
    // expose would wake the program once more), and the request goes out
    // with the repaint.
    RepaintedByCaller
};

// Sets `window`'s shape to `region`; an empty region shows the whole window.
// On X11 one request: each change of a window's shape makes the server work
// out again what every window shows (and a window manager's frame follows
// the change with one of its own), so it is sent whole, once. Elsewhere it
// is QWidget::setMask(). Creates the native window if need be; a new native
// window starts without a shape.
void setShape(QWidget *window, const QRegion &region, Change change);

// For a window whose see-through pixels a compositor blends: the window shows
// all its pixels (its shape must be empty) and takes the mouse only inside
// `region`; elsewhere a press reaches the window below.
void setInputShape(QWidget *window, const QRegion &region, Change change);
// Undoes setInputShape: the window takes the mouse wherever it shows.
void resetInputShape(QWidget *window);

// Asks the window system to keep the window's pixels where something hides
// them (on X11 its backing store, where the server has one). A window
// manager's frame that follows the window's shape then uncovers the pixels
// the window drew from what the server kept, instead of exposing the window
// again after each change. Nothing elsewhere.
void keepContents(QWidget *window);

// The shape the window system holds for `window` (its bounding shape, or
// its input shape), read back from it: for checks.
QRegion shapeOf(QWidget *window, bool input = false);

} // namespace WindowShape
