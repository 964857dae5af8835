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

    // Starts a copy of the program file placed in the folder.
    QProcess *start();
    bool waitForExit(QProcess *process, int ms = 10000);

    // Windows of the X server, found by xdotool.
    static QList<XWindow> windows(const QStringList &searchArgs);
    // The tray icon window the program docked into the tray host.
    static QList<XWindow> trayIcons();
    static bool clockVisible();
    static XWindow clockWindow();
    static void xdotool(const QStringList &args);
    static void clickAt(const QPoint &p, int button = 1, int repeat = 1);

private:
    QTemporaryDir m_dir;
    QList<QProcess *> m_processes;
};
