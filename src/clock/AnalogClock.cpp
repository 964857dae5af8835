#include "clock/AnalogClock.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QtMath>

#include <cstring>

AnalogClock::AnalogClock(QWidget *parent) : QWidget(parent) {
    setAttribute(Qt::WA_TranslucentBackground);
    setAutoFillBackground(false);
    m_timer.setSingleShot(true);
    // A coarse timer would let the hands lag by up to 5 % of the interval.
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &AnalogClock::tick);
    const QTime t = preciseNow();
    m_shown = wholeSecond(t);
    scheduleNextTick(t);
}

QTime AnalogClock::preciseNow() const { return m_source ? m_source() : QTime::currentTime(); }

QTime AnalogClock::wholeSecond(const QTime &t) { return QTime(t.hour(), t.minute(), t.second()); }

void AnalogClock::setTimeSource(std::function<QTime()> source) {
    m_source = std::move(source);
    tick();
}

// Wake only when the hands move: every second with the seconds hand, else at
// the next minute. Waking just after the boundary keeps the hands on time.
void AnalogClock::scheduleNextTick(const QTime &t) {
    // A hidden face needs no time: it catches up when it is shown again.
    if (!isEnabled() || !isVisible()) {
        m_timer.stop();
        return;
    }
    int ms = 1000 - t.msec();
    if (!m_showSeconds)
        ms += (59 - t.second()) * 1000;
    m_timer.start(ms + 2);
}

// Where the hands are drawn, as a chain of small boxes along each hand (a box
// around a whole slanted hand would take in half the face and the numbers).
QRegion AnalogClock::handsArea(const QTime &t) const {
    const qreal scale = qMin(width(), height()) / 200.0;
    const QPointF centre(width() / 2.0, height() / 2.0);
    QRegion area;
    auto add = [&](qreal angleDeg, qreal length, qreal tail, qreal penWidth) {
        const qreal a = qDegreesToRadians(angleDeg);
        const QPointF dir(qSin(a), -qCos(a));
        const QPointF tip = centre + dir * length * scale, end = centre - dir * tail * scale;
        const int margin = int(penWidth * scale / 2) + 2;
        constexpr int pieces = 6;
        for (int i = 0; i < pieces; ++i) {
            const QPointF from = end + (tip - end) * (qreal(i) / pieces);
            const QPointF to = end + (tip - end) * (qreal(i + 1) / pieces);
            area += QRectF(from, to).normalized().toAlignedRect().adjusted(-margin, -margin,
                                                                            margin, margin);
        }
    };
    const qreal secs = t.second();
    const qreal mins = t.minute() + secs / 60.0;
    const qreal hours = (t.hour() % 12) + mins / 60.0;
    add(hours * 30.0, 50.0, 10.0, 7.0);
    add(mins * 6.0, 76.0, 12.0, 5.0);
    if (m_showSeconds)
        add(secs * 6.0, 84.0, 18.0, 2.0);
    add(0, 4.5, 4.5, 9.0); // the hub
    return area;
}

QRegion AnalogClock::currentHandsArea() {
    if (m_areaTime != m_shown || m_areaSeconds != m_showSeconds || m_areaSize != size()) {
        m_area = handsArea(m_shown);
        m_areaTime = m_shown;
        m_areaSeconds = m_showSeconds;
        m_areaSize = size();
    }
    return m_area;
}

void AnalogClock::tick() {
    const QTime precise = preciseNow();
    const QTime t = wholeSecond(precise);
    const bool moved = m_showSeconds ? t != m_shown
                                     : (t.hour() != m_shown.hour() || t.minute() != m_shown.minute());
    if (moved) {
        // Only the hands move: repaint where they were and where they are,
        // so the numbers around them are not drawn again each second.
        const QRegion before = currentHandsArea();
        m_shown = t;
        const QRegion dirty = before + currentHandsArea();
        m_frameValid = false;
        update(dirty);
        emit lookChanged();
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
    m_timer.stop();
}

void AnalogClock::changeEvent(QEvent *event) {
    if (event->type() == QEvent::EnabledChange) {
        if (isEnabled())
            tick();
        else
            m_timer.stop();
    }
    QWidget::changeEvent(event);
}

void AnalogClock::lookUpdated() {
    m_marks = QImage();
    m_frameHands = QRect();
    m_frameValid = false;
    update();
    emit lookChanged();
}

void AnalogClock::renderFrame() {
    if (m_frameValid && m_frame.size() == size())
        return;
    if (m_marks.size() != size()) {
        m_marks = QImage(size(), QImage::Format_ARGB32_Premultiplied);
        m_marks.fill(Qt::transparent);
        QPainter p(&m_marks);
        drawMarks(p);
        p.end();
        m_marksDrawn = regionOfDrawnPixels(m_marks);
    }
    if (m_frame.size() == size() && m_frameHands.isValid()) {
        // The frame differs from the marks only where the hands were.
        const int bytes = m_frameHands.width() * 4;
        for (int y = m_frameHands.top(); y <= m_frameHands.bottom(); ++y)
            std::memcpy(m_frame.scanLine(y) + m_frameHands.left() * 4,
                        m_marks.constScanLine(y) + m_frameHands.left() * 4, size_t(bytes));
    } else {
        m_frame = m_marks.copy();
    }
    QPainter p(&m_frame);
    drawHands(p);
    p.end();
    m_frameHands = currentHandsArea().boundingRect() & m_frame.rect();
    m_drawn = m_marksDrawn + regionOfDrawnPixels(m_frame, m_frameHands);
    m_frameValid = true;
}

QRegion AnalogClock::regionOfDrawnPixels(const QImage &image) {
    return regionOfDrawnPixels(image, image.rect());
}

QRegion AnalogClock::regionOfDrawnPixels(const QImage &image, const QRect &area) {
    QList<QRect> runs;
    const QRect within = area & image.rect();
    for (int y = within.top(); y <= within.bottom(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        int start = -1;
        for (int x = within.left(); x <= within.right() + 1; ++x) {
            const bool on = x <= within.right() && qAlpha(line[x]) > 24;
            if (on && start < 0) {
                start = x;
            } else if (!on && start >= 0) {
                runs.append(QRect(start, y, x - start, 1));
                start = -1;
            }
        }
    }
    QRegion region;
    region.setRects(runs.constData(), int(runs.size()));
    return region;
}

QRegion AnalogClock::drawnRegion() {
    renderFrame();
    return m_drawn;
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

void AnalogClock::drawHands(QPainter &p) const {
    toFace(p, size());
    auto hand = [&p](qreal angleDeg, qreal length, qreal tail, qreal width, const QColor &color) {
        p.save();
        p.rotate(angleDeg);
        QPen pen(color, width, Qt::SolidLine, Qt::RoundCap);
        p.setPen(pen);
        p.drawLine(QPointF(0, tail), QPointF(0, -length));
        p.restore();
    };
    const QTime t = m_shown;
    const qreal secs = t.second();
    const qreal mins = t.minute() + secs / 60.0;
    const qreal hours = (t.hour() % 12) + mins / 60.0;
    hand(hours * 30.0, 50.0, 10.0, 7.0, m_hoursColor);
    hand(mins * 6.0, 76.0, 12.0, 5.0, m_minutesColor);
    if (m_showSeconds)
        hand(secs * 6.0, 84.0, 18.0, 2.0, m_secondsColor);
    // The hub keeps the hands' meeting point solid and clickable.
    p.setPen(Qt::NoPen);
    p.setBrush(m_showSeconds ? m_secondsColor : m_minutesColor);
    p.drawEllipse(QPointF(0, 0), 4.5, 4.5);
}

void AnalogClock::mousePressEvent(QMouseEvent *event) {
    emit pressed(event);
    event->accept();
}

void AnalogClock::mouseDoubleClickEvent(QMouseEvent *event) {
    emit doubleClicked();
    event->accept();
}
