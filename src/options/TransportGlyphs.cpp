/*
 * Builds each transport button's icon from vector shapes on a 16-unit square: shape() lays out the
 * outline, draw() fills it into a transparent pixmap at one device pixel ratio, and icon() gathers
 * the normal and greyed pixmaps at ratios 1 and 2.
 */
#include "options/TransportGlyphs.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace TransportGlyphs {

namespace {

constexpr int kSize = 16; // logical pixels

// The tip sits at x = right, halfway between top and bottom; triangle(8, 1, 3, 13) has its tip at
// (1, 8).
QPainterPath triangle(qreal left, qreal right, qreal top, qreal bottom) {
    // Points right when left < right, left otherwise.
    QPainterPath path;
    path.moveTo(left, top);
    path.lineTo(right, (top + bottom) / 2);
    path.lineTo(left, bottom);
    path.closeSubpath();
    return path;
}

QPainterPath shape(Glyph glyph) {
    QPainterPath path;
    switch (glyph) {
    case Rewind:
        path.addPath(triangle(8, 1, 3, 13));
        path.addPath(triangle(15, 8, 3, 13));
        break;
    case Play:
        path.addPath(triangle(4, 13, 2, 14));
        break;
    case Pause:
        // Two 3.5-wide bars, from 3.5 to 7 and from 9 to 12.5, leave a gap of 2 in the middle.
        path.addRect(3.5, 3, 3.5, 10);
        path.addRect(9, 3, 3.5, 10);
        break;
    case Stop:
        path.addRect(3.5, 3.5, 9, 9);
        break;
    case Forward:
        path.addPath(triangle(1, 8, 3, 13));
        path.addPath(triangle(8, 15, 3, 13));
        break;
    }
    return path;
}

QPixmap draw(Glyph glyph, const QColor &fill, qreal ratio) {
    // Ratio 2 gives a 32-by-32 pixmap; with the device pixel ratio set, the painter still draws in
    // the 16-unit coordinates of shape().
    QPixmap pixmap(qRound(kSize * ratio), qRound(kSize * ratio));
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawPath(shape(glyph));
    return pixmap;
}

} // namespace

QIcon icon(Glyph glyph) {
    QIcon result;
    // With each mode at both ratios, QIcon can pick the sharper pixmap on a high-density screen.
    for (qreal ratio : {1.0, 2.0}) {
        result.addPixmap(draw(glyph, QColor(0x20, 0x30, 0x50), ratio), QIcon::Normal);
        result.addPixmap(draw(glyph, QColor(0xa0, 0xa0, 0xa0), ratio), QIcon::Disabled);
    }
    return result;
}

} // namespace TransportGlyphs
