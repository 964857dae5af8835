// The analog clock face of the clock window: the widget around a
// FaceRenderer. It follows its clock while it is enabled and shown, waking
// once a second with the seconds hand (once a minute without), and sends
// what changed straight to the window where it can.
#pragma once

#include "alarms/TimeSource.h"
#include "clock/FaceRenderer.h"
#include "platform/NativeWindow.h"
#include "platform/WallClockWakeup.h"

#include <QColor>
#include <QImage>
#include <QPointer>
#include <QRegion>
#include <QTime>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <memory>
#include <vector>

class AnalogClock : public QWidget {
    Q_OBJECT
public:
    explicit AnalogClock(QWidget *parent = nullptr);
    ~AnalogClock() override;

    // The face colour (the control's font colour) draws the minute marks.
    QColor faceColor() const { return m_face.colors().face; }
    void setFaceColor(const QColor &c);
    QColor dotsColor() const { return m_face.colors().dots; }
    void setDotsColor(const QColor &c);
    QColor hoursHandColor() const { return m_face.colors().hours; }
    void setHoursHandColor(const QColor &c);
    QColor minutesHandColor() const { return m_face.colors().minutes; }
    void setMinutesHandColor(const QColor &c);
    QColor secondsHandColor() const { return m_face.colors().seconds; }
    void setSecondsHandColor(const QColor &c);
    bool showSeconds() const { return m_face.showSeconds(); }
    void setShowSeconds(bool on);

    // The pixels the face draws (marks and hands), for the window's input mask.
    QRegion drawnRegion();
    // The same in two parts (see FaceRenderer::drawnParts()).
    FaceRenderer::DrawnParts drawnParts();
    // What is sent to the face's window past the toolkit (its shape, the
    // face's pixels): made again for a new native window.
    NativeWindow &nativeWindow();
    // The pixels of an ARGB32 premultiplied image that are not see-through.
    static QRegion regionOfDrawnPixels(const QImage &image) {
        return FaceRenderer::regionOfDrawnPixels(image);
    }

    // The time the hands show; normally the system's, tests may pin it.
    QTime shownTime() const { return m_face.shown(); }
    // clock must outlive the face.
    void setTimeSource(const TimeSource &clock);

signals:
    void doubleClicked();
    void pressed(QMouseEvent *event);
    // Emitted after the hands moved or a colour changed, once the new look is
    // due; the window uses it to rebuild its input mask.
    void lookChanged();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void childEvent(QChildEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void tick();
    void sentPastTheStore(QWindow *handle);
    void scheduleNextTick(const QTime &now);
    void stopTicking();
    // The time to the millisecond, and that time without its milliseconds.
    QTime preciseNow() const;
    static QTime wholeSecond(const QTime &t);
    void lookUpdated();
    bool knowNumbers();
    bool paintDirectly(const QRect &changed);
    QWindow *directHandle();

    FaceRenderer m_face;
    QTimer m_timer;           // where the system has no repeating wake-up
    WallClockWakeup m_wakeup; // repeats every second or minute on the dot
    qint64 m_wakeupPeriod = 0;
    const TimeSource *m_clock = &TimeSource::system();
    // The face as last sent straight to the window: the frame with the hour
    // numbers over it (only the boxes sent are up to date).
    QImage m_screen;
    bool m_storeOutdated = false; // sent past the window's backing store
    QPointer<QWindow> m_exposeWatch;
    // The hour numbers (the face's children) as drawn over it.
    QList<FaceRenderer::Overlay> m_numbers;
    bool m_numbersKnown = false;
    bool m_numbersPlain = false;
    std::unique_ptr<NativeWindow> m_native;
};
