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

// Sets `window`'s shape to the union of `steady` and `moving`; an empty
// union shows the whole window. The window system unites the two: a clock
// sends its face's steady part and its seconds hand every second without
// computing their union. Elsewhere than on X11 it is QWidget::setMask().
// Creates the native window if need be; a new native window starts without a
// shape.
void setShape(QWidget *window, const QRegion &steady, const QRegion &moving, Change change);
inline void setShape(QWidget *window, const QRegion &region, Change change) {
    setShape(window, region, QRegion(), change);
}

// For a window whose see-through pixels a compositor blends: the window shows
// all its pixels (its shape must be empty) and takes the mouse only inside
// the union of `steady` and `moving`; elsewhere a press reaches the window
// below.
void setInputShape(QWidget *window, const QRegion &steady, const QRegion &moving, Change change);
// Undoes setInputShape: the window takes the mouse wherever it shows.
void resetInputShape(QWidget *window);

// What sending another moving part with the steady part last set takes, found
// on the window's thread; the sending may then run on any thread. For the
// input shape (after setInputShape) or the shape (after setShape, as a
// change the caller repaints at once).
struct MovingPart {
    void *connection = nullptr;
    quint32 window = 0, holder = 0;
    quint32 eventMask = 0; // exposures are turned off around the change if asked for
    bool input = false;
    bool valid() const { return connection != nullptr; }
};
// Invalid where the window system keeps no steady part (not X11).
MovingPart movingPartOf(QWidget *window, bool input);
// Sets the shape to the steady part and `moving`; does not flush.
void sendMoving(const MovingPart &part, const QRegion &moving);

// The shape the window system holds for `window` (its bounding shape, or
// its input shape), read back from it: for checks.
QRegion shapeOf(QWidget *window, bool input = false);

} // namespace WindowShape
