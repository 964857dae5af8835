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
    QProcess p;
    p.start(QStringLiteral("pactl"),
            {QStringLiteral("set-sink-mute"), QStringLiteral("@DEFAULT_SINK@"),
             on ? QStringLiteral("1") : QStringLiteral("0")});
    if (!p.waitForFinished(3000))
        p.kill();
}

// Notes the sink's mute when made and puts it back when it goes, for a test
// that mutes the shared sink, itself or through the program: the tests after
// it record that sink and would hear nothing.
class SinkMuteKeeper {
public:
    SinkMuteKeeper() : m_found(sinkMute()) {}
    ~SinkMuteKeeper() { restore(); }
    SinkMuteKeeper(const SinkMuteKeeper &) = delete;
    SinkMuteKeeper &operator=(const SinkMuteKeeper &) = delete;

    // "Mute: yes" or "Mute: no"; empty when no sound server answered.
    QString found() const { return m_found; }
    // Puts the mute back; true when the sink then reads as found.
    bool restore() const {
        if (m_found.isEmpty())
            return true;
        if (sinkMute() != m_found)
            setSinkMute(m_found == QLatin1String("Mute: yes"));
        return sinkMute() == m_found;
    }

private:
    QString m_found;
};
