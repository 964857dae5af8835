#include "clock/AnalogClock.h"

#include "clock/FaceLabel.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWindow>

AnalogClock::AnalogClock(QWidget *parent) : QWidget(parent) {
    setAttribute(Qt::WA_TranslucentBackground);
    setAutoFillBackground(false);
    m_timer.setSingleShot(true);
    // A coarse timer would let the hands lag by up to 5 % of the interval.
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &AnalogClock::tick);
    connect(&m_wakeup, &WallClockWakeup::woke, this, &AnalogClock::tick);
    const QTime t = preciseNow();
    m_face.moveTo(wholeSecond(t));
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
    const qint64 period = showSeconds() ? 1000 : 60000;
    if (m_wakeupPeriod == period)
        return;
    if (m_wakeup.armRepeating(period, 2)) {
        m_wakeupPeriod = period;
        m_timer.stop();
        return;
    }
    m_wakeupPeriod = 0;
    int ms = 1000 - t.msec();
    if (!showSeconds())
        ms += (59 - t.second()) * 1000;
    m_timer.start(ms + 2);
}

void AnalogClock::tick() {
    const QTime precise = preciseNow();
    m_face.setSize(size());
    const QRect changed = m_face.moveTo(wholeSecond(precise));
    if (!changed.isEmpty()) {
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
        FaceRenderer::Colors colors = m_face.colors();                                             \
        if (colors.member == c)                                                                    \
            return;                                                                                \
        colors.member = c;                                                                         \
        m_face.setColors(colors);                                                                  \
        lookUpdated();                                                                             \
    }
MORVANE_COLOR_SETTER(setFaceColor, face)
MORVANE_COLOR_SETTER(setDotsColor, dots)
MORVANE_COLOR_SETTER(setHoursHandColor, hours)
MORVANE_COLOR_SETTER(setMinutesHandColor, minutes)
MORVANE_COLOR_SETTER(setSecondsHandColor, seconds)
#undef MORVANE_COLOR_SETTER

void AnalogClock::setShowSeconds(bool on) {
    if (showSeconds() == on)
        return;
    m_face.setShowSeconds(on);
    const QTime t = preciseNow();
    m_face.moveTo(wholeSecond(t));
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
    update();
    emit lookChanged();
}

FaceRenderer::DrawnParts AnalogClock::drawnParts() {
    m_face.setSize(size());
    return m_face.drawnParts();
}

// Laying a piece over the base only adds to what is drawn there.
QRegion AnalogClock::drawnRegion() {
    const FaceRenderer::DrawnParts parts = drawnParts();
    return parts.steady + parts.moving;
}

NativeWindow &AnalogClock::nativeWindow() {
    QWidget *top = window();
    if (!m_native || !m_native->isFor(top))
        m_native = std::make_unique<NativeWindow>(top);
    return *m_native;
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

// A tick's repaint without the toolkit's painting: the frame's box, with the
// hour numbers over it, goes straight to the window (where the window system
// takes the pixels as they are, see NativeWindow); false leaves the repaint
// to the toolkit.
bool AnalogClock::paintDirectly(const QRect &changed) {
    QWindow *handle = directHandle();
    if (!handle)
        return false;
    QWidget *top = window();
    m_face.setSize(size());
    if (m_screen.size() != size())
        m_screen = QImage(size(), QImage::Format_ARGB32_Premultiplied);
    const QRect box = changed & rect();
    m_face.compose(m_screen, box, QPoint(), m_numbers);
    if (!nativeWindow().put(m_screen, box, mapTo(top, QPoint(0, 0))))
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
    m_face.setSize(size());
    const QImage &frame = m_face.frame();
    QPainter p(this);
    // The area to repaint is already cleared to see-through: the frame's
    // pixels are copied, box by box (one image over a tall area would be
    // handed to helper threads, waking them every second).
    p.setCompositionMode(QPainter::CompositionMode_Source);
    for (const QRect &box : event->region())
        p.drawImage(box.topLeft(), frame, box);
}

void AnalogClock::mousePressEvent(QMouseEvent *event) {
    emit pressed(event);
    event->accept();
}

void AnalogClock::mouseDoubleClickEvent(QMouseEvent *event) {
    emit doubleClicked();
    event->accept();
}