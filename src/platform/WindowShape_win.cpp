#include "platform/WindowShape.h"

#include <QWidget>

namespace WindowShape {

void setShape(QWidget *window, const QRegion &region, Change) {
    if (region.isEmpty())
        window->clearMask();
    else
        window->setMask(region);
}

// A see-through window of Windows lets a press through wherever it is fully
// transparent: it needs no input shape of its own.
void setInputShape(QWidget *window, const QRegion &, Change) {
    window->clearMask();
}

void resetInputShape(QWidget *) {}

void keepContents(QWidget *) {}

QRegion shapeOf(QWidget *window, bool) {
    return window->mask();
}

} // namespace WindowShape
