// The language switch on the real program under Xvfb: Yes ends the process and
// a new one starts in the chosen language; No changes nothing.
#include "../support/SinkMute.h"
#include "support/IniText.h"
#include "support/ProgramRunner.h"

#include <QThread>
#include <QtTest>

#include <csignal>
#include <optional>

class TestLanguageSwitch : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void answeringNoChangesNothing();
    void answeringYesRestartsInTheNewLanguage();

private:
    // The restarted copy mutes the shared sink: the settings its first start
    // wrote tick Mute, and a start applies that tick.
    std::optional<SinkMuteKeeper> m_sink;
};

void TestLanguageSwitch::initTestCase() {
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        QFAIL("run under scripts/with-test-services.sh (needs DISPLAY)");
}

void TestLanguageSwitch::init() {
    m_sink.emplace();
}

// Each test's copies have ended by now, so none mutes the sink again.
void TestLanguageSwitch::cleanup() {
    const bool restored = m_sink->restore();
    const QString found = m_sink->found();
    m_sink.reset();
    QVERIFY2(restored, qPrintable("the sink was " + found + " before the test, now " + sinkMute()));
}

void TestLanguageSwitch::answeringNoChangesNothing() {
    ProgramRunner program;
    CopiesGuard guard{program};
    QProcess *p = program.start();
    QTRY_COMPARE_WITH_TIMEOUT(ProgramRunner::trayIcons().size(), 1, 5000);
    const QByteArray before = program.read("settings.ini");
    // English: left column, second row.
    QVERIFY(!ProgramRunner::pressFlag("Opções...", 1, false).id.isEmpty());
    QList<XWindow> question;
    QTRY_VERIFY_WITH_TIMEOUT(!(question = ProgramRunner::visibleNamed("Atenção...")).isEmpty(),
                             5000);
    // Enter alone answers No.
    ProgramRunner::answer(question.first(), "Return");
    QTRY_VERIFY_WITH_TIMEOUT(ProgramRunner::visibleNamed("Atenção...").isEmpty(), 3000);
    QThread::msleep(1000);
    // Still running, still in Portuguese, nothing written.
    QCOMPARE(p->state(), QProcess::Running);
    QVERIFY(!ProgramRunner::visibleNamed("Opções...").isEmpty());
    QCOMPARE(ProgramRunner::trayIcons().size(), 1);
    QCOMPARE(program.read("settings.ini"), before);
    QCOMPARE(iniValue(before, "CLOCK", "DMActiveLang"), QString("1"));

    p->terminate();
    QVERIFY(program.waitForExit(p, 5000));
    // No new copy comes up.
    QThread::msleep(1500);
    QVERIFY(ProgramRunner::trayIcons().isEmpty());
}

void TestLanguageSwitch::answeringYesRestartsInTheNewLanguage() {
    ProgramRunner program;
    CopiesGuard guard{program};
    QProcess *p = program.start();
    const qint64 firstPid = p->processId();
    QTRY_COMPARE_WITH_TIMEOUT(ProgramRunner::trayIcons().size(), 1, 5000);
    // English: left column, second row.
    QVERIFY(!ProgramRunner::pressFlag("Opções...", 1, false).id.isEmpty());
    QList<XWindow> question;
    QTRY_VERIFY_WITH_TIMEOUT(!(question = ProgramRunner::visibleNamed("Atenção...")).isEmpty(),
                             5000);
    // The Yes button's mnemonic: the question is still in Portuguese, "&Sim".
    ProgramRunner::answer(question.first(), "s");

    // The old copy ends, having written the new language and help file.
    QVERIFY(program.waitForExit(p, 10000));
    QCOMPARE(p->exitCode(), 0);
    const QByteArray ini = program.read("settings.ini");
    QCOMPARE(iniValue(ini, "CLOCK", "DMActiveLang"), QString("2"));
    QCOMPARE(iniValue(ini, "OPTIONS", "DMActiveLang"), QString("2"));
    QCOMPARE(iniValue(ini, "CLOCK", "sHelpFile"), QString("Morvane-English.chm"));
    QCOMPARE(iniValue(ini, "OPTIONS", "HelpFile"), QString("Morvane-English.chm"));

    // A new copy comes up as an icon only, without the second-copy message.
    QList<XWindow> icons;
    QTRY_COMPARE_WITH_TIMEOUT((icons = ProgramRunner::trayIcons()).size(), 1, 8000);
    const qint64 pid = ProgramRunner::trayIconPid(icons.first());
    QVERIFY(pid > 0 && pid != firstPid);
    QVERIFY(ProgramRunner::windows({"--onlyvisible", "--name", "^morvane$"}).isEmpty());
    QVERIFY(!ProgramRunner::clockVisible());

    // Its windows speak English.
    QVERIFY(ProgramRunner::pickFromTrayMenu(true));
    QTRY_VERIFY_WITH_TIMEOUT(!ProgramRunner::visibleNamed("Options…").isEmpty(), 5000);
    QVERIFY(ProgramRunner::visibleNamed("Opções...").isEmpty());

    for (qint64 copy : program.runningCopies())
        ::kill(pid_t(copy), SIGTERM);
    QTRY_VERIFY_WITH_TIMEOUT(ProgramRunner::trayIcons().isEmpty(), 5000);
}

QTEST_GUILESS_MAIN(TestLanguageSwitch)
#include "tst_language_e2e.moc"
