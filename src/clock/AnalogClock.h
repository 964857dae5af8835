// The analog clock face of the clock window: sixty marks (every fifth larger),
// hour, minute and optional seconds hands, drawn antialiased on a see-through
// background. The face follows the system clock while it is enabled.
#pragma once

#include <QColor>
#include <QImage>
#include <QRegion>
#include <QTime>
#include <QTimer>
#include <QWidget>
#include <functional>

class AnalogClock : public QWidget {
    Q_OBJECT
public:
    explicit AnalogClock(QWidget *parent = nullptr);

    // The face colour (the control's font colour) draws the minute marks.
    QColor faceColor() const { return m_faceColor; }
    void setFaceColor(const QColor &c);
    QColor dotsColor() const { return m_dotsColor; }
    void setDotsColor(const QColor &c);
    QColor hoursHandColor() const { return m_hoursColor; }
    void setHoursHandColor(const QColor &c);
    QColor minutesHandColor() const { return m_minutesColor; }
    void setMinutesHandColor(const QColor &c);
    QColor secondsHandColor() const { return m_secondsColor; }
    void setSecondsHandColor(const QColor &c);
    bool showSeconds() const { return m_showSeconds; }
    void setShowSeconds(bool on);

    // The pixels the face draws (marks and hands), for the window's input mask.
    QRegion drawnRegion();
    // The pixels of an ARGB32 premultiplied image that are not see-through.
    static QRegion regionOfDrawnPixels(const QImage &image);
    static QRegion regionOfDrawnPixels(const QImage &image, const QRect &area);

    // The time the hands show; normally the system's, tests may pin it.
    QTime shownTime() const { return m_shown; }
    void setTimeSource(std::function<QTime()> source);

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

private:
    void tick();
    void scheduleNextTick(const QTime &now);
    // The time to the millisecond, and that time without its milliseconds.
    QTime preciseNow() const;
    static QTime wholeSecond(const QTime &t);
    void lookUpdated();
    QRegion handsArea(const QTime &t) const;
    // handsArea() of the time shown, kept from one call to the next.
    QRegion currentHandsArea();
    void renderFrame();
    void drawMarks(QPainter &p) const;
    void drawHands(QPainter &p) const;

    QColor m_faceColor{Qt::black};
    QColor m_dotsColor{Qt::black};
    QColor m_hoursColor{Qt::black};
    QColor m_minutesColor{Qt::black};
    QColor m_secondsColor{Qt::black};
    bool m_showSeconds = true;
    QTime m_shown;
    QTimer m_timer;
    std::function<QTime()> m_source;
    // The marks change only with a colour or the size: they are drawn once
    // into m_marks. Each time the hands move, the frame is the marks with the
    // hands drawn over them; it serves both the screen and the input mask.
    QImage m_marks;
    QRegion m_marksDrawn;
    QImage m_frame;
    QRect m_frameHands; // where the frame's hands are drawn over the marks
    QRegion m_drawn;
    QRegion m_area;
    QTime m_areaTime;
    bool m_areaSeconds = false;
    QSize m_areaSize;
    bool m_frameValid = false;
};
