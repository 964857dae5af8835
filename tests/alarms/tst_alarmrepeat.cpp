// Alarms with properties on the watch, against a clock the test steps in a
// time zone the test sets: repeat rules over a week, once dates, alarms
// switched off, the next alarm, the locale's week, and the two changes of
// summer time.
#include "alarms/Alarm.h"
#include "alarms/AlarmWatch.h"

#include <QSignalSpy>
#include <QTest>

#include <ctime>

namespace {

// Mon 2024-02-26 .. Sun 2024-03-03: before any change of summer time
// in the zones used here.
const QDate kMonday(2024, 2, 26);

// Sets one bit per listed day through weekdayBit; an empty list gives 0, and a day listed twice
// only sets its bit again.
WeekdaySet daysOf(std::initializer_list<Qt::DayOfWeek> days) {
    WeekdaySet set = 0;
    for (Qt::DayOfWeek day : days)
        set |= weekdayBit(day);
    return set;
}

// Only repeat and days are set; every other field keeps the default that AlarmProperties gives it.
AlarmProperties weekdays(std::initializer_list<Qt::DayOfWeek> days) {
    AlarmProperties p;
    p.repeat = AlarmRepeat::Weekdays;
    p.days = daysOf(days);
    return p;
}

// The date is the whole rule: the week test expects a ring on that date only, and none for a date
// before or after the ticked days.
AlarmProperties once(const QDate &date) {
    AlarmProperties p;
    p.repeat = AlarmRepeat::Once;
    p.date = date;
    return p;
}

// Takes the properties by value so that any rule can be switched off, as in off(weekdays(...));
// with no argument it switches off the default properties, which the "every day" row shows ring
// daily.
AlarmProperties off(AlarmProperties p = {}) {
    p.enabled = false;
    return p;
}

// Whatever properties fromLine gives the alarm are replaced by the ones passed in; callers with
// several alarms pass each its list position as index.
Alarm alarm(const QString &line, const AlarmProperties &properties = {}, int index = 0) {
    Alarm a = Alarm::fromLine(line, index);
    a.properties = properties;
    return a;
}

// tzset() after changing TZ makes the C library's local-time functions read the new zone; without
// it later local times could still use the old one.
void setZone(const char *zone) {
    qputenv("TZ", zone);
    tzset();
}

// The tick's local time and its offset from UTC in hours, and the path.
QString ringText(const QDateTime &now, const Alarm &alarm) {
    // The offset is whole hours by integer division: New York in winter gives -18000 / 3600 = -5,
    // Lisbon in summer 3600 / 3600 = 1.
    return now.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")) +
           QStringLiteral(" %1 ").arg(now.offsetFromUtc() / 3600) + alarm.sound;
}

// Records every ring of watch as ringText.
struct Rings {
    // One entry per ring, in the order the signal arrived.
    QStringList texts;
    // clock.now() is read when the signal arrives, so each text shows when the alarm actually
    // rang, not its set time; the summer-time rows depend on this to show an alarm of a skipped
    // hour ringing at 03:00:00.
    Rings(AlarmWatch &watch, const TimeSource &clock) {
        QObject::connect(&watch, &AlarmWatch::ringing, &watch, [this, &clock](const Alarm &a) {
            texts.append(ringText(clock.now(), a));
        });
    }
};

} // namespace

class AlarmRepeatTest : public QObject {
    Q_OBJECT

private slots:
    // Every test starts in New York; the -5 offsets expected by week rely on it, and summerTime
    // sets it again after switching zones.
    void initTestCase() { setZone("America/New_York"); }
    void cleanupTestCase() {
        qunsetenv("TZ");
        tzset();
    }

    // The alarm at 07:30:05 on each day of a week, ticked every second from
    // 07:30:02 to 07:30:08: the days it rings.
    void week_data() {
        QTest::addColumn<AlarmProperties>("properties");
        // Day offsets from kMonday, so 3 is Thursday and 6 is Sunday.
        QTest::addColumn<QList<int>>("days"); // 0 = Monday

        // Default properties are expected to ring on all seven days.
        QTest::newRow("every day") << AlarmProperties() << QList<int>{0, 1, 2, 3, 4, 5, 6};
        QTest::newRow("Monday to Friday")
            << weekdays({Qt::Monday, Qt::Tuesday, Qt::Wednesday, Qt::Thursday, Qt::Friday})
            << QList<int>{0, 1, 2, 3, 4};
        QTest::newRow("the weekend") << weekdays({Qt::Saturday, Qt::Sunday}) << QList<int>{5, 6};
        QTest::newRow("Wednesday only") << weekdays({Qt::Wednesday}) << QList<int>{2};
        // kMonday plus 3 days is the Thursday, offset 3.
        QTest::newRow("once on Thursday") << once(kMonday.addDays(3)) << QList<int>{3};
        // The Sunday before the ticked week: its date has already passed on the first tick, so
        // nothing rings.
        QTest::newRow("once, a date passed") << once(kMonday.addDays(-1)) << QList<int>{};
        // Eight days on is the Tuesday after the seven ticked days, so the alarm's date is never
        // reached.
        QTest::newRow("once, after the week") << once(kMonday.addDays(8)) << QList<int>{};
        QTest::newRow("switched off") << off() << QList<int>{};
        // Switching off wins over a repeat rule that would otherwise ring on Monday.
        QTest::newRow("weekdays switched off") << off(weekdays({Qt::Monday})) << QList<int>{};
    }
    // Each day the clock is set to 07:30:02.003 and checked seven times a second apart, at 02.003
    // through 08.003, so the alarm's second 07:30:05 is examined once a day with margin on both
    // sides.
    void week() {
        QFETCH(AlarmProperties, properties);
        QFETCH(QList<int>, days);
        ManualTimeSource clock(QDateTime(kMonday, QTime(7, 30, 2, 3)));
        AlarmWatch watch(clock);
        Rings rings(watch, clock);
        watch.setAlarms({alarm("07 30 05 /wake.ogg", properties)});
        QStringList expected;
        for (int day : days)
            expected << QStringLiteral("%1 07:30:05 -5 /wake.ogg")
                            .arg(kMonday.addDays(day).toString(Qt::ISODate));
        for (int day = 0; day < 7; ++day) {
            // Set rather than advanced: the jump from 07:30:09 to the next day's 07:30:02 crosses
            // no alarm second near its end.
            clock.set(QDateTime(kMonday.addDays(day), QTime(7, 30, 2, 3)));
            for (int s = 0; s < 7; ++s, clock.advance(1000))
                watch.checkAlarms();
        }
        QCOMPARE(rings.texts, expected);
    }

    // nextAlarm() from Monday 12:00:00.
    void nextAlarm_data() {
        // Both alarm lines and rules vary per row, so the whole list is the column.
        QTest::addColumn<QList<Alarm>>("alarms");
        QTest::addColumn<QString>("expected"); // "yyyy-MM-dd hh:mm:ss path", or ""

        const QString monday = kMonday.toString(Qt::ISODate);
        QTest::newRow("daily, later today")
            << QList<Alarm>{alarm("13 00 00 /a")} << monday + " 13:00:00 /a";
        // 07:00 has passed at 12:00, so a daily alarm next rings on Tuesday, the day after
        // kMonday.
        QTest::newRow("daily, earlier: tomorrow")
            << QList<Alarm>{alarm("07 00 00 /a")} << "2024-02-27 07:00:00 /a";
        // The off alarm is earlier but must not be chosen; the second alarm gets index 1.
        QTest::newRow("off alarms are passed over")
            << QList<Alarm>{alarm("13 00 00 /off", off()), alarm("14 00 00 /on", {}, 1)}
            << monday + " 14:00:00 /on";
        // An empty string here matches the empty QString built when nextAlarm() has no value.
        QTest::newRow("only off alarms: none") << QList<Alarm>{alarm("13 00 00 /off", off())} << "";
        QTest::newRow("weekdays: the next of its days")
            << QList<Alarm>{alarm("07 00 00 /fri", weekdays({Qt::Friday})),
                            alarm("13 00 00 /sun", weekdays({Qt::Sunday}), 1)}
            << "2024-03-01 07:00:00 /fri";
        // Monday's 07:00 is past at noon, so the rule's next Monday, seven days on, is expected.
        QTest::newRow("weekdays: today's day, earlier: next week")
            << QList<Alarm>{alarm("07 00 00 /mon", weekdays({Qt::Monday}))}
            << "2024-03-04 07:00:00 /mon";
        // A daily alarm due tomorrow is chosen over a once date months away, even though the once
        // alarm is listed first.
        QTest::newRow("a daily alarm before a once alarm months ahead")
            << QList<Alarm>{alarm("07 00 00 /once", once(QDate(2024, 7, 1))),
                            alarm("08 00 00 /daily", {}, 1)}
            << "2024-02-27 08:00:00 /daily";
        QTest::newRow("once, months ahead")
            << QList<Alarm>{alarm("07 00 00 /once", once(QDate(2024, 7, 1)))}
            << "2024-07-01 07:00:00 /once";
        QTest::newRow("once today, later")
            << QList<Alarm>{alarm("12 00 01 /once", once(kMonday))} << monday + " 12:00:01 /once";
        // A once alarm whose time passed on its date has no later occurrence, so there is no next
        // alarm.
        QTest::newRow("once today, earlier: none")
            << QList<Alarm>{alarm("11 59 59 /once", once(kMonday))} << "";
        // Three alarms share 13:00:00; the Tuesday-only one does not ring on Monday, and of the
        // two that do, the later-listed /second is expected, not /first.
        QTest::newRow("the last of its second that rings that day")
            << QList<Alarm>{alarm("13 00 00 /first"), alarm("13 00 00 /second", {}, 1),
                            alarm("13 00 00 /not today", weekdays({Qt::Tuesday}), 2)}
            << monday + " 13:00:00 /second";
    }
    void nextAlarm() {
        QFETCH(QList<Alarm>, alarms);
        QFETCH(QString, expected);
        // Monday 12:00:00 is the reference time for every row's expected next occurrence.
        ManualTimeSource clock(QDateTime(kMonday, QTime(12, 0)));
        AlarmWatch watch(clock);
        watch.setAlarms(alarms);
        const auto next = watch.nextAlarm();
        const QString got =
            next ? next->at.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss ")) + next->alarm.path
                 : QString();
        QCOMPARE(got, expected);
        // The full alarm carried with the result must name the same sound as the reported path.
        if (next)
            QCOMPARE(next->full.sound, next->alarm.path);
    }

    // A once alarm rings on its date, is told as passed once, and its date
    // passed before the program ran is told as missed, not running.
    void onceAlarmIsToldOnce_data() {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<int>("rings");
        QTest::addColumn<int>("missedNotRunning");

        // The clock starts at 07:30:02.003 and ticks over the alarm's second on Monday and
        // Tuesday, so a date of either day rings once.
        QTest::newRow("today") << kMonday << 1 << 0;
        QTest::newRow("tomorrow") << kMonday.addDays(1) << 1 << 0;
        QTest::newRow("passed") << kMonday.addDays(-1) << 0 << 1;
        // Uses kMonday like "today" but is told apart by its tag: the test starts this row at
        // 07:31, already past 07:30:05.
        QTest::newRow("today, its time passed") << kMonday << 0 << 1;
    }
    void onceAlarmIsToldOnce() {
        QFETCH(QDate, date);
        QFETCH(int, rings);
        QFETCH(int, missedNotRunning);
        // This row is picked by its data tag rather than by a column, so renaming the tag changes
        // which start time it gets.
        const bool passedToday = QByteArray(QTest::currentDataTag()).contains("time passed");
        const QTime start = passedToday ? QTime(7, 31) : QTime(7, 30, 2, 3);
        ManualTimeSource clock(QDateTime(kMonday, start));
        AlarmWatch watch(clock);
        QSignalSpy rang(&watch, &AlarmWatch::ring);
        QSignalSpy passed(&watch, &AlarmWatch::onceAlarmsPassed);
        QSignalSpy missed(&watch, &AlarmWatch::missed);
        const Alarm a = alarm("07 30 05 /once.ogg", once(date));
        watch.setAlarms({a});
        // Two days are ticked, and the unchanged list is reloaded after each, so a watch that told
        // about a once alarm again on reload would make onceAlarmsPassed fire more than once.
        for (int day = 0; day < 2; ++day) {
            clock.set(QDateTime(kMonday.addDays(day), start));
            for (int s = 0; s < 7; ++s, clock.advance(1000))
                watch.checkAlarms();
            // The owner reloads the list unchanged (it failed to switch it off).
            watch.setAlarms({a});
        }
        QCOMPARE(rang.size(), rings);
        QCOMPARE(passed.size(), 1);
        // The signal's single argument is the list of passed once alarms; it must equal exactly
        // the one alarm given.
        QCOMPARE(passed.at(0).at(0).value<QList<Alarm>>(), QList<Alarm>{a});
        QCOMPARE(missed.size(), missedNotRunning);
        if (missedNotRunning) {
            // Second argument is the count of missed alarms, third the reason; a date passed
            // before the watch ran is reported as NotRunning.
            QCOMPARE(missed.at(0).at(1).toLongLong(), 1);
            QCOMPARE(missed.at(0).at(2).value<MissedReason>(), MissedReason::NotRunning);
        }
    }

    // The hour skipped when summer time begins rings its alarms in the first
    // second after it; the hour repeated when it ends rings them at its first
    // pass only. Ticks every second, as time passes, from `from` for `hours`.
    void summerTime_data() {
        // New York spring, from 01:00:00.003 EST: the 01:59:59 alarm rings at -5; 02:00, 02:30 and
        // 03:00 all ring at the first second after the gap, 03:00:00 at -4, in list order;
        // 03:00:01 rings at its own second.
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QDateTime>("from");
        // Lines use the space-separated form that Alarm::fromLine reads.
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QStringList>("expected");

        // New York: 2024-03-10 02:00 EST becomes 03:00 EDT; 2024-11-03 02:00
        // EDT becomes 01:00 EST.
        QTest::newRow("New York, spring")
            << QByteArray("America/New_York") << QDateTime(QDate(2024, 3, 10), QTime(1, 0, 0, 3))
            << QStringList{"01 59 59 /before", "02 00 00 /gap start", "02 30 00 /gap",
                           "03 00 00 /after", "03 00 01 /later"}
            << QStringList{"2024-03-10 01:59:59 -5 /before", "2024-03-10 03:00:00 -4 /gap start",
                           "2024-03-10 03:00:00 -4 /gap", "2024-03-10 03:00:00 -4 /after",
                           "2024-03-10 03:00:01 -4 /later"};
        // The hour from 01:00 passes first at -4 and again at -5; its alarms are expected at -4
        // only, and 02:00 rings at -5 after both passes.
        QTest::newRow("New York, autumn")
            << QByteArray("America/New_York") << QDateTime(QDate(2024, 11, 3), QTime(0, 30, 0, 3))
            << QStringList{"00 59 59 /before", "01 00 00 /repeated start", "01 30 00 /repeated",
                           "02 00 00 /after"}
            << QStringList{"2024-11-03 00:59:59 -4 /before",
                           "2024-11-03 01:00:00 -4 /repeated start",
                           "2024-11-03 01:30:00 -4 /repeated", "2024-11-03 02:00:00 -5 /after"};
        // Lisbon: 2024-03-31 01:00 WET becomes 02:00 WEST; 2024-10-27 02:00
        // WEST becomes 01:00 WET.
        QTest::newRow("Lisbon, spring")
            << QByteArray("Europe/Lisbon") << QDateTime(QDate(2024, 3, 31), QTime(0, 30, 0, 3))
            << QStringList{"01 30 00 /gap", "01 59 59 /gap end", "02 00 00 /after"}
            << QStringList{"2024-03-31 02:00:00 1 /gap", "2024-03-31 02:00:00 1 /gap end",
                           "2024-03-31 02:00:00 1 /after"};
        // Three hours from 00:30 at +1 end at 02:30 at offset 0; the hour from 01:00 passes at +1
        // and again at 0, and both its alarms are expected once, at +1.
        QTest::newRow("Lisbon, autumn")
            << QByteArray("Europe/Lisbon") << QDateTime(QDate(2024, 10, 27), QTime(0, 30, 0, 3))
            << QStringList{"01 30 00 /repeated", "01 59 59 /repeated end"}
            << QStringList{"2024-10-27 01:30:00 1 /repeated",
                           "2024-10-27 01:59:59 1 /repeated end"};
    }
    void summerTime() {
        QFETCH(QByteArray, zone);
        QFETCH(QDateTime, from);
        QFETCH(QStringList, lines);
        QFETCH(QStringList, expected);
        setZone(zone.constData());
        // Made again in the zone now set.
        const QDateTime start(from.date(), from.time());
        ManualTimeSource clock(start);
        AlarmWatch watch(clock);
        Rings rings(watch, clock);
        QSignalSpy missed(&watch, &AlarmWatch::missed);
        QList<Alarm> alarms;
        for (const QString &line : lines)
            alarms.append(alarm(line, {}, int(alarms.size())));
        watch.setAlarms(alarms);
        // Three hours of real time, one tick a second.
        for (int s = 0; s < 3 * 3600; ++s, clock.advance(1000))
            watch.checkAlarms();
        // New York is restored before the comparisons, because a failing QCOMPARE returns from the
        // function and would otherwise leave this row's zone set for later tests.
        setZone("America/New_York");
        QCOMPARE(rings.texts, expected);
        // Alarms in a skipped or repeated hour are rung or passed over as above, never counted as
        // missed.
        QCOMPARE(missed.size(), 0);
    }

    // The editor's day buttons follow the locale's week; a run of three or
    // more days of that week reads as a span.
    void localeWeek_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<WeekdaySet>("days");
        QTest::addColumn<Qt::DayOfWeek>("firstDay");
        QTest::addColumn<QString>("text");

        const WeekdaySet workWeek =
            daysOf({Qt::Monday, Qt::Tuesday, Qt::Wednesday, Qt::Thursday, Qt::Friday});
        // Saturday, Sunday and Monday are not a run in either week: a Monday-first week puts
        // Saturday and Sunday at its end after Monday, giving "Mon, Sat, Sun"; a Sunday-first week
        // gives Sun and Mon together but only two days, so "Sun, Mon, Sat".
        const WeekdaySet aroundSunday = daysOf({Qt::Saturday, Qt::Sunday, Qt::Monday});
        QTest::newRow("Monday first, work week")
            << "en_GB" << workWeek << Qt::Monday << QString::fromUtf8("Mon–Fri");
        // Monday to Friday are five consecutive days in both week orders, so both read as one
        // span.
        QTest::newRow("Sunday first, work week")
            << "en_US" << workWeek << Qt::Sunday << QString::fromUtf8("Mon–Fri");
        QTest::newRow("Monday first, Sat-Mon")
            << "en_GB" << aroundSunday << Qt::Monday << QString::fromUtf8("Mon, Sat, Sun");
        QTest::newRow("Sunday first, Sat-Mon")
            << "en_US" << aroundSunday << Qt::Sunday << QString::fromUtf8("Sun, Mon, Sat");
    }
    // weekdaysInOrder must give seven distinct days starting with the locale's first day;
    // repeatText is then checked against the same locale.
    void localeWeek() {
        QFETCH(QString, locale);
        QFETCH(WeekdaySet, days);
        QFETCH(Qt::DayOfWeek, firstDay);
        QFETCH(QString, text);
        const QLocale l(locale);
        const QList<Qt::DayOfWeek> week = weekdaysInOrder(l);
        QCOMPARE(week.size(), 7);
        QCOMPARE(week.first(), firstDay);
        // The set removes duplicates, so a size of 7 shows that no day appears twice.
        QCOMPARE(QSet<Qt::DayOfWeek>(week.begin(), week.end()).size(), 7);
        AlarmProperties p;
        p.repeat = AlarmRepeat::Weekdays;
        p.days = days;
        QCOMPARE(repeatText(p, l), text);
    }

    // The time and path come first; repeat text, and a label before it joined by a middle dot,
    // follow an em dash; default properties add no dash part at all.
    void displayText() {
        const QLocale l(QStringLiteral("en_GB"));
        Alarm a =
            alarm("07 30 05 /home/u/wake.ogg",
                  weekdays({Qt::Monday, Qt::Tuesday, Qt::Wednesday, Qt::Thursday, Qt::Friday}));
        QCOMPARE(alarmDisplayText(a, l), QString::fromUtf8("07:30:05 /home/u/wake.ogg — Mon–Fri"));
        a.properties.label = QStringLiteral("Pills");
        QCOMPARE(alarmDisplayText(a, l),
                 QString::fromUtf8("07:30:05 /home/u/wake.ogg — Pills · Mon–Fri"));
        QCOMPARE(alarmDisplayText(alarm("07 30 05 /plain.ogg"), l),
                 QStringLiteral("07:30:05 /plain.ogg"));
        // A once alarm shows its date; the expected text is built with QLocale's own short format,
        // so it follows the locale data instead of a fixed string.
        QCOMPARE(alarmDisplayText(alarm("07 30 05 /x", once(QDate(2026, 12, 14))), l),
                 QString::fromUtf8("07:30:05 /x — ") +
                     l.toString(QDate(2026, 12, 14), QLocale::ShortFormat));
    }
};

QTEST_GUILESS_MAIN(AlarmRepeatTest)
#include "tst_alarmrepeat.moc"
