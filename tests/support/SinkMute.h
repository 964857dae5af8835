// The test sound server's default sink mute, as pactl reports and sets it.
#pragma once

#include <QProcess>
#include <QString>

inline QString sinkMute() {
    QProcess p;
    p.start(QStringLiteral("pactl"),
            {QStringLiteral("get-sink-mute"), QStringLiteral("@DEFAULT_SINK@")});
    p.waitForFinished(3000);
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

inline void setSinkMute(bool on) {
    QProcess::execute(QStringLiteral("pactl"),
                      {QStringLiteral("set-sink-mute"), QStringLiteral("@DEFAULT_SINK@"),
                       on ? QStringLiteral("1") : QStringLiteral("0")});
}
