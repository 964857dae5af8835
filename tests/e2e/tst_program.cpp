// The real program as a user meets it: started from an empty folder, second
// copy, tray icon, the clock shown by a click, its see-through gaps, Exit.
#include "support/ProgramRunner.h"
#include "support/SinkMute.h"

#include <QFileInfo>
#include <QImage>
#include <QThread>
#include <QtTest>

// Right-clicks the tray icon and picks the menu's last item, "Sair".
static void exitFromTrayMenu() {
    QVERIFY(ProgramRunner::pickFromTrayMenu(false));
}

class TestProgram : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init() { setSinkMute(false); }
    void firstStartLeavesOnlyTheIcon();
    void clockShowsDragsHidesAndExits();
    void firstStartKeepsTheSpeakers_data();
    void firstStartKeepsTheSpeakers();
    void storedMuteAppliesAtStart();
    void killedCopyDoesNotBlockTheNext();
    void exitWithTheOptionsWindowOpen();
    void firstOptionsWindowHasTheDesignSize();
    void damagedAlarmFileKeepsItsBytes_data();
    void damagedAlarmFileKeepsItsBytes();
    void iconFollowsALateTrayHost();
    // Last: with no window manager on the test display, the focus that the
    // closed box hands back to the root window keeps later tray menus from
    // staying open. Desktops have a window manager that takes it over.
    void secondCopySaysSoAndTouchesNothing();
};

void TestProgram::initTestCase() {
    if (qEnvironmentVariableIsEmpty("DISPLAY") || qEnvironmentVariableIsEmpty("PULSE_SERVER"))
        QFAIL("run under scripts/with-test-services.sh (needs DISPLAY and PULSE_SERVER)");
    // A light desktop, so that the dark face stands out in screenshots.
    QProcess::execute("xsetroot", {"-solid", "#d8e4f0"});
}

void TestProgram::firstStartLeavesOnlyTheIcon() {
    ProgramRunner program;
    QElapsedTimer clock;
    clock.start();
    QProcess *p = program.start();
    QTRY_VERIFY_WITH_TIMEOUT(program.read("settings.ini").contains("sHelpFile="), 3000);
    QVERIFY2(clock.elapsed() < 3000, "settings.ini took too long");
    const QByteArray ini = program.read("settings.ini");
    QVERIFY(ini.startsWith("[CLOCK]"));
    QVERIFY(!ini.contains("[OPTIONS]"));
    QVERIFY(ini.contains("\nSegundos=1\nSilenciar=0\nDMActiveLang=1\nLeft="));
    QVERIFY(ini.contains(QDir::toNativeSeparators(program.file("Morvix-Portuguese.chm")).toUtf8()));
    QTRY_COMPARE_WITH_TIMEOUT(ProgramRunner::trayIcons().size(), 1, 5000);
    QVERIFY(!ProgramRunner::clockVisible());
    QCOMPARE(sinkMute(), QString("Mute: no"));
    p->terminate();
    QVERIFY(program.waitForExit(p));
}

void TestProgram::secondCopySaysSoAndTouchesNothing() {
    ProgramRunner program;
    QProcess *first = program.start();
    QTRY_COMPARE_WITH_TIMEOUT(ProgramRunner::trayIcons().size(), 1, 5000);
    const QByteArray before = program.read("settings.ini");
    const QDateTime stamp = QFileInfo(program.file("settings.ini")).lastModified();

    QProcess *second = program.start();
    // The box's title comes from the program file's name, not the program's title.
    QList<XWindow> boxes;
    QTRY_VERIFY_WITH_TIMEOUT(
        !(boxes = ProgramRunner::windows({"--onlyvisible", "--name", "^morvane$"})).isEmpty(),
        5000);
    QCOMPARE(ProgramRunner::trayIcons().size(), 1);
    QVERIFY(program.answerUntilEnded(second, {"--onlyvisible", "--name", "^morvane$"}, "Return"));
    QCOMPARE(second->exitCode(), 0);
    QCOMPARE(program.read("settings.ini"), before);
    QCOMPARE(QFileInfo(program.file("settings.ini")).lastModified(), stamp);
    QCOMPARE(ProgramRunner::trayIcons().size(), 1);
    QCOMPARE(first->state(), QProcess::Running);
    first->terminate();
    QVERIFY(program.waitForExit(first));
}

void TestProgram::clockShowsDragsHidesAndExits() {
    ProgramRunner program;
    QProcess *p = program.start();
    QList<XWindow> icons;
    QTRY_COMPARE_WITH_TIMEOUT((icons = ProgramRunner::trayIcons()).size(), 1, 5000);

    QVERIFY(ProgramRunner::clickTrayIcon());
    QTRY_VERIFY_WITH_TIMEOUT(ProgramRunner::clockVisible(), 3000);
    QThread::msleep(300);
    const XWindow clock = ProgramRunner::clockWindow();
    QCOMPARE(clock.geometry.size(), QSize(125, 124));

    // The face is drawn: dark marks and hands on the light desktop.
    const QString shot = program.file("screen.png");
    QProcess::execute("import", {"-window", "root", shot});
    QImage screen(shot);
    QVERIFY(!screen.isNull());
    QFile::copy(shot, QStringLiteral(MORVANE_BINARY_DIR "/e2e-clock.png"));
    int dark = 0;
    for (int y = clock.geometry.top(); y <= clock.geometry.bottom(); ++y)
        for (int x = clock.geometry.left(); x <= clock.geometry.right(); ++x)
            dark += qGray(screen.pixel(x, y)) < 80;
    QVERIFY2(dark > 200, qPrintable(QString("only %1 dark pixels").arg(dark)));
    // Between the marks the desktop shows through: the colour beside the
    // clock (a compositor paints its own background, not xsetroot's). The
    // hands move, so take a spot inside the face that is clear of them in
    // this screenshot.
    const int desktopGray = qGray(screen.pixel(clock.geometry.topLeft() - QPoint(20, 20)));
    QVERIFY2(desktopGray >= 100, qPrintable(QString("a dark desktop (%1)").arg(desktopGray)));
    auto clear = [&](const QPoint &p) {
        for (int dy = -4; dy <= 4; ++dy)
            for (int dx = -4; dx <= 4; ++dx)
                if (qAbs(qGray(screen.pixel(p + QPoint(dx, dy))) - desktopGray) > 24)
                    return false;
        return true;
    };
    QPoint gap;
    const QPoint centre = clock.geometry.topLeft() + QPoint(61, 61);
    for (int angle = 20; angle < 360 && gap.isNull(); angle += 45) {
        const double a = qDegreesToRadians(double(angle));
        const QPoint p = centre + QPoint(int(38 * qSin(a)), int(-38 * qCos(a)));
        if (clear(p))
            gap = p;
    }
    QVERIFY2(!gap.isNull(), "no see-through spot inside the face");

    // A double-click on a gap goes to the desktop below: the clock stays.
    ProgramRunner::clickAt(gap, 1, 2);
    QThread::msleep(500);
    QVERIFY(ProgramRunner::clockVisible());

    // Dragging by the hub moves it.
    const QPoint hub = clock.geometry.topLeft() + QPoint(61, 61);
    ProgramRunner::xdotool({"mousemove", QString::number(hub.x()), QString::number(hub.y())});
    ProgramRunner::xdotool({"mousedown", "1"});
    for (int i = 1; i <= 10; ++i) {
        ProgramRunner::xdotool(
            {"mousemove", QString::number(hub.x() - 10 * i), QString::number(hub.y() + 5 * i)});
        QThread::msleep(20);
    }
    ProgramRunner::xdotool({"mouseup", "1"});
    QTRY_COMPARE_WITH_TIMEOUT(ProgramRunner::clockWindow().geometry.topLeft(),
                              clock.geometry.topLeft() + QPoint(-100, 50), 3000);
    const QPoint moved = ProgramRunner::clockWindow().geometry.topLeft();

    // A double-click on the face hides it; the icon shows it again, in place.
    ProgramRunner::clickAt(moved + QPoint(61, 61), 1, 2);
    QTRY_VERIFY_WITH_TIMEOUT(!ProgramRunner::clockVisible(), 3000);
    QVERIFY(ProgramRunner::clickTrayIcon());
    QTRY_VERIFY_WITH_TIMEOUT(ProgramRunner::clockVisible(), 3000);
    QCOMPARE(ProgramRunner::clockWindow().geometry.topLeft(), moved);

    exitFromTrayMenu();
    QVERIFY(program.waitForExit(p, 10000));
    QCOMPARE(p->exitCode(), 0);
    const QByteArray ini = program.read("settings.ini");
    QVERIFY(ini.indexOf("[OPTIONS]") > ini.indexOf("[CLOCK]"));
    QVERIFY(ini.contains(QString("\nLeft=%1\n").arg(moved.x()).toUtf8()));
    QVERIFY(ProgramRunner::trayIcons().isEmpty());
}

// A first start stores the speakers' mute as it finds it, so neither it nor
// the next start changes them.
void TestProgram::firstStartKeepsTheSpeakers_data() {
    QTest::addColumn<bool>("muted");
    QTest::newRow("speakers on") << false;
    QTest::newRow("speakers muted") << true;
}

void TestProgram::firstStartKeepsTheSpeakers() {
    QFETCH(bool, muted);
    setSinkMute(muted);
    const QString sink = muted ? "Mute: yes" : "Mute: no";
    ProgramRunner program;
    for (int start = 0; start < 2; ++start) {
        QProcess *p = program.start();
        QTRY_COMPARE_WITH_TIMEOUT(ProgramRunner::trayIcons().size(), 1, 5000);
        QCOMPARE(sinkMute(), sink);
        exitFromTrayMenu();
        QVERIFY(program.waitForExit(p));
        QCOMPARE(sinkMute(), sink);
        QVERIFY(
            program.read("settings.ini").contains(muted ? "\nSilenciar=1\n" : "\nSilenciar=0\n"));
    }
    setSinkMute(false);
}

// A stored Silenciar=1 mutes the speakers at start, as ever.
void TestProgram::storedMuteAppliesAtStart() {
    ProgramRunner program;
    program.write("settings.ini", "[CLOCK]\nSilenciar=1\n");
    QProcess *p = program.start();
    QTRY_COMPARE_WITH_TIMEOUT(ProgramRunner::trayIcons().size(), 1, 5000);
    QCOMPARE(sinkMute(), QString("Mute: yes"));
    exitFromTrayMenu();
    QVERIFY(program.waitForExit(p));
    QVERIFY(program.read("settings.ini").contains("\nSilenciar=1\n"));
    setSinkMute(false);
}

void TestProgram::killedCopyDoesNotBlockTheNext() {
    ProgramRunner program;
    QProcess *p = program.start();
    QTRY_COMPARE_WITH_TIMEOUT(ProgramRunner::trayIcons().size(), 1, 5000);
    p->kill();
    QVERIFY(program.waitForExit(p));
    QTRY_COMPARE_WITH_TIMEOUT(ProgramRunner::trayIcons().size(), 0, 5000);
    p = program.start();
    QTRY_COMPARE_WITH_TIMEOUT(ProgramRunner::trayIcons().size(), 1, 5000);
    QVERIFY(ProgramRunner::windows({"--onlyvisible", "--name", "^morvane$"}).isEmpty());
    p->terminate();
    QVERIFY(program.waitForExit(p));
}

// Exit ends the program even while the options window, which only its own
// Close command closes, is shown.
void TestProgram::exitWithTheOptionsWindowOpen() {
    ProgramRunner program;
    program.write("settings.ini", "[CLOCK]\nSilenciar=0\n");
    QProcess *p = program.start();
    QTRY_COMPARE_WITH_TIMEOUT(ProgramRunner::trayIcons().size(), 1, 5000);
    QVERIFY(ProgramRunner::pickFromTrayMenu(true));
    QTRY_VERIFY_WITH_TIMEOUT(!ProgramRunner::visibleNamed("Opções...").isEmpty(), 5000);
    exitFromTrayMenu();
    QVERIFY(program.waitForExit(p, 10000));
    QVERIFY(program.read("settings.ini").contains("[OPTIONS]"));
}

// The options window's first showing has the inside the window was drawn
// for, framed or not; what is stored is its outer size, which the next
// start gives it again.
void TestProgram::firstOptionsWindowHasTheDesignSize() {
    QSize stored;
    for (int start = 0; start < 2; ++start) {
        ProgramRunner program;
        if (start == 1)
            program.write("settings.ini",
                          QStringLiteral("[CLOCK]\nSilenciar=0\n[OPTIONS]\nHeight=%1\nWidth=%2\n")
                              .arg(stored.height())
                              .arg(stored.width())
                              .toUtf8());
        QProcess *p = program.start();
        QTRY_COMPARE_WITH_TIMEOUT(ProgramRunner::trayIcons().size(), 1, 5000);
        QVERIFY(ProgramRunner::pickFromTrayMenu(true));
        QTRY_VERIFY_WITH_TIMEOUT(!ProgramRunner::visibleNamed("Opções...").isEmpty(), 5000);
        QThread::msleep(500); // the window manager's frame settles
        QCOMPARE(ProgramRunner::visibleNamed("Opções...").first().geometry.size(), QSize(558, 535));
        exitFromTrayMenu();
        QVERIFY(program.waitForExit(p, 10000));
        const QByteArray ini = program.read("settings.ini");
        const auto value = [&](const char *key) {
            const QRegularExpression re(QStringLiteral("\n%1=(\\d+)").arg(key));
            return re.match(QString::fromUtf8(ini)).captured(1).toInt();
        };
        qInfo("start %d stored %dx%d", start + 1, value("Width"), value("Height"));
        if (start == 0)
            stored = QSize(value("Width"), value("Height"));
        else
            QCOMPARE(QSize(value("Width"), value("Height")), stored);
    }
}

// "HH mm ss" of a second that lies seconds after a moment three hours from
// now: the alarms of these rows must never ring while the test runs.
static QString farFromNow(int seconds) {
    return QTime::currentTime().addSecs(3 * 3600 + seconds).toString("HH mm ss");
}

void TestProgram::damagedAlarmFileKeepsItsBytes_data() {
    QTest::addColumn<QByteArray>("bytes");
    QByteArray binary;
    for (int i = 0; i < 4096; ++i)
        binary.append(char((i * 7919) % 256));
    QByteArray many = "[UserAlarms]\r\n";
    for (int i = 0; i < 10000; ++i)
        many += farFromNow(i).toUtf8() + QStringLiteral(" /music/alarm %1.ogg\r\n").arg(i).toUtf8();
    many += "[/UserAlarms]\r\n";
    QTest::newRow("binary") << binary;
    QTest::newRow("no markers") << QByteArray(farFromNow(0).toUtf8() +
                                              " /a/x.wav\r\njunk line\r\n");
    QTest::newRow("10000 alarms") << many;
}

// The program starts, runs and ends on a damaged alarm.ran without changing it.
void TestProgram::damagedAlarmFileKeepsItsBytes() {
    QFETCH(QByteArray, bytes);
    ProgramRunner program;
    program.write("settings.ini", "[CLOCK]\nSilenciar=0\n");
    program.write("alarm.ran", bytes);
    QProcess *p = program.start();
    QList<XWindow> icons;
    QTRY_COMPARE_WITH_TIMEOUT((icons = ProgramRunner::trayIcons()).size(), 1, 8000);
    QVERIFY(ProgramRunner::windows({"--onlyvisible", "--name", "^Morvane$"}).isEmpty());
    exitFromTrayMenu();
    QVERIFY(program.waitForExit(p));
    QCOMPARE(p->exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.read("alarm.ran"), bytes);
}

// At login the tray host often starts after the program: the clock is shown
// (there is no other way in), the icon docks once a tray host comes, the
// clock stays, and the icon docks again in a tray host that starts anew. On
// a display of the test's own, so that the session's tray host stays as it is.
void TestProgram::iconFollowsALateTrayHost() {
    if (ProgramRunner::onOtherThanBare())
        QSKIP("the same on every desktop: run on the bare one");
    QProcess server;
    const QByteArray display = ProgramRunner::startOwnDisplay(server).toLatin1();
    QVERIFY(!display.isEmpty());
    const QByteArray sessionDisplay = qgetenv("DISPLAY");
    qputenv("DISPLAY", display); // for the test's own looks at the display
    auto putBack = qScopeGuard([&] {
        qputenv("DISPLAY", sessionDisplay);
        server.terminate();
        server.waitForFinished(5000);
    });
    auto startTrayHost = [](QProcess &host) {
        host.start("trayer",
                   {"--edge", "top", "--align", "right", "--widthtype", "pixel", "--width", "200",
                    "--height", "32", "--transparent", "false", "--SetDockType", "true"});
        return host.waitForStarted(5000);
    };

    ProgramRunner program;
    CopiesGuard guard{program};
    program.write("settings.ini", "[CLOCK]\nSilenciar=0\n");
    QProcess *p = program.start(QString::fromLatin1(display));
    QTRY_VERIFY_WITH_TIMEOUT(ProgramRunner::clockVisible(), 8000);
    QVERIFY(ProgramRunner::trayIcons().isEmpty());

    for (int host = 0; host < 2; ++host) {
        QProcess tray;
        QVERIFY(startTrayHost(tray));
        QTRY_COMPARE_WITH_TIMEOUT(ProgramRunner::trayIcons().size(), 1, 8000);
        QVERIFY(ProgramRunner::clockVisible());
        tray.terminate();
        QVERIFY(tray.waitForFinished(5000));
        QTRY_VERIFY_WITH_TIMEOUT(ProgramRunner::trayIcons().isEmpty(), 5000);
    }
    p->terminate();
    QVERIFY(program.waitForExit(p, 10000));
    QCOMPARE(p->exitCode(), 0);
}

QTEST_GUILESS_MAIN(TestProgram)
#include "tst_program.moc"
