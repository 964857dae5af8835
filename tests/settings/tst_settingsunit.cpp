// The settings routines with the program's windows in-process: what a start
// does when the mute cannot be set, with temporary files that a killed write
// left, and with a settings.ini that it will not take in.
#include "clock/AnalogClock.h"
#include "settings/IniFile.h"
#include "settings/SettingsStore.h"
#include "support/IniText.h"
#include "support/ProgramFixture.h"

#include <QRegularExpression>
#include <QtTest>

namespace {

QColor labelColour(const QLabel *label) {
    return label->palette().color(QPalette::WindowText);
}

} // namespace

class TestSettingsUnit : public QObject {
    Q_OBJECT

private slots:
    // The sound server cannot be reached when the stored mute is to be set: that error is
    // shown, and the rest of the clock's look is read all the same, so that the exit writes
    // it back rather than the defaults.
    void muteFailureAtStartKeepsTheLook() {
        SinkMuteKeeper sink;
        const QByteArray stored = "[CLOCK]\nSegundos=0\nSilenciar=1\nDMActiveLang=2\nLeft=31\n"
                                  "Top=47\nClockFontColor=255\nlblTwoFontColor=65280\n"
                                  "sHelpFile=/opt/help/Morvix-English.chm\n";
        ProgramFixture program;
        program.writeSettings(stored);
        const QByteArray server = qgetenv("PULSE_SERVER");
        qputenv("PULSE_SERVER", "unix:/nonexistent/morvane-pulse");
        program.start(false);
        qputenv("PULSE_SERVER", server);

        QCOMPARE(program.errors.size(), 1);
        QVERIFY2(QRegularExpression(
                     "^SetMasterMuteValue failure, multimedia system error #[1-9][0-9]*\\.$")
                     .match(program.errors.first())
                     .hasMatch(),
                 qPrintable(program.errors.first()));
        QVERIFY(!clockAction("ActMute")->isChecked());
        QVERIFY(!clockPart<AnalogClock *>("JvClock")->showSeconds());
        QCOMPARE(clockWindow()->pos(), QPoint(31, 47));
        QCOMPARE(languages()->ActiveLanguage(), 2);
        QCOMPARE(clockPart<AnalogClock *>("JvClock")->faceColor(), QColor(255, 0, 0));
        QCOMPARE(labelColour(clockPart<QLabel *>("lblTwo")), QColor(0, 255, 0));
        QCOMPARE(helpPath(), QStringLiteral("/opt/help/Morvix-English.chm"));

        program.stop();
        const QByteArray saved = program.settings();
        QCOMPARE(iniValue(saved, "CLOCK", "Left"), QStringLiteral("31"));
        QCOMPARE(iniValue(saved, "CLOCK", "Top"), QStringLiteral("47"));
        QCOMPARE(iniValue(saved, "CLOCK", "DMActiveLang"), QStringLiteral("2"));
        QCOMPARE(iniValue(saved, "CLOCK", "ClockFontColor"), QStringLiteral("255"));
        QCOMPARE(iniValue(saved, "CLOCK", "lblTwoFontColor"), QStringLiteral("65280"));
        QCOMPARE(iniValue(saved, "CLOCK", "sHelpFile"),
                 QStringLiteral("/opt/help/Morvix-English.chm"));
        // The mute was not set, and its item says so; that is what is stored.
        QCOMPARE(iniValue(saved, "CLOCK", "Silenciar"), QStringLiteral("0"));
        QVERIFY(sink.restore());
    }

    // Temporary files of a write killed half-way are gone once the program has started, on
    // a first start too; other files stay.
    void startRemovesLeftoversOfKilledWrites_data() {
        QTest::addColumn<bool>("firstStart");
        QTest::newRow("first start") << true;
        QTest::newRow("settings.ini present") << false;
    }
    void startRemovesLeftoversOfKilledWrites() {
        QFETCH(bool, firstStart);
        ProgramFixture program;
        if (!firstStart)
            program.writeSettings("[CLOCK]\nSilenciar=0\n");
        const QStringList leftovers{"settings.ini.morvane-k1LLed", "alarm.ran.morvane-0ld7mp"};
        const QStringList kept{"settings.ini.orig", "alarm.ran.morvane-notmine"};
        for (const QString &name : leftovers + kept) {
            QFile f(program.path(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("half a file");
        }
        program.start(false);
        for (const QString &name : leftovers)
            QVERIFY2(!QFile::exists(program.path(name)), qPrintable(name));
        for (const QString &name : kept)
            QVERIFY2(QFile::exists(program.path(name)), qPrintable(name));
        QVERIFY2(program.errors.isEmpty(), qPrintable(program.errors.join('\n')));
    }

    // A settings.ini far larger than the program's is not read and never replaced: the
    // start says so at once, and the clock starts as on a first start.
    void tooLargeSettingsFileIsLeftAlone() {
        ProgramFixture program;
        QByteArray bytes = "[CLOCK]\nSilenciar=0\nLeft=31\n";
        bytes += QByteArray(IniFile::MaxFileSize, '\n');
        program.writeSettings(bytes);
        program.start();
        const QString failure =
            "Unable to write to " + QDir::toNativeSeparators(program.path("settings.ini")) + ".";
        QCOMPARE(program.errors.value(0), failure);
        const QSize screen = QGuiApplication::primaryScreen()->size();
        QCOMPARE(clockWindow()->x(), screen.width() / 2 - clockWindow()->width() / 2);
        program.stop();
        // Each routine that would have written it says so too.
        for (const QString &error : std::as_const(program.errors))
            QCOMPARE(error, failure);
        QCOMPARE(program.settings(), bytes);
    }
};

QTEST_MAIN(TestSettingsUnit)
#include "tst_settingsunit.moc"
