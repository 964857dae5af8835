// The real program on whichever test desktop it runs (MORVANE_DESKTOP, set by
// scripts/with-test-services.sh --desktop=...): bare Xvfb, a window manager,
// a compositor, Xfce's panel (a StatusNotifier tray, reached over D-Bus as
// its host would), or weston with Xwayland, which has no notification area,
// so that the clock is shown at start and its own menu is the way in.
#include "support/IniText.h"
#include "support/ProgramRunner.h"

#include <QRegularExpression>
#include <QThread>
#include <QtTest>

namespace {

QString desktop() {
    return ProgramRunner::desktop();
}
bool hasTray() {
    return desktop() != QLatin1String("wayland");
}

// A window property as xprop prints it; empty when the window has none.
QString windowProperty(const XWindow &w, const char *name) {
    QProcess xprop;
    xprop.start("xprop", {"-id", w.id, QString::fromLatin1(name)});
    xprop.waitForFinished(5000);
    const QString out = QString::fromUtf8(xprop.readAllStandardOutput()).trimmed();
    return out.contains("not found") || out.contains("no such atom") ? QString() : out;
}

// Moves the pointer. Under weston's headless backend there is no pointer
// for Xwayland to warp, and Debian's Xwayland 22.1 crashes on a warp
// (xdotool mousemove): there it is moved by relative steps (XTEST) instead.
void moveTo(const QPoint &p) {
    if (desktop() != QLatin1String("wayland")) {
        ProgramRunner::xdotool({"mousemove", QString::number(p.x()), QString::number(p.y())});
        return;
    }
    for (int step = 0; step < 4; ++step) {
        QProcess where;
        where.start("xdotool", {"getmouselocation", "--shell"});
        where.waitForFinished(5000);
        const QString out = QString::fromUtf8(where.readAllStandardOutput());
        auto value = [&out](const char *key) {
            const QRegularExpression re(QStringLiteral("%1=(-?\\d+)").arg(QLatin1String(key)));
            return re.match(out).captured(1).toInt();
        };
        const QPoint by = p - QPoint(value("X"), value("Y"));
        if (by.isNull())
            return;
        ProgramRunner::xdotool(
            {"mousemove_relative", "--", QString::number(by.x()), QString::number(by.y())});
    }
}

void clickAt(const QPoint &p, int button) {
    moveTo(p);
    QThread::msleep(50);
    ProgramRunner::xdotool({"click", QString::number(button)});
}

// The popup menu: a window of the program's of a menu's size, not the
// options window nor the clock.
bool menuShown() {
    for (const XWindow &w : ProgramRunner::windows({"--onlyvisible", "--class", "morvane"}))
        if (w.geometry.height() > 150 && w.geometry.height() < 400 && w.geometry.width() > 80 &&
            w.geometry.width() < 300)
            return true;
    return false;
}

// Right-clicks the clock's hub and picks its menu's first item (Options) or
// its last (Exit); false when the menu did not come up.
bool pickFromClockMenu(bool first) {
    const XWindow clock = ProgramRunner::clockWindow();
    if (clock.id.isEmpty())
        return false;
    const QPoint hub = clock.geometry.topLeft() + QPoint(61, 61);
    for (int attempt = 0; attempt < 3 && !menuShown(); ++attempt) {
        clickAt(hub, 3);
        for (int i = 0; i < 20 && !menuShown(); ++i)
            QThread::msleep(50);
    }
    if (!menuShown())
        return false;
    ProgramRunner::xdotool({"key", first ? "Down" : "Up"});
    QThread::msleep(100);
    ProgramRunner::xdotool({"key", "Return"});
    return true;
}

// Waits until the program is up: its tray icon, or the clock where there is
// no tray.
bool programUp() {
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 8000) {
        if (hasTray() ? ProgramRunner::trayIcons().size() == 1 : ProgramRunner::clockVisible())
            return true;
        QThread::msleep(100);
    }
    return false;
}

// Whether the window has a shape of its own (what it shows), as xwininfo
// reports it.
bool boundingShaped(const XWindow &w) {
    QProcess info;
    info.start("xwininfo", {"-shape", "-id", w.id});
    info.waitForFinished(5000);
    return !QString::fromUtf8(info.readAllStandardOutput()).contains("No window shape defined");
}

// The window that takes a press at p.
QString windowAt(const QPoint &p) {
    moveTo(p);
    QThread::msleep(100);
    QProcess where;
    where.start("xdotool", {"getmouselocation", "--shell"});
    where.waitForFinished(5000);
    const QRegularExpression re(QStringLiteral("WINDOW=(\\d+)"));
    return re.match(QString::fromUtf8(where.readAllStandardOutput())).captured(1);
}

// A press in the clock's corner, between its marks, reaches the window below
// (a window manager's frame takes the client's shape over when it sees it).
void checkCornerPassesThrough(const QRect &clock) {
    QTRY_VERIFY_WITH_TIMEOUT(windowAt(clock.topLeft() + QPoint(2, 2)) !=
                                 windowAt(clock.topLeft() + QPoint(61, 61)),
                             3000);
}

} // namespace

class TestDesktopSmoke : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void showsTheClockOpensOptionsAndWritesItsFiles();
    void optionsWindowKeepsItsPlace();
    void seeThroughFollowsTheCompositor();
};

void TestDesktopSmoke::initTestCase() {
    if (qEnvironmentVariableIsEmpty("DISPLAY") || desktop().isEmpty())
        QFAIL("run under scripts/with-test-services.sh (needs DISPLAY and MORVANE_DESKTOP)");
    qInfo("desktop: %s", qPrintable(desktop()));
}

void TestDesktopSmoke::showsTheClockOpensOptionsAndWritesItsFiles() {
    ProgramRunner program;
    CopiesGuard guard{program};
    program.write("settings.ini", "[CLOCK]\nSilenciar=0\n");
    QProcess *p = program.start();
    QVERIFY(programUp());
    if (hasTray()) {
        // A tray: only the icon, until a click on it.
        QVERIFY(!ProgramRunner::clockVisible());
        QVERIFY(ProgramRunner::clickTrayIcon());
        QTRY_VERIFY_WITH_TIMEOUT(ProgramRunner::clockVisible(), 3000);
    } else {
        // No tray: the clock at once, and no icon anywhere.
        QVERIFY(ProgramRunner::trayIcons().isEmpty());
    }
    QThread::msleep(300);
    const QRect clock = ProgramRunner::clockWindow().geometry;
    QCOMPARE(clock.size(), QSize(125, 124));

    // Dragged by its hub out from under where the options window comes up.
    // Under weston's headless backend there is no pointer to drag with:
    // there the options window comes up over the clock.
    const bool draggable = desktop() != QLatin1String("wayland");
    if (draggable) {
        const QPoint hub = clock.topLeft() + QPoint(61, 61);
        moveTo(hub);
        ProgramRunner::xdotool({"mousedown", "1"});
        for (int i = 1; i <= 10; ++i) {
            moveTo(hub + QPoint(35 * i, 30 * i));
            QThread::msleep(20);
        }
        ProgramRunner::xdotool({"mouseup", "1"});
        QTRY_COMPARE_WITH_TIMEOUT(ProgramRunner::clockWindow().geometry.topLeft(),
                                  clock.topLeft() + QPoint(350, 300), 3000);
    }
    QPoint placed = clock.topLeft() + (draggable ? QPoint(350, 300) : QPoint());

    // The clock's own menu opens the options window on every desktop.
    QVERIFY2(pickFromClockMenu(true), "the clock's menu did not come up");
    QTRY_VERIFY_WITH_TIMEOUT(!ProgramRunner::visibleNamed("Opções...").isEmpty(), 5000);
    QVERIFY(ProgramRunner::clockVisible());
    // Weston places a new window where it likes, and on a busy machine it may
    // do so after the first look: what is stored is where the clock is now.
    if (!draggable)
        placed = ProgramRunner::clockWindow().geometry.topLeft();

    if (draggable)
        QVERIFY2(pickFromClockMenu(false), "the clock's menu did not come up");
    else // the session's end, which ends it as Exit does
        p->terminate();
    QVERIFY(program.waitForExit(p, 10000));
    QCOMPARE(p->exitStatus(), QProcess::NormalExit);
    QCOMPARE(p->exitCode(), 0);
    const QByteArray ini = program.read("settings.ini");
    QVERIFY2(ini.startsWith("[CLOCK]") && ini.indexOf("[OPTIONS]") > 0, ini.constData());
    QCOMPARE(iniValue(ini, "CLOCK", "Left"), QString::number(placed.x()));
    QCOMPARE(iniValue(ini, "CLOCK", "Top"), QString::number(placed.y()));
    QVERIFY(iniValue(ini, "CLOCK", "sHelpFile") != "<absent>");
    for (const char *key : {"Height", "Width", "Left", "Top", "DMActiveLang"})
        QVERIFY2(iniValue(ini, "OPTIONS", key).toInt() > 0, key);
    // Nothing half-written left beside the files.
    QCOMPARE(QDir(program.folder()).entryList({"*.morvane-*"}, QDir::Files), QStringList());
}

// A start in which the options window was opened stores its place and size;
// the next start shows it there and stores the same again.
void TestDesktopSmoke::optionsWindowKeepsItsPlace() {
    ProgramRunner program;
    CopiesGuard guard{program};
    program.write("settings.ini", "[CLOCK]\nSilenciar=0\n");
    QStringList stored;
    for (int start = 0; start < 2; ++start) {
        QProcess *p = program.start();
        QVERIFY(programUp());
        QVERIFY2(hasTray() ? ProgramRunner::pickFromTrayMenu(true) : pickFromClockMenu(true),
                 "the menu did not come up");
        QTRY_VERIFY_WITH_TIMEOUT(!ProgramRunner::visibleNamed("Opções...").isEmpty(), 5000);
        QThread::msleep(300);
        if (start == 0) {
            // The options window is the clock's own: no taskbar entry of its own.
            const XWindow options = ProgramRunner::visibleNamed("Opções...").first();
            QVERIFY2(!windowProperty(options, "WM_TRANSIENT_FOR").isEmpty(),
                     "the options window is a window of its own");
        }
        if (hasTray())
            QVERIFY2(ProgramRunner::pickFromTrayMenu(false), "the menu did not come up");
        else // the options window stands over the clock; the session's end
            p->terminate();
        QVERIFY(program.waitForExit(p, 10000));
        const QByteArray ini = program.read("settings.ini");
        stored << QStringLiteral("Width %1 Height %2 Left %3 Top %4")
                      .arg(iniValue(ini, "OPTIONS", "Width"), iniValue(ini, "OPTIONS", "Height"),
                           iniValue(ini, "OPTIONS", "Left"), iniValue(ini, "OPTIONS", "Top"));
    }
    qInfo("stored after each start: %s", qPrintable(stored.join(" | ")));
    QCOMPARE(stored[1], stored[0]);
}

// With a compositor the face is blended (no shape: its smooth edges show),
// without one it is a shaped window; either way only what it draws takes the
// mouse. A compositor starting or ending while it runs changes the choice.
void TestDesktopSmoke::seeThroughFollowsTheCompositor() {
    if (!hasTray())
        QSKIP("Xwayland's windows are always composited by weston");
    ProgramRunner program;
    CopiesGuard guard{program};
    program.write("settings.ini", "[CLOCK]\nSilenciar=0\n");
    QProcess *p = program.start();
    QVERIFY(programUp());
    QVERIFY(ProgramRunner::clickTrayIcon());
    QTRY_VERIFY_WITH_TIMEOUT(ProgramRunner::clockVisible(), 3000);
    QThread::msleep(300);
    const XWindow clock = ProgramRunner::clockWindow();
    const bool composited = desktop() == QLatin1String("composited");
    QTRY_COMPARE_WITH_TIMEOUT(boundingShaped(clock), !composited, 3000);
    checkCornerPassesThrough(clock.geometry);

    if (!composited) {
        // A compositor of the test's own comes and goes; the desktop is left
        // as it was found.
        QProcess compositor;
        compositor.start("xcompmgr", {});
        QVERIFY(compositor.waitForStarted(5000));
        QTRY_VERIFY_WITH_TIMEOUT(!boundingShaped(clock), 5000);
        checkCornerPassesThrough(clock.geometry);
        compositor.terminate();
        QVERIFY(compositor.waitForFinished(5000));
        QTRY_VERIFY_WITH_TIMEOUT(boundingShaped(clock), 5000);
        checkCornerPassesThrough(clock.geometry);
    }
    p->terminate();
    QVERIFY(program.waitForExit(p, 10000));
}

QTEST_GUILESS_MAIN(TestDesktopSmoke)
#include "tst_desktop_smoke.moc"
