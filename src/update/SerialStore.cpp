#include "update/SerialStore.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QStringList>

namespace {

const QString Section = QStringLiteral("UPDATE");
const QString Key = QStringLiteral("HighestSerial");

struct IniText {
    QStringList lines;
    QStringConverter::Encoding encoding = QStringConverter::Utf8;
    bool bom = false;
    QString eol = QStringLiteral("\r\n");
    bool endsWithEol = true;
};

// settings.ini is written by another part of the program, whose encoding we
// must keep: UTF-16 or UTF-8 with a byte-order mark, else UTF-8, else Latin-1.
IniText decode(const QByteArray &bytes) {
    IniText t;
    QByteArrayView body(bytes);
    if (body.startsWith("\xFF\xFE")) {
        t.encoding = QStringConverter::Utf16LE;
        t.bom = true;
        body = body.sliced(2);
    } else if (body.startsWith("\xFE\xFF")) {
        t.encoding = QStringConverter::Utf16BE;
        t.bom = true;
        body = body.sliced(2);
    } else if (body.startsWith("\xEF\xBB\xBF")) {
        t.bom = true;
        body = body.sliced(3);
    }
    QStringDecoder decoder(t.encoding, QStringConverter::Flag::Stateless);
    QString text = decoder.decode(body);
    if (decoder.hasError() && t.encoding == QStringConverter::Utf8 && !t.bom) {
        t.encoding = QStringConverter::Latin1;
        text = QString::fromLatin1(body);
    }
    if (!text.contains(QStringLiteral("\r\n")) && text.contains(u'\n'))
        t.eol = QStringLiteral("\n");
    t.endsWithEol = text.isEmpty() || text.endsWith(u'\n');
    t.lines = text.split(t.eol);
    if (t.endsWithEol && !text.isEmpty())
        t.lines.removeLast();
    else if (text.isEmpty())
        t.lines.clear();
    return t;
}

QByteArray encode(const IniText &t) {
    QString text = t.lines.join(t.eol);
    if (!t.lines.isEmpty())
        text += t.eol;
    QStringEncoder encoder(t.encoding, t.bom ? QStringConverter::Flag::WriteBom
                                             : QStringConverter::Flag::Default);
    return encoder.encode(text);
}

bool isSectionLine(const QString &line, QString *name) {
    const QString s = line.trimmed();
    if (!s.startsWith(u'[') || !s.endsWith(u']'))
        return false;
    *name = s.mid(1, s.size() - 2).trimmed();
    return true;
}

// Index of the key line inside the section starting at `header`, or -1;
// `end` receives the index after the section's last non-empty line.
qsizetype findKey(const QStringList &lines, qsizetype header, qsizetype *end) {
    qsizetype found = -1;
    *end = header + 1;
    for (qsizetype i = header + 1; i < lines.size(); ++i) {
        QString name;
        if (isSectionLine(lines[i], &name))
            break;
        if (!lines[i].trimmed().isEmpty())
            *end = i + 1;
        const qsizetype eq = lines[i].indexOf(u'=');
        if (found < 0 && eq > 0 &&
            lines[i].first(eq).trimmed().compare(Key, Qt::CaseInsensitive) == 0)
            found = i;
    }
    return found;
}

qsizetype findSection(const QStringList &lines) {
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString name;
        if (isSectionLine(lines[i], &name) && name.compare(Section, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

} // namespace

SerialStore::SerialStore(QString settingsPath) : m_path(std::move(settingsPath)) {}

quint64 SerialStore::highest() const {
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const IniText t = decode(file.readAll());
    const qsizetype header = findSection(t.lines);
    if (header < 0)
        return 0;
    qsizetype end = 0;
    const qsizetype line = findKey(t.lines, header, &end);
    if (line < 0)
        return 0;
    const QString value = t.lines[line].mid(t.lines[line].indexOf(u'=') + 1).trimmed();
    bool ok = false;
    const quint64 v = value.toULongLong(&ok);
    return ok ? v : 0;
}

bool SerialStore::raise(quint64 serial, QString *error) const {
    auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    if (serial <= highest())
        return true;
    QFile file(m_path);
    if (!file.exists())
        return fail(QStringLiteral("%1 does not exist yet").arg(m_path));
    if (!file.open(QIODevice::ReadOnly))
        return fail(file.errorString());
    IniText t = decode(file.readAll());
    file.close();

    const QString entry = Key + u'=' + QString::number(serial);
    const qsizetype header = findSection(t.lines);
    if (header < 0) {
        t.lines << u'[' + Section + u']' << entry;
    } else {
        qsizetype end = 0;
        const qsizetype line = findKey(t.lines, header, &end);
        if (line >= 0)
            t.lines[line] = entry;
        else
            t.lines.insert(end, entry);
    }

    QSaveFile save(m_path);
    if (!save.open(QIODevice::WriteOnly))
        return fail(save.errorString());
    save.write(encode(t));
    if (!save.commit())
        return fail(save.errorString());
    return true;
}
