#include "platform/WindowPixels.h"

// A layered window's pixels go through the toolkit's backing store only.
bool WindowPixels::put(QWidget *, const QImage &, const QRect &, const QPoint &) {
    return false;
}
