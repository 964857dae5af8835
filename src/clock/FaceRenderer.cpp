#include "clock/FaceRenderer.h"

#include <QPainter>
#include <QtMath>

#include <cstring>

void FaceRenderer::setColors(const Colors &colors) {
    if (m_colors == colors)
        return;
    m_colors = colors;
    forgetLook();
}

void FaceRenderer::setShowSeconds(bool on) {
    if (m_showSeconds == on)
        return;
    m_showSeconds = on;
    forgetLook();
}

void FaceRenderer::setSize(const QSize &size) {
    if (m_size == size)
        return;
    m_size = size;
    forgetLook();
}

// Every layer and piece is drawn again.
void FaceRenderer::forgetLook() {
    m_marks = QImage();
    m_pieces.fill({});
    m_framePiece = nullptr;
    m_baseValid = false;
    m_frameValid = false;
}

// The hands' sizes in face units (the face is 200 units across).
namespace {
struct HandShape {
    qreal length, tail, width;
};
constexpr HandShape kHourHand{50.0, 10.0, 7.0};
constexpr HandShape kMinuteHand{76.0, 12.0, 5.0};
constexpr HandShape kSecondHand{84.0, 18.0, 2.0};
constexpr qreal kHubRadius = 4.5;

qreal minutesOf(const QTime &t) {
    return t.minute() + t.second() / 60.0;
}
qreal hoursOf(const QTime &t) {
    return (t.hour() % 12) + minutesOf(t) / 60.0;
}
} // namespace

// With the seconds hand, the hour and minute hands move every ten seconds:
// the minute hand's tip moves less than a pixel in that time, and in between
// only the seconds hand is drawn again. Without it, the face moves by minutes.
QTime FaceRenderer::slowHandsTime(const QTime &t) const {
    return m_showSeconds ? QTime(t.hour(), t.minute(), t.second() - t.second() % 10)
                         : QTime(t.hour(), t.minute());
}

// The box a hand is drawn in, with room for its width and smoothed edges.
static QRect handBox(const QSize &size, qreal angleDeg, const HandShape &hand) {
    const qreal scale = qMin(size.width(), size.height()) / 200.0;
    const QPointF centre(size.width() / 2.0, size.height() / 2.0);
    const qreal a = qDegreesToRadians(angleDeg);
    const QPointF dir(qSin(a), -qCos(a));
    const QPointF tip = centre + dir * hand.length * scale;
    const QPointF end = centre - dir * hand.tail * scale;
    const int margin = int(hand.width * scale / 2) + 2;
    return QRectF(end, tip).normalized().toAlignedRect().adjusted(-margin, -margin, margin, margin);
}

QRect FaceRenderer::slowHandsBox(const QTime &t) const {
    const QTime slow = slowHandsTime(t);
    return handBox(m_size, hoursOf(slow) * 30.0, kHourHand) |
           handBox(m_size, minutesOf(slow) * 6.0, kMinuteHand);
}

QRect FaceRenderer::fastHandsBox(const QTime &t) const {
    const HandShape hub{kHubRadius, kHubRadius, 2 * kHubRadius};
    QRect box = handBox(m_size, 0, hub);
    if (m_showSeconds)
        box |= handBox(m_size, t.second() * 6.0, kSecondHand);
    return box;
}

const FaceRenderer::FastPiece &FaceRenderer::fastPiece(const QTime &t) {
    FastPiece &piece = m_pieces[m_showSeconds ? t.second() : 0];
    if (!piece.ready) {
        // All sixty at once: a few milliseconds after each change of look,
        // and every tick after that only copies pixels.
        const int count = m_showSeconds ? 60 : 1;
        for (int second = 0; second < count; ++second)
            drawPiece(m_pieces[second], QTime(t.hour(), t.minute(), second));
    }
    return piece;
}

void FaceRenderer::drawPiece(FastPiece &piece, const QTime &t) const {
    piece = FastPiece();
    piece.ready = true;
    piece.box = fastHandsBox(t) & area();
    if (piece.box.isEmpty())
        return;
    piece.image = QImage(piece.box.size(), QImage::Format_ARGB32_Premultiplied);
    piece.image.fill(Qt::transparent);
    QPainter p(&piece.image);
    p.translate(-piece.box.topLeft());
    drawFastHands(p, t);
    p.end();
    piece.drawn = regionOfDrawnPixels(piece.image).translated(piece.box.topLeft());
    for (int y = 0; y < piece.image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(piece.image.constScanLine(y));
        for (int x = 0; x < piece.image.width(); ++x) {
            if (!qAlpha(line[x]))
                continue;
            const int left = x;
            while (x + 1 < piece.image.width() && qAlpha(line[x + 1]))
                ++x;
            piece.runs.push_back({piece.box.top() + y, piece.box.left() + left, x - left + 1});
        }
    }
}

// Copies a box of pixels between two images of the same format, to the
// same place or moved by offset.
static void copyBox(QImage &to, const QImage &from, const QRect &box,
                    const QPoint &offset = QPoint()) {
    const size_t bytes = size_t(box.width()) * 4;
    uchar *target =
        to.bits() + (box.top() + offset.y()) * to.bytesPerLine() + (box.left() + offset.x()) * 4;
    const uchar *source = from.constBits() + box.top() * from.bytesPerLine() + box.left() * 4;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        std::memcpy(target, source, bytes);
        target += to.bytesPerLine();
        source += from.bytesPerLine();
    }
}

// A premultiplied pixel over another: the source's colour plus what its
// alpha leaves of the destination, two channels at a time, rounded as the
// toolkit's own painting rounds.
static QRgb sourceOver(QRgb source, QRgb destination) {
    const uint left = 255 - qAlpha(source);
    if (left == 255)
        return destination;
    if (left == 0)
        return source;
    uint rb = (destination & 0xff00ff) * left;
    rb = ((rb + ((rb >> 8) & 0xff00ff) + 0x800080) >> 8) & 0xff00ff;
    uint ag = ((destination >> 8) & 0xff00ff) * left;
    ag = (ag + ((ag >> 8) & 0xff00ff) + 0x800080) & 0xff00ff00;
    return source + (rb | ag);
}

// Lays `from` over `to` in box (in to's coordinates); from's pixel for a
// point p of `to` is at p - at.
static void layOver(QImage &to, const QImage &from, const QPoint &at, const QRect &box) {
    for (int y = box.top(); y <= box.bottom(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(to.scanLine(y));
        const auto *source = reinterpret_cast<const QRgb *>(from.constScanLine(y - at.y()));
        for (int x = box.left(); x <= box.right(); ++x)
            line[x] = sourceOver(source[x - at.x()], line[x]);
    }
}

// Lays the piece over the frame, only where its hand and hub are drawn.
void FaceRenderer::layPiece(const FastPiece &piece) {
    uchar *frame = m_frame.bits();
    const qsizetype frameStride = m_frame.bytesPerLine();
    const uchar *image = piece.image.constBits();
    const qsizetype imageStride = piece.image.bytesPerLine();
    for (const FastPiece::Run &run : piece.runs) {
        auto *line = reinterpret_cast<QRgb *>(frame + run.y * frameStride) + run.left;
        const auto *source =
            reinterpret_cast<const QRgb *>(image + (run.y - piece.box.top()) * imageStride) +
            (run.left - piece.box.left());
        for (int i = 0; i < run.length; ++i)
            line[i] = sourceOver(source[i], line[i]);
    }
}

// Takes the piece off the frame again: the base's pixels where it is drawn.
void FaceRenderer::liftPiece(const FastPiece &piece) {
    uchar *frame = m_frame.bits();
    const uchar *base = m_base.constBits();
    const qsizetype stride = m_frame.bytesPerLine();
    for (const FastPiece::Run &run : piece.runs) {
        const qsizetype at = run.y * stride + run.left * 4;
        std::memcpy(frame + at, base + at, size_t(run.length) * 4);
    }
}

// Brings the base (marks and hour and minute hands) to the time `slow`.
void FaceRenderer::renderBase(const QTime &slow) {
    if (m_marks.size() != m_size) {
        m_marks = QImage(m_size, QImage::Format_ARGB32_Premultiplied);
        m_marks.fill(Qt::transparent);
        QPainter p(&m_marks);
        drawMarks(p);
        p.end();
        m_marksDrawn = regionOfDrawnPixels(m_marks);
        m_base = QImage();
    }
    if (m_base.size() == m_size) {
        // The base differs from the marks only where its hands were.
        copyBox(m_base, m_marks, m_baseHands);
    } else {
        m_base = m_marks.copy();
    }
    QPainter p(&m_base);
    drawSlowHands(p, slow);
    p.end();
    m_baseHands = slowHandsBox(slow) & area();
    m_baseDrawn = m_marksDrawn + regionOfDrawnPixels(m_base, m_baseHands);
    m_baseTime = slow;
    m_baseValid = true;
}

void FaceRenderer::renderFrame() {
    if (m_frameValid && m_frame.size() == m_size)
        return;
    const QTime slow = slowHandsTime(m_shown);
    const bool sameMarks = m_baseValid && m_base.size() == m_size && m_marks.size() == m_size;
    const bool newBase = !sameMarks || m_baseTime != slow;
    const QRect oldHands = m_baseHands;
    if (newBase)
        renderBase(slow);
    const FastPiece &piece = fastPiece(m_shown);
    if (!sameMarks || m_frame.size() != m_size || !m_framePiece) {
        m_frame = m_base.copy();
    } else if (newBase) {
        // The hands moved over the same marks: the frame differs from the
        // new base where they were and are, and where the seconds hand was.
        for (const QRect &box : {oldHands, m_baseHands, m_framePiece->box})
            copyBox(m_frame, m_base, box & area());
    } else {
        // The frame differs from the base only where the seconds hand and
        // the hub were.
        liftPiece(*m_framePiece);
    }
    layPiece(piece);
    m_framePiece = &piece;
    m_frameValid = true;
}

QRegion FaceRenderer::regionOfDrawnPixels(const QImage &image) {
    return regionOfDrawnPixels(image, QRegion(image.rect()));
}

// Scans the area band by band (a region's boxes come in bands of equal top
// and bottom, left to right), so the runs found come in the order that
// QRegion::setRects() takes.
QRegion FaceRenderer::regionOfDrawnPixels(const QImage &image, const QRegion &area) {
    QList<QRect> runs;
    const QRegion within = area & image.rect();
    const QRect *box = within.begin();
    const QRect *const end = within.end();
    while (box != end) {
        const QRect *bandEnd = box;
        while (bandEnd != end && bandEnd->top() == box->top())
            ++bandEnd;
        for (int y = box->top(); y <= box->bottom(); ++y) {
            const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
            for (const QRect *r = box; r != bandEnd; ++r) {
                int start = -1;
                for (int x = r->left(); x <= r->right() + 1; ++x) {
                    const bool on = x <= r->right() && qAlpha(line[x]) > 24;
                    if (on && start < 0) {
                        start = x;
                    } else if (!on && start >= 0) {
                        runs.append(QRect(start, y, x - start, 1));
                        start = -1;
                    }
                }
            }
        }
        box = bandEnd;
    }
    QRegion region;
    region.setRects(runs.constData(), int(runs.size()));
    return region;
}

// The face's coordinates: 200 units across, origin at the centre.
static void toFace(QPainter &p, const QSize &size) {
    p.setRenderHint(QPainter::Antialiasing);
    const qreal side = qMin(size.width(), size.height());
    p.translate(size.width() / 2.0, size.height() / 2.0);
    p.scale(side / 200.0, side / 200.0);
}

// The twelve hour marks are larger dots in the dots colour, the others small
// dots in the face colour.
void FaceRenderer::drawMarks(QPainter &p) const {
    toFace(p, m_size);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 60; ++i) {
        const qreal a = qDegreesToRadians(i * 6.0);
        const QPointF c(96.0 * qSin(a), -96.0 * qCos(a));
        if (i % 5 == 0) {
            p.setBrush(m_colors.dots);
            p.drawEllipse(c, 3.6, 3.6);
        } else {
            p.setBrush(m_colors.face);
            p.drawEllipse(c, 1.6, 1.6);
        }
    }
}

static void drawHand(QPainter &p, qreal angleDeg, const HandShape &hand, const QColor &color) {
    p.save();
    p.rotate(angleDeg);
    p.setPen(QPen(color, hand.width, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(0, hand.tail), QPointF(0, -hand.length));
    p.restore();
}

void FaceRenderer::drawSlowHands(QPainter &p, const QTime &t) const {
    toFace(p, m_size);
    drawHand(p, hoursOf(t) * 30.0, kHourHand, m_colors.hours);
    drawHand(p, minutesOf(t) * 6.0, kMinuteHand, m_colors.minutes);
}

void FaceRenderer::drawFastHands(QPainter &p, const QTime &t) const {
    toFace(p, m_size);
    if (m_showSeconds)
        drawHand(p, t.second() * 6.0, kSecondHand, m_colors.seconds);
    // The hub keeps the hands' meeting point solid and clickable.
    p.setPen(Qt::NoPen);
    p.setBrush(m_showSeconds ? m_colors.seconds : m_colors.minutes);
    p.drawEllipse(QPointF(0, 0), kHubRadius, kHubRadius);
}

QRect FaceRenderer::moveTo(const QTime &t) {
    const bool moved = m_showSeconds
                           ? t != m_shown
                           : (t.hour() != m_shown.hour() || t.minute() != m_shown.minute());
    if (!moved)
        return {};
    // Within ten seconds only the seconds hand moves: the box around where
    // it was and where it is changes; at a step of the hour and minute
    // hands, with the boxes where they were and are.
    const bool slowMoved = slowHandsTime(t) != slowHandsTime(m_shown);
    QRect changed = fastPiece(m_shown).box;
    if (slowMoved)
        changed |= slowHandsBox(m_shown);
    m_shown = t;
    changed |= fastPiece(m_shown).box;
    if (slowMoved)
        changed |= slowHandsBox(m_shown);
    m_frameValid = false;
    return changed & area();
}

const QImage &FaceRenderer::frame() {
    renderFrame();
    return m_frame;
}

FaceRenderer::DrawnParts FaceRenderer::drawnParts() {
    renderFrame();
    return {m_baseDrawn, m_framePiece ? m_framePiece->drawn : QRegion()};
}

void FaceRenderer::compose(QImage &to, const QRect &box, const QPoint &shift,
                           const QList<Overlay> &overlays) {
    renderFrame();
    copyBox(to, m_frame, box, shift);
    for (const Overlay &overlay : overlays) {
        const QRect over = box & overlay.geometry;
        if (!over.isEmpty())
            layOver(to, overlay.image, overlay.geometry.topLeft() + shift, over.translated(shift));
    }
}
