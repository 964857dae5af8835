// Reads a settings file's text as a test sees it: the value of a key in a
// section, matched exactly as written, or "<absent>".
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

inline QString iniValue(const QByteArray &ini, const QString &section, const QString &key) {
    QString current;
    for (const QByteArray &line : ini.split('\n')) {
        const QString l = QString::fromUtf8(line).trimmed();
        if (l.startsWith(QLatin1Char('[')))
            current = l.mid(1, l.size() - 2);
        else if (current == section && l.section(QLatin1Char('='), 0, 0) == key)
            return l.section(QLatin1Char('='), 1);
    }
    return QStringLiteral("<absent>");
}
