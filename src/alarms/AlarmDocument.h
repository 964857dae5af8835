// alarm.ran held in memory as the bytes it was read from: every line keeps its
// own bytes, so lines the program does not change are written back as they
// were, in the file's own encoding. Once the file is changed every line ends
// in CR LF, the last one included: a file whose lines all ended so is written
// back byte for byte apart from the change, any other file gets CR LF in place
// of each LF, lone CR or missing last break.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QLatin1String>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

// Where the alarms are: after the start marker "[UserAlarms]" and before the
// first end marker "[/UserAlarms]" (both found by whole line, letter case and
// surrounding blanks aside). A file without a start marker before the end
// marker has its alarms from its first line; one without an end marker has
// them up to its last line. Lines outside that range are kept untouched.
class AlarmDocument {
public:
    enum class Encoding {
        EightBit, // no byte-order mark: each line is UTF-8 if it is valid UTF-8, else Windows-1252
        Utf8Bom,
        Utf16LE,
        Utf16BE,
    };
    struct SortOutcome {
        bool changed = false;        // the order of the lines changed
        bool duplicateTimes = false; // two well-formed lines share a time
        std::vector<int> order;      // for each alarm line now, its index before
    };

    static AlarmDocument parse(const QByteArray &bytes);
    // The file as the program makes it when there is none: the two markers.
    static AlarmDocument createNew();

    QByteArray serialize() const;

    Encoding encoding() const { return m_encoding; }
    int alarmCount() const { return m_limit - m_first; }
    QString alarmLine(int index) const;
    QStringList alarmLines() const;
    // The list entries, one per alarm line, in file order.
    QStringList entries() const;
    QString entry(int index) const;
    bool hasStartMarker() const { return m_start >= 0; }
    bool hasEndMarker() const { return m_end >= 0; }
    // Every line of the document, markers and all, as text.
    QStringList allLines() const;

    // Every change below gives a document without a start marker one, as its
    // first line, so that what is written reads back as the same alarms.

    // Adds an alarm line after the last one and writes the end marker after it.
    void appendAlarmLine(const QString &line);
    void removeAlarmLine(int index);
    // Ascending time of day, stable; malformed lines go after the well-formed
    // ones in the order they had.
    SortOutcome sortAlarmLines();

private:
    static qsizetype byteOrderMark(const QByteArray &bytes, Encoding *encoding);
    enum class Eol : std::uint8_t { None, CR, LF, CRLF };
    // One line as a place in the bytes read or in the bytes added since, so
    // that a file of many short lines costs little more than its own bytes;
    // its text is decoded when asked for.
    struct Line {
        quint32 start = 0;
        quint32 size : 29 = 0; // without the line's break
        quint32 eol : 2 = 0;   // an Eol
        quint32 added : 1 = 0; // in m_added, else in m_bytes
    };

    QByteArrayView raw(const Line &line) const;
    QString text(const Line &line) const;
    bool isMarker(const Line &line, QLatin1String marker) const;
    bool hasWindows1252Lines() const;
    Line addLine(const QByteArray &raw);
    Line makeLine(const QString &text);
    QString decode(QByteArrayView raw, bool *wasUtf8) const;
    QByteArray encodeEol(Eol eol) const;
    void normalizeEnds();
    void ensureStartMarker();
    void locate();

    Encoding m_encoding = Encoding::EightBit;
    QByteArray m_bytes; // the file as read
    QByteArray m_added; // the lines made since, each whole
    std::vector<Line> m_lines;
    int m_start = -1; // start marker line, -1 when there is none
    int m_end = -1;   // end marker line, -1 when there is none
    int m_first = 0;  // first alarm line
    int m_limit = 0;  // one past the last alarm line
};
