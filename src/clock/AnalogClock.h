// The analog clock face of the clock window: sixty marks (every fifth larger),
// hour, minute and optional seconds hands, drawn antialiased on a see-through
// background. The face follows the system clock while it is enabled.
#pragma once

#include "alarms/TimeSource.h"
#include "platform/WallClockWakeup.h"

#include <QColor>
#include <QImage>
#include <QPointer>
#include <QRegion>
#include <QTime>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <array>
#include <vector>

class AnalogClock : public QWidget {
    Q_OBJECT
public:
    explicit AnalogClock(QWidget *parent = nullptr);
    ~AnalogClock() override;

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
    // The same in two parts: the steady one (the marks and the hour and
    // minute hands: it changes every ten seconds at most, and stays the same
    // shared region until then) and the moving one (the seconds hand and the
    // hub).
    struct DrawnParts {
        QRegion steady;
        QRegion moving;
    };
    DrawnParts drawnParts();
    // The pixels of an ARGB32 premultiplied image that are not see-through.
    static QRegion regionOfDrawnPixels(const QImage &image);
    static QRegion regionOfDrawnPixels(const QImage &image, const QRegion &area);

    // The time the hands show; normally the system's, tests may pin it.
    QTime shownTime() const { return m_shown; }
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
    // The time the hour and minute hands show for the time t.
    QTime slowHandsTime(const QTime &t) const;
    void lookUpdated();
    // The boxes the hour and minute hands are drawn in, and the seconds hand
    // and the hub, at the time t.
    QRect slowHandsBox(const QTime &t) const;
    QRect fastHandsBox(const QTime &t) const;
    // The seconds hand and the hub at the time t, drawn once on a piece of
    // their own and kept: each tick lays a piece over the base.
    struct FastPiece {
        // The pixels of a row that are not fully see-through, on the face.
        struct Run {
            int y, left, length;
        };
        bool ready = false;
        QImage image;          // see-through but for the hand and the hub
        QRect box;             // where the image goes on the face
        std::vector<Run> runs; // where it is not fully see-through
        QRegion drawn;         // where it is drawn (not almost see-through)
    };
    const FastPiece &fastPiece(const QTime &t);
    void drawPiece(FastPiece &piece, const QTime &t) const;
    void layPiece(const FastPiece &piece);
    void liftPiece(const FastPiece &piece);
    bool knowNumbers();
    bool paintDirectly(const QRect &changed);
    QWindow *directHandle();
    void composeScreen(QImage &to, const QRect &box, const QPoint &shift) const;
    void renderFrame();
    void renderBase(const QTime &slow);
    void drawMarks(QPainter &p) const;
    void drawSlowHands(QPainter &p, const QTime &t) const;
    void drawFastHands(QPainter &p, const QTime &t) const;

    QColor m_faceColor{Qt::black};
    QColor m_dotsColor{Qt::black};
    QColor m_hoursColor{Qt::black};
    QColor m_minutesColor{Qt::black};
    QColor m_secondsColor{Qt::black};
    bool m_showSeconds = true;
    QTime m_shown;
    QTimer m_timer;           // where the system has no repeating wake-up
    WallClockWakeup m_wakeup; // repeats every second or minute on the dot
    qint64 m_wakeupPeriod = 0;
    const TimeSource *m_clock = &TimeSource::system();
    // Three layers, each kept until what it shows changes:
    // - m_marks: the sixty marks (a colour or the size changes them);
    // - m_base: the marks with the hour and minute hands over them;
    // - m_frame: the base with the seconds hand and the hub over it; it
    //   serves both the screen and the input mask.
    // Each layer differs from the one below only inside a known area, so a
    // layer is brought up to date by restoring that area from the one below.
    QImage m_marks;
    QRegion m_marksDrawn;
    QImage m_base;
    QRect m_baseHands; // where the base's hands are drawn over the marks
    QTime m_baseTime;
    bool m_baseValid = false;
    QRegion m_baseDrawn;
    QImage m_frame;
    const FastPiece *m_framePiece = nullptr; // the piece laid over the frame
    // One piece per second (only the first without the seconds hand), kept
    // until the size, a colour or the seconds hand's showing changes.
    std::array<FastPiece, 60> m_pieces;
    QSize m_piecesSize;
    bool m_frameValid = false;
    // The face as last sent straight to the window: the frame with the hour
    // numbers over it (only the boxes sent are up to date).
    QImage m_screen;
    bool m_storeOutdated = false; // sent past the window's backing store
    QPointer<QWindow> m_exposeWatch;
    // The hour numbers (the face's children) as drawn over it.
    struct Number {
        QRect geometry;
        QImage image;
    };
    QList<Number> m_numbers;
    bool m_numbersKnown = false;
    bool m_numbersPlain = false;
};
