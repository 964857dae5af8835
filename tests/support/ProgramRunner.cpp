/*
 * Runs copies of the program's executable as separate processes in a temporary folder, and watches
 * and acts on the X display from outside through xdotool, xwininfo and pactl. The constructor
 * copies the executable into that folder. Each process started is kept in m_processes, and the
 * destructor kills and frees it. Tray actions go through a StatusNotifierItem host when one is
 * available. Otherwise they find docked icon windows by size and place, click them with the mouse
 * and steer the menu with key presses. Waits are bounded polls with fixed timeouts, so they end in
 * false or an empty result.
 */
#include "support/ProgramRunner.h"
#include "support/StatusNotifierTray.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>

#include <algorithm>

// The copy is named morvane and made owner-executable; runningCopies() matches processes by this
// exact path.
ProgramRunner::ProgramRunner() {
    QFile::copy(QStringLiteral(MORVANE_EXECUTABLE), m_dir.filePath(QStringLiteral("morvane")));
    QFile::setPermissions(m_dir.filePath(QStringLiteral("morvane")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// Processes still running are killed, with up to three seconds to end. Every process, finished or
// not, is deleted, since the runner owns all it started.
ProgramRunner::~ProgramRunner() {
    for (QProcess *p : m_processes) {
        if (p->state() != QProcess::NotRunning) {
            p->kill();
            p->waitForFinished(3000);
        }
        delete p;
    }
}

// A file that cannot be opened reads as empty, the same as an existing empty file.
QByteArray ProgramRunner::read(const QString &name) const {
    QFile f(file(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Truncate makes shorter content fully replace longer content already in the file.
void ProgramRunner::write(const QString &name, const QByteArray &bytes) const {
    QFile f(file(name));
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(bytes);
}

// With an empty display the process inherits the environment as it is; otherwise it gets the
// system environment with DISPLAY replaced. It returns even if the start failed, and the runner
// keeps ownership of the process.
QProcess *ProgramRunner::start(const QString &display, QProcess::ProcessChannelMode channels) {
    auto *p = new QProcess;
    if (!display.isEmpty()) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), display);
        p->setProcessEnvironment(env);
    }
    p->setProgram(file(QStringLiteral("morvane")));
    p->setWorkingDirectory(folder());
    p->setProcessChannelMode(channels);
    p->start();
    p->waitForStarted(5000);
    m_processes << p;
    return p;
}

// The first element is the program and the rest are its arguments, so the list must not be empty.
// The given environment replaces the inherited one. Standard error goes to the test's own, while
// standard output stays readable.
QProcess *ProgramRunner::start(const QStringList &command, const QProcessEnvironment &env) {
    auto *p = new QProcess;
    p->setProcessEnvironment(env);
    p->setProgram(command.first());
    p->setArguments(command.mid(1));
    p->setWorkingDirectory(folder());
    p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p->start();
    p->waitForStarted(5000);
    m_processes << p;
    return p;
}

// With ms 0 this only checks whether the process has ended, which the polling loops rely on.
bool ProgramRunner::waitForExit(QProcess *process, int ms) {
    return process->state() == QProcess::NotRunning || process->waitForFinished(ms);
}

// Returns standard output only, as far as it was read within five seconds.
static QString run(const QString &program, const QStringList &args) {
    QProcess p;
    p.start(program, args);
    p.waitForFinished(5000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

void ProgramRunner::xdotool(const QStringList &args) {
    run(QStringLiteral("xdotool"), args);
}

// The window's place on the screen. (xdotool's getwindowgeometry counts the
// offset of a window inside the frame a window manager put it in twice.)
static QRect geometryOf(const QString &id) {
    // For each key the regex takes the number after it, for example "Width: 120" gives 120. A key
    // missing from the output gives 0.
    const QString out = run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), id});
    auto value = [&out](const char *key) {
        const QRegularExpression re(QStringLiteral("%1:\\s*(-?\\d+)").arg(QLatin1String(key)));
        return re.match(out).captured(1).toInt();
    };
    return QRect(value("Absolute upper-left X"), value("Absolute upper-left Y"), value("Width"),
                 value("Height"));
}

// xdotool search prints one window id per line, and each one costs a further xwininfo run.
QList<XWindow> ProgramRunner::windows(const QStringList &searchArgs) {
    QList<XWindow> found;
    const QString out =
        run(QStringLiteral("xdotool"), QStringList{QStringLiteral("search")} + searchArgs);
    for (const QString &id : out.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        found << XWindow{id.trimmed(), geometryOf(id.trimmed())};
    return found;
}

bool ProgramRunner::statusNotifierTray() {
    return StatusNotifierTray::available();
}

// StatusNotifierItem entries have no geometry, so their rectangle is empty.
QList<XWindow> ProgramRunner::trayIcons() {
    if (statusNotifierTray()) {
        QList<XWindow> items;
        for (const QString &entry : StatusNotifierTray::items())
            items << XWindow{entry, QRect()};
        return items;
    }
    // Docked icons are mapped inside the tray host's panel, top right.
    QList<XWindow> icons;
    for (const XWindow &w : windows({QStringLiteral("--onlyvisible"), QStringLiteral("--class"),
                                     QStringLiteral("morvane")})) {
        // A docked icon is at most 64 by 64 and starts above y 40. A 24 by 24 icon at y 2
        // qualifies; the clock window does not.
        if (w.geometry.width() <= 64 && w.geometry.height() <= 64 && w.geometry.top() < 40)
            icons << w;
    }
    return icons;
}

// Only the first icon found is activated or clicked.
bool ProgramRunner::clickTrayIcon() {
    const QList<XWindow> icons = trayIcons();
    if (icons.isEmpty())
        return false;
    if (statusNotifierTray())
        return StatusNotifierTray(icons.first().id).activate();
    clickAt(icons.first().geometry.center());
    return true;
}

qint64 ProgramRunner::trayIconPid(const XWindow &icon) {
    if (statusNotifierTray())
        return StatusNotifierTray(icon.id).ownerPid();
    // If xdotool prints nothing, the pid read is 0.
    return run(QStringLiteral("xdotool"), {QStringLiteral("getwindowpid"), icon.id})
        .trimmed()
        .toLongLong();
}

// The anchored pattern matches the title exactly. Unlike clockVisible, this also finds unmapped
// windows.
XWindow ProgramRunner::clockWindow() {
    const auto found = windows({QStringLiteral("--name"), QStringLiteral("^frmMorvane$")});
    return found.isEmpty() ? XWindow{} : found.first();
}

bool ProgramRunner::clockVisible() {
    return !windows({QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                     QStringLiteral("^frmMorvane$")})
                .isEmpty();
}

// A short pause lets the pointer settle before the click. Repeated clicks come 80 ms apart, and
// button 3 is the right button.
void ProgramRunner::clickAt(const QPoint &p, int button, int repeat) {
    xdotool({QStringLiteral("mousemove"), QString::number(p.x()), QString::number(p.y())});
    QThread::msleep(50);
    xdotool({QStringLiteral("click"), QStringLiteral("--repeat"), QString::number(repeat),
             QStringLiteral("--delay"), QStringLiteral("80"), QString::number(button)});
}

QList<XWindow> ProgramRunner::visibleNamed(const QString &title) {
    // Escaping makes characters such as parentheses in the title match literally.
    return windows({QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                    QLatin1Char('^') + QRegularExpression::escape(title) + QLatin1Char('$')});
}

static bool menuShown() {
    for (const XWindow &w :
         ProgramRunner::windows({QStringLiteral("--onlyvisible"), QStringLiteral("--class"),
                                 QStringLiteral("morvane")}))
        if (w.geometry.height() > 150 && w.geometry.height() < 400 && w.geometry.width() > 80 &&
            w.geometry.width() < 300) // the menu, not the options window
            return true;
    return false;
}

bool ProgramRunner::pickFromTrayMenu(bool first, bool ringing) {
    // The first item is one Down press, or three while ringing. Otherwise -1 means one Up press,
    // which selects the last item.
    return pickTrayMenuItem(first ? (ringing ? 3 : 1) : -1);
}

bool ProgramRunner::pickTrayMenuItem(int downs) {
    const QList<XWindow> icons = trayIcons();
    if (icons.isEmpty())
        return false;
    if (statusNotifierTray()) {
        const StatusNotifierTray item(icons.first().id);
        bool ok = false;
        const QList<StatusNotifierTray::MenuItem> reachable =
            StatusNotifierTray::reachable(item.layout(&ok));
        if (!ok || reachable.isEmpty())
            return false;
        // downs counts Down presses from no selection, so 1 gives index 0, and the count wraps: 3
        // presses over 2 items give index 0. Zero or less picks the last item, as one Up does.
        const int index = downs > 0 ? (downs - 1) % reachable.size() : reachable.size() - 1;
        return item.clicked(reachable.at(index).id);
    }
    // A right press straight after a move can land its release inside the
    // fresh menu, which closes it; try again as a user would.
    for (int attempt = 0; attempt < 3 && !menuShown(); ++attempt) {
        QThread::msleep(600);
        clickAt(icons.first().geometry.center(), 3);
        for (int i = 0; i < 10 && !menuShown(); ++i)
            QThread::msleep(50);
    }
    if (!menuShown())
        return false;
    // max(1, downs) makes a zero or negative count press Up once.
    for (int i = 0; i < std::max(1, downs); ++i)
        xdotool({QStringLiteral("key"), downs > 0 ? QStringLiteral("Down") : QStringLiteral("Up")});
    QThread::msleep(100);
    xdotool({QStringLiteral("key"), QStringLiteral("Return")});
    return true;
}

XWindow ProgramRunner::pressFlag(const QString &optionsTitle, int row, bool rightColumn,
                                 bool ringing) {
    // Opens the options window through the tray menu's first item, then waits up to five seconds
    // for a visible window with that title.
    if (!pickFromTrayMenu(true, ringing))
        return {};
    QList<XWindow> found;
    QElapsedTimer waited;
    waited.start();
    while ((found = visibleNamed(optionsTitle)).isEmpty() && waited.elapsed() < 5000)
        QThread::msleep(100);
    if (found.isEmpty())
        return {};
    const XWindow options = found.first();
    QThread::msleep(300);
    // The language page is the second tab.
    xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), options.id});
    xdotool({QStringLiteral("key"), QStringLiteral("--window"), options.id,
             QStringLiteral("ctrl+Tab")});
    QThread::msleep(300);
    // The page sits below the tab bar; the buttons are 32 pixels high.
    const int tabBar = 28;
    // x is the column's left edge, 82 or 294, plus 65; y is the row's top plus 16, half a button.
    // row must be 0 to 5. Row 2 in the right column gives (359, 168) before the window and tab-bar
    // offsets are added.
    const QPoint onPage(rightColumn ? 294 + 65 : 82 + 65,
                        QList<int>{66, 109, 152, 195, 238, 282}[row] + 16);
    clickAt(options.geometry.topLeft() + QPoint(2, tabBar) + onPage);
    return options;
}

QList<qint64> ProgramRunner::runningCopies() const {
    QList<qint64> pids;
    const QString exe = file(QStringLiteral("morvane"));
    // Only numeric /proc entries are processes. A match on the executable link finds every copy
    // run from this folder, including copies the program started itself.
    for (const QString &entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool isPid = false;
        const qint64 pid = entry.toLongLong(&isPid);
        if (isPid && QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).symLinkTarget() == exe)
            pids << pid;
    }
    return pids;
}

int ProgramRunner::playingStreams() {
    return run(QStringLiteral("pactl"),
               {QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("sink-inputs")})
        .split(QLatin1Char('\n'), Qt::SkipEmptyParts)
        .size();
}

CopiesGuard::~CopiesGuard() {
    // Any copy still running when the guard goes out of scope is killed with signal 9.
    for (qint64 pid : program.runningCopies())
        QProcess::execute(QStringLiteral("kill"), {QStringLiteral("-9"), QString::number(pid)});
}

// Whether the window is still mapped and shown.
static bool stillShown(const QString &id) {
    QProcess info;
    info.start(QStringLiteral("xwininfo"), {QStringLiteral("-id"), id});
    // xwininfo exits non-zero for a window that no longer exists, which counts as not shown.
    if (!info.waitForFinished(3000) || info.exitCode() != 0)
        return false;
    return info.readAllStandardOutput().contains("IsViewable");
}

bool ProgramRunner::answerUntilEnded(QProcess *process, const QStringList &searchArgs,
                                     const QString &key, int ms) {
    QElapsedTimer waited;
    waited.start();
    // Each round answers the first matching box, if any, then gives the process up to 300 ms to
    // end. The result says whether it ended within ms.
    while (!waitForExit(process, 0) && waited.elapsed() < ms) {
        const QList<XWindow> boxes = windows(searchArgs);
        if (!boxes.isEmpty())
            answer(boxes.first(), key);
        waitForExit(process, 300);
    }
    return waitForExit(process, 0);
}

void ProgramRunner::answer(const XWindow &box, const QString &key) {
    // A box just mapped may not take keys yet (a panel or the window manager
    // may still hold the focus): the key again, a few times, until it goes.
    for (int attempt = 0; attempt < 5; ++attempt) {
        xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), box.id});
        xdotool({QStringLiteral("key"), key});
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 1000) {
            if (!stillShown(box.id))
                return;
            QThread::msleep(50);
        }
    }
}

// -noreset: an X server resets when its last client leaves, and a client
// that connects meanwhile is refused. The test's looks at the display
// (xdotool, one connection each) come and go while the program starts.
QString ProgramRunner::startOwnDisplay(QProcess &server) {
    // -displayfd 1 makes Xvfb write the display number it picked to standard output once it is
    // ready, for example "1", which gives ":1".
    server.start("Xvfb",
                 {"-displayfd", "1", "-screen", "0", "800x600x24", "-nolisten", "tcp", "-noreset"});
    if (!server.waitForStarted(5000))
        return {};
    QElapsedTimer waited;
    waited.start();
    while (!server.canReadLine() && waited.elapsed() < 10000)
        server.waitForReadyRead(100);
    // No line within ten seconds gives an empty name, the same as a server that did not start
    // within five.
    if (!server.canReadLine())
        return {};
    return ":" + QString::fromLatin1(server.readLine()).trimmed();
}
