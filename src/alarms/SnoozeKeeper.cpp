/*
 * Holds at most one pending snooze. snooze() sets a due time on a whole second, writes it to the
 * file and arms the wall-clock timer. Each timeout runs check(), which arms again when the time is
 * still ahead, or else clears the snooze and emits due or missed. load() reads the same key=value
 * file back at start. The file and m_due/m_alarm hold the state together, and forget() clears both
 * with the timer; every change ends in changed().
 */
#include "alarms/SnoozeKeeper.h"

#include "settings/AtomicFileWriter.h"
#include "settings/ProgramFiles.h"

#include <QFile>

namespace {

// The file is a few lines of key=value, UTF-8; no line may be longer than a
// path and a little more, and the whole is small.
constexpr qint64 kMaxFileBytes = 64 * 1024;
// save() writes with these formats and load() parses with them, so both must match; keeping only
// seconds suits the whole-second due time that snooze() sets.
const QString kDateTimeFormat = QStringLiteral("yyyy-MM-ddTHH:mm:ss");
const QString kTimeFormat = QStringLiteral("HH:mm:ss");

} // namespace

SnoozeKeeper::SnoozeKeeper(const TimeSource &clock, const QString &path, QObject *parent)
    : QObject(parent), m_clock(clock), m_path(path) {
    // The timer is a member, so it stops when the keeper ends; a timeout only asks check() to look
    // at the clock again.
    connect(&m_timer, &WallClockTimer::timeout, this, &SnoozeKeeper::check);
}

void SnoozeKeeper::load() {
    QFile file(m_path);
    // A missing, unreadable or oversized file leaves the keeper empty and emits nothing.
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxFileBytes)
        return;
    QDateTime due;
    AlarmTime alarm;
    // Keys may come in any order and lines without '=' are skipped; a repeated key keeps its last
    // value.
    for (const QByteArray &raw : file.readAll().split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq < 0)
            continue;
        const QString key = line.left(eq), value = line.mid(eq + 1);
        if (key == QLatin1String("Due"))
            due = QDateTime::fromString(value, kDateTimeFormat);
        else if (key == QLatin1String("Time"))
            alarm.time = QTime::fromString(value, kTimeFormat);
        else if (key == QLatin1String("Path"))
            alarm.path = value;
        else if (key == QLatin1String("Label"))
            alarm.label = value;
        else if (key == QLatin1String("RepeatSound"))
            alarm.repeatSound = value == QLatin1String("1");
        else if (key == QLatin1String("FadeSeconds"))
            alarm.fadeSeconds = qBound(0, value.toInt(), AlarmProperties::MaxFadeSeconds);
    }
    // Due, Time and Path are required; Label, RepeatSound and FadeSeconds keep the AlarmTime's own
    // defaults when absent.
    if (!due.isValid() || !alarm.time.isValid() || alarm.path.isEmpty())
        return; // not ours, or damaged: left alone
    m_due = due;
    m_alarm = alarm;
    emit changed();
    // check() decides at once: it arms the timer if the time is still ahead, rings if the snooze
    // is at most MaxLateSeconds late, and reports it as missed otherwise.
    check();
}

void SnoozeKeeper::snooze(const AlarmTime &alarm, int minutes) {
    const QDateTime now = m_clock.now();
    // Milliseconds are dropped first so the due time survives the seconds-only format: at
    // 07:00:12.480 with 5 minutes, due is 07:05:12.000.
    m_due = now.addMSecs(-now.time().msec()).addSecs(qint64(minutes) * 60);
    m_alarm = alarm;
    // Any earlier snooze is replaced in memory and in the file alike.
    save();
    arm();
    emit changed();
}

void SnoozeKeeper::cancel() {
    // With no snooze pending, nothing is removed and no signal is emitted.
    if (!m_due)
        return;
    forget();
    emit changed();
}

void SnoozeKeeper::arm() {
    if (!m_due)
        return;
    // A due time already past gives a negative span, clamped to 0 so the timer fires at once.
    const qint64 left = m_clock.now().msecsTo(*m_due);
    // Just after the due second's start, as the alarm watch rings.
    m_timer.start(std::max<qint64>(0, left) + AlarmWatch::TickAfterBoundaryMs);
}

void SnoozeKeeper::check() {
    if (!m_due)
        return;
    // Positive once the clock has passed the due time: due at 07:05:00 and now 07:06:30 gives
    // 90000 ms, over 60000, so the snooze is missed.
    const qint64 late = m_due->msecsTo(m_clock.now());
    if (late < 0) {
        arm(); // early, or the clock was set back
        return;
    }
    // Copied before forget() clears the state, so listeners that call pending() during the signal
    // already see no snooze.
    const AlarmTime alarm = m_alarm;
    forget();
    if (late > qint64(MaxLateSeconds) * 1000)
        emit missed(alarm);
    else
        emit due(alarm);
    emit changed();
}

void SnoozeKeeper::save() {
    // Called only from snooze(), right after m_due is set.
    QByteArray bytes = "Due=" + m_due->toString(kDateTimeFormat).toUtf8() +
                       "\nTime=" + m_alarm.time.toString(kTimeFormat).toUtf8() +
                       "\nPath=" + m_alarm.path.toUtf8() + "\n";
    // Only what differs from a plain alarm; a label is one line.
    if (!m_alarm.label.isEmpty())
        bytes += "Label=" + m_alarm.label.simplified().toUtf8() + "\n";
    if (m_alarm.repeatSound)
        bytes += "RepeatSound=1\n";
    if (m_alarm.fadeSeconds > 0)
        bytes += "FadeSeconds=" + QByteArray::number(m_alarm.fadeSeconds) + "\n";
    // A non-empty refusal skips the write; the snooze then lasts only for this run.
    QString reason = ProgramFiles::writeRefusal(m_path);
    if (!reason.isEmpty() || !AtomicFileWriter::replace(m_path, bytes, &reason))
        qWarning("morvane: the snooze is not kept past this run: %s", qPrintable(reason));
}

void SnoozeKeeper::forget() {
    // Removing the file means a later load() finds nothing; a missing file is simply ignored.
    m_due.reset();
    m_timer.stop();
    QFile::remove(m_path);
}
