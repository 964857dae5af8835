// Alarms beyond a plain daily one, rung by the real program: a weekday alarm
// on a day it skips, a once alarm that switches itself off, a label on the
// ring's notice, a sound that goes on until stopped, and one that fades in.
// The alarms are placed a few seconds from now and their properties written
// to alarms.json beside alarm.ran, as the editor writes them.
#include "audio/AudioTestSupport.h"
#include "support/NotifyServer.h"
#include "support/ProgramRunner.h"
#include "support/RingTiming.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QThread>
#include <QtTest>

using namespace audiotest;
using namespace ringtiming;

namespace {
const char *const kDays[] = {"mon", "tue", "wed", "thu", "fri", "sat", "sun"};

// The first whole second at least `ahead` seconds from now whose next
// `span` seconds are all on one calendar day (a run near midnight waits).
QDateTime secondsAheadOnOneDay(int ahead, int span) {
    QDateTime at = secondsAhead(ahead);
    if (at.date() != at.addSecs(span).date()) {
        QThread::sleep(span + 1);
        at = secondsAhead(ahead);
    }
    return at;
}

QByteArray lineText(const QDateTime &t, const QString &path) {
    return alarmLine(t, path).chopped(2);
}

// The recording's level (of full scale) over [from, from + ms) after steady.
double levelAt(const Recorder &recorder, const QVector<int16_t> &samples, qint64 steady, int fromMs,
               int ms) {
    const qint64 a = indexAt(recorder, steady + qint64(fromMs) * 1000000);
    const qint64 b = indexAt(recorder, steady + qint64(fromMs + ms) * 1000000);
    return rms(samples.mid(a, b - a));
}
} // namespace

class TestAlarmKinds : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void daysDatesAndLabels();
    void soundGoesOnUntilStopped();
    void soundFadesIn();

private:
    QProcess *startWith(ProgramRunner &program, const QByteArray &lines, const QJsonArray &props);
    QTemporaryDir m_tones;
};

void TestAlarmKinds::initTestCase() {
    if (qEnvironmentVariableIsEmpty("PULSE_SERVER") || qEnvironmentVariableIsEmpty("DISPLAY"))
        QFAIL("run under scripts/with-test-services.sh");
    QVERIFY(makeTone(m_tones.filePath("skipped.mp3"), 660, 1.0));
    QVERIFY(makeTone(m_tones.filePath("once.flac"), 880, 1.0));
    QVERIFY(makeTone(m_tones.filePath("short.ogg"), 440, 1.0));
    QVERIFY(makeTone(m_tones.filePath("long.ogg"), 440, 6.0));
}

QProcess *TestAlarmKinds::startWith(ProgramRunner &program, const QByteArray &lines,
                                    const QJsonArray &props) {
    program.write("settings.ini", "[CLOCK]\nSilenciar=0\n");
    program.write("alarm.ran", "[UserAlarms]\r\n" + lines + "[/UserAlarms]\r\n");
    program.write("alarms.json", QJsonDocument(props).toJson());
    return program.start();
}

// A weekday alarm on a day it skips stays silent; a once alarm for today
// rings, shows its label, and is switched off afterwards; alarm.ran is left
// as it was.
void TestAlarmKinds::daysDatesAndLabels() {
    ProgramRunner program;
    CopiesGuard guard{program};
    const QDateTime skipped = secondsAheadOnOneDay(4, 8);
    const QDateTime once = skipped.addSecs(3);
    const QString skippedLine = lineText(skipped, m_tones.filePath("skipped.mp3"));
    const QString onceLine = lineText(once, m_tones.filePath("once.flac"));
    QJsonArray days;
    for (int day = 1; day <= 7; ++day)
        if (day != skipped.date().dayOfWeek())
            days << QString::fromLatin1(kDays[day - 1]);
    const QJsonArray props{
        QJsonObject{{"line", skippedLine}, {"days", days}},
        QJsonObject{{"line", onceLine},
                    {"date", once.date().toString(Qt::ISODate)},
                    {"label", "Take the pills"}},
    };
    const QByteArray lines = skippedLine.toUtf8() + "\r\n" + onceLine.toUtf8() + "\r\n";
    const bool notices = notifyserver::available();
    if (notices)
        notifyserver::clear();
    Recorder recorder;
    QVERIFY(recorder.start());
    QProcess *p = startWith(program, lines, props);
    QVERIFY(waitUntil([&] { return QDateTime::currentDateTime() > once.addMSecs(1500); }, 15000));
    recorder.stop();
    const QVector<int16_t> samples = recorder.samples();

    const qint64 skippedAt = steadyAt(skipped), onceAt = steadyAt(once);
    const qint64 a = indexAt(recorder, skippedAt - 300000000LL);
    const qint64 b = indexAt(recorder, onceAt - 200000000LL);
    QVERIFY2(isSilent(samples.mid(a, b - a)), "the weekday alarm rang on a day it skips");
    const qint64 onset = firstLoudSample(samples, indexAt(recorder, onceAt));
    QVERIFY2(onset >= 0, "the once alarm did not ring");
    QVERIFY(holdsTone(samples.mid(onset + 4800, 24000), 880));

    if (notices) {
        QTRY_VERIFY_WITH_TIMEOUT(!notifyserver::shown().isEmpty(), 3000);
        const auto shown = notifyserver::shown().constFirst();
        QCOMPARE(shown.value("DUNST_SUMMARY"), QString("Take the pills"));
        QVERIFY2(shown.value("DUNST_BODY").contains("once.flac"),
                 qPrintable(shown.value("DUNST_BODY")));
    }
    // Rung once, it is off; the other alarm keeps its days.
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            const QJsonArray now = QJsonDocument::fromJson(program.read("alarms.json")).array();
            for (const QJsonValue &v : now)
                if (v["line"].toString() == onceLine)
                    return v["enabled"] == QJsonValue(false);
            return false;
        }(),
        3000);
    const QJsonArray after = QJsonDocument::fromJson(program.read("alarms.json")).array();
    QVERIFY(std::any_of(after.begin(), after.end(), [&](const QJsonValue &v) {
        return v["line"].toString() == skippedLine && v["days"].toArray() == days;
    }));
    QCOMPARE(program.read("alarm.ran"), "[UserAlarms]\r\n" + lines + "[/UserAlarms]\r\n");
    p->terminate();
    QVERIFY(program.waitForExit(p, 5000));
    if (notices)
        notifyserver::clear();
}

// A one-second sound that repeats is still heard after three seconds, and
// Stop alarm in the icon's menu ends it.
void TestAlarmKinds::soundGoesOnUntilStopped() {
    ProgramRunner program;
    CopiesGuard guard{program};
    const QDateTime due = secondsAhead(3);
    const QString line = lineText(due, m_tones.filePath("short.ogg"));
    Recorder recorder;
    QVERIFY(recorder.start());
    QProcess *p = startWith(program, line.toUtf8() + "\r\n",
                            QJsonArray{QJsonObject{{"line", line}, {"repeatSound", true}}});
    QVERIFY(waitUntil([&] { return QDateTime::currentDateTime() > due.addMSecs(3000); }, 10000));
    QVERIFY2(ProgramRunner::playingStreams() > 0, "the sound ended with its file");
    recorder.stop();
    const QVector<int16_t> samples = recorder.samples();
    const qint64 from = indexAt(recorder, steadyAt(due) + 2500000000LL);
    QVERIFY2(holdsTone(samples.mid(from, 9600), 440), "not heard after twice its length");
    QVERIFY(ProgramRunner::pickTrayMenuItem(1)); // Stop alarm
    QTRY_COMPARE_WITH_TIMEOUT(ProgramRunner::playingStreams(), 0, 1500);
    p->terminate();
    QVERIFY(program.waitForExit(p, 5000));
}

// A three-second fade: its first half second well under its level once full.
void TestAlarmKinds::soundFadesIn() {
    if (ProgramRunner::onOtherThanBare())
        QSKIP("no window takes part: run on the bare display");
    ProgramRunner program;
    CopiesGuard guard{program};
    const QDateTime due = secondsAhead(3);
    const QString line = lineText(due, m_tones.filePath("long.ogg"));
    Recorder recorder;
    QVERIFY(recorder.start());
    QProcess *p = startWith(program, line.toUtf8() + "\r\n",
                            QJsonArray{QJsonObject{{"line", line}, {"fadeSeconds", 3}}});
    QVERIFY(waitUntil([&] { return QDateTime::currentDateTime() > due.addMSecs(4200); }, 12000));
    recorder.stop();
    const QVector<int16_t> samples = recorder.samples();
    const qint64 at = steadyAt(due);
    const double early = levelAt(recorder, samples, at, 0, 500);
    const double full = levelAt(recorder, samples, at, 3300, 600);
    qInfo("level in the first half second %.4f, after the fade %.4f", early, full);
    QVERIFY2(full > 0.05, "nothing heard after the fade");
    QVERIFY2(early < full * 0.25, "the sound did not start quiet");
    p->terminate();
    QVERIFY(program.waitForExit(p, 5000));
}

QTEST_MAIN(TestAlarmKinds)
#include "tst_alarm_kinds.moc"
