#include "alarms/AlarmDocument.h"

#include "alarms/AlarmLine.h"
#include "alarms/Windows1252.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <algorithm>
#include <climits>
#include <optional>
#include <stdexcept>

namespace {

const QLatin1String kStartMarker("[UserAlarms]");
const QLatin1String kEndMarker("[/UserAlarms]");

bool isAscii(QByteArrayView bytes) {
    return std::all_of(bytes.begin(), bytes.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

std::optional<QString> strictUtf8(QByteArrayView bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

// The blanks that QString::trimmed() takes off, among ASCII characters.
bool isAsciiSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

} // namespace

// The encoding a byte-order mark names, and the mark's size; 0 without one.
qsizetype AlarmDocument::byteOrderMark(const QByteArray &bytes, Encoding *encoding) {
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        *encoding = Encoding::Utf8Bom;
        return 3;
    }
    if (bytes.startsWith("\xFF\xFE")) {
        *encoding = Encoding::Utf16LE;
        return 2;
    }
    if (bytes.startsWith("\xFE\xFF")) {
        *encoding = Encoding::Utf16BE;
        return 2;
    }
    return 0;
}

AlarmDocument AlarmDocument::parse(const QByteArray &bytes) {
    AlarmDocument doc;
    const qsizetype bomSize = byteOrderMark(bytes, &doc.m_encoding);
    // Shared, not copied: the lines are places in these bytes.
    doc.m_bytes = bytes;
    const bool wide = doc.m_encoding == Encoding::Utf16LE || doc.m_encoding == Encoding::Utf16BE;
    const qsizetype unit = wide ? 2 : 1;
    const char *data = bytes.constData();
    const qsizetype n = bytes.size();
    const auto unitAt = [&](qsizetype i) -> char16_t {
        const auto b0 = static_cast<unsigned char>(data[i]);
        if (!wide)
            return b0;
        const auto b1 = static_cast<unsigned char>(data[i + 1]);
        return doc.m_encoding == Encoding::Utf16LE ? char16_t(b0 | (b1 << 8))
                                                   : char16_t((b0 << 8) | b1);
    };
    // At most one line per CR or LF byte, and one more without a break.
    doc.m_lines.reserve(size_t(std::count_if(bytes.begin(), bytes.end(),
                                             [](char c) { return c == '\r' || c == '\n'; })) +
                        1);

    const auto addLine = [&doc](qsizetype start, qsizetype end, Eol eol) {
        Line line;
        line.start = quint32(start);
        line.size = quint32(end - start);
        line.eol = quint32(eol);
        doc.m_lines.push_back(line);
    };

    qsizetype lineStart = bomSize;
    qsizetype pos = bomSize;
    while (pos + unit <= n) {
        const char16_t u = unitAt(pos);
        if (u != u'\r' && u != u'\n') {
            pos += unit;
            continue;
        }
        const qsizetype breakAt = pos;
        pos += unit;
        Eol eol = u == u'\r' ? Eol::CR : Eol::LF;
        if (u == u'\r' && pos + unit <= n && unitAt(pos) == u'\n') {
            pos += unit;
            eol = Eol::CRLF;
        }
        addLine(lineStart, breakAt, eol);
        lineStart = pos;
    }
    // The last line may lack a break, and a UTF-16 file may end in half a unit.
    if (lineStart < n)
        addLine(lineStart, n, Eol::None);
    doc.locate();
    return doc;
}

AlarmDocument AlarmDocument::createNew() {
    AlarmDocument doc;
    doc.m_lines.push_back(doc.makeLine(kStartMarker));
    doc.m_lines.push_back(doc.makeLine(kEndMarker));
    doc.locate();
    return doc;
}

QByteArray AlarmDocument::serialize() const {
    QByteArray bom;
    switch (m_encoding) {
    case Encoding::EightBit:
        break;
    case Encoding::Utf8Bom:
        bom = "\xEF\xBB\xBF";
        break;
    case Encoding::Utf16LE:
        bom = "\xFF\xFE";
        break;
    case Encoding::Utf16BE:
        bom = "\xFE\xFF";
        break;
    }
    const QByteArray breaks[] = {encodeEol(Eol::None), encodeEol(Eol::CR), encodeEol(Eol::LF),
                                 encodeEol(Eol::CRLF)};
    qsizetype size = bom.size();
    for (const Line &line : m_lines)
        size += line.size + breaks[line.eol].size();
    QByteArray out(size, Qt::Uninitialized);
    char *to = out.data();
    const auto put = [&to](QByteArrayView bytes) {
        if (!bytes.isEmpty())
            to = std::copy(bytes.begin(), bytes.end(), to);
    };
    put(bom);
    for (const Line &line : m_lines) {
        put(raw(line));
        put(breaks[line.eol]);
    }
    return out;
}

QString AlarmDocument::alarmLine(int index) const {
    if (index < 0 || index >= alarmCount())
        throw std::out_of_range("alarm line index");
    return text(m_lines[size_t(m_first + index)]);
}

QStringList AlarmDocument::alarmLines() const {
    QStringList lines;
    lines.reserve(alarmCount());
    for (int i = m_first; i < m_limit; ++i)
        lines.append(text(m_lines[size_t(i)]));
    return lines;
}

QStringList AlarmDocument::entries() const {
    QStringList list;
    list.reserve(alarmCount());
    for (int i = m_first; i < m_limit; ++i)
        list.append(alarmEntryFromLine(text(m_lines[size_t(i)])));
    return list;
}

QString AlarmDocument::entry(int index) const {
    return alarmEntryFromLine(alarmLine(index));
}

QStringList AlarmDocument::allLines() const {
    QStringList lines;
    lines.reserve(qsizetype(m_lines.size()));
    for (const Line &line : m_lines)
        lines.append(text(line));
    return lines;
}

void AlarmDocument::appendAlarmLine(const QString &text) {
    normalizeEnds();
    ensureStartMarker();
    if (m_end >= 0) {
        // The end marker is written anew after the alarm, whatever case it had.
        m_lines[size_t(m_end)] = makeLine(kEndMarker);
        m_lines.insert(m_lines.begin() + m_end, makeLine(text));
    } else {
        m_lines.push_back(makeLine(text));
        m_lines.push_back(makeLine(kEndMarker));
    }
    locate();
}

void AlarmDocument::removeAlarmLine(int index) {
    if (index < 0 || index >= alarmCount())
        throw std::out_of_range("alarm line index");
    normalizeEnds();
    ensureStartMarker();
    m_lines.erase(m_lines.begin() + m_first + index);
    locate();
}

AlarmDocument::SortOutcome AlarmDocument::sortAlarmLines() {
    const int count = alarmCount();
    std::vector<std::pair<int, int>> keys; // (time or INT_MAX when malformed, old place)
    keys.reserve(size_t(count));
    for (int i = 0; i < count; ++i) {
        const Line &line = m_lines[size_t(m_first + i)];
        // A line too short for a time needs no decoding to be malformed.
        const auto second = line.size < 8 ? std::nullopt : alarmLineSecondOfDay(text(line));
        keys.emplace_back(second ? *second : INT_MAX, i);
    }
    std::stable_sort(keys.begin(), keys.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });

    SortOutcome outcome;
    outcome.order.reserve(size_t(count));
    for (const auto &key : keys)
        outcome.order.push_back(key.second);
    for (int i = 0; i < count; ++i) {
        if (keys[size_t(i)].second != i)
            outcome.changed = true;
        if (i > 0 && keys[size_t(i)].first != INT_MAX &&
            keys[size_t(i)].first == keys[size_t(i - 1)].first)
            outcome.duplicateTimes = true;
    }
    if (outcome.changed) {
        normalizeEnds();
        ensureStartMarker();
        std::vector<Line> sorted;
        sorted.reserve(size_t(count));
        for (const auto &key : keys)
            sorted.push_back(m_lines[size_t(m_first + key.second)]);
        std::copy(sorted.begin(), sorted.end(), m_lines.begin() + m_first);
    }
    return outcome;
}

QByteArrayView AlarmDocument::raw(const Line &line) const {
    return QByteArrayView(line.added ? m_added : m_bytes).sliced(line.start, line.size);
}

QString AlarmDocument::text(const Line &line) const {
    return decode(raw(line), nullptr);
}

bool AlarmDocument::isMarker(const Line &line, QLatin1String marker) const {
    const QByteArrayView bytes = raw(line);
    const bool wide = m_encoding == Encoding::Utf16LE || m_encoding == Encoding::Utf16BE;
    if (wide || !isAscii(bytes))
        return QStringView(text(line)).trimmed().compare(marker, Qt::CaseInsensitive) == 0;
    // The common case, without decoding: an ASCII line reads as its bytes.
    qsizetype begin = 0, end = bytes.size();
    while (begin < end && isAsciiSpace(bytes[begin]))
        ++begin;
    while (end > begin && isAsciiSpace(bytes[end - 1]))
        --end;
    return end - begin == marker.size() &&
           QLatin1String(bytes.data() + begin, end - begin).compare(marker, Qt::CaseInsensitive) ==
               0;
}

// Whether a line read from an 8-bit file is not UTF-8, so that it was
// written in the Windows code page.
bool AlarmDocument::hasWindows1252Lines() const {
    if (m_encoding != Encoding::EightBit)
        return false;
    return std::any_of(m_lines.begin(), m_lines.end(), [this](const Line &line) {
        const QByteArrayView bytes = raw(line);
        return !isAscii(bytes) && !strictUtf8(bytes);
    });
}

AlarmDocument::Line AlarmDocument::addLine(const QByteArray &bytes) {
    Line line;
    line.start = quint32(m_added.size());
    line.size = quint32(bytes.size());
    line.eol = quint32(Eol::CRLF);
    line.added = 1;
    m_added += bytes;
    return line;
}

AlarmDocument::Line AlarmDocument::makeLine(const QString &text) {
    QByteArray bytes;
    switch (m_encoding) {
    case Encoding::EightBit: {
        // A file that already holds Windows-1252 lines gets new lines in that
        // code page too, unless a character has no byte there or the bytes
        // would read back as UTF-8; otherwise UTF-8, which every reader of the
        // file here takes first.
        bytes = text.toUtf8();
        if (!isAscii(bytes) && hasWindows1252Lines()) {
            if (auto legacy = encodeWindows1252(text); legacy && !strictUtf8(*legacy))
                bytes = *legacy;
        }
        break;
    }
    case Encoding::Utf8Bom:
        bytes = text.toUtf8();
        break;
    case Encoding::Utf16LE:
    case Encoding::Utf16BE: {
        QStringEncoder encoder(m_encoding == Encoding::Utf16LE ? QStringEncoder::Utf16LE
                                                               : QStringEncoder::Utf16BE);
        bytes = encoder(text);
        break;
    }
    }
    return addLine(bytes);
}

QString AlarmDocument::decode(QByteArrayView raw, bool *wasUtf8) const {
    switch (m_encoding) {
    case Encoding::EightBit:
        if (isAscii(raw))
            return QString::fromLatin1(raw);
        if (auto text = strictUtf8(raw))
            return *text;
        if (wasUtf8)
            *wasUtf8 = false;
        return decodeWindows1252(raw);
    case Encoding::Utf8Bom:
        return QString::fromUtf8(raw);
    case Encoding::Utf16LE:
    case Encoding::Utf16BE: {
        QStringDecoder decoder(m_encoding == Encoding::Utf16LE ? QStringDecoder::Utf16LE
                                                               : QStringDecoder::Utf16BE,
                               QStringDecoder::Flag::Stateless);
        const bool halfUnit = raw.size() % 2 != 0;
        QString text = decoder(raw.first(raw.size() - (halfUnit ? 1 : 0)));
        if (halfUnit)
            text += QChar(QChar::ReplacementCharacter);
        return text;
    }
    }
    return {};
}

QByteArray AlarmDocument::encodeEol(Eol eol) const {
    const char *ascii = "";
    switch (eol) {
    case Eol::None:
        return {};
    case Eol::CR:
        ascii = "\r";
        break;
    case Eol::LF:
        ascii = "\n";
        break;
    case Eol::CRLF:
        ascii = "\r\n";
        break;
    }
    QByteArray out;
    for (const char *p = ascii; *p; ++p) {
        if (m_encoding == Encoding::Utf16BE)
            out.append('\0');
        out.append(*p);
        if (m_encoding == Encoding::Utf16LE)
            out.append('\0');
    }
    return out;
}

// A file the program changes has CR LF after every line, the last one
// included, whatever breaks it had (a file that already has them keeps its
// bytes). A break of its own also keeps a line from merging with the next
// once lines move: a lone CR followed by an empty line ending in LF would
// read back as one break. A UTF-16 line that ends in half a unit is made
// whole so that the lines after it stay readable.
void AlarmDocument::normalizeEnds() {
    const bool wide = m_encoding == Encoding::Utf16LE || m_encoding == Encoding::Utf16BE;
    for (Line &line : m_lines) {
        line.eol = quint32(Eol::CRLF);
        if (wide && line.size % 2 != 0) {
            // The half unit reads as a replacement character; it becomes one,
            // so the line reads the same and no stray byte shifts the rest.
            QByteArray whole = raw(line).chopped(1).toByteArray();
            whole.append(m_encoding == Encoding::Utf16LE ? "\xFD\xFF" : "\xFF\xFD");
            line = addLine(whole);
        }
    }
}

// A file that is changed gets its start marker back when it has none: its
// alarms then no longer begin at its first line, where a line starting with
// the bytes of a byte-order mark would change how the file is read.
void AlarmDocument::ensureStartMarker() {
    if (m_start >= 0)
        return;
    m_lines.insert(m_lines.begin(), makeLine(kStartMarker));
    locate();
}

void AlarmDocument::locate() {
    const int count = int(m_lines.size());
    m_end = -1;
    for (int i = 0; i < count; ++i) {
        if (isMarker(m_lines[size_t(i)], kEndMarker)) {
            m_end = i;
            break;
        }
    }
    m_limit = m_end >= 0 ? m_end : count;
    m_start = -1;
    for (int i = 0; i < m_limit; ++i) {
        if (isMarker(m_lines[size_t(i)], kStartMarker)) {
            m_start = i;
            break;
        }
    }
    m_first = m_start + 1;
}
