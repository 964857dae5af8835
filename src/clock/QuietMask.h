// Changing a window's shape makes the X server expose the pixels it takes
// in, and the expose wakes the program once more after it has painted them.
// For a caller that repaints the changed area itself, in the same turn of the
// event loop, the expose is only a second wake-up each time the hands move.
#pragma once

#include <QRegion>

class QWidget;

// Sets `window`'s mask as QWidget::setMask() does. On X11 the server sends
// no expose for the change: the caller must repaint every pixel that the new
// mask takes in before the event loop waits again. Elsewhere it is setMask().
void setMaskUnexposed(QWidget *window, const QRegion &region);
