// The face repaints only around its hands and keeps its frame between ticks:
// after any run of moves, the pixels on the screen and the drawn region must
// be those of a face drawn afresh at the same time.
#include "clock/AnalogClock.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <memory>

namespace {

QDateTime today(const QTime &time) {
    return QDateTime(QDate(2026, 3, 14), time);
}

std::unique_ptr<AnalogClock> shownFace(const ManualTimeSource &clock, int left) {
    auto face = std::make_unique<AnalogClock>();
    face->setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    face->setDotsColor(Qt::blue);
    face->setSecondsHandColor(Qt::red);
    face->setHoursHandColor(Qt::darkGreen);
    face->setGeometry(left, 0, 123, 123);
    face->setTimeSource(clock);
    face->show();
    return face;
}

QImage onScreen(AnalogClock &face) {
    QCoreApplication::processEvents();
    QTest::qWait(50);
    return QGuiApplication::primaryScreen()
        ->grabWindow(face.winId())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

} // namespace

class TestAnalogClock : public QObject {
    Q_OBJECT

private slots:
    void stepsLeaveNoTrace_data() {
        QTest::addColumn<QList<QTime>>("steps");
        QList<QTime> seconds;
        for (int s = 0; s < 12; ++s)
            seconds << QTime(3, 0, s * 5);
        QTest::newRow("seconds round the face") << seconds;
        QList<QTime> oneByOne;
        for (int s = 6; s <= 13; ++s)
            oneByOne << QTime(2, 14, s);
        QTest::newRow("second by second past ten") << oneByOne;
        QTest::newRow("minute and hour change")
            << QList<QTime>{QTime(3, 59, 58), QTime(3, 59, 59), QTime(4, 0, 0), QTime(4, 0, 1)};
        QTest::newRow("jumps") << QList<QTime>{QTime(1, 7, 40), QTime(9, 45, 30), QTime(6, 30, 15),
                                               QTime(12, 0, 0)};
    }
    void stepsLeaveNoTrace() {
        QFETCH(QList<QTime>, steps);
        ManualTimeSource now(today(steps.first()));
        auto stepped = shownFace(now, 0);
        // A first showing can take longer than the short wait before a grab.
        QVERIFY(QTest::qWaitForWindowExposed(stepped.get()));
        for (const QTime &t : steps) {
            now.set(today(t));
            stepped->setTimeSource(now);
            onScreen(*stepped);
        }
        const ManualTimeSource last(today(steps.last()));
        auto fresh = shownFace(last, 200);
        QVERIFY(QTest::qWaitForWindowExposed(fresh.get()));
        QCOMPARE(stepped->shownTime(), fresh->shownTime());
        QCOMPARE(stepped->drawnRegion(), fresh->drawnRegion());
        QCOMPARE(onScreen(*stepped), onScreen(*fresh));
    }
};

QTEST_MAIN(TestAnalogClock)
#include "tst_analogclock.moc"
