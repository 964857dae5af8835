#include "platform/WindowPixels.h"

QImage WindowPixels::sharedImage(const QSize &size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// A layered window's pixels go through the toolkit's backing store only.
bool WindowPixels::put(QWidget *, const QImage &, const QRect &, const QPoint &) {
    return false;
}

WindowPixels::SharedTarget WindowPixels::sharedTarget(QWidget *, const QImage &) {
    return {};
}
void WindowPixels::putShared(const SharedTarget &, const QRect &, const QPoint &) {}
quint32 WindowPixels::fence() {
    return 0;
}
void WindowPixels::waitFor(quint32) {}
