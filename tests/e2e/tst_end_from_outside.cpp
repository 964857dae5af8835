// An end asked from outside (a signal at logout or shutdown, the display
// going away) while settings.ini cannot be written: nobody is there to read a
// box, so the real program writes what it can, says on stderr what it could
// not, and ends within a second.
#include "support/IniText.h"
#include "support/ProgramRunner.h"

#include <QDateTime>
#include <QtTest>

#include <csignal>

namespace {
// The settings file's cap (IniFile::MaxFileSize).
constexpr qsizetype kCap = 1024 * 1024;

// One alarm three hours from now, which must never ring while the test runs.
QByteArray farAlarm() {
    return "[UserAlarms]\r\n" +
           QTime::currentTime().addSecs(3 * 3600).toString("HH mm ss").toUtf8() +
           " /music/alarm.ogg\r\n[/UserAlarms]\r\n";
}
} // namespace

class TestEndFromOutside : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void endsWithoutABox_data();
    void endsWithoutABox();

private:
    QByteArray m_clockSection;
};

// A whole [CLOCK] section as the program writes it at a first start, with
// the speakers left alone and a place written as "+10": the exit writes it
// back as a plain number and adds no line, so the section can still be
// written where a file at the cap takes no new one.
void TestEndFromOutside::initTestCase() {
    if (qEnvironmentVariableIsEmpty("DISPLAY") || qEnvironmentVariableIsEmpty("PULSE_SERVER"))
        QFAIL("run under scripts/with-test-services.sh (needs DISPLAY and PULSE_SERVER)");
    ProgramRunner first;
    CopiesGuard guard{first};
    QProcess *p = first.start();
    QTRY_VERIFY_WITH_TIMEOUT(first.read("settings.ini").contains("sHelpFile="), 8000);
    p->kill();
    QVERIFY(first.waitForExit(p));
    m_clockSection = first.read("settings.ini");
    QVERIFY(m_clockSection.startsWith("[CLOCK]\n") && !m_clockSection.contains("[OPTIONS]"));
    m_clockSection.replace("\nSilenciar=1\n", "\nSilenciar=0\n");
    for (const char *key : {"Left", "Top"}) {
        const QRegularExpressionMatch m =
            QRegularExpression(QString("\n%1=-?\\d+\n").arg(key)).match(m_clockSection);
        QVERIFY(m.hasMatch());
        m_clockSection.replace(m.capturedStart(), m.capturedLength(),
                               QString("\n%1=+10\n").arg(key).toUtf8());
    }
}

void TestEndFromOutside::endsWithoutABox_data() {
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("how");
    for (const char *fault : {"over the cap", "a folder in its place"})
        for (const char *how : {"SIGTERM", "SIGHUP", "display gone"})
            QTest::addRow("%s, %s", fault, how) << QString(fault) << QString(how);
    // The user chose Exit and its box waits, unread, when the session ends.
    QTest::newRow("a folder in its place, SIGTERM over Exit's box") << "a folder in its place"
                                                                    << "SIGTERM over Exit's box";
}

void TestEndFromOutside::endsWithoutABox() {
    QFETCH(QString, fault);
    QFETCH(QString, how);
    ProgramRunner program;
    CopiesGuard guard{program};
    QByteArray ini = m_clockSection;
    if (fault == "over the cap") {
        // A few bytes under the cap: [OPTIONS], which the exit adds, crosses it.
        ini += "[Notes]\n";
        const QByteArray line = ';' + QByteArray(99, 'x') + '\n';
        while (ini.size() + 2 * line.size() < kCap)
            ini += line;
        ini += ';' + QByteArray(kCap - 4 - ini.size() - 2, 'x') + '\n';
        QCOMPARE(ini.size(), kCap - 4);
    }
    program.write("settings.ini", ini);
    const QByteArray alarms = farAlarm();
    program.write("alarm.ran", alarms);

    // The display that goes away is one of the test's own; the test looks at
    // it while it stands.
    QProcess server;
    const QByteArray sessionDisplay = qgetenv("DISPLAY");
    auto putBack = qScopeGuard([&] {
        qputenv("DISPLAY", sessionDisplay);
        server.kill();
        server.waitForFinished(5000);
    });
    QString display;
    if (how == "display gone") {
        display = ProgramRunner::startOwnDisplay(server);
        QVERIFY(!display.isEmpty());
        qputenv("DISPLAY", display.toLatin1());
    }
    QProcess *p = program.start(display, QProcess::SeparateChannels);
    // Without a notification area the clock shows at the start. A
    // StatusNotifier host is on the session bus, not on a display: its
    // icon is there whatever the display.
    if (how == "display gone" && !ProgramRunner::statusNotifierTray())
        QTRY_VERIFY_WITH_TIMEOUT(ProgramRunner::clockVisible(), 8000);
    else
        QTRY_COMPARE_WITH_TIMEOUT(ProgramRunner::trayIcons().size(), 1, 8000);
    // The options window comes after the clock's icon: let the start end.
    QTest::qWait(1000);
    QCOMPARE(p->state(), QProcess::Running);

    const QString iniPath = QFileInfo(program.folder()).canonicalFilePath() + "/settings.ini";
    if (fault == "a folder in its place") {
        QVERIFY(QFile::remove(iniPath));
        QVERIFY(QDir().mkdir(iniPath));
    }
    if (how == "display gone") {
        server.terminate();
        QVERIFY(server.waitForFinished(5000));
    } else if (how == "SIGTERM over Exit's box") {
        QVERIFY(ProgramRunner::pickFromTrayMenu(false));
        QTRY_VERIFY_WITH_TIMEOUT(!ProgramRunner::visibleNamed("Morvane").isEmpty(), 5000);
        ::kill(pid_t(p->processId()), SIGTERM);
    } else {
        ::kill(pid_t(p->processId()), how == "SIGTERM" ? SIGTERM : SIGHUP);
    }
    // Until the signal is handled, the box that was there stays. Under the
    // sanitizers the program runs several times slower, its end too.
#if defined(__SANITIZE_THREAD__) || defined(__SANITIZE_ADDRESS__)
    constexpr int endBudgetMs = 4000;
#else
    constexpr int endBudgetMs = 1000;
#endif
    const bool boxBefore = how == "SIGTERM over Exit's box";
    QElapsedTimer since;
    since.start();
    bool boxSeen = false;
    while (p->state() != QProcess::NotRunning && since.elapsed() < endBudgetMs) {
        if (how != "display gone" && !boxBefore &&
            !ProgramRunner::visibleNamed("Morvane").isEmpty())
            boxSeen = true;
        p->waitForFinished(50);
    }
    const bool ended = p->state() == QProcess::NotRunning;
    const QString errors = QString::fromLocal8Bit(p->readAllStandardError());
    qInfo("%s after %lld ms; stderr:\n%s", ended ? "ended" : "still running", since.elapsed(),
          qPrintable(errors));
    QVERIFY2(!boxSeen, "a box showed");
    QVERIFY2(ended, "the program did not end in time after the request");
    QCOMPARE(p->exitStatus(), QProcess::NormalExit);
    QCOMPARE(p->exitCode(), 1);

    // One line for each section that could not be written: at the cap only
    // [OPTIONS], which would have grown the file; [CLOCK] is written after it.
    const QString line = "morvane: Unable to write to " + QDir::toNativeSeparators(iniPath);
    QCOMPARE(errors.split('\n').count(line), fault == "over the cap" ? 1 : 2);
    if (fault == "over the cap") {
        const QByteArray after = program.read("settings.ini");
        QVERIFY(after.size() <= kCap);
        QVERIFY(!after.contains("[OPTIONS]"));
        // Written in the program's own form ("+10" read, a plain number
        // written), wherever the clock stands by now.
        QVERIFY2(!after.contains("=+10\n"), "[CLOCK] was not written");
        QVERIFY(iniValue(after, "CLOCK", "Left") != "<absent>");
    } else {
        QVERIFY(QFileInfo(iniPath).isDir());
    }
    // Every write stayed whole: no temporary file is left beside it.
    QCOMPARE(QDir(program.folder()).entryList({"settings.ini.*"}, QDir::Files | QDir::Hidden),
             QStringList());
    QCOMPARE(program.read("alarm.ran"), alarms);
}

QTEST_GUILESS_MAIN(TestEndFromOutside)
#include "tst_end_from_outside.moc"
