// An hour number of the clock face. The face repaints around its hands every
// second, often across a number; the number's text is laid out and drawn once
// into an image and then only copied, until its font, colour or size change.
#pragma once

#include <QImage>
#include <QLabel>

class FaceLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

    // The number as painted: an image of the label's size and pixel ratio,
    // drawn over the face where it is not see-through.
    const QImage &image();

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_cache;
    QString m_cachedText;
};
