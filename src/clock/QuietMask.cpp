#include "clock/QuietMask.h"

#include "platform/WindowShape.h"

// Forwards the mask to the platform layer's call of the same name.
void setMaskUnexposed(QWidget *window, const QRegion &region) {
    WindowShape::setMaskUnexposed(window, region);
}
