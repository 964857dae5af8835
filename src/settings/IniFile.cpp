// Reading, editing and atomically rewriting an initialisation file.
#include "settings/IniFile.h"

#include "base/GeneralError.h"
#include "platform/LineEndings.h"
#include "settings/AtomicFileWriter.h"
#include "settings/ProgramFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>

#include <limits>

namespace {

// '\n' is not here because lines are already split at it, while '\r' is, so the CR of a CR LF line
// is trimmed like a blank.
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

bool sameName(QStringView a, QStringView b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The line without the CR of a CR LF line end: the part that carries meaning.
QStringView contentOf(QStringView line) {
    return line.endsWith(u'\r') ? line.chopped(1) : line;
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
    // A line like "=x" has an empty name and is Other, not a key.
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
        // The bound is checked after every digit, so a ninth significant digit, or any value over
        // FFFFFFFF, fails before the 64-bit total could overflow.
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
    // A sign applies only to decimal: "-0x10" gets here and fails on the 'x'.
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
        // 2^31 itself passes so that "-2147483648" can be read; "2147483648" then fails the check
        // against the int maximum below.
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
    // The UTF-8 byte order mark is remembered so that toBytes() writes it back.
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        *bom = true;
        bytes = bytes.sliced(3);
    } else if (bytes.startsWith("\xFF\xFE")) {
        // A UTF-16 file is read without setting *bom, so it is written back as UTF-8 without a
        // mark, since toBytes() only encodes UTF-8.
        return QStringDecoder(QStringDecoder::Utf16LE).decode(bytes.sliced(2));
    } else if (bytes.startsWith("\xFE\xFF")) {
        return QStringDecoder(QStringDecoder::Utf16BE).decode(bytes.sliced(2));
    }
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    // The decoder is stateless and has seen every byte, so an error anywhere, including a sequence
    // cut off at the end, sends the whole file to code page 1252.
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
    // The platform's line end is used only for a missing or empty file, or one with no '\n';
    // load() takes the line end of the first line that has one.
    m_eol = QString::fromLatin1(LineEndings::native());
    const QFileInfo info(m_path);
    if (!info.exists())
        return;
    m_exists = true;
    // Not a plain file (a folder, a pipe that would wait for a writer) or too large to be
    // the program's: not read.
    if (!info.isFile() || info.size() > MaxFileSize) {
        m_unreadable = true;
        return;
    }
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly)) {
        m_unreadable = true;
        return;
    }
    // One byte over the limit is asked for, so a file that grew after the size check is caught and
    // refused rather than cut short.
    const QByteArray bytes = file.read(MaxFileSize + 1);
    if (file.error() != QFileDevice::NoError || bytes.size() > MaxFileSize) {
        m_unreadable = true;
        return;
    }
    load(bytes);
}

QString IniFile::writeFailure() const {
    return QStringLiteral("Unable to write to %1").arg(QDir::toNativeSeparators(m_path));
}

void IniFile::load(const QByteArray &bytes) {
    m_text = decode(bytes, &m_bom);
    const qsizetype firstLf = m_text.indexOf(u'\n');
    if (firstLf >= 0)
        m_eol = (firstLf > 0 && m_text[firstLf - 1] == u'\r') ? QStringLiteral("\r\n")
                                                              : QStringLiteral("\n");

    // An empty text has no line; otherwise the piece after the last '\n' is a line unless
    // it is empty.
    const QStringView all(m_text);
    const qsizetype breaks = all.count(u'\n');
    m_lines.reserve(size_t(breaks) + 64); // room for the lines that writes add
    // For example, "a\r\nb" gives the lines "a\r" and "b" with m_lastLineEnded false, while "a\n"
    // gives the single line "a" with it true.
    m_lastLineEnded = m_text.isEmpty() || m_text.endsWith(u'\n');
    qsizetype start = 0;
    while (start < all.size()) {
        qsizetype end = all.indexOf(u'\n', start);
        if (end < 0)
            end = all.size();
        Line line;
        line.start = quint32(start);
        line.size = quint32(end - start);
        m_lines.push_back(line);
        QStringView name;
        qsizetype valueStart = 0;
        if (classify(contentOf(text(line)), &name, &valueStart) == LineKind::Header)
            m_headers.push_back(qsizetype(m_lines.size()) - 1);
        start = end + 1;
    }
}

QStringView IniFile::text(const Line &line) const {
    return QStringView(line.added ? m_added : m_text).sliced(line.start, line.size);
}

// m_added only grows. A successful write keeps its text because the lines point into it, and only
// rollBack() cuts it back.
IniFile::Line IniFile::addText(const QString &text) {
    Line line;
    line.start = quint32(m_added.size());
    line.size = quint32(text.size());
    line.added = 1;
    m_added += text;
    return line;
}

void IniFile::replaceLine(qsizetype index, const QString &text) {
    // The old Line is kept so that rollBack() can put it back. Its text stays in m_text or
    // m_added, so nothing has to be copied.
    m_changes.push_back({false, index, m_lines[size_t(index)]});
    m_lines[size_t(index)] = addText(text);
}

void IniFile::insertLine(qsizetype index, const QString &text, bool header) {
    m_changes.push_back({true, index, Line()});
    m_lines.insert(m_lines.begin() + index, addText(text));
    // Headers at or after the insertion point move down by one. The new header then goes at that
    // same position, which keeps the list sorted. For example, headers {0,5} with a header
    // inserted at 5 become {0,6} and then {0,5,6}.
    auto at = std::lower_bound(m_headers.begin(), m_headers.end(), index);
    for (auto it = at; it != m_headers.end(); ++it)
        ++*it;
    if (header)
        m_headers.insert(at, index);
}

void IniFile::rollBack(qsizetype changes, qsizetype addedSize, bool lastLineEnded) {
    // Changes are undone newest first, since each recorded index is valid only for the lines as
    // they were when that change was made.
    while (qsizetype(m_changes.size()) > changes) {
        const Change change = m_changes.back();
        m_changes.pop_back();
        if (!change.inserted) {
            m_lines[size_t(change.index)] = change.old;
            continue;
        }
        m_lines.erase(m_lines.begin() + change.index);
        auto at = std::lower_bound(m_headers.begin(), m_headers.end(), change.index);
        // An inserted header is removed from the list before the headers after it are moved back
        // up by one.
        if (at != m_headers.end() && *at == change.index)
            at = m_headers.erase(at);
        for (auto it = at; it != m_headers.end(); ++it)
            --*it;
    }
    m_added.truncate(addedSize);
    m_lastLineEnded = lastLineEnded;
}

IniFile::Section IniFile::findSection(const QString &section) const {
    const QStringView wanted = trimmedView(section);
    for (size_t i = 0; i < m_headers.size(); ++i) {
        QStringView name;
        qsizetype valueStart = 0;
        classify(contentOf(text(m_headers[i])), &name, &valueStart);
        // Of duplicated sections the first one wins.
        if (sameName(name, wanted))
            return {m_headers[i],
                    i + 1 < m_headers.size() ? m_headers[i + 1] : qsizetype(m_lines.size())};
    }
    return {};
}

qsizetype IniFile::findKey(const Section &section, const QString &key) const {
    const QStringView wanted = trimmedView(key);
    for (qsizetype i = section.header + 1; i < section.end; ++i) {
        QStringView name;
        qsizetype valueStart = 0;
        // Of duplicated keys the first one wins.
        if (classify(contentOf(text(i)), &name, &valueStart) == LineKind::Key &&
            sameName(name, wanted))
            return i;
    }
    return -1;
}

bool IniFile::findValue(const QString &section, const QString &key, QString *value) const {
    const Section found = findSection(section);
    if (found.header < 0)
        return false;
    const qsizetype k = findKey(found, key);
    if (k < 0)
        return false;
    QStringView name;
    qsizetype valueStart = 0;
    const QStringView content = contentOf(text(k));
    classify(content, &name, &valueStart);
    *value = trimmedView(content.sliced(valueStart)).toString();
    return true;
}

int IniFile::ReadInteger(const QString &section, const QString &key, int def) const {
    QString text;
    int value = 0;
    // A value that is present but not a number also gives def.
    if (findValue(section, key, &text) && parseInteger(text, &value))
        return value;
    return def;
}

QString IniFile::ReadString(const QString &section, const QString &key, const QString &def) const {
    QString text;
    return findValue(section, key, &text) ? text : def;
}

bool IniFile::sectionExists(const QString &section) const {
    return findSection(section).header >= 0;
}

void IniFile::endLastLine() {
    if (m_lastLineEnded)
        return;
    // toBytes() puts '\n' between lines, so an unended last line only needs its CR when the file
    // uses CR LF. For "a" with "\r\n", the line becomes "a\r" and the next line follows after
    // '\n'.
    if (!m_lines.empty() && m_eol.size() == 2)
        replaceLine(qsizetype(m_lines.size()) - 1, text(m_lines.back()).toString() + u'\r');
    // Set even with no lines, so that toBytes() ends the file's new last line.
    m_lastLineEnded = true;
}

void IniFile::setValue(const QString &section, const QString &key, const QString &value) {
    const QString cr = m_eol.size() == 2 ? QStringLiteral("\r") : QString();
    const QString sectionName = trimmedView(section).toString();
    const QString keyName = trimmedView(key).toString();
    // The key name is written trimmed, and with a CR when the file uses CR LF, since toBytes()
    // adds only the '\n'.
    const QString keyLine = keyName + u'=' + value + cr;

    const Section found = findSection(sectionName);
    if (found.header < 0) {
        const bool anyLine = !m_lines.empty();
        const bool endsBlank = anyLine && trimmedView(text(m_lines.back())).isEmpty();
        endLastLine();
        // A blank line separates the new section from text before it, unless the file is empty or
        // already ends with a blank line.
        if (anyLine && !endsBlank)
            insertLine(qsizetype(m_lines.size()), cr, false);
        insertLine(qsizetype(m_lines.size()), u'[' + sectionName + u']' + cr, true);
        insertLine(qsizetype(m_lines.size()), keyLine, false);
        return;
    }

    const qsizetype k = findKey(found, keyName);
    if (k >= 0) {
        // Keep the line as the user laid it out up to the value: name spelling, blanks, '='.
        const QStringView line = text(k);
        QStringView name;
        qsizetype valueStart = 0;
        classify(contentOf(line), &name, &valueStart);
        // The CR is taken from the line itself, not from m_eol, so a file with mixed line ends
        // keeps each line's own.
        replaceLine(k, line.first(valueStart).toString() + value +
                           (line.endsWith(u'\r') ? QStringLiteral("\r") : QString()));
        return;
    }

    // After the section's last key, before any other line that follows it.
    qsizetype at = found.header + 1;
    // The scan goes backwards, so blank lines and comments that trail the section stay after the
    // new key. A section without keys gets it right after its header.
    for (qsizetype i = found.end - 1; i > found.header; --i) {
        QStringView name;
        qsizetype valueStart = 0;
        if (classify(contentOf(text(i)), &name, &valueStart) == LineKind::Key) {
            at = i + 1;
            break;
        }
    }
    // Only an insertion after the file's last line needs that line to be ended first.
    if (at == qsizetype(m_lines.size()))
        endLastLine();
    insertLine(at, keyLine, false);
}

QByteArray IniFile::toBytes() const {
    QStringEncoder utf8(QStringEncoder::Utf8, QStringEncoder::Flag::Stateless);
    QByteArray bytes;
    bytes.reserve(m_text.size() + m_added.size() + qsizetype(m_lines.size()) + 4);
    if (m_bom)
        bytes.append("\xEF\xBB\xBF");
    for (size_t i = 0; i < m_lines.size(); ++i) {
        if (i > 0)
            bytes.append('\n');
        const QStringView line = text(m_lines[i]);
        const qsizetype at = bytes.size();
        // Space is reserved for the worst case and then cut back to what the encoder wrote.
        bytes.resize(at + utf8.requiredSpace(line.size()));
        char *end = utf8.appendToBuffer(bytes.data() + at, line);
        bytes.truncate(end - bytes.constData());
    }
    // A file with no lines writes no '\n' at all, so it is empty or only the byte order mark.
    if (!m_lines.empty() && m_lastLineEnded)
        bytes.append('\n');
    return bytes;
}

void IniFile::write(const QString &section, const QString &key, const QString &value) {
    if (m_unreadable)
        throw GeneralError(writeFailure());
    // This throws before anything is changed, so a refused folder leaves this object untouched.
    ProgramFiles::checkBeforeWrite(m_path);

    // The state before the change is saved so that a failed replace can restore it exactly.
    const qsizetype changes = qsizetype(m_changes.size());
    const qsizetype addedSize = m_added.size();
    const bool lastLineEnded = m_lastLineEnded;
    setValue(section, key, sanitizedValue(value));

    const QByteArray bytes = toBytes();
    QString reason;
    // The system's wording in reason is not passed on; every failure throws the same
    // writeFailure() text.
    if (bytes.size() > MaxFileSize || !AtomicFileWriter::replace(m_path, bytes, &reason)) {
        rollBack(changes, addedSize, lastLineEnded);
        throw GeneralError(writeFailure());
    }
    // The write succeeded, so its changes can no longer be taken back.
    m_changes.clear();
    m_exists = true;
}

void IniFile::WriteInteger(const QString &section, const QString &key, int value) {
    // Written in decimal, which ReadInteger reads back unchanged.
    write(section, key, QString::number(value));
}

void IniFile::WriteString(const QString &section, const QString &key, const QString &value) {
    write(section, key, value);
}
