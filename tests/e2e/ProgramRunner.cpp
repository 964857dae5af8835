/*
 * Gives each test its own temporary folder holding a copy of the built program, starts that copy
 * with the folder as its working directory, and looks at its windows through xdotool. Started
 * processes are kept until the runner is destroyed, which kills any still running. Window lookups
 * run an xdotool search, then query each found id's geometry and parse its shell-style output.
 */
#include "ProgramRunner.h"

#include <QFile>
#include <QRegularExpression>
#include <QThread>

ProgramRunner::ProgramRunner() {
    // start() runs this copy, not the build's file, so each runner's program sits beside its own
    // files.
    QFile::copy(QStringLiteral(MORVANE_EXECUTABLE), m_dir.filePath(QStringLiteral("morvane")));
    QFile::setPermissions(m_dir.filePath(QStringLiteral("morvane")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

ProgramRunner::~ProgramRunner() {
    // Any process still running is killed and given up to three seconds before deletion, so a
    // failing test leaves no copy behind.
    for (QProcess *p : m_processes) {
        if (p->state() != QProcess::NotRunning) {
            p->kill();
            p->waitForFinished(3000);
        }
        delete p;
    }
}

QByteArray ProgramRunner::read(const QString &name) const {
    QFile f(file(name));
    // A missing or unreadable file reads as empty bytes.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void ProgramRunner::write(const QString &name, const QByteArray &bytes) const {
    QFile f(file(name));
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(bytes);
}

QProcess *ProgramRunner::start() {
    auto *p = new QProcess;
    p->setProgram(file(QStringLiteral("morvane")));
    p->setWorkingDirectory(folder());
    // The program's standard error goes straight to the test's own; standard output stays
    // readable.
    p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p->start();
    p->waitForStarted(5000);
    m_processes << p;
    return p;
}

bool ProgramRunner::waitForExit(QProcess *process, int ms) {
    // A process that has already ended counts as exited at once.
    return process->state() == QProcess::NotRunning || process->waitForFinished(ms);
}

static QString run(const QString &program, const QStringList &args) {
    QProcess p;
    p.start(program, args);
    // Output is whatever the helper wrote within five seconds.
    p.waitForFinished(5000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

void ProgramRunner::xdotool(const QStringList &args) { run(QStringLiteral("xdotool"), args); }

static QRect geometryOf(const QString &id) {
    const QString out = run(QStringLiteral("xdotool"),
                            {QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), id});
    auto value = [&out](const char *key) {
        // Reads lines such as X=-12; an absent key gives 0, as an empty capture converts to 0.
        const QRegularExpression re(QStringLiteral("%1=(-?\\d+)").arg(QLatin1String(key)));
        return re.match(out).captured(1).toInt();
    };
    return QRect(value("X"), value("Y"), value("WIDTH"), value("HEIGHT"));
}

QList<XWindow> ProgramRunner::windows(const QStringList &searchArgs) {
    QList<XWindow> found;
    const QString out = run(QStringLiteral("xdotool"), QStringList{QStringLiteral("search")} + searchArgs);
    // One id per output line, each costing a second xdotool call for its geometry.
    for (const QString &id : out.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        found << XWindow{id.trimmed(), geometryOf(id.trimmed())};
    return found;
}

QList<XWindow> ProgramRunner::trayIcons() {
    // Docked icons are mapped inside the tray host's panel, top right.
    QList<XWindow> icons;
    for (const XWindow &w : windows({QStringLiteral("--onlyvisible"), QStringLiteral("--class"),
                                     QStringLiteral("morvane")})) {
        // A 24x24 window at y=5 counts; the 125x124 clock does not.
        if (w.geometry.width() <= 64 && w.geometry.height() <= 64 && w.geometry.top() < 40)
            icons << w;
    }
    return icons;
}

XWindow ProgramRunner::clockWindow() {
    const auto found = windows({QStringLiteral("--name"), QStringLiteral("^frmMorvane$")});
    // An empty id means no clock window was found.
    return found.isEmpty() ? XWindow{} : found.first();
}

bool ProgramRunner::clockVisible() {
    return !windows({QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                     QStringLiteral("^frmMorvane$")})
                .isEmpty();
}

void ProgramRunner::clickAt(const QPoint &p, int button, int repeat) {
    xdotool({QStringLiteral("mousemove"), QString::number(p.x()), QString::number(p.y())});
    // The pause lets the pointer settle first; with repeat 2, clicks 80 ms apart make a
    // double-click.
    QThread::msleep(50);
    xdotool({QStringLiteral("click"), QStringLiteral("--repeat"), QString::number(repeat),
             QStringLiteral("--delay"), QStringLiteral("80"), QString::number(button)});
}
