/*
 * Draws the label's text once into a cached image and copies it on every paint; the cache is
 * redrawn after a font, palette, style, enabled or size change, or when the text or pixel ratio
 * differs.
 */
#include "clock/FaceLabel.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>

bool FaceLabel::event(QEvent *event) {
    switch (event->type()) {
    case QEvent::FontChange:
    case QEvent::PaletteChange:
    case QEvent::StyleChange:
    case QEvent::EnabledChange:
    case QEvent::Resize:
        // A null image makes the next image() call draw again.
        m_cache = QImage();
        break;
    default:
        break;
    }
    return QLabel::event(event);
}

const QImage &FaceLabel::image() {
    const qreal dpr = devicePixelRatioF();
    // Text and pixel ratio are checked here because neither is among the events above.
    if (m_cache.isNull() || m_cachedText != text() || m_cache.devicePixelRatio() != dpr) {
        // Sized in device pixels: a 40 by 30 label at ratio 2 gives an 80 by 60 image, painted
        // back at 40 by 30.
        m_cache = QImage(size() * dpr, QImage::Format_ARGB32_Premultiplied);
        m_cache.setDevicePixelRatio(dpr);
        m_cache.fill(Qt::transparent);
        m_cachedText = text();
        // As a plain label draws its text.
        QPainter p(&m_cache);
        p.setFont(font());
        style()->drawItemText(&p, contentsRect(), int(alignment()), palette(), isEnabled(), text(),
                              foregroundRole());
    }
    return m_cache;
}

void FaceLabel::paintEvent(QPaintEvent *event) {
    const QImage &number = image();
    QPainter p(this);
    p.setClipRegion(event->region());
    p.drawImage(0, 0, number);
}
