// Starts the built program from a temporary folder and looks at it from the
// outside: its windows and tray icon through the X server, its files on disk.
#pragma once

#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

struct XWindow {
    QString id;
    QRect geometry;
};

class ProgramRunner {
public:
    ProgramRunner();
    ~ProgramRunner();

    QString folder() const { return m_dir.path(); }
    QString file(const QString &name) const { return m_dir.filePath(name); }
    QByteArray read(const QString &name) const;
    void write(const QString &name, const QByteArray &bytes) const;

    // Starts a copy of the program file placed in the folder, on the test
    // display or on the one named. Its stderr goes to the test's own unless
    // channels says otherwise.
    QProcess *start(const QString &display = QString(),
                    QProcess::ProcessChannelMode channels = QProcess::ForwardedErrorChannel);
    // Starts command (a program and its arguments) with exactly env, from the folder.
    QProcess *start(const QStringList &command, const QProcessEnvironment &env);
    bool waitForExit(QProcess *process, int ms = 10000);

    // The test desktop that scripts/with-test-services.sh started
    // (MORVANE_DESKTOP: bare, wm, composited, xfce or wayland), and whether
    // an X window manager frames and moves the windows there (wm,
    // composited, xfce).
    static QString desktop() { return qEnvironmentVariable("MORVANE_DESKTOP"); }
    // Whether this is a desktop other than the bare display: cases in which no
    // window, window manager or tray takes part run on the bare display only.
    static bool onOtherThanBare() {
        return !desktop().isEmpty() && desktop() != QLatin1String("bare");
    }
    static bool windowManaged() {
        return desktop() == QLatin1String("wm") || desktop() == QLatin1String("composited") ||
               desktop() == QLatin1String("xfce");
    }
    // Whether the tray is a StatusNotifier host (a watcher is on the bus):
    // the icon is then no window of the program's, and the host shows the
    // menu the program publishes.
    static bool statusNotifierTray();

    // Windows of the X server, found by xdotool.
    static QList<XWindow> windows(const QStringList &searchArgs);
    // The tray icon window the program docked into the tray host. On a
    // StatusNotifier tray, the items its watcher holds: the id is the
    // watcher's entry, and there is no geometry.
    // Starts an X server of the test's own in server (Xvfb, 800 × 600, no
    // window manager, no tray) and returns its display (":N"); empty when it
    // did not start within 10 s.
    static QString startOwnDisplay(QProcess &server);
    static QList<XWindow> trayIcons();
    // A click on the icon: the left button on an XEmbed icon, Activate on a
    // StatusNotifier item. False when there was no icon to click.
    static bool clickTrayIcon();
    // The process that shows the icon.
    static qint64 trayIconPid(const XWindow &icon);
    static bool clockVisible();
    static XWindow clockWindow();
    static void xdotool(const QStringList &args);
    static void clickAt(const QPoint &p, int button = 1, int repeat = 1);
    // Answers a message box with a key, as a user would: the box has the
    // focus and the key goes to whatever has it. (A key sent to the box's
    // window closes it on the press, and its release then finds no window:
    // the server goes on repeating the key into the next program.)
    static void answer(const XWindow &box, const QString &key);
    // Answers the box of process found by searchArgs with key until the
    // process ends (a box's first window may give way to another as it
    // settles); false when it is still running after ms.
    bool answerUntilEnded(QProcess *process, const QStringList &searchArgs, const QString &key,
                          int ms = 8000);
    // Visible windows whose title is exactly title.
    static QList<XWindow> visibleNamed(const QString &title);
    // Opens the tray icon's menu and picks its first item (Options) or its
    // last (Exit); false when the menu did not come up. While an alarm
    // rings, its items (Stop alarm, Snooze) come before Options: ringing
    // says to pass them.
    static bool pickFromTrayMenu(bool first, bool ringing = false);
    // Opens the tray icon's menu and picks the item reached by pressing
    // Down that many times (Up once for a negative count). On a
    // StatusNotifier tray, the same item of the published menu (visible,
    // enabled, no separator) gets the host's "clicked" event.
    static bool pickTrayMenuItem(int downs);
    // Opens the options window on its language page and presses the flag
    // button of the given row and column; returns the options window.
    static XWindow pressFlag(const QString &optionsTitle, int row, bool rightColumn,
                             bool ringing = false);
    // Process ids of the copies of this folder's program file that run, the
    // restarted ones too (they are nobody's child).
    QList<qint64> runningCopies() const;
    // Streams the sound server plays at the moment.
    static int playingStreams();

private:
    QTemporaryDir m_dir;
    QList<QProcess *> m_processes;
};

// Ends every copy of a folder's program file that a test left running.
struct CopiesGuard {
    const ProgramRunner &program;
    ~CopiesGuard();
};
