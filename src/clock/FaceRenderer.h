// The clock face drawn into images, without a widget: sixty marks (every
// fifth larger), hour, minute and optional seconds hands, antialiased on a
// see-through background.
//
// It keeps three layers, each until what it shows changes: the marks; the
// marks with the hour and minute hands; and that with the seconds hand and
// the hub (the frame). Each layer differs from the one below only inside a
// known area, so a layer is brought up to date by restoring that area from
// the one below. The seconds hand with the hub is drawn once per second of
// the minute, as sixty small pieces with the runs of pixels they touch, so a
// second that moves only the seconds hand takes the old piece off, run by
// run, and lays the new one on.
#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QRegion>
#include <QTime>

#include <array>
#include <vector>

class QPainter;

class FaceRenderer {
public:
    // The face colour draws the minute marks, the dots colour the hour marks.
    struct Colors {
        QColor face{Qt::black}, dots{Qt::black}, hours{Qt::black}, minutes{Qt::black},
            seconds{Qt::black};
        bool operator==(const Colors &) const = default;
    };
    const Colors &colors() const { return m_colors; }
    void setColors(const Colors &colors);
    bool showSeconds() const { return m_showSeconds; }
    void setShowSeconds(bool on);
    // In pixels of the images drawn into.
    QSize size() const { return m_size; }
    void setSize(const QSize &size);

    // The time the hands show (whole seconds).
    QTime shown() const { return m_shown; }
    // Moves the hands to the time t and returns the box of the frame that
    // changed (empty when the hands stay: within the minute without the
    // seconds hand).
    QRect moveTo(const QTime &t);

    // The face as it shows now, drawn on a see-through background.
    const QImage &frame();
    // The drawn pixels (alpha above 24) in two parts: the steady one (the
    // marks and the hour and minute hands: it changes every ten seconds at
    // most, and stays the same shared region until then) and the moving one
    // (the seconds hand and the hub).
    struct DrawnParts {
        QRegion steady;
        QRegion moving;
    };
    DrawnParts drawnParts();

    // Something drawn over the face, as an image at a place.
    struct Overlay {
        QRect geometry;
        QImage image;
    };
    // The frame's box with the overlays over it, into `to` at box + shift
    // (both ARGB32 premultiplied).
    void compose(QImage &to, const QRect &box, const QPoint &shift, const QList<Overlay> &overlays);

    // The pixels of an ARGB32 premultiplied image that are not see-through.
    static QRegion regionOfDrawnPixels(const QImage &image);
    static QRegion regionOfDrawnPixels(const QImage &image, const QRegion &area);

private:
    // The seconds hand and the hub at the time t, drawn once on a piece of
    // their own and kept: each move lays a piece over the base.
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
    void forgetLook();
    // The time the hour and minute hands show for the time t.
    QTime slowHandsTime(const QTime &t) const;
    // The boxes the hour and minute hands are drawn in, and the seconds hand
    // and the hub, at the time t.
    QRect slowHandsBox(const QTime &t) const;
    QRect fastHandsBox(const QTime &t) const;
    const FastPiece &fastPiece(const QTime &t);
    void drawPiece(FastPiece &piece, const QTime &t) const;
    void layPiece(const FastPiece &piece);
    void liftPiece(const FastPiece &piece);
    void renderFrame();
    void renderBase(const QTime &slow);
    void drawMarks(QPainter &p) const;
    void drawSlowHands(QPainter &p, const QTime &t) const;
    void drawFastHands(QPainter &p, const QTime &t) const;
    QRect area() const { return QRect(QPoint(0, 0), m_size); }

    Colors m_colors;
    bool m_showSeconds = true;
    QSize m_size;
    QTime m_shown{0, 0};
    // - m_marks: the sixty marks (a colour or the size changes them);
    // - m_base: the marks with the hour and minute hands over them;
    // - m_frame: the base with the seconds hand and the hub over it.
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
    bool m_frameValid = false;
};
