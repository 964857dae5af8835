// Reading, editing and atomically rewriting an initialisation file.
#include "settings/IniFile.h"

#include "app/GeneralError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

#include <limits>

namespace {

bool isIniSpace(QChar c) {
    const char16_t u = c.unicode();
    return u == ' ' || u == '\t' || u == '\r' || u == '\v' || u == '\f';
}

QStringView trimmedView(QStringView s) {
    qsizetype begin = 0;
    qsizetype end = s.size();
    while (begin < end && isIniSpace(s[begin]))
        ++begin;
    while (end > begin && isIniSpace(s[end - 1]))
        --end;
    return s.sliced(begin, end - begin);
}

QString fold(QStringView name) {
    return trimmedView(name).toString().toCaseFolded();
}

// The line without the CR of a CR LF line end: the part that carries meaning.
QStringView contentOf(const QString &line) {
    QStringView v(line);
    return v.endsWith(u'\r') ? v.chopped(1) : v;
}

enum class LineKind { Other, Header, Key };

// Classifies a line. For a header, *name is the section name; for a key line, *name is the
// key name and *valueStart the index at which the value begins (after the '=' and blanks).
LineKind classify(QStringView content, QStringView *name, qsizetype *valueStart) {
    qsizetype first = 0;
    while (first < content.size() && isIniSpace(content[first]))
        ++first;
    if (first == content.size())
        return LineKind::Other;
    if (content[first] == u'[') {
        const qsizetype close = content.lastIndexOf(u']');
        if (close > first) {
            *name = trimmedView(content.sliced(first + 1, close - first - 1));
            return LineKind::Header;
        }
        return LineKind::Other;
    }
    if (content[first] == u';')
        return LineKind::Other;
    const qsizetype eq = content.indexOf(u'=', first);
    if (eq < 0)
        return LineKind::Other;
    const QStringView key = trimmedView(content.sliced(first, eq - first));
    if (key.isEmpty())
        return LineKind::Other;
    qsizetype start = eq + 1;
    while (start < content.size() && isIniSpace(content[start]))
        ++start;
    *name = key;
    *valueStart = start;
    return LineKind::Key;
}

bool parseHex(QStringView digits, int *value) {
    if (digits.isEmpty())
        return false;
    quint64 v = 0;
    for (QChar c : digits) {
        const char16_t u = c.unicode();
        int d;
        if (u >= '0' && u <= '9')
            d = u - '0';
        else if (u >= 'a' && u <= 'f')
            d = u - 'a' + 10;
        else if (u >= 'A' && u <= 'F')
            d = u - 'A' + 10;
        else
            return false;
        v = v * 16 + d;
        if (v > 0xFFFFFFFFu)
            return false;
    }
    // Colours and flags are stored as unsigned hexadecimal: the top bit is the sign.
    *value = static_cast<int>(static_cast<quint32>(v));
    return true;
}

bool parseInteger(QStringView s, int *value) {
    if (s.startsWith(u'$'))
        return parseHex(s.sliced(1), value);
    if (s.startsWith(u"0x") || s.startsWith(u"0X"))
        return parseHex(s.sliced(2), value);
    bool negative = false;
    if (!s.isEmpty() && (s[0] == u'+' || s[0] == u'-')) {
        negative = s[0] == u'-';
        s = s.sliced(1);
    }
    if (s.isEmpty())
        return false;
    qint64 v = 0;
    for (QChar c : s) {
        const char16_t u = c.unicode();
        if (u < '0' || u > '9')
            return false;
        v = v * 10 + (u - '0');
        if (v > qint64(1) << 31)
            return false;
    }
    if (negative)
        v = -v;
    if (v > std::numeric_limits<int>::max())
        return false;
    *value = static_cast<int>(v);
    return true;
}

// Code page 1252 differs from Latin-1 only in 0x80-0x9F; its five unassigned bytes there map
// to the C1 controls of the same number, as Windows' own conversion does.
QString fromWindows1252(QByteArrayView bytes) {
    static const char16_t high[32] = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    QString out(bytes.size(), Qt::Uninitialized);
    QChar *dst = out.data();
    for (char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        *dst++ = QChar(b >= 0x80 && b < 0xA0 ? high[b - 0x80] : char16_t(b));
    }
    return out;
}

QString decode(QByteArrayView bytes, bool *bom) {
    *bom = false;
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        *bom = true;
        bytes = bytes.sliced(3);
    } else if (bytes.startsWith("\xFF\xFE")) {
        return QStringDecoder(QStringDecoder::Utf16LE).decode(bytes.sliced(2));
    } else if (bytes.startsWith("\xFE\xFF")) {
        return QStringDecoder(QStringDecoder::Utf16BE).decode(bytes.sliced(2));
    }
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    // Not UTF-8: a file saved by a Windows editor in the ANSI code page of Western languages.
    return fromWindows1252(bytes);
}

QString sanitizedValue(const QString &value) {
    QString v = value;
    v.replace(u'\r', u' ');
    v.replace(u'\n', u' ');
    return v;
}

} // namespace

IniFile::IniFile(const QString &path) : m_path(QFileInfo(path).absoluteFilePath()) {
#ifdef Q_OS_WIN
    m_eol = QStringLiteral("\r\n");
#else
    m_eol = QStringLiteral("\n");
#endif
    QFile file(m_path);
    if (!file.exists()) {
        load(QByteArray());
        return;
    }
    m_exists = true;
    if (!file.open(QIODevice::ReadOnly)) {
        m_unreadable = true;
        load(QByteArray());
        return;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        m_unreadable = true;
    load(m_unreadable ? QByteArray() : bytes);
}

void IniFile::load(const QByteArray &bytes) {
    m_blocks.clear();
    m_sections.clear();
    m_blocks.append(Block());

    const QString text = decode(bytes, &m_bom);
    const qsizetype firstLf = text.indexOf(u'\n');
    if (firstLf >= 0)
        m_eol = (firstLf > 0 && text[firstLf - 1] == u'\r') ? QStringLiteral("\r\n")
                                                            : QStringLiteral("\n");

    QStringList lines = text.split(u'\n');
    // split() leaves an empty piece after a final line end, or the one piece of an empty text.
    m_lastLineEnded = lines.last().isEmpty();
    if (m_lastLineEnded)
        lines.removeLast();

    for (QString &line : lines) {
        QStringView name;
        qsizetype valueStart = 0;
        switch (classify(contentOf(line), &name, &valueStart)) {
        case LineKind::Header: {
            Block block;
            block.name = name.toString();
            const QString folded = block.name.toCaseFolded();
            if (!m_sections.contains(folded)) // of duplicated sections the first one wins
                m_sections.insert(folded, int(m_blocks.size()));
            block.lines.append(std::move(line));
            m_blocks.append(std::move(block));
            continue;
        }
        case LineKind::Key: {
            Block &block = m_blocks.last();
            const int index = int(block.lines.size());
            const QString folded = name.toString().toCaseFolded();
            if (!block.keys.contains(folded)) // of duplicated keys the first one wins
                block.keys.insert(folded, index);
            block.lastKeyLine = index;
            block.lines.append(std::move(line));
            continue;
        }
        case LineKind::Other:
            m_blocks.last().lines.append(std::move(line));
            continue;
        }
    }
}

bool IniFile::findValue(const QString &section, const QString &key, QString *value) const {
    const int b = m_sections.value(fold(section), -1);
    if (b < 0)
        return false;
    const Block &block = m_blocks[b];
    const int k = block.keys.value(fold(key), -1);
    if (k < 0)
        return false;
    QStringView name;
    qsizetype valueStart = 0;
    const QStringView content = contentOf(block.lines[k]);
    classify(content, &name, &valueStart);
    *value = trimmedView(content.sliced(valueStart)).toString();
    return true;
}

int IniFile::ReadInteger(const QString &section, const QString &key, int def) const {
    QString text;
    int value = 0;
    if (findValue(section, key, &text) && parseInteger(text, &value))
        return value;
    return def;
}

QString IniFile::ReadString(const QString &section, const QString &key, const QString &def) const {
    QString text;
    return findValue(section, key, &text) ? text : def;
}

bool IniFile::SectionExists(const QString &section) const {
    return m_sections.contains(fold(section));
}

void IniFile::endLastLine() {
    if (m_lastLineEnded)
        return;
    for (qsizetype b = m_blocks.size() - 1; b >= 0; --b) {
        if (!m_blocks[b].lines.isEmpty()) {
            if (m_eol.size() == 2)
                m_blocks[b].lines.last().append(u'\r');
            break;
        }
    }
    m_lastLineEnded = true;
}

void IniFile::setValue(const QString &section, const QString &key, const QString &value) {
    const QString cr = m_eol.size() == 2 ? QStringLiteral("\r") : QString();
    const QString sectionName = trimmedView(section).toString();
    const QString keyName = trimmedView(key).toString();
    const QString keyLine = keyName + u'=' + value + cr;

    int b = m_sections.value(sectionName.toCaseFolded(), -1);
    if (b < 0) {
        bool anyLine = false;
        bool endsBlank = false;
        for (qsizetype i = m_blocks.size() - 1; i >= 0 && !anyLine; --i) {
            if (!m_blocks[i].lines.isEmpty()) {
                anyLine = true;
                endsBlank = trimmedView(m_blocks[i].lines.last()).isEmpty();
            }
        }
        endLastLine();
        if (anyLine && !endsBlank)
            m_blocks.last().lines.append(cr);
        Block block;
        block.name = sectionName;
        block.lines.append(u'[' + sectionName + u']' + cr);
        block.lines.append(keyLine);
        block.keys.insert(keyName.toCaseFolded(), 1);
        block.lastKeyLine = 1;
        m_sections.insert(sectionName.toCaseFolded(), int(m_blocks.size()));
        m_blocks.append(std::move(block));
        return;
    }

    Block &block = m_blocks[b];
    const int k = block.keys.value(keyName.toCaseFolded(), -1);
    if (k >= 0) {
        // Keep the line as the user laid it out up to the value: name spelling, blanks, '='.
        QString &line = block.lines[k];
        const bool hasCr = line.endsWith(u'\r');
        QStringView name;
        qsizetype valueStart = 0;
        classify(contentOf(line), &name, &valueStart);
        line = line.left(valueStart) + value + (hasCr ? QStringLiteral("\r") : QString());
        return;
    }

    // Every key line of the block is at or before lastKeyLine, so inserting after it moves
    // no indexed line.
    const int at = block.lastKeyLine + 1;
    if (at == block.lines.size() && b == m_blocks.size() - 1)
        endLastLine();
    block.lines.insert(at, keyLine);
    block.keys.insert(keyName.toCaseFolded(), at);
    block.lastKeyLine = at;
}

void IniFile::write(const QString &section, const QString &key, const QString &value) {
    const QString failure =
        QStringLiteral("Unable to write to %1").arg(QDir::toNativeSeparators(m_path));
    if (m_unreadable)
        throw GeneralError(failure);

    const QList<Block> blocks = m_blocks;
    const QHash<QString, int> sections = m_sections;
    const bool lastLineEnded = m_lastLineEnded;
    setValue(section, key, sanitizedValue(value));

    QByteArray bytes;
    bytes.reserve(4096);
    if (m_bom)
        bytes.append("\xEF\xBB\xBF");
    bool first = true;
    for (const Block &block : std::as_const(m_blocks)) {
        for (const QString &line : block.lines) {
            if (!first)
                bytes.append('\n');
            first = false;
            bytes.append(line.toUtf8());
        }
    }
    if (!first && m_lastLineEnded)
        bytes.append('\n');

    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        m_blocks = blocks;
        m_sections = sections;
        m_lastLineEnded = lastLineEnded;
        throw GeneralError(failure);
    }
    m_exists = true;
}

void IniFile::WriteInteger(const QString &section, const QString &key, int value) {
    write(section, key, QString::number(value));
}

void IniFile::WriteString(const QString &section, const QString &key, const QString &value) {
    write(section, key, value);
}
