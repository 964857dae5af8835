// Alarms of the real program placed relative to now, and the moments of a
// recording of the sink's monitor that belong to them.
#pragma once

#include "audio/AudioTestSupport.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace ringtiming {

// A line of alarm.ran for the second t.
inline QByteArray alarmLine(const QDateTime &t, const QString &path) {
    return t.toString("HH mm ss").toUtf8() + ' ' + path.toUtf8() + "\r\n";
}

// The start of a whole second at least `ahead` seconds from now.
inline QDateTime secondsAhead(int ahead) {
    const QDateTime now = QDateTime::currentDateTime();
    return now.addSecs(now.time().msec() > 500 ? ahead + 1 : ahead).addMSecs(-now.time().msec());
}

// Steady-clock time of a wall-clock second's start.
inline qint64 steadyAt(const QDateTime &wall) {
    const qint64 nowSteady = audiotest::steadyNs();
    const qint64 nowWall = QDateTime::currentMSecsSinceEpoch();
    return nowSteady + (wall.toMSecsSinceEpoch() - nowWall) * 1000000;
}

// The first sample of the recording that arrived at or after steady.
inline qint64 indexAt(const audiotest::Recorder &recorder, qint64 steady) {
    qint64 lo = 0, hi = recorder.sampleCount();
    while (lo < hi) {
        const qint64 mid = (lo + hi) / 2;
        const qint64 t = recorder.arrivalOf(mid);
        if (t >= 0 && t < steady)
            lo = mid + 1;
        else
            hi = mid;
    }
    return lo;
}

inline qint64 firstLoudSample(const QVector<int16_t> &s, qint64 from, qint64 to = -1) {
    const qint64 end = to < 0 ? s.size() : std::min<qint64>(to, s.size());
    for (qint64 i = from; i < end; ++i)
        if (qAbs(int(s[i])) > 1500)
            return i;
    return -1;
}

} // namespace ringtiming
