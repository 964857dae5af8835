#include "platform/WindowShape.h"

#include <QWidget>

namespace WindowShape {

void setMaskUnexposed(QWidget *window, const QRegion &region) {
    window->setMask(region);
}

} // namespace WindowShape
