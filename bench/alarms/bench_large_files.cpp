// Time and peak memory for files far larger than any the program makes: an
// alarm.ran and a settings.ini of nothing but line ends, at sizes above the
// program's caps (they must be refused at once) and just under them (they
// must load within a small multiple of their size). Each case runs in a
// process of its own, so its peak memory is its own. Prints; fails nothing.
#include "alarms/AlarmFile.h"
#include "alarms/AlarmWatch.h"
#include "base/GeneralError.h"
#include "settings/IniFile.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>

namespace {

constexpr qint64 kMB = 1024 * 1024;

// Peak resident memory of this process so far, in MB.
double peakMB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024;
    }
    return -1;
}

void put(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

// The bytes of an alarm file of the given size: the two markers around empty lines.
QByteArray emptyAlarmLines(qint64 size, const QByteArray &eol) {
    const QByteArray start = "[UserAlarms]" + eol, end = "[/UserAlarms]" + eol;
    QByteArray bytes = start;
    const qint64 lines = (size - start.size() - end.size()) / eol.size();
    bytes.reserve(size);
    for (qint64 i = 0; i < lines; ++i)
        bytes += eol;
    return bytes + end;
}

QByteArray settingsOfNewlines(qint64 size) {
    const QByteArray head = "[CLOCK]\nLeft=5\n";
    return head + QByteArray(size - head.size(), '\n');
}

// A CLOCK section of many keys that are not the program's: every look-up
// and every write goes through all of them.
QByteArray settingsOfKeys(qint64 size) {
    QByteArray bytes = "[CLOCK]\nLeft=5\n";
    bytes.reserve(size);
    for (int i = 0; bytes.size() + 16 <= size; ++i)
        bytes += "k" + QByteArray::number(i) + "=1\n";
    return bytes;
}

const QStringList kClockKeys{"Segundos",
                             "Silenciar",
                             "DMActiveLang",
                             "Left",
                             "Top",
                             "ClockFontColor",
                             "ClockDotsColor",
                             "ClockHoursHandColor",
                             "ClockMinutesHandColor",
                             "ClockSecondsHandColor",
                             "lblEightFontColor",
                             "lblElevenFontColor",
                             "lblFiveFontColor",
                             "lblFourFontColor",
                             "lblNineFontColor",
                             "lblOneFontColor",
                             "lblSevenFontColor",
                             "lblSixFontColor",
                             "lblTenFontColor",
                             "lblThreeFontColor",
                             "lblTwelveFontColor",
                             "lblTwoFontColor",
                             "sHelpFile"};

struct Case {
    QString name;
    std::function<QByteArray()> bytes;
    const char *file;
    std::function<QString(const QString &path)> run; // what it did, for the figure
};

QString loadAlarms(const QString &path) {
    // What the options window does with the file: the list, then the watch.
    const AlarmList list = AlarmFile(path).loadAlarmList();
    AlarmWatch watch;
    watch.setEntries(list.entries);
    return QStringLiteral("%1 entries").arg(list.count);
}

QString storeAlarm(const QString &path) {
    AlarmFile(path).storeAlarm(makeAlarm(6, 0, 0, QStringLiteral("/a.wav")));
    return QStringLiteral("stored, %1 bytes written").arg(QFile(path).size());
}

QString readAndWriteSettings(const QString &path) {
    IniFile ini(path);
    const int left = ini.ReadInteger(QStringLiteral("CLOCK"), QStringLiteral("Left"), -1);
    ini.WriteInteger(QStringLiteral("CLOCK"), QStringLiteral("Top"), 7);
    return QStringLiteral("Left=%1, written, %2 bytes").arg(left).arg(QFile(path).size());
}

// What a start and an exit do with CLOCK: every key read, then every key
// written, each write a whole new file.
QString clockSectionReadAndWritten(const QString &path) {
    int sum = 0;
    {
        const IniFile ini(path);
        for (const QString &key : kClockKeys)
            sum += ini.ReadInteger(QStringLiteral("CLOCK"), key, 1);
    }
    IniFile ini(path);
    for (const QString &key : kClockKeys)
        ini.WriteInteger(QStringLiteral("CLOCK"), key, 0);
    return QStringLiteral("%1 keys read (sum %2) and written, %3 bytes")
        .arg(kClockKeys.size())
        .arg(sum)
        .arg(QFile(path).size());
}

QString mb(qint64 bytes) {
    return QString::number(double(bytes) / kMB, 'f', bytes % kMB ? 3 : 0) + QStringLiteral(" MB");
}

const QList<Case> &cases() {
    const qint64 alarmCap = AlarmFile::MaxFileSize, iniCap = IniFile::MaxFileSize;
    const qint64 under = 1024; // "just under" a cap: this much below it
    static const QList<Case> list{
        {"alarm.ran, " + mb(16 * kMB) + " of empty CR LF lines: load",
         [] { return emptyAlarmLines(16 * kMB, "\r\n"); }, "alarm.ran", loadAlarms},
        {"alarm.ran, " + mb(16 * kMB) + " of empty LF lines: load",
         [] { return emptyAlarmLines(16 * kMB, "\n"); }, "alarm.ran", loadAlarms},
        {"alarm.ran, " + mb(alarmCap - under) + " of empty LF lines: load",
         [=] { return emptyAlarmLines(alarmCap - under, "\n"); }, "alarm.ran", loadAlarms},
        {"alarm.ran, " + mb(alarmCap - under) + " of empty CR LF lines: load",
         [=] { return emptyAlarmLines(alarmCap - under, "\r\n"); }, "alarm.ran", loadAlarms},
        {"alarm.ran, " + mb(alarmCap - under) + " of empty CR LF lines: store one",
         [=] { return emptyAlarmLines(alarmCap - under, "\r\n"); }, "alarm.ran", storeAlarm},
        {"settings.ini, " + mb(32 * kMB) + " of line ends: read + write",
         [] { return settingsOfNewlines(32 * kMB); }, "settings.ini", readAndWriteSettings},
        {"settings.ini, " + mb(iniCap - under) + " of line ends: read + write",
         [=] { return settingsOfNewlines(iniCap - under); }, "settings.ini", readAndWriteSettings},
        {"settings.ini, " + mb(iniCap - under) + " of keys in CLOCK: CLOCK read + written",
         [=] { return settingsOfKeys(iniCap - under); }, "settings.ini",
         clockSectionReadAndWritten},
    };
    return list;
}

// In the child: load the file that the parent made and print one line.
int runCase(int index, const QString &path) {
    const Case &c = cases().at(index);
    const double before = peakMB();
    QElapsedTimer timer;
    timer.start();
    QString outcome;
    try {
        outcome = c.run(path);
    } catch (const GeneralError &error) {
        outcome = QStringLiteral("refused: ") + error.message();
    }
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    std::printf("%-62s %8.1f ms   peak %7.1f MB (%.1f MB before)\n      %s\n", qPrintable(c.name),
                ms, peakMB(), before, qPrintable(outcome.left(150)));
    return 0;
}

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 4 && args[1] == QLatin1String("--case"))
        return runCase(args[2].toInt(), args[3]);

    std::printf(
        "large files: caps %s (alarm.ran), %s (settings.ini); each case in a process of its "
        "own, time and peak resident memory\n"
        "(target: refused at once, or loaded in under 1 s and 200 MB)\n",
        qPrintable(mb(AlarmFile::MaxFileSize)), qPrintable(mb(IniFile::MaxFileSize)));
    std::fflush(stdout);
    QTemporaryDir dir;
    for (int i = 0; i < cases().size(); ++i) {
        const Case &c = cases().at(i);
        const QString path = dir.filePath(QString::fromLatin1(c.file));
        put(path, c.bytes());
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start(app.applicationFilePath(),
                    {QStringLiteral("--case"), QString::number(i), path});
        if (!child.waitForFinished(120000)) {
            child.kill();
            child.waitForFinished();
            std::printf("%-62s did not finish within 120 s\n", qPrintable(c.name));
        }
        std::fflush(stdout);
        QFile::remove(path);
    }
    return 0;
}
