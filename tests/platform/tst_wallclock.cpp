// The wall clock as the face reads it: the repeating wake-up comes on the
// dot of every period (only the phase within a second is looked at, so the
// hour does not matter), and the time of day that keeps its UTC offset for a
// minute agrees with the toolkit's local time in every kind of zone, at
// fixed moments around midnight and the changes of summer time.
#include "alarms/TimeSource.h"
#include "platform/WallClockWakeup.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

#include <atomic>
#include <ctime>

namespace {} // namespace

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
        // Moments read one after the other through one kept offset.
        QTest::addColumn<QList<QDateTime>>("moments");
        auto utc = [](int y, int mo, int d, int h, int mi, int s, int ms) {
            return QDateTime(QDate(y, mo, d), QTime(h, mi, s, ms), Qt::UTC);
        };
        QTest::newRow("UTC") << QByteArray("UTC0") << QList{utc(2026, 6, 30, 23, 59, 59, 900)};
        const QByteArray us("EST5EDT,M3.2.0,M11.1.0");
        QTest::newRow("summer time begins")
            << us
            << QList{utc(2026, 3, 8, 6, 59, 30, 0), utc(2026, 3, 8, 6, 59, 59, 500),
                     utc(2026, 3, 8, 7, 0, 0, 500)};
        QTest::newRow("summer time ends")
            << us << QList{utc(2026, 11, 1, 5, 59, 59, 500), utc(2026, 11, 1, 6, 0, 0, 500)};
        QTest::newRow("west of UTC, the day before") << us << QList{utc(2026, 1, 1, 2, 0, 0, 0)};
        QTest::newRow("east, half an hour")
            << QByteArray("IST-5:30") << QList{utc(2026, 6, 30, 23, 59, 59, 0)};
        QTest::newRow("east, three quarters")
            << QByteArray("NPT-5:45") << QList{utc(2026, 6, 30, 18, 14, 59, 999)};
        QTest::newRow("across the date line")
            << QByteArray("LINT-14") << QList{utc(2026, 12, 31, 10, 0, 1, 0)};
    }
    void timeOfDayAgreesInEveryZone() {
        QFETCH(QByteArray, zone);
        QFETCH(QList<QDateTime>, moments);
        const QByteArray before = qgetenv("TZ");
        qputenv("TZ", zone);
        tzset();
        std::atomic<qint64> known{-1};
        QList<QTime> ours, toolkit;
        for (const QDateTime &moment : moments) {
            ours << SystemTimeSource::timeOfDayAt(moment.toMSecsSinceEpoch(), known);
            toolkit << moment.toLocalTime().time();
        }
        if (before.isNull())
            qunsetenv("TZ");
        else
            qputenv("TZ", before);
        tzset();
        QCOMPARE(ours, toolkit);
    }
};

QTEST_GUILESS_MAIN(TestWallClock)
#include "tst_wallclock.moc"
