#include "platform/WindowShape.h"

#include <QWidget>

namespace WindowShape {

void setMaskUnexposed(QWidget *window, const QRegion &region) {
    window->setMask(region);
}

// A see-through window of Windows lets a press through wherever it is fully
// transparent: it needs no input shape of its own.
void setInputShape(QWidget *window, const QRegion &) {
    window->clearMask();
}

void resetInputShape(QWidget *) {}

} // namespace WindowShape
