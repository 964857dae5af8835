// A window's shape (the pixels it shows and takes input in), set without the
// window system's expose of the pixels the new shape takes in.
//
// On X11, changing the shape makes the server expose those pixels, and the
// expose wakes the program once more after it has painted them. For a caller
// that repaints the changed area itself, in the same turn of the event loop,
// the expose is only a second wake-up each time.
#pragma once

#include <QRegion>

class QWidget;

namespace WindowShape {

// Sets `window`'s mask as QWidget::setMask() does. On X11 the server sends
// no expose for the change: the caller must repaint every pixel that the new
// mask takes in before the event loop waits again. Elsewhere it is setMask().
void setMaskUnexposed(QWidget *window, const QRegion &region);

// For a window whose see-through pixels a compositor blends: the window shows
// all its pixels (no mask) and takes the mouse only inside region; elsewhere
// a press reaches the window below. Creates the native window if need be.
void setInputShape(QWidget *window, const QRegion &region);
// Undoes setInputShape: the window takes the mouse wherever it shows.
void resetInputShape(QWidget *window);

} // namespace WindowShape
