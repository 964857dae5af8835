// The clock window in-process: first start, the settings it reads and writes,
// its colour, seconds and mute commands, and its see-through mask.
#include "app/ProgramEnd.h"
#include "clock/AnalogClock.h"
#include "settings/SettingsStore.h"
#include "support/IniText.h"
#include "support/ProgramFixture.h"
#include "support/SinkMute.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QSettings>
#include <QtTest>

#ifndef Q_OS_WIN
#include <xcb/xcb.h>
#endif

class TestClockWindow : public QObject {
    Q_OBJECT
private slots:
    void init() { setSinkMute(false); }
    void firstStartWritesClockSection();
    void firstStartKeepsTheSpeakers_data();
    void firstStartKeepsTheSpeakers();
    void exitWritesBothSectionsInOrder();
    void readingRules_data();
    void readingRules();
    void unwritableFolderShowsError();
    void colourCommandsAndTheirStore();
    void colourDialogStartsOnLastConfirmedColour();
    void secondsCommandGreysSecondHandColour();
    void closePopupUntilNextPress();
    void maskHoldsDrawnPartsOnly();
    void screenFollowsTheHands();
    void dragShowsClosedThenOpenHand();
    void muteFailureKeepsTick();
    void sessionQuitEndsTheLoopWithOptionsShown();
};

static QStringList keysOf(const QByteArray &ini) {
    QStringList keys;
    for (const QByteArray &line : ini.split('\n')) {
        const QString l = QString::fromUtf8(line).trimmed();
        if (l.startsWith(QLatin1Char('[')))
            keys << l;
        else if (l.contains(QLatin1Char('=')))
            keys << l.section(QLatin1Char('='), 0, 0);
    }
    return keys;
}

static const QStringList kColourKeys{
    "ClockFontColor",        "ClockDotsColor",    "ClockHoursHandColor", "ClockMinutesHandColor",
    "ClockSecondsHandColor", "lblEightFontColor", "lblElevenFontColor",  "lblFiveFontColor",
    "lblFourFontColor",      "lblNineFontColor",  "lblOneFontColor",     "lblSevenFontColor",
    "lblSixFontColor",       "lblTenFontColor",   "lblThreeFontColor",   "lblTwelveFontColor",
    "lblTwoFontColor"};

void TestClockWindow::firstStartWritesClockSection() {
    ProgramFixture program;
    program.start();
    const QByteArray ini = program.settings();
    QStringList expected{"[CLOCK]", "Segundos", "Silenciar", "DMActiveLang", "Left", "Top"};
    expected << kColourKeys << "sHelpFile";
    QCOMPARE(keysOf(ini), expected);
    QCOMPARE(iniValue(ini, "CLOCK", "Segundos"), QString("1"));
    QCOMPARE(iniValue(ini, "CLOCK", "Silenciar"), QString("0"));
    QCOMPARE(iniValue(ini, "CLOCK", "DMActiveLang"), QString("1"));
    const QSize screen = QGuiApplication::primaryScreen()->size();
    QCOMPARE(iniValue(ini, "CLOCK", "Left"), QString::number(screen.width() / 2 - 125 / 2));
    QCOMPARE(iniValue(ini, "CLOCK", "Top"), QString::number(screen.height() / 2 - 124 / 2));
    for (const QString &key : kColourKeys)
        QCOMPARE(iniValue(ini, "CLOCK", key), QString("0"));
    QCOMPARE(iniValue(ini, "CLOCK", "sHelpFile"),
             QDir::toNativeSeparators(program.path("Morvix-Portuguese.chm")));
    // The speakers as they were: not muted, and not ticked.
    QVERIFY(!clockAction("ActMute")->isChecked());
    QCOMPARE(sinkMute(), QString("Mute: no"));
    QVERIFY(!clockWindow()->isVisible());
    QVERIFY(program.errors.isEmpty());
}

void TestClockWindow::exitWritesBothSectionsInOrder() {
    ProgramFixture program;
    program.start();
    program.stop();
    const QStringList keys = keysOf(program.settings());
    QVERIFY(keys.indexOf("[OPTIONS]") > keys.indexOf("[CLOCK]"));
    QCOMPARE(keys.mid(keys.indexOf("[OPTIONS]")),
             (QStringList{"[OPTIONS]", "Height", "Width", "Left", "Top", "DMActiveLang", "HelpFile",
                          "SnoozeMinutes", "KeepAwake"}));
    // The next start leaves the speakers as the first found them.
    program.start();
    QVERIFY(!clockAction("ActMute")->isChecked());
    QCOMPARE(sinkMute(), QString("Mute: no"));
    QVERIFY(program.errors.isEmpty());
}

// A first start reads the speakers' mute and stores it; the next start acts
// on what was stored, so the speakers stay as the user had them.
void TestClockWindow::firstStartKeepsTheSpeakers_data() {
    QTest::addColumn<bool>("muted");
    QTest::newRow("speakers on") << false;
    QTest::newRow("speakers muted") << true;
}

void TestClockWindow::firstStartKeepsTheSpeakers() {
    QFETCH(bool, muted);
    SinkMuteKeeper keeper;
    setSinkMute(muted);
    const QString sink = muted ? "Mute: yes" : "Mute: no";
    ProgramFixture program;
    program.start();
    QCOMPARE(clockAction("ActMute")->isChecked(), muted);
    QCOMPARE(iniValue(program.settings(), "CLOCK", "Silenciar"), QString(muted ? "1" : "0"));
    QCOMPARE(sinkMute(), sink);
    program.stop();
    program.start();
    QCOMPARE(clockAction("ActMute")->isChecked(), muted);
    QCOMPARE(sinkMute(), sink);
    QVERIFY(program.errors.isEmpty());
    QVERIFY(keeper.restore());
}

void TestClockWindow::readingRules_data() {
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<int>("faceColour");
    QTest::addColumn<int>("dotsColour");
    QTest::addColumn<bool>("seconds");
    QTest::addColumn<bool>("muteTick");
    QTest::addColumn<QString>("sink");
    QTest::addColumn<int>("language");

    const QByteArray quiet = "[CLOCK]\nSilenciar=0\n";
    QTest::newRow("0x and $ hexadecimal") << quiet + "ClockFontColor=0xFF\nClockDotsColor=$ff00\n"
                                          << 255 << 65280 << true << false << "Mute: no" << 1;
    QTest::newRow("not a number keeps the colour")
        << quiet + "ClockFontColor=abc\nClockDotsColor=12abc\n"
        << 0 << 0 << true << false << "Mute: no" << 1;
    QTest::newRow("absent Silenciar mutes")
        << QByteArray("[CLOCK]\nSegundos=1\n") << 0 << 0 << true << true << "Mute: yes" << 1;
    QTest::newRow("Segundos=0 hides the seconds hand")
        << quiet + "Segundos=0\n"
        << 0 << 0 << false << false << "Mute: no" << 1;
    QTest::newRow("OPTIONS decides the language")
        << quiet + "DMActiveLang=3\n[OPTIONS]\nDMActiveLang=2\n"
        << 0 << 0 << true << false << "Mute: no" << 2;
    QTest::newRow("language out of range changes nothing")
        << quiet + "DMActiveLang=13\n[OPTIONS]\nDMActiveLang=0\n"
        << 0 << 0 << true << false << "Mute: no" << 1;
    QTest::newRow("lower-case names")
        << QByteArray("[clock]\nsilenciar=0\nclockfontcolor=$0000FF\n") << 0x0000FF << 0 << true
        << false << "Mute: no" << 1;
}

void TestClockWindow::readingRules() {
    QFETCH(QByteArray, ini);
    QFETCH(int, faceColour);
    QFETCH(int, dotsColour);
    QFETCH(bool, seconds);
    QFETCH(bool, muteTick);
    QFETCH(QString, sink);
    QFETCH(int, language);
    ProgramFixture program;
    program.writeSettings(ini);
    program.start();
    QCOMPARE(SettingsStore::colorToInt(clockPart<AnalogClock *>("JvClock")->faceColor()),
             faceColour);
    QCOMPARE(SettingsStore::colorToInt(clockPart<AnalogClock *>("JvClock")->dotsColor()),
             dotsColour);
    QCOMPARE(clockPart<AnalogClock *>("JvClock")->showSeconds(), seconds);
    QCOMPARE(clockAction("ActPontSegundos")->isChecked(), seconds);
    QCOMPARE(clockAction("ActMute")->isChecked(), muteTick);
    QCOMPARE(sinkMute(), sink);
    QCOMPARE(languages()->ActiveLanguage(), language);
    QVERIFY2(program.errors.isEmpty(), qPrintable(program.errors.join('\n')));
}

void TestClockWindow::unwritableFolderShowsError() {
    ProgramFixture program;
    // A program folder where nobody, root included, can create a file.
    const QString folder = QStringLiteral("/proc/self");
    ProgramFiles::setFolderForTesting(folder);
    program.start();
    QVERIFY(!program.errors.isEmpty());
    QCOMPARE(program.errors.first(), QString("Unable to write to /proc/self/settings.ini."));
    // The defaults are in the window all the same (the mute's tick as the
    // speakers are), and it has its icon.
    QCOMPARE(clockAction("ActMute")->isChecked(), sinkMute() == "Mute: yes");
    QCOMPARE(clockWindow()->x(), QGuiApplication::primaryScreen()->size().width() / 2 - 125 / 2);
    QVERIFY(clockPart<QSystemTrayIcon *>("TrayIcon") &&
            clockPart<QSystemTrayIcon *>("TrayIcon")->isVisible());
    program.stop();
    QVERIFY(!QFile::exists("/proc/self/settings.ini"));
}

void TestClockWindow::colourCommandsAndTheirStore() {
    ProgramFixture program;
    program.writeSettings("[CLOCK]\nSilenciar=0\n");
    program.start();
    const QColor c(255, 0, 0), d(0, 0, 255);
    clockWindow()->applyColorCommand(clockAction("ActCorTotal"), c);
    clockWindow()->applyColorCommand(clockAction("ActCorClock"), d);
    auto check = [&] {
        AnalogClock *face = clockPart<AnalogClock *>("JvClock");
        QCOMPARE(face->faceColor(), d);
        QCOMPARE(face->dotsColor(), d);
        QCOMPARE(face->hoursHandColor(), c);
        QCOMPARE(face->minutesHandColor(), c);
        QCOMPARE(face->secondsHandColor(), c);
        const QList<QLabel *> labels =
            clockPart<AnalogClock *>("JvClock")->findChildren<QLabel *>();
        QCOMPARE(labels.size(), 12);
        for (QLabel *label : labels)
            QCOMPARE(label->palette().color(QPalette::WindowText), d);
    };
    check();
    program.restart();
    check();
    const QByteArray ini = program.settings();
    QCOMPARE(iniValue(ini, "CLOCK", "ClockHoursHandColor"), QString("255"));
    QCOMPARE(iniValue(ini, "CLOCK", "lblTwelveFontColor"), QString("16711680"));
    QCOMPARE(iniValue(ini, "CLOCK", "ClockDotsColor"), QString("16711680"));
    QCOMPARE(SettingsStore::colorToInt(Qt::white), 16777215);
}

void TestClockWindow::colourDialogStartsOnLastConfirmedColour() {
    ProgramFixture program;
    program.writeSettings("[CLOCK]\nSilenciar=0\n");
    program.start();
    QList<QColor> offered;
    QList<QColor> answers{QColor(10, 20, 30), QColor(), QColor(1, 2, 3)};
    clockWindow()->colorPicker = [&](const QColor &initial) {
        offered << initial;
        return answers.takeFirst();
    };
    clockAction("ActCorPHours")->trigger();
    clockAction("ActCorPMinutes")->trigger(); // Cancel
    clockAction("pontSegundos1")->trigger();
    QCOMPARE(offered, (QList<QColor>{Qt::white, QColor(10, 20, 30), QColor(10, 20, 30)}));
    QCOMPARE(clockPart<AnalogClock *>("JvClock")->hoursHandColor(), QColor(10, 20, 30));
    QCOMPARE(clockPart<AnalogClock *>("JvClock")->minutesHandColor(), QColor(Qt::black));
    QCOMPARE(clockPart<AnalogClock *>("JvClock")->secondsHandColor(), QColor(1, 2, 3));
}

void TestClockWindow::secondsCommandGreysSecondHandColour() {
    ProgramFixture program;
    program.writeSettings("[CLOCK]\nSilenciar=0\nClockSecondsHandColor=255\n");
    program.start();
    clockAction("ActPontSegundos")->trigger();
    clockWindow()->updateActions();
    QVERIFY(!clockPart<AnalogClock *>("JvClock")->showSeconds());
    QVERIFY(!clockAction("ActPontSegundos")->isChecked());
    QVERIFY(!clockAction("ActCorPSeconds")->isEnabled());
    QVERIFY(!clockAction("pontSegundos1")->isEnabled());
    clockAction("ActPontSegundos")->trigger();
    clockWindow()->updateActions();
    QVERIFY(clockPart<AnalogClock *>("JvClock")->showSeconds());
    QVERIFY(clockAction("pontSegundos1")->isEnabled());
    QCOMPARE(clockPart<AnalogClock *>("JvClock")->secondsHandColor(), QColor(255, 0, 0));
    program.stop();
    QCOMPARE(iniValue(program.settings(), "CLOCK", "Segundos"), QString("1"));
}

void TestClockWindow::closePopupUntilNextPress() {
    ProgramFixture program;
    program.writeSettings("[CLOCK]\nSilenciar=0\n");
    program.start();
    QVERIFY(clockWindow()->autoPopup());
    clockAction("ActClosePopup")->trigger();
    QVERIFY(!clockWindow()->autoPopup());
    QTest::mousePress(clockPart<AnalogClock *>("JvClock"), Qt::RightButton, {}, QPoint(61, 2));
    QVERIFY(clockWindow()->autoPopup());
}

void TestClockWindow::maskHoldsDrawnPartsOnly() {
    ProgramFixture program;
    program.writeSettings("[CLOCK]\nSilenciar=0\n");
    program.start();
    program.clock.set(QDateTime(QDate(2026, 3, 14), QTime(3, 0, 0)));
    clockPart<AnalogClock *>("JvClock")->setTimeSource(program.clock);
    clockWindow()->showClock();
    QTRY_VERIFY(!clockWindow()->inputMask().isEmpty());
    const QRegion mask = clockWindow()->inputMask();
    QVERIFY(mask.contains(QPoint(61, 2)));  // the twelve o'clock mark
    QVERIFY(mask.contains(QPoint(85, 61))); // the hour hand, at three
    QVERIFY(mask.contains(QPoint(61, 30))); // minute and seconds hands, at twelve
    QVERIFY(!mask.contains(QPoint(30, 30)));
    QVERIFY(!mask.contains(QPoint(40, 90)));
    QVERIFY(!mask.contains(QPoint(0, 0)));
}

// The window's shape changes with the hands and the server does not expose
// what it takes in: after any run of moves, the shape held must be the mask
// and the screen must show what a full repaint shows.
// The window system asks for all of the window's pixels again, as when a
// window that covered it goes away.
static void exposeWhole(QWidget *window) {
#ifdef Q_OS_WIN
    window->repaint();
#else
    if (auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()) {
        xcb_clear_area(x11->connection(), 1, xcb_window_t(window->winId()), 0, 0, 0, 0);
        xcb_flush(x11->connection());
    }
#endif
}

void TestClockWindow::screenFollowsTheHands() {
    ProgramFixture program;
    program.writeSettings("[CLOCK]\nSilenciar=0\n");
    program.start();
    program.clock.set(QDateTime(QDate(2026, 3, 14), QTime(3, 59, 54)));
    auto *face = clockPart<AnalogClock *>("JvClock");
    face->setTimeSource(program.clock);
    clockWindow()->showClock();
    QVERIFY(QTest::qWaitForWindowExposed(clockWindow()));
    auto onScreen = [] {
        QTest::qWait(50);
        return QGuiApplication::primaryScreen()->grabWindow(clockWindow()->winId()).toImage();
    };
    // Past a ten-second step of the slow hands and an hour.
    for (int i = 0; i < 9; ++i) {
        program.clock.advance(1000);
        face->setTimeSource(program.clock);
        onScreen();
    }
    const QImage stepped = onScreen();
    // The shape the window system holds, changed second by second, is the
    // mask (the bounding shape on a bare display, the input shape under a
    // compositor).
    const QRegion held = face->nativeWindow().shape();
    const QRegion heldInput = face->nativeWindow().shape(true);
    const QRegion mask = clockWindow()->inputMask();
    QCOMPARE(face->shownTime(), QTime(4, 0, 3));
    auto isMask = [&](const QRegion &shape) { return (shape ^ mask).isEmpty(); };
    QVERIFY(isMask(held) || isMask(heldInput));
    // Within the numbers' ring, the mask is what the face draws now.
    const QRegion inner(QRect(25, 25, 73, 73), QRegion::Ellipse);
    QVERIFY(((mask ^ face->drawnRegion()) & inner).isEmpty());
    // The ticks went past the toolkit's backing store: an exposure shows the
    // face of now, not the one the store held, and so does a full repaint.
    exposeWhole(clockWindow());
    QCOMPARE(onScreen(), stepped);
    clockWindow()->repaint();
    QCOMPARE(onScreen(), stepped);
    // A set clock moves the hour and minute hands far, out of every box the
    // new hands take: where they were is cleared too (on a compositor's
    // desktop; a shaped window shows nothing there anyway).
    program.clock.set(QDateTime(QDate(2026, 3, 14), QTime(8, 45, 40)));
    face->setTimeSource(program.clock);
    const QImage set = onScreen();
    // Drawn afresh: a change of colour there and back builds every layer again.
    const QColor colour = face->faceColor();
    face->setFaceColor(Qt::red);
    face->setFaceColor(colour);
    clockWindow()->repaint();
    QCOMPARE(onScreen(), set);
}

void TestClockWindow::dragShowsClosedThenOpenHand() {
    ProgramFixture program;
    program.writeSettings("[CLOCK]\nSilenciar=0\n");
    program.start();
    clockWindow()->showClock();
    QWidget *face = clockPart<AnalogClock *>("JvClock");
    QCOMPARE(face->cursor().shape(), Qt::ArrowCursor);
    const QImage closed(":/cursors/point2.png"), open(":/cursors/point1.png");
    QTest::mousePress(face, Qt::LeftButton, {}, QPoint(61, 61));
    QCOMPARE(face->cursor().pixmap().toImage().convertToFormat(closed.format()), closed);
    QTest::mouseRelease(face, Qt::LeftButton, {}, QPoint(61, 61));
    QCOMPARE(face->cursor().pixmap().toImage().convertToFormat(open.format()), open);
    QCOMPARE(face->cursor().hotSpot(), QPoint(0, 0));
}

void TestClockWindow::muteFailureKeepsTick() {
    ProgramFixture program;
    program.writeSettings("[CLOCK]\nSilenciar=0\n");
    program.start();
    const QByteArray server = qgetenv("PULSE_SERVER");
    qputenv("PULSE_SERVER", "unix:/nonexistent/morvane-pulse");
    clockAction("ActMute")->trigger();
    qputenv("PULSE_SERVER", server);
    QCOMPARE(program.errors.size(), 1);
    QVERIFY2(
        QRegularExpression("^SetMasterMuteValue failure, multimedia system error #[1-9][0-9]*\\.$")
            .match(program.errors.first())
            .hasMatch(),
        qPrintable(program.errors.first()));
    QVERIFY(!clockAction("ActMute")->isChecked());
    // And with the server back, the command works and ticks.
    clockAction("ActMute")->trigger();
    QVERIFY(clockAction("ActMute")->isChecked());
    QCOMPARE(sinkMute(), QString("Mute: yes"));
}

QTEST_MAIN(TestClockWindow)
// The session manager's quit reaches the program as a Quit event, which
// would first ask every window to close. The options window refuses any
// close but its own command's; the loop must end all the same.
void TestClockWindow::sessionQuitEndsTheLoopWithOptionsShown() {
    ProgramFixture program;
    program.start();
    optionsWindow()->show();
    QVERIFY(QTest::qWaitForWindowExposed(optionsWindow()));
    int saved = 0;
    ProgramEnd outsideEnd([&saved] { ++saved; });
    QTimer::singleShot(0, qApp, [] {
        QEvent quit(QEvent::Quit);
        QCoreApplication::sendEvent(qApp, &quit);
    });
    QTimer::singleShot(3000, qApp, [] { QCoreApplication::exit(99); });
    QCOMPARE(qApp->exec(), 0);
    outsideEnd.loopEnded();
    // Only an exit from inside the loop needs the emergency save.
    QCOMPARE(saved, 0);
}

#include "tst_clockwindow.moc"
