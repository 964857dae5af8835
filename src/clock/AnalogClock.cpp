#include "clock/AnalogClock.h"

#include "clock/FaceLabel.h"
#include "platform/WindowPixels.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWindow>
#include <QtMath>

#include <cstring>

AnalogClock::AnalogClock(QWidget *parent) : QWidget(parent) {
    setAttribute(Qt::WA_TranslucentBackground);
    setAutoFillBackground(false);
    m_timer.setSingleShot(true);
    // A coarse timer would let the hands lag by up to 5 % of the interval.
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &AnalogClock::tick);
    connect(&m_wakeup, &WallClockWakeup::woke, this, &AnalogClock::tick);
    const QTime t = preciseNow();
    m_shown = wholeSecond(t);
    scheduleNextTick(t);
}

AnalogClock::~AnalogClock() = default;

QTime AnalogClock::preciseNow() const {
    return m_clock->timeOfDay();
}

QTime AnalogClock::wholeSecond(const QTime &t) {
    return QTime(t.hour(), t.minute(), t.second());
}

void AnalogClock::setTimeSource(const TimeSource &clock) {
    m_clock = &clock;
    tick();
}

// Wake only when the hands move: every second with the seconds hand, else at
// the next minute. Waking just after the boundary keeps the hands on time.
void AnalogClock::scheduleNextTick(const QTime &t) {
    // A hidden face needs no time: it catches up when it is shown again.
    if (!isEnabled() || !isVisible()) {
        stopTicking();
        return;
    }
    // Where the system has it, one wake-up repeats on the dot by itself.
    const qint64 period = m_showSeconds ? 1000 : 60000;
    if (m_wakeupPeriod == period)
        return;
    if (m_wakeup.armRepeating(period, 2)) {
        m_wakeupPeriod = period;
        m_timer.stop();
        return;
    }
    m_wakeupPeriod = 0;
    int ms = 1000 - t.msec();
    if (!m_showSeconds)
        ms += (59 - t.second()) * 1000;
    m_timer.start(ms + 2);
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
QTime AnalogClock::slowHandsTime(const QTime &t) const {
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

QRect AnalogClock::slowHandsBox(const QTime &t) const {
    const QTime slow = slowHandsTime(t);
    return handBox(size(), hoursOf(slow) * 30.0, kHourHand) |
           handBox(size(), minutesOf(slow) * 6.0, kMinuteHand);
}

QRect AnalogClock::fastHandsBox(const QTime &t) const {
    const HandShape hub{kHubRadius, kHubRadius, 2 * kHubRadius};
    QRect box = handBox(size(), 0, hub);
    if (m_showSeconds)
        box |= handBox(size(), t.second() * 6.0, kSecondHand);
    return box;
}

const AnalogClock::FastPiece &AnalogClock::fastPiece(const QTime &t) {
    if (m_piecesSize != size()) {
        m_pieces.fill({});
        m_framePiece = nullptr;
        m_piecesSize = size();
    }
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

void AnalogClock::drawPiece(FastPiece &piece, const QTime &t) const {
    piece = FastPiece();
    piece.ready = true;
    piece.box = fastHandsBox(t) & rect();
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

void AnalogClock::tick() {
    const QTime precise = preciseNow();
    const QTime t = wholeSecond(precise);
    const bool moved = m_showSeconds
                           ? t != m_shown
                           : (t.hour() != m_shown.hour() || t.minute() != m_shown.minute());
    if (moved) {
        // Within ten seconds only the seconds hand moves: the box around
        // where it was and where it is changes; at a step of the hour and
        // minute hands, with the boxes where they were and are.
        const bool slowMoved = slowHandsTime(t) != slowHandsTime(m_shown);
        QRect changed = fastPiece(m_shown).box;
        if (slowMoved)
            changed |= slowHandsBox(m_shown);
        m_shown = t;
        changed |= fastPiece(m_shown).box;
        if (slowMoved)
            changed |= slowHandsBox(m_shown);
        m_frameValid = false;
        // The window's new shape first, then the pixels at once: both go to
        // the window system together, with no repaint request posted to
        // wake the loop a second time.
        emit lookChanged();
        if (!paintDirectly(changed))
            repaint(changed);
    }
    scheduleNextTick(precise);
}

#define MORVANE_COLOR_SETTER(name, member)                                                         \
    void AnalogClock::name(const QColor &c) {                                                      \
        if (member == c)                                                                           \
            return;                                                                                \
        member = c;                                                                                \
        lookUpdated();                                                                             \
    }
MORVANE_COLOR_SETTER(setFaceColor, m_faceColor)
MORVANE_COLOR_SETTER(setDotsColor, m_dotsColor)
MORVANE_COLOR_SETTER(setHoursHandColor, m_hoursColor)
MORVANE_COLOR_SETTER(setMinutesHandColor, m_minutesColor)
MORVANE_COLOR_SETTER(setSecondsHandColor, m_secondsColor)
#undef MORVANE_COLOR_SETTER

void AnalogClock::setShowSeconds(bool on) {
    if (m_showSeconds == on)
        return;
    m_showSeconds = on;
    const QTime t = preciseNow();
    m_shown = wholeSecond(t);
    lookUpdated();
    scheduleNextTick(t);
}

void AnalogClock::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    tick();
}

void AnalogClock::hideEvent(QHideEvent *event) {
    QWidget::hideEvent(event);
    stopTicking();
}

void AnalogClock::stopTicking() {
    m_timer.stop();
    m_wakeup.disarm();
    m_wakeupPeriod = 0;
}

void AnalogClock::changeEvent(QEvent *event) {
    if (event->type() == QEvent::EnabledChange) {
        if (isEnabled())
            tick();
        else
            stopTicking();
    }
    QWidget::changeEvent(event);
}

void AnalogClock::lookUpdated() {
    m_marks = QImage();
    m_pieces.fill({});
    m_framePiece = nullptr;
    m_baseValid = false;
    m_frameValid = false;
    update();
    emit lookChanged();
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
void AnalogClock::layPiece(const FastPiece &piece) {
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
void AnalogClock::liftPiece(const FastPiece &piece) {
    uchar *frame = m_frame.bits();
    const uchar *base = m_base.constBits();
    const qsizetype stride = m_frame.bytesPerLine();
    for (const FastPiece::Run &run : piece.runs) {
        const qsizetype at = run.y * stride + run.left * 4;
        std::memcpy(frame + at, base + at, size_t(run.length) * 4);
    }
}

// Brings the base (marks and hour and minute hands) to the time `slow`.
void AnalogClock::renderBase(const QTime &slow) {
    if (m_marks.size() != size()) {
        m_marks = QImage(size(), QImage::Format_ARGB32_Premultiplied);
        m_marks.fill(Qt::transparent);
        QPainter p(&m_marks);
        drawMarks(p);
        p.end();
        m_marksDrawn = regionOfDrawnPixels(m_marks);
        m_base = QImage();
    }
    if (m_base.size() == size()) {
        // The base differs from the marks only where its hands were.
        copyBox(m_base, m_marks, m_baseHands);
    } else {
        m_base = m_marks.copy();
    }
    QPainter p(&m_base);
    drawSlowHands(p, slow);
    p.end();
    m_baseHands = slowHandsBox(slow) & m_base.rect();
    m_baseDrawn = m_marksDrawn + regionOfDrawnPixels(m_base, m_baseHands);
    m_baseTime = slow;
    m_baseValid = true;
}

void AnalogClock::renderFrame() {
    if (m_frameValid && m_frame.size() == size())
        return;
    const QTime slow = slowHandsTime(m_shown);
    const bool sameMarks = m_baseValid && m_base.size() == size() && m_marks.size() == size();
    const bool newBase = !sameMarks || m_baseTime != slow;
    const QRect oldHands = m_baseHands;
    if (newBase)
        renderBase(slow);
    const FastPiece &piece = fastPiece(m_shown);
    if (!sameMarks || m_frame.size() != size() || !m_framePiece) {
        m_frame = m_base.copy();
    } else if (newBase) {
        // The hands moved over the same marks: the frame differs from the
        // new base where they were and are, and where the seconds hand was.
        for (const QRect &box : {oldHands, m_baseHands, m_framePiece->box})
            copyBox(m_frame, m_base, box & rect());
    } else {
        // The frame differs from the base only where the seconds hand and
        // the hub were.
        liftPiece(*m_framePiece);
    }
    layPiece(piece);
    m_framePiece = &piece;
    m_frameValid = true;
}

QRegion AnalogClock::regionOfDrawnPixels(const QImage &image) {
    return regionOfDrawnPixels(image, QRegion(image.rect()));
}

// Scans the area band by band (a region's boxes come in bands of equal top
// and bottom, left to right), so the runs found come in the order that
// QRegion::setRects() takes.
QRegion AnalogClock::regionOfDrawnPixels(const QImage &image, const QRegion &area) {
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

AnalogClock::DrawnParts AnalogClock::drawnParts() {
    renderFrame();
    return {m_baseDrawn, m_framePiece ? m_framePiece->drawn : QRegion()};
}

// Laying a piece over the base only adds to what is drawn there.
QRegion AnalogClock::drawnRegion() {
    const DrawnParts parts = drawnParts();
    return parts.steady + parts.moving;
}

// The hour numbers as they are drawn over the face, kept until one of them
// changes; false where something else is drawn with the face (another kind
// of child, a number not at one pixel per pixel).
bool AnalogClock::knowNumbers() {
    if (m_numbersKnown)
        return m_numbersPlain;
    m_numbers.clear();
    m_numbersPlain = true;
    for (QObject *child : children()) {
        if (!child->isWidgetType())
            continue;
        auto *widget = static_cast<QWidget *>(child);
        widget->installEventFilter(this); // once: a second install replaces the first
        if (!widget->isVisibleTo(this))
            continue;
        auto *number = qobject_cast<FaceLabel *>(widget);
        if (!number || number->image().devicePixelRatio() != 1.0) {
            m_numbersPlain = false;
            break;
        }
        m_numbers.append({number->geometry(), number->image()});
    }
    m_numbersKnown = true;
    return m_numbersPlain;
}

void AnalogClock::childEvent(QChildEvent *event) {
    m_numbersKnown = false;
    QWidget::childEvent(event);
}

// The window's handle where the face draws past the toolkit: the numbers
// are known and drawn at one pixel per pixel; null where it cannot.
QWindow *AnalogClock::directHandle() {
    QWindow *handle = window()->windowHandle();
    if (!handle || handle->devicePixelRatio() != 1.0 || !knowNumbers())
        return nullptr;
    return handle;
}

// The frame's box with the hour numbers over it, into `to` at box + shift.
void AnalogClock::composeScreen(QImage &to, const QRect &box, const QPoint &shift) const {
    copyBox(to, m_frame, box, shift);
    for (const Number &number : m_numbers) {
        const QRect over = box & number.geometry;
        if (!over.isEmpty())
            layOver(to, number.image, number.geometry.topLeft() + shift, over.translated(shift));
    }
}

// A tick's repaint without the toolkit's painting: the frame's box, with the
// hour numbers over it, goes straight to the window (where the window system
// takes the pixels as they are, see WindowPixels); false leaves the repaint
// to the toolkit.
bool AnalogClock::paintDirectly(const QRect &changed) {
    QWindow *handle = directHandle();
    if (!handle)
        return false;
    QWidget *top = window();
    renderFrame();
    if (m_screen.size() != size())
        m_screen = QImage(size(), QImage::Format_ARGB32_Premultiplied);
    const QRect box = changed & rect();
    composeScreen(m_screen, box, QPoint());
    if (!WindowPixels::put(top, m_screen, box, mapTo(top, QPoint(0, 0))))
        return false;
    sentPastTheStore(handle);
    return true;
}

// The backing store keeps the pixels from before: when the window system asks
// for the window's pixels again, the toolkit must repaint rather than hand
// them out.
void AnalogClock::sentPastTheStore(QWindow *handle) {
    m_storeOutdated = true;
    if (m_exposeWatch != handle) {
        if (m_exposeWatch)
            m_exposeWatch->removeEventFilter(this);
        m_exposeWatch = handle;
        handle->installEventFilter(this);
    }
}

bool AnalogClock::eventFilter(QObject *watched, QEvent *event) {
    switch (event->type()) {
    case QEvent::Expose:
        if (watched == m_exposeWatch && m_storeOutdated) {
            // Marked for repainting before the window handles the exposure,
            // which then repaints instead of flushing what the store holds.
            m_storeOutdated = false;
            window()->update();
        }
        break;
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::FontChange:
    case QEvent::PaletteChange:
    case QEvent::StyleChange:
    case QEvent::EnabledChange:
    case QEvent::ZOrderChange:
        // A number drawn with the face changes.
        if (watched->parent() == this)
            m_numbersKnown = false;
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void AnalogClock::paintEvent(QPaintEvent *event) {
    renderFrame();
    QPainter p(this);
    // The area to repaint is already cleared to see-through: the frame's
    // pixels are copied, box by box (one image over a tall area would be
    // handed to helper threads, waking them every second).
    p.setCompositionMode(QPainter::CompositionMode_Source);
    for (const QRect &box : event->region())
        p.drawImage(box.topLeft(), m_frame, box);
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
void AnalogClock::drawMarks(QPainter &p) const {
    toFace(p, size());
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 60; ++i) {
        const qreal a = qDegreesToRadians(i * 6.0);
        const QPointF c(96.0 * qSin(a), -96.0 * qCos(a));
        if (i % 5 == 0) {
            p.setBrush(m_dotsColor);
            p.drawEllipse(c, 3.6, 3.6);
        } else {
            p.setBrush(m_faceColor);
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

void AnalogClock::drawSlowHands(QPainter &p, const QTime &t) const {
    toFace(p, size());
    drawHand(p, hoursOf(t) * 30.0, kHourHand, m_hoursColor);
    drawHand(p, minutesOf(t) * 6.0, kMinuteHand, m_minutesColor);
}

void AnalogClock::drawFastHands(QPainter &p, const QTime &t) const {
    toFace(p, size());
    if (m_showSeconds)
        drawHand(p, t.second() * 6.0, kSecondHand, m_secondsColor);
    // The hub keeps the hands' meeting point solid and clickable.
    p.setPen(Qt::NoPen);
    p.setBrush(m_showSeconds ? m_secondsColor : m_minutesColor);
    p.drawEllipse(QPointF(0, 0), kHubRadius, kHubRadius);
}

void AnalogClock::mousePressEvent(QMouseEvent *event) {
    emit pressed(event);
    event->accept();
}

void AnalogClock::mouseDoubleClickEvent(QMouseEvent *event) {
    emit doubleClicked();
    event->accept();
}
