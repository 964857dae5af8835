// The wall clock as the face reads it: the repeating wake-up comes on the
// dot of every period, and the time of day that keeps its UTC offset for a
// minute agrees with the toolkit's local time in every kind of zone.
#include "alarms/TimeSource.h"
#include "platform/WallClockWakeup.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

#include <cstdlib>
#include <ctime>

namespace {

// Milliseconds from a to b, the shorter way round the day.
int msApart(const QTime &a, const QTime &b) {
    const int d = std::abs(a.msecsSinceStartOfDay() - b.msecsSinceStartOfDay());
    return std::min(d, 86'400'000 - d);
}

} // namespace

class TestWallClock : public QObject {
    Q_OBJECT

private slots:
    void repeatsOnTheDot() {
        WallClockWakeup wakeup;
        QList<qint64> woke;
        connect(&wakeup, &WallClockWakeup::woke, this,
                [&] { woke << QDateTime::currentMSecsSinceEpoch(); });
        QVERIFY(wakeup.armRepeating(1000, 2));
        QTRY_VERIFY_WITH_TIMEOUT(woke.size() >= 3, 4000);
        for (const qint64 ms : woke) {
            // After the whole second, late by a loaded machine's latency at most.
            QVERIFY2(ms % 1000 >= 2 && ms % 1000 < 500, qPrintable(QString::number(ms % 1000)));
        }
        QVERIFY(woke.at(2) - woke.at(1) > 500);

        // Disarmed, it stays quiet; armed for a single moment, it stops repeating.
        wakeup.disarm();
        woke.clear();
        QTest::qWait(1200);
        QCOMPARE(woke.size(), 0);
        QVERIFY(wakeup.arm(100));
        QTRY_COMPARE_WITH_TIMEOUT(woke.size(), 1, 2000);
        QTest::qWait(1200);
        QCOMPARE(woke.size(), 1);
    }

    void timeOfDayAgreesInEveryZone_data() {
        QTest::addColumn<QByteArray>("zone");
        QTest::newRow("UTC") << QByteArray("UTC0");
        QTest::newRow("west of UTC, summer time") << QByteArray("EST5EDT,M3.2.0,M11.1.0");
        QTest::newRow("east, half an hour") << QByteArray("IST-5:30");
        QTest::newRow("east, three quarters") << QByteArray("NPT-5:45");
        QTest::newRow("across the date line") << QByteArray("LINT-14");
    }
    void timeOfDayAgreesInEveryZone() {
        QFETCH(QByteArray, zone);
        const QByteArray before = qgetenv("TZ");
        qputenv("TZ", zone);
        tzset();
        // A source of its own: it learns the zone's offset on first use.
        const SystemTimeSource clock;
        const QTime ours = clock.timeOfDay();
        const QTime toolkit = QDateTime::currentDateTime().time();
        if (before.isNull())
            qunsetenv("TZ");
        else
            qputenv("TZ", before);
        tzset();
        QVERIFY2(msApart(ours, toolkit) < 100, qPrintable(ours.toString("HH:mm:ss.zzz") + " / " +
                                                          toolkit.toString("HH:mm:ss.zzz")));
    }
};

QTEST_GUILESS_MAIN(TestWallClock)
#include "tst_wallclock.moc"
