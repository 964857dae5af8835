// The test services' notification server (dunst, scripts/with-test-services.sh):
// what it showed, what it shows now, and its actions invoked as a user would.
#pragma once

#include <QFile>
#include <QList>
#include <QMap>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace notifyserver {

inline QString dunstctl(const QStringList &args) {
    QProcess p;
    p.start(QStringLiteral("dunstctl"), args);
    if (!p.waitForFinished(5000))
        p.kill();
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

inline bool available() {
    return !qEnvironmentVariableIsEmpty("MORVANE_NOTIFY_LOG") &&
           !dunstctl({QStringLiteral("is-paused")}).isEmpty();
}

// Every notification shown (and each replacement) since the last clear(), in
// order: DUNST_SUMMARY, DUNST_BODY, DUNST_ID, DUNST_APP_NAME, ...
using Shown = QMap<QString, QString>;
inline QList<Shown> shown() {
    QFile file(qEnvironmentVariable("MORVANE_NOTIFY_LOG"));
    QList<Shown> all;
    if (!file.open(QIODevice::ReadOnly))
        return all;
    Shown current;
    QString key;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        if (line == QLatin1String("--")) {
            all << current;
            current.clear();
            key.clear();
        } else if (line.startsWith(QLatin1String("DUNST_")) && line.contains(QLatin1Char('='))) {
            key = line.section(QLatin1Char('='), 0, 0);
            current[key] = line.section(QLatin1Char('='), 1);
        } else if (!key.isEmpty()) {
            current[key] += QLatin1Char('\n') + line; // a body of several lines
        }
    }
    return all;
}

inline int displayed() {
    return dunstctl({QStringLiteral("count"), QStringLiteral("displayed")}).toInt();
}

// Forgets what was shown so far; shown() then lists only what comes after.
inline void forgetShown() {
    QFile file(qEnvironmentVariable("MORVANE_NOTIFY_LOG"));
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
}

// Closes whatever is shown and forgets the log.
inline void clear() {
    dunstctl({QStringLiteral("close-all")});
    forgetShown();
}

// Invokes the action labelled label of the newest notification shown, through
// the server's context menu (the menu script picks the line).
inline void invoke(const QString &label) {
    QFile pick(qEnvironmentVariable("MORVANE_NOTIFY_PICK"));
    if (pick.open(QIODevice::WriteOnly | QIODevice::Truncate))
        pick.write(('#' + label + " (").toUtf8());
    pick.close();
    dunstctl({QStringLiteral("context")});
}

} // namespace notifyserver
