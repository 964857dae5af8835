// The alarm watch against a clock the test steps: late, lost and doubled
// ticks, the clock stepping back and forward, midnight; then once on the real
// clock and timer.
#include "alarms/AlarmWatch.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// The day that at() places every tick on, with a leading '+' meaning the day after.
const QDate kDay(2024, 3, 9);

// "hh:mm:ss.zzz", or "+hh:mm:ss.zzz" for the next day.
QDateTime at(const QString &text) {
    const bool nextDay = text.startsWith(u'+');
    const QTime time = QTime::fromString(nextDay ? text.mid(1) : text, "hh:mm:ss.zzz");
    Q_ASSERT(time.isValid());
    return QDateTime(nextDay ? kDay.addDays(1) : kDay, time);
}

// The first argument of each ring signal is the sound path; the list keeps the order the spy
// recorded.
QStringList rings(const QSignalSpy &spy) {
    QStringList paths;
    for (const QList<QVariant> &args : spy)
        paths.append(args.at(0).toString());
    return paths;
}

} // namespace

class AlarmWatchTest : public QObject {
    Q_OBJECT

private slots:
    // Ticks at the given clock times; the alarms ring as listed.
    void ticks_data() {
        // Entries use the "hh:mm:ss path" form that setEntries reads, with the path allowed to
        // hold spaces.
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QStringList>("ticks");
        QTest::addColumn<QStringList>("expected");

        const QStringList one{"07:30:05 /a b.wav"};
        QTest::newRow("its second only")
            << one << QStringList{"07:30:04.003", "07:30:05.003", "07:30:06.003"}
            << QStringList{"/a b.wav"};
        // A tick at .999 is still inside the alarm's second, so it rings there and not again at
        // 06.
        QTest::newRow("tick late in its second")
            << one << QStringList{"07:30:04.003", "07:30:05.999", "07:30:06.003"}
            << QStringList{"/a b.wav"};
        // The single gap from 03.500 to 08.500 spans five seconds, so the alarm at 05 is caught up
        // on the later tick.
        QTest::newRow("skipped ticks are caught up")
            << one << QStringList{"07:30:03.500", "07:30:08.500"} << QStringList{"/a b.wav"};
        QTest::newRow("doubled ticks ring once")
            << one << QStringList{"07:30:05.003", "07:30:05.004", "07:30:05.900", "07:30:06.001"}
            << QStringList{"/a b.wav"};
        // The clock steps back 0.3 s into 04 and returns to 05, a second already examined, so it
        // does not ring again.
        QTest::newRow("small step back rings once")
            << one << QStringList{"07:30:05.003", "07:30:04.700", "07:30:05.003", "07:30:06.003"}
            << QStringList{"/a b.wav"};
        // A five-second step back from 09 to 04 makes 05 present again; it is expected to ring
        // only once all the same.
        QTest::newRow("step back of five seconds rings once")
            << one
            << QStringList{"07:30:05.003", "07:30:09.003", "07:30:04.003", "07:30:05.003",
                           "07:30:10.003"}
            << QStringList{"/a b.wav"};
        // Set back about a minute to 07:29:00 and ticked through 05 again, the alarm still rings
        // once for the day.
        QTest::newRow("clock set back: once a day all the same")
            << one
            << QStringList{"07:30:05.003", "07:30:06.003", "07:29:00.003", "07:30:04.003",
                           "07:30:05.003"}
            << QStringList{"/a b.wav"};
        // The first tick is on the next day; setting the clock back to the earlier day makes that
        // day's 07:30:05 a different occurrence, so it rings a second time.
        QTest::newRow("clock set back a day: rings on that day")
            << one << QStringList{"+07:30:05.003", "07:30:04.003", "07:30:05.003"}
            << QStringList{"/a b.wav", "/a b.wav"};
        // Jumping from 07:30:00 to 07:30:20 catches up only the seconds 15 to 20; 05 lies 15 s
        // back and does not ring.
        QTest::newRow("step forward catches up five seconds at most")
            << QStringList{"07:30:05 /old.wav", "07:30:15 /due.wav", "07:30:20 /now.wav"}
            << QStringList{"07:30:00.003", "07:30:20.003"} << QStringList{"/due.wav", "/now.wav"};
        // From 07:00 to 09:00 in one step puts 08:00 an hour back, far outside the five-second
        // catch-up, so nothing rings.
        QTest::newRow("suspend rings no burst")
            << QStringList{"08:00:00 /missed.wav"} << QStringList{"07:00:00.003", "09:00:00.003"}
            << QStringList{};
        QTest::newRow("midnight") << QStringList{"00:00:00 /midnight.wav", "23:59:59 /late.wav"}
                                  << QStringList{"23:59:58.003", "23:59:59.003", "+00:00:00.003",
                                                 "+00:00:01.003"}
                                  << QStringList{"/late.wav", "/midnight.wav"};
        // 23:59:58 to next-day 00:00:02 is a four-second gap across the date change, and the
        // midnight alarm in it is caught up.
        QTest::newRow("midnight in a skipped tick")
            << QStringList{"00:00:00 /midnight.wav"} << QStringList{"23:59:58.003", "+00:00:02.003"}
            << QStringList{"/midnight.wav"};
        // Alarms of the same second ring in the order they are listed, the unrelated entry between
        // them being skipped.
        QTest::newRow("same second in list order")
            << QStringList{"07:30:05 /second.wav", "06:00:00 /other.wav", "07:30:05 /first.wav"}
            << QStringList{"07:30:05.003"} << QStringList{"/second.wav", "/first.wav"};
        // Caught-up seconds are rung in time order, so 05 rings before 06 although listed after
        // it.
        QTest::newRow("caught-up seconds in time order")
            << QStringList{"07:30:06 /six.wav", "07:30:05 /five.wav"}
            << QStringList{"07:30:04.003", "07:30:06.003"} << QStringList{"/five.wav", "/six.wav"};
        // Only the last entry is expected to be read; each of the others is dropped without
        // affecting the good one.
        QTest::newRow("malformed entries are ignored")
            << QStringList{"",
                           "07:30:05x",
                           "7:30:05 /short.wav",
                           "07 30 05 /line.wav",
                           "24:00:00 /hour.wav",
                           "07:30:05:x: ",
                           "07:30:05 /good.wav"}
            << QStringList{"07:30:05.003"} << QStringList{"/good.wav"};
    }
    void ticks() {
        QFETCH(QStringList, entries);
        QFETCH(QStringList, ticks);
        QFETCH(QStringList, expected);
        // The clock starts at the first tick so the watch is created at that time, before any tick
        // is checked.
        ManualTimeSource clock(at(ticks.first()));
        AlarmWatch watch(clock);
        watch.setEntries(entries);
        QSignalSpy spy(&watch, &AlarmWatch::ring);
        for (const QString &tick : ticks) {
            clock.set(at(tick));
            watch.checkAlarms();
        }
        QCOMPARE(rings(spy), expected);
    }

    // The sound is made ready while an alarm is at most a minute away.
    void dueSoon_data() {
        QTest::addColumn<QString>("now");
        QTest::addColumn<bool>("soon");
        // 07:29:05.003 is 59.997 s before 07:30:05, within a minute.
        QTest::newRow("a minute ahead") << "07:29:05.003" << true;
        // 07:29:04.003 is 60.997 s before the alarm, just over a minute.
        QTest::newRow("61 seconds ahead") << "07:29:04.003" << false;
        // The alarm of the present second no longer counts, and the other is about sixteen and a
        // half hours away.
        QTest::newRow("its own second, the next alarm far") << "07:30:05.003" << false;
        // The 00:00:10 alarm of the next day is 39.997 s ahead, so the day change must not hide
        // it.
        QTest::newRow("across midnight") << "23:59:30.003" << true;
    }
    void dueSoon() {
        QFETCH(QString, now);
        QFETCH(bool, soon);
        ManualTimeSource clock(at(now));
        AlarmWatch watch(clock);
        watch.setEntries({"07:30:05 /a.wav", "00:00:10 /b.wav"});
        QSignalSpy spy(&watch, &AlarmWatch::dueSoon);
        watch.checkAlarms();
        // Only whether dueSoon fired at all is checked, not how often.
        QCOMPARE(spy.count() > 0, soon);
    }

    // The watch sleeps until a few milliseconds into the next second that
    // needs it: the next alarm's, a minute before it, or the next minute's.
    void nextWakeUp_data() {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QString>("now");
        QTest::addColumn<int>("delay");
        // The round numbers in the rows rely on ticks landing 3 ms into a second: 07:31:00 is 54
        // 997 ms after 07:30:05.003, and the expected 55000 adds this constant.
        const int after = AlarmWatch::TickAfterBoundaryMs;
        QTest::newRow("no alarm: the next minute") << QStringList{} << "07:30:05.003" << 55000;
        // The next minute begins 400 ms after 07:30:59.600.
        QTest::newRow("no alarm, late in the minute's last second")
            << QStringList{} << "07:30:59.600" << 400 + after;
        // From 05.600 the alarm's second 07 begins in 1400 ms.
        QTest::newRow("the next alarm, late tick")
            << QStringList{"07:30:07 /a.wav"} << "07:30:05.600" << 1400 + after;
        QTest::newRow("the next alarm, just before the boundary")
            << QStringList{"07:30:06 /a.wav"} << "07:30:05.999" << 1 + after;
        // Exactly on 06.000, second 06 counts as present, so the wait runs to 07.
        QTest::newRow("the next alarm, on the boundary")
            << QStringList{"07:30:07 /a.wav"} << "07:30:06.000" << 1000 + after;
        // The alarm of the present second is already handled, so the wait runs to 09: 3997 ms plus
        // the constant.
        QTest::newRow("an alarm of this second is past")
            << QStringList{"07:30:05 /a.wav", "07:30:09 /b.wav"} << "07:30:05.003" << 4000;
        // A minute before 07:31:30 is 07:30:30, 24 997 ms away, which comes before the next
        // minute.
        QTest::newRow("a minute before a far alarm")
            << QStringList{"07:31:30 /a.wav"} << "07:30:05.003" << 25000;
        // Next-day 00:00:00 is 997 ms after 23:59:59.003.
        QTest::newRow("across midnight")
            << QStringList{"00:00:00 /a.wav"} << "23:59:59.003" << 1000;
        // 07:30:04 has passed today; the next minute comes far sooner than tomorrow's occurrence.
        QTest::newRow("tomorrow's alarm, earlier in the day")
            << QStringList{"07:30:04 /a.wav"} << "07:30:05.003" << 55000;
    }
    // armedDelay is -1 while the watch is stopped, both before start and after stop.
    void nextWakeUp() {
        QFETCH(QStringList, entries);
        QFETCH(QString, now);
        QFETCH(int, delay);
        ManualTimeSource clock(at(now));
        AlarmWatch watch(clock);
        watch.setEntries(entries);
        QCOMPARE(watch.armedDelay(), -1);
        watch.start();
        watch.checkAlarms();
        QCOMPARE(watch.armedDelay(), delay);
        watch.stop();
        QCOMPARE(watch.armedDelay(), -1);
    }

    // A list replaced while the watch sleeps is armed for at once. A second
    // that no tick has examined yet is examined with the list that held in it:
    // the present one with the new list, earlier ones with the old list. A
    // second already examined is not examined again.
    void entriesReplaced_data() {
        // The watch ticks once at 07:30:05.003 with the old list, the clock moves to savedAt, then
        // the new list plus a 07:30:08 alarm is set.
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QString>("savedAt");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<qint64>("armed");
        QTest::addColumn<QStringList>("expected");
        // Second 06 had no tick yet, so saving asks for an immediate tick, and the next tick rings
        // 06 from the new list.
        QTest::newRow("saved in its second before its tick")
            << QStringList{"07:30:06 /a.wav"} << "07:30:06.001"
            << QStringList{"07:30:06 /a.wav", "08:00:00 /b.wav"} << 0LL
            << QStringList{"/a.wav", "/soon.wav"};
        // The present second 06 gets an alarm while the watch waits, so it is armed at once and
        // that alarm still rings late.
        QTest::newRow("new alarm of the present second, watch asleep")
            << QStringList{} << "07:30:06.500" << QStringList{"07:30:06 /now.wav"} << 0LL
            << QStringList{"/now.wav", "/soon.wav"};
        // Second 06 passed unexamined under the old list, so /old.wav still rings; the new empty
        // list arms for 07:30:08.003, 800 + 3 ms from 07.200.
        QTest::newRow("tick held up past the old list's second")
            << QStringList{"07:30:06 /old.wav"} << "07:30:07.200" << QStringList{} << 800LL + 3
            << QStringList{"/old.wav", "/soon.wav"};
        // Nothing in second 06, so the watch arms for 07:30:07.003, 503 ms after 06.500.
        QTest::newRow("armed for the next alarm")
            << QStringList{} << "07:30:06.500" << QStringList{"07:30:07 /next.wav"} << 503LL
            << QStringList{"/next.wav", "/soon.wav"};
    }
    void entriesReplaced() {
        QFETCH(QStringList, before);
        QFETCH(QString, savedAt);
        QFETCH(QStringList, after);
        QFETCH(qint64, armed);
        QFETCH(QStringList, expected);
        ManualTimeSource clock(at("07:30:05.003"));
        AlarmWatch watch(clock);
        watch.setEntries(before);
        QSignalSpy spy(&watch, &AlarmWatch::ring);
        watch.start();
        watch.checkAlarms();
        clock.set(at(savedAt));
        watch.setEntries(after + QStringList{"07:30:08 /soon.wav"});
        QCOMPARE(watch.armedDelay(), armed);
        // These ticks follow the save; 07.600 catches up any unexamined earlier second.
        for (const char *tick : {"07:30:07.600", "07:30:08.003", "07:30:09.003"}) {
            clock.set(at(tick));
            watch.checkAlarms();
        }
        QCOMPARE(rings(spy), expected);
        watch.stop();
    }

    // A program held up (busy, or stopped and continued) rings once, late,
    // the alarms whose seconds passed meanwhile, up to a minute back; a clock
    // set forward (or a machine that slept) does not.
    void stallRingsWhatPassed_data() {
        QTest::addColumn<bool>("timePassed");
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QStringList>("expected");
        // Advancing 20 s to 07:30:20.003 puts /four 16 s back and /fifteen 5 s back, both within a
        // minute.
        QTest::newRow("held up 20 s") << true << 20 << QStringList{"/four.wav", "/fifteen.wav"};
        // At 07:31:10.003, /four lies 66 s back, outside the minute; /fifteen is 55 s back and
        // /seventy is now.
        QTest::newRow("held up 70 s: a minute back at most")
            << true << 70 << QStringList{"/fifteen.wav", "/seventy.wav"};
        // Setting the wall clock rather than advancing it allows only five seconds back: /fifteen
        // rings, /four does not.
        QTest::newRow("clock set 20 s ahead: five seconds back at most")
            << false << 20 << QStringList{"/fifteen.wav"};
    }
    // advance counts as time having passed and set as the clock being changed; the two 20 s rows
    // differ only in this.
    void stallRingsWhatPassed() {
        QFETCH(bool, timePassed);
        QFETCH(int, seconds);
        QFETCH(QStringList, expected);
        ManualTimeSource clock(at("07:30:00.003"));
        AlarmWatch watch(clock);
        watch.setEntries({"07:30:04 /four.wav", "07:30:15 /fifteen.wav", "07:31:10 /seventy.wav"});
        QSignalSpy spy(&watch, &AlarmWatch::ring);
        QSignalSpy told(&watch, &AlarmWatch::rang);
        watch.checkAlarms();
        if (timePassed)
            clock.advance(seconds * 1000);
        else
            clock.set(at("07:30:00.003").addSecs(seconds));
        watch.checkAlarms();
        // A further tick must neither ring again nor send a second rang.
        clock.advance(1000);
        watch.checkAlarms();
        QCOMPARE(rings(spy), expected);
        // The late rings are told together, the last (whose sound plays on)
        // last: none of them goes unnamed.
        QCOMPARE(told.count(), 1);
        QStringList named;
        // First recorded signal, first argument: the list of rung alarms.
        for (const AlarmTime &alarm : told.first().first().value<QList<AlarmTime>>())
            named << alarm.path;
        QCOMPARE(named, expected);
    }

    // The alarms of the seconds that a tick leaves out do not ring; one
    // missed() after the tick names the earliest ten and counts them all.
    void missedAlarms_data() {
        QTest::addColumn<QStringList>("entries");
        // jump sets the wall clock; stall and sleep advance the clock, and sleep then reports a
        // resume.
        QTest::addColumn<QString>("move"); // jump, stall, or sleep (resume reported)
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<QStringList>("expectedRings");
        QTest::addColumn<QStringList>("expectedMissed");
        QTest::addColumn<qint64>("total");

        const QStringList two{"08:00:00 /a.wav", "08:30:00 /b.wav"};
        // 07:30:00 to 09:00:00 leaves both alarms far behind; neither rings, both are missed.
        QTest::newRow("jump across two alarms")
            << two << "jump" << qint64(5400) << QStringList{}
            << QStringList{"08:00:00 /a.wav", "08:30:00 /b.wav"} << qint64(2);
        // At 07:30:20, /due is 5 s back and rings; /old at 15 s back is missed.
        QTest::newRow("jump: the last five seconds ring, those before are missed")
            << QStringList{"07:30:05 /old.wav", "07:30:15 /due.wav"} << "jump" << qint64(20)
            << QStringList{"/due.wav"} << QStringList{"07:30:05 /old.wav"} << qint64(1);
        QTest::newRow("held up 70 s: what passed over a minute back is missed")
            << QStringList{"07:30:04 /four.wav", "07:31:05 /late.wav"} << "stall" << qint64(70)
            << QStringList{"/late.wav"} << QStringList{"07:30:04 /four.wav"} << qint64(1);
        QTest::newRow("held up 20 s: nothing missed")
            << QStringList{"07:30:04 /four.wav"} << "stall" << qint64(20)
            << QStringList{"/four.wav"} << QStringList{} << qint64(0);
        // After a reported resume only five seconds back ring, as for a clock set forward: 17 is 3
        // s back, 04 is 16 s back.
        QTest::newRow("woke from sleep while the monotonic clock ran on")
            << QStringList{"07:30:04 /four.wav", "07:30:17 /seventeen.wav"} << "sleep" << qint64(20)
            << QStringList{"/seventeen.wav"} << QStringList{"07:30:04 /four.wav"} << qint64(1);
        QTest::newRow("no alarm in the gap")
            << QStringList{"10:00:00 /later.wav"} << "jump" << qint64(3600) << QStringList{}
            << QStringList{} << qint64(0);
        // Going back an hour passes over no alarm second, so nothing is reported.
        QTest::newRow("clock set back misses nothing")
            << QStringList{"07:00:00 /seven.wav"} << "jump" << qint64(-3600) << QStringList{}
            << QStringList{} << qint64(0);
        // From 07:30 on the first day to 09:00 four days later: two alarms on
        // the first day, nine on the three whole days, two on the last.
        QStringList ten;
        // The missed list is in time order from 08:00 on the first day, cycling eight, twenty,
        // six; only the time of day is recorded, so the days are not told apart.
        for (int i = 0; i < 10; ++i)
            ten << QStringList{"08:00:00 /eight.wav", "20:00:00 /twenty.wav",
                               "06:00:00 /six.wav"}[i % 3];
        QTest::newRow("days asleep: the first ten listed, all counted")
            << QStringList{"20:00:00 /twenty.wav", "06:00:00 /six.wav", "08:00:00 /eight.wav"}
            << "jump" << qint64(4 * 86400 + 5400) << QStringList{} << ten << qint64(13);
    }
    void missedAlarms() {
        QFETCH(QStringList, entries);
        QFETCH(QString, move);
        QFETCH(qint64, seconds);
        QFETCH(QStringList, expectedRings);
        QFETCH(QStringList, expectedMissed);
        QFETCH(qint64, total);
        // The first tick at 07:30:00.003 sets the point the move is measured from; all alarms lie
        // after it.
        ManualTimeSource clock(at("07:30:00.003"));
        AlarmWatch watch(clock);
        watch.setEntries(entries);
        watch.checkAlarms();
        QSignalSpy spy(&watch, &AlarmWatch::ring);
        // Records each emission so the test can check that the report comes after the rings of the
        // same tick.
        QStringList order; // rings, then the report
        QStringList missed;
        qint64 counted = 0;
        std::optional<MissedReason> why;
        connect(&watch, &AlarmWatch::ring, this, [&] { order << "ring"; });
        connect(&watch, &AlarmWatch::missed, this,
                [&](const QList<AlarmTime> &first, qint64 all, MissedReason reason) {
                    order << "missed";
                    why = reason;
                    for (const AlarmTime &m : first)
                        missed << m.time.toString("HH:mm:ss") + ' ' + m.path;
                    counted += all;
                });
        // A jump changes the wall clock only, while advance lets time pass.
        if (move == "jump") {
            clock.set(clock.now().addSecs(seconds));
        } else {
            clock.advance(seconds * 1000);
            if (move == "sleep")
                watch.machineResumed();
        }
        watch.checkAlarms();
        // The extra tick a second later must not report the same missed alarms again.
        clock.advance(1000);
        watch.checkAlarms();
        QCOMPARE(rings(spy), expectedRings);
        QCOMPARE(missed, expectedMissed);
        QCOMPARE(counted, total);
        if (total > 0) {
            QCOMPARE(order.last(), QString("missed"));
            // Said as it happened: a sleep only when reported as one.
            const MissedReason expectedWhy = move == "sleep"   ? MissedReason::Asleep
                                             : move == "stall" ? MissedReason::HeldUp
                                                               : MissedReason::ClockMoved;
            QVERIFY(why == expectedWhy);
        }
        // A tick with missed alarms sends one report; none is sent when none were missed.
        QCOMPARE(order.count("missed"), total > 0 ? 1 : 0);
    }

    // The rings of a tick are followed by one rang() with each alarm's time
    // of day, in the order rung.
    void rangCarriesTheTime() {
        // Three ticks at 04, 05 and 06: the first rings nothing and sends no rang, so only two are
        // expected.
        ManualTimeSource clock(at("07:30:04.003"));
        AlarmWatch watch(clock);
        watch.setEntries({"07:30:05 /a.wav", "07:30:06 /b.wav", "07:30:06 /c.wav"});
        QSignalSpy spy(&watch, &AlarmWatch::rang);
        watch.checkAlarms();
        clock.set(at("07:30:05.003"));
        watch.checkAlarms();
        clock.set(at("07:30:06.003"));
        watch.checkAlarms();
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spy.at(0).at(0).value<QList<AlarmTime>>(),
                 (QList<AlarmTime>{{QTime(7, 30, 5), "/a.wav"}}));
        QCOMPARE(spy.at(1).at(0).value<QList<AlarmTime>>(),
                 (QList<AlarmTime>{{QTime(7, 30, 6), "/b.wav"}, {QTime(7, 30, 6), "/c.wav"}}));
    }

    // The first tick after start looks at the present second.
    void firstTickTakesThePresentSecond() {
        // The clock is already half-way through the alarm's second when the watch starts.
        ManualTimeSource clock(at("07:30:05.500"));
        AlarmWatch watch(clock);
        watch.setEntries({"07:30:05 /a.wav"});
        QSignalSpy spy(&watch, &AlarmWatch::ring);
        watch.start();
        // QTRY_COMPARE spins the event loop until the count matches or its timeout passes, giving
        // the started timer a chance to fire.
        QTRY_COMPARE(spy.count(), 1);
        watch.stop();
    }

    // A receiver that replaces the list while alarms of the same second ring
    // (the window reloading its list) does not disturb the tick.
    void entriesReplacedDuringRing() {
        // Both alarms of 07:30:05 must ring even though the receiver swaps the list after the
        // first.
        ManualTimeSource clock(at("07:30:05.003"));
        AlarmWatch watch(clock);
        watch.setEntries({"07:30:05 /a.wav", "07:30:05 /b.wav"});
        QStringList heard;
        connect(&watch, &AlarmWatch::ring, this, [&](const QString &path) {
            heard.append(path);
            watch.setEntries({"07:30:06 /c.wav"});
        });
        watch.checkAlarms();
        QCOMPARE(heard, (QStringList{"/a.wav", "/b.wav"}));
        // The replacement did take effect: the watch now holds only /c.wav.
        QCOMPARE(watch.alarmCount(), 1);
        clock.advance(1000);
        watch.checkAlarms();
        // From the next tick on, the new list is used.
        QCOMPARE(heard.last(), QString("/c.wav"));
    }

    // On the system clock and a real timer: an alarm two seconds ahead rings,
    // once. (How soon after its second begins is measured by the benchmark.)
    void ringsOnTheRealClock() {
        AlarmWatch watch;
        const QDateTime due = QDateTime::currentDateTime().addSecs(2);
        // The entry keeps whole seconds only, so it names the second that holds due.
        const QString entry = due.time().toString("hh:mm:ss") + " /real.wav";
        watch.setEntries({entry});
        QSignalSpy spy(&watch, &AlarmWatch::ring);
        watch.start();
        QVERIFY(spy.wait(5000));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toString(), QString("/real.wav"));
        // due minus its milliseconds is the start of the alarm's second; the ring must not come
        // before it.
        QVERIFY(QDateTime::currentDateTime() >= due.addMSecs(-due.time().msec()));
        // Waiting past the next second checks that the alarm rings no second time.
        QTest::qWait(1200);
        QCOMPARE(spy.count(), 1);
    }
};

QTEST_GUILESS_MAIN(AlarmWatchTest)
#include "tst_alarmwatch.moc"
