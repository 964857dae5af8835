// Figures for the alarm file and the watch with 10,000 alarms: load, store,
// sort, a watch tick, and how soon after its second an alarm rings on the real
// clock. Prints them; fails nothing.
#include "alarms/AlarmFile.h"
#include "alarms/AlarmPropertiesFile.h"
#include "alarms/AlarmWatch.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int kAlarms = 10000;
// Every figure uses this many alarms, and tickFigures aborts unless exactly this many rings arrive
// over its simulated day.
constexpr int kRuns = 21;

// Summary of one set of timings in milliseconds; summarize fills it from a sorted copy.
struct Figures {
    double median = 0;
    double p99 = 0;
    double worst = 0;
};

// Expects at least one value. With kRuns = 21 the median index is 10 and the p99 index is
// 21*99/100 = 20, the same as worst. With 86400 ticks the p99 index is 85536.
Figures summarize(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return {values[values.size() / 2], values[values.size() * 99 / 100], values.back()};
}

// The worst of a few runs on a shared machine is mostly the scheduler's; the
// 99th percentile is shown beside it for the many-run figures.
void print(const char *what, const Figures &f, const char *unit, double target, bool p99 = false) {
    // Only the median is judged against the target; p99 and worst are printed for reading.
    std::printf("%-40s median %8.3f %s", what, f.median, unit);
    if (p99)
        std::printf("   p99 %8.3f %s", f.p99, unit);
    std::printf("   worst %8.3f %s   (target <= %g %s)%s\n", f.worst, unit, target, unit,
                f.median <= target ? "" : "   ABOVE TARGET");
}

// Times body() kRuns times, with setup() run untimed before each.
Figures timeRuns(const std::function<void()> &setup, const std::function<void()> &body) {
    std::vector<double> ms;
    for (int i = 0; i < kRuns; ++i) {
        // setup runs before the timer starts, so restoring a file between runs does not count
        // toward the figure.
        setup();
        QElapsedTimer timer;
        timer.start();
        body();
        // nsecsElapsed divided by 1e6 keeps sub-millisecond resolution in the millisecond figure.
        ms.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    return summarize(ms);
}

QByteArray alarmFile(bool sorted) {
    // The fixed seed gives the sorted and shuffled files the same seconds on every run of the
    // bench.
    QRandomGenerator random(7);
    std::vector<int> seconds(kAlarms);
    for (int &s : seconds)
        s = int(random.bounded(86400));
    if (sorted)
        std::stable_sort(seconds.begin(), seconds.end());
    QByteArray bytes = "[UserAlarms]\r\n";
    for (int i = 0; i < kAlarms; ++i) {
        const int s = seconds[i];
        // Example: s = 3725 gives "01 02 05", since 3725/3600 = 1, 3725/60%60 = 2 and 3725%60 = 5.
        // The non-ASCII path goes through toUtf8, and lines end in CR LF.
        bytes += QStringLiteral("%1 %2 %3 /home/user/Música/alarm sound %4.ogg\r\n")
                     .arg(s / 3600, 2, 10, QChar('0'))
                     .arg(s / 60 % 60, 2, 10, QChar('0'))
                     .arg(s % 60, 2, 10, QChar('0'))
                     .arg(i)
                     .toUtf8();
    }
    return bytes + "[/UserAlarms]\r\n";
}

void put(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

void fileFigures(const QString &path) {
    const QByteArray sorted = alarmFile(true);
    const QByteArray shuffled = alarmFile(false);
    // One AlarmFile object serves all three figures, while the bytes on disk are rewritten between
    // runs.
    AlarmFile file(path);

    put(path, sorted);
    int count = 0;
    // count is kept from the last run only, for the check below.
    print("load 10,000 alarms", timeRuns([] {}, [&] { count = file.loadAlarmList().count; }), "ms",
          50);
    if (count != kAlarms)
        qFatal("loaded %d alarms", count);
    const AlarmLine alarm = makeAlarm(12, 0, 0, QStringLiteral("/home/user/new alarm.ogg"));
    print("store one into 10,000 (sort + write)",
          timeRuns([&] { put(path, sorted); }, [&] { file.storeAlarm(alarm); }), "ms", 50);
    print("sort 10,000 shuffled (+ write)",
          timeRuns([&] { put(path, shuffled); }, [&] { file.sortAlarmFile(); }), "ms", 50);
}

void tickFigures(const QString &path) {
    put(path, alarmFile(false));
    const QStringList entries = AlarmFile(path).loadAlarmList().entries;
    // The clock starts 3 ms past midnight. Each 1000 ms step then lands 3 ms after a second's
    // boundary.
    ManualTimeSource clock(QDateTime(QDate(2024, 3, 9), QTime(0, 0, 0, 3)));
    AlarmWatch watch(clock);
    int rung = 0;
    QObject::connect(&watch, &AlarmWatch::ring, [&rung] { ++rung; });
    print("set 10,000 entries", timeRuns([] {}, [&] { watch.setEntries(entries); }), "ms", 50);

    std::vector<double> us, catchUp;
    // 86400 steps carry the clock to 00:00:00.003 of the next day, so each second of the day is
    // checked once.
    for (int i = 0; i < 86400; ++i) { // every second of a day
        clock.advance(1000);
        QElapsedTimer timer;
        timer.start();
        watch.checkAlarms();
        us.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    if (rung != kAlarms)
        qFatal("%d of %d alarms rang over the day", rung, kAlarms);
    for (int i = 0; i < 2000; ++i) { // ticks that catch up the most seconds
        // Each 6000 ms step leaves five whole seconds unchecked before the current one, which the
        // label calls catching up 5 s.
        clock.advance(6000);
        QElapsedTimer timer;
        timer.start();
        watch.checkAlarms();
        catchUp.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    print("watch tick over 10,000 alarms", summarize(us), "ms", 1, true);
    print("watch tick catching up 5 s", summarize(catchUp), "ms", 1, true);
}

// Every alarm with properties: a label, a repeat (weekdays or a date in
// turn), a fade and a repeated sound; one in ten switched off.
QByteArray propertiesFor(const QString &alarmPath) {
    const AlarmList list = AlarmFile(alarmPath).loadAlarmList();
    QList<StoredProperties> items;
    for (const Alarm &alarm : list.alarms) {
        AlarmProperties p;
        // Odd indexes repeat on a weekday set; even ones ring once on a date.
        if (alarm.index % 2)
            p.repeat = AlarmRepeat::Weekdays, p.days = WeekdaySet(0x1f);
        else
            p.repeat = AlarmRepeat::Once, p.date = QDate(2024, 3, 9).addDays(alarm.index % 30);
        p.label = QStringLiteral("Alarme %1").arg(alarm.index);
        // Indexes divisible by 10 are disabled, which is one alarm in ten.
        p.enabled = alarm.index % 10 != 0;
        p.repeatSound = true;
        p.fadeSeconds = 30;
        items.append({alarm.line, p});
    }
    return AlarmPropertiesFile::serialize(items);
}

void propertiesFigures(const QString &path) {
    put(path, alarmFile(true));
    const QString jsonPath = AlarmPropertiesFile::pathBeside(path);
    const QByteArray json = propertiesFor(path);
    put(jsonPath, json);
    std::printf("alarms.json with properties on all: %lld bytes\n", qlonglong(json.size()));
    AlarmFile file(path);
    AlarmList list;
    print("load 10,000 alarms with properties",
          timeRuns([] {}, [&] { list = file.loadAlarmList(); }), "ms", 50);
    // A non-empty label on the last alarm shows that the properties were matched to the alarms,
    // not just read without error.
    if (list.count != kAlarms || !list.propertiesError.isEmpty() ||
        list.alarms.back().properties.label.isEmpty())
        qFatal("properties not loaded: %s", qPrintable(list.propertiesError));
    int n = 0;
    print("save one alarm's properties of 10,000",
          timeRuns([] {},
                   [&] {
                       // n changes the label on every run, so each save writes different content.
                       AlarmProperties p = list.alarms[5000].properties;
                       p.label = QStringLiteral("changed %1").arg(++n);
                       file.setProperties(5000, list.entries[5000], p);
                   }),
          "ms", 50);
    const AlarmLine alarm = makeAlarm(12, 0, 0, QStringLiteral("/home/user/new alarm.ogg"));
    print("store one into 10,000 with properties",
          timeRuns(
              [&] {
                  // Both files are restored before each store, so each run starts from the same
                  // alarm list and properties.
                  put(path, alarmFile(true));
                  put(jsonPath, json);
              },
              [&] { file.storeAlarm(alarm); }),
          "ms", 50);

    // The files are reset and reloaded so the watch gets the full alarms with their properties.
    put(path, alarmFile(true));
    put(jsonPath, json);
    list = file.loadAlarmList();
    ManualTimeSource clock(QDateTime(QDate(2024, 3, 9), QTime(0, 0, 0, 3)));
    AlarmWatch watch(clock);
    print("watch: set 10,000 + a tick + nextAlarm",
          timeRuns([] {},
                   [&] {
                       watch.setAlarms(list.alarms);
                       // Each run moves the clock on one second, so checkAlarms always has a new
                       // second to check.
                       clock.advance(1000);
                       watch.checkAlarms();
                       if (!watch.nextAlarm())
                           qFatal("no next alarm");
                   }),
          "ms", 50);
    std::vector<double> us;
    for (int i = 0; i < 86400; ++i) { // every second of a day
        clock.advance(1000);
        QElapsedTimer timer;
        timer.start();
        watch.checkAlarms();
        us.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    print("watch tick, 10,000 with properties", summarize(us), "ms", 1, true);
    print("nextAlarm, 10,000 with properties", timeRuns([] {}, [&] { watch.nextAlarm(); }), "ms",
          50);
}

// On the real clock and timer: for 20 alarms in consecutive seconds, how long
// after its second began each one rang.
void ringFigures() {
    constexpr int kRings = 20;
    AlarmWatch watch;
    // The first alarm is 2 s ahead, which leaves time to set the entries and start the watch
    // before it falls due.
    const QDateTime first = QDateTime::currentDateTime().addSecs(2);
    QStringList entries;
    for (int i = 0; i < kRings; ++i)
        entries.append(first.addSecs(i).time().toString("hh:mm:ss") + " /bench.wav");
    watch.setEntries(entries);
    std::vector<double> late;
    QObject::connect(&watch, &AlarmWatch::ring, [&] {
        const QDateTime now = QDateTime::currentDateTime();
        // Rings are taken to arrive in order: the nth ring belongs to the alarm first + n seconds.
        const QDateTime due = first.addSecs(qint64(late.size()));
        // The boundary drops the milliseconds. Example: due at 10:00:02.640, so the boundary is
        // 10:00:02.000; a ring at 10:00:02.004 counts as 4 ms late.
        const QDateTime boundary(
            due.date(), QTime(due.time().hour(), due.time().minute(), due.time().second()));
        late.push_back(double(boundary.msecsTo(now)));
        if (late.size() == kRings)
            QCoreApplication::quit();
    });
    watch.start();
    // If some alarm never rings, this quits the loop after 25 s so the run still ends.
    QTimer::singleShot((kRings + 5) * 1000, qApp, &QCoreApplication::quit);
    QCoreApplication::exec();
    // A partial run prints how many rang and no timing figures.
    if (late.size() != kRings) {
        std::printf("ring after its second's boundary: only %zu of %d rang\n", late.size(), kRings);
        return;
    }
    print("ring after its second's boundary (20)", summarize(late), "ms", 10);
    std::printf("%-40s (target: median <= 10 ms, worst <= 50 ms)\n", "");
}

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    // fileFigures, tickFigures and propertiesFigures all reuse this path, and each writes its own
    // content to it first.
    const QString path = dir.filePath(QStringLiteral("alarm.ran"));
    std::printf("alarms: %d alarms, %d runs each\n", kAlarms, kRuns);
    fileFigures(path);
    tickFigures(path);
    propertiesFigures(path);
    // --no-rings skips the part that runs on the real clock and takes about 20 s.
    if (!app.arguments().contains(QStringLiteral("--no-rings")))
        ringFigures();
    return 0;
}
