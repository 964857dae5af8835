// The renderer brings its layers up to date by restoring only what moved:
// after any run of moves, at any size, the frame and the drawn parts must
// be those of a face drawn afresh at the same time.
#include "clock/FaceRenderer.h"

#include <QTest>

class TestFaceRenderer : public QObject {
    Q_OBJECT

private slots:
    void movesLeaveNoTrace_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("seconds");
        QTest::addColumn<QList<QTime>>("steps");
        QList<QTime> run;
        for (int s = 6; s <= 13; ++s) // second by second past a ten-second step
            run << QTime(2, 14, s);
        run << QTime(2, 59, 58) << QTime(2, 59, 59) << QTime(3, 0, 0)   // an hour
            << QTime(9, 45, 30) << QTime(6, 30, 15) << QTime(12, 0, 0); // set clocks
        // The window's size, and that size at 1.5 and 2 device pixels a
        // pixel; an odd and a small size.
        for (const QSize &size :
             {QSize(123, 123), QSize(185, 185), QSize(246, 246), QSize(200, 150), QSize(40, 40)}) {
            const QByteArray name =
                QByteArray::number(size.width()) + "x" + QByteArray::number(size.height());
            QTest::newRow(name + " with seconds") << size << true << run;
        }
        QTest::newRow("123x123 without seconds")
            << QSize(123, 123) << false
            << QList<QTime>{QTime(3, 59, 58), QTime(4, 0, 1), QTime(4, 1, 0), QTime(8, 0, 0)};
    }
    void movesLeaveNoTrace() {
        QFETCH(QSize, size);
        QFETCH(bool, seconds);
        QFETCH(QList<QTime>, steps);
        FaceRenderer::Colors colors;
        colors.dots = Qt::blue;
        colors.hours = Qt::darkGreen;
        colors.seconds = QColor(255, 0, 0, 200);
        FaceRenderer moved;
        moved.setColors(colors);
        moved.setShowSeconds(seconds);
        moved.setSize(size);
        QImage before = moved.frame().copy();
        for (const QTime &t : steps) {
            const QRect changed = moved.moveTo(t);
            const QImage after = moved.frame().copy();
            // Only the box it names changed.
            for (int y = 0; y < size.height(); ++y) {
                for (int x = 0; x < size.width(); ++x) {
                    if (!changed.contains(x, y) && before.pixel(x, y) != after.pixel(x, y))
                        QFAIL(qPrintable(QStringLiteral("%1 changed outside %2 at %3,%4")
                                             .arg(t.toString())
                                             .arg(QString::number(changed.width()))
                                             .arg(x)
                                             .arg(y)));
                }
            }
            moved.drawnParts();
            before = after;
        }
        FaceRenderer fresh;
        fresh.setColors(colors);
        fresh.setShowSeconds(seconds);
        fresh.setSize(size);
        fresh.moveTo(steps.last());
        QCOMPARE(moved.shown(), steps.last());
        QCOMPARE(moved.frame(), fresh.frame());
        const FaceRenderer::DrawnParts a = moved.drawnParts(), b = fresh.drawnParts();
        QCOMPARE(a.steady, b.steady);
        QCOMPARE(a.moving, b.moving);
        // Drawn: the hour marks, the hub; not between the marks and the hands.
        const QRegion drawn = a.steady + a.moving;
        QVERIFY(drawn.contains(QPoint(size.width() / 2, size.height() / 2)));
        QVERIFY(!drawn.contains(QPoint(1, 1)));
    }

    // A change of look draws every layer again; the hands stay where they are.
    void colourChangesTheWholeFace() {
        FaceRenderer face;
        face.setSize(QSize(123, 123));
        face.moveTo(QTime(10, 10, 30));
        const QImage black = face.frame().copy();
        const FaceRenderer::DrawnParts blackParts = face.drawnParts();
        FaceRenderer::Colors red;
        red.face = red.dots = red.hours = red.minutes = red.seconds = Qt::red;
        face.setColors(red);
        const QImage redFace = face.frame().copy();
        QVERIFY(redFace != black);
        // Same shapes, another colour.
        QCOMPARE(face.drawnParts().steady, blackParts.steady);
        QCOMPARE(face.drawnParts().moving, blackParts.moving);
        face.setColors(FaceRenderer::Colors());
        QCOMPARE(face.frame(), black);
    }
};

QTEST_GUILESS_MAIN(TestFaceRenderer)
#include "tst_facerenderer.moc"
