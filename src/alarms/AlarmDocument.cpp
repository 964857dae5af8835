#include "alarms/AlarmDocument.h"

#include "alarms/AlarmLine.h"
#include "alarms/Windows1252.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <algorithm>
#include <climits>
#include <stdexcept>

namespace {

const QLatin1String kStartMarker("[UserAlarms]");
const QLatin1String kEndMarker("[/UserAlarms]");

bool isMarker(const QString &text, QLatin1String marker) {
    return QStringView(text).trimmed().compare(marker, Qt::CaseInsensitive) == 0;
}

bool isAscii(const QByteArray &bytes) {
    return std::all_of(bytes.begin(), bytes.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

std::optional<QString> strictUtf8(const QByteArray &bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

} // namespace

AlarmDocument AlarmDocument::parse(const QByteArray &bytes) {
    AlarmDocument doc;
    qsizetype bomSize = 0;
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        doc.m_encoding = Encoding::Utf8Bom;
        bomSize = 3;
    } else if (bytes.startsWith("\xFF\xFE")) {
        doc.m_encoding = Encoding::Utf16LE;
        bomSize = 2;
    } else if (bytes.startsWith("\xFE\xFF")) {
        doc.m_encoding = Encoding::Utf16BE;
        bomSize = 2;
    }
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

    const auto addLine = [&doc](QByteArray raw, Eol eol) {
        Line line;
        bool wasUtf8 = true;
        line.text = doc.decode(raw, &wasUtf8);
        if (!wasUtf8)
            doc.m_hasWindows1252Lines = true;
        line.raw = std::move(raw);
        line.eol = eol;
        doc.m_lines.push_back(std::move(line));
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
        addLine(QByteArray(data + lineStart, breakAt - lineStart), eol);
        lineStart = pos;
    }
    // The last line may lack a break, and a UTF-16 file may end in half a unit.
    if (lineStart < n)
        addLine(QByteArray(data + lineStart, n - lineStart), Eol::None);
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
    QByteArray out;
    switch (m_encoding) {
    case Encoding::EightBit:
        break;
    case Encoding::Utf8Bom:
        out.append("\xEF\xBB\xBF");
        break;
    case Encoding::Utf16LE:
        out.append("\xFF\xFE");
        break;
    case Encoding::Utf16BE:
        out.append("\xFE\xFF");
        break;
    }
    qsizetype size = out.size();
    for (const Line &line : m_lines)
        size += line.raw.size() + 4;
    out.reserve(size);
    for (const Line &line : m_lines) {
        out.append(line.raw);
        out.append(encodeEol(line.eol));
    }
    return out;
}

QString AlarmDocument::alarmLine(int index) const {
    if (index < 0 || index >= alarmCount())
        throw std::out_of_range("alarm line index");
    return m_lines[m_first + index].text;
}

QStringList AlarmDocument::alarmLines() const {
    QStringList lines;
    lines.reserve(alarmCount());
    for (int i = m_first; i < m_limit; ++i)
        lines.append(m_lines[i].text);
    return lines;
}

QStringList AlarmDocument::entries() const {
    QStringList list;
    list.reserve(alarmCount());
    for (int i = m_first; i < m_limit; ++i)
        list.append(AlarmEntryFromLine(m_lines[i].text));
    return list;
}

QString AlarmDocument::entry(int index) const {
    return AlarmEntryFromLine(alarmLine(index));
}

QStringList AlarmDocument::allLines() const {
    QStringList lines;
    lines.reserve(qsizetype(m_lines.size()));
    for (const Line &line : m_lines)
        lines.append(line.text);
    return lines;
}

void AlarmDocument::appendAlarmLine(const QString &text) {
    normalizeEnds();
    ensureStartMarker();
    if (m_end >= 0) {
        // The end marker is written anew after the alarm, whatever case it had.
        m_lines[m_end] = makeLine(kEndMarker);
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
    keys.reserve(count);
    for (int i = 0; i < count; ++i) {
        const auto second = AlarmLineSecondOfDay(m_lines[m_first + i].text);
        keys.emplace_back(second ? *second : INT_MAX, i);
    }
    std::stable_sort(keys.begin(), keys.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });

    SortOutcome outcome;
    for (int i = 0; i < count; ++i) {
        if (keys[i].second != i)
            outcome.changed = true;
        if (i > 0 && keys[i].first != INT_MAX && keys[i].first == keys[i - 1].first)
            outcome.duplicateTimes = true;
    }
    if (outcome.changed) {
        normalizeEnds();
        ensureStartMarker();
        std::vector<Line> sorted;
        sorted.reserve(count);
        for (const auto &key : keys)
            sorted.push_back(std::move(m_lines[m_first + key.second]));
        std::move(sorted.begin(), sorted.end(), m_lines.begin() + m_first);
    }
    return outcome;
}

AlarmDocument::Line AlarmDocument::makeLine(const QString &text) const {
    Line line;
    line.eol = Eol::CRLF;
    switch (m_encoding) {
    case Encoding::EightBit: {
        // A file that already holds Windows-1252 lines gets new lines in that
        // code page too, unless a character has no byte there or the bytes
        // would read back as UTF-8; otherwise UTF-8, which every reader of the
        // file here takes first.
        line.raw = text.toUtf8();
        if (m_hasWindows1252Lines && !isAscii(line.raw)) {
            if (auto legacy = encodeWindows1252(text); legacy && !strictUtf8(*legacy))
                line.raw = *legacy;
        }
        break;
    }
    case Encoding::Utf8Bom:
        line.raw = text.toUtf8();
        break;
    case Encoding::Utf16LE:
    case Encoding::Utf16BE: {
        QStringEncoder encoder(m_encoding == Encoding::Utf16LE ? QStringEncoder::Utf16LE
                                                               : QStringEncoder::Utf16BE);
        line.raw = encoder(text);
        break;
    }
    }
    line.text = decode(line.raw, nullptr);
    return line;
}

QString AlarmDocument::decode(const QByteArray &raw, bool *wasUtf8) const {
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
        QString text = decoder(QByteArrayView(raw).first(raw.size() - (halfUnit ? 1 : 0)));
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
        line.eol = Eol::CRLF;
        if (wide && line.raw.size() % 2 != 0) {
            // The half unit reads as a replacement character; it becomes one,
            // so the line reads the same and no stray byte shifts the rest.
            line.raw.chop(1);
            line.raw.append(m_encoding == Encoding::Utf16LE ? "\xFD\xFF" : "\xFF\xFD");
            line.text = decode(line.raw, nullptr);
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
        if (isMarker(m_lines[i].text, kEndMarker)) {
            m_end = i;
            break;
        }
    }
    m_limit = m_end >= 0 ? m_end : count;
    m_start = -1;
    for (int i = 0; i < m_limit; ++i) {
        if (isMarker(m_lines[i].text, kStartMarker)) {
            m_start = i;
            break;
        }
    }
    m_first = m_start + 1;
}
