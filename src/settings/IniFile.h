// An initialisation file with the rules of Windows' own: sections and keys matched without
// case, the first of duplicated names wins, new keys go to the end of their section, and every
// line the program does not understand is kept. Each write replaces the whole file atomically.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <vector>

class IniFile {
public:
    // Far above any file the program makes (about a kilobyte). A larger file is not read: it
    // is taken as one that cannot be read, so it is neither loaded into memory nor replaced.
    static constexpr qint64 MaxFileSize = 1024 * 1024;

    // Reads the whole file once. A missing file reads as empty; an existing file that cannot
    // be read (or is not a plain file, or is larger than MaxFileSize) gives every key its
    // default and refuses every write, so that its content is never replaced by a file made
    // only of the program's own keys.
    explicit IniFile(const QString &path);

    // Decimal with an optional sign, or hexadecimal after "$", "0x" or "0X" (at most 32 bits;
    // 80000000 to FFFFFFFF read as the 32-bit two's complement, so $FFFFFFFF is -1). Anything
    // else, an absent key, or a decimal outside the int range gives def.
    int ReadInteger(const QString &section, const QString &key, int def) const;
    QString ReadString(const QString &section, const QString &key, const QString &def) const;

    // Both throw GeneralError("Unable to write to <full path>") when the file cannot be
    // replaced (a write that would make it larger than MaxFileSize included); the file on
    // disk and this object are then as they were before the call.
    // A line break inside a value is written as a blank: it would otherwise end the line and
    // let the rest of the value pose as keys or sections of its own.
    void WriteInteger(const QString &section, const QString &key, int value);
    void WriteString(const QString &section, const QString &key, const QString &value);

    bool sectionExists(const QString &section) const;
    // True once the file is on disk: read when constructed, or written since.
    bool exists() const { return m_exists; }
    // The file exists but was not read (see the constructor): every write is refused.
    bool refused() const { return m_unreadable; }
    QString path() const { return m_path; }
    // The text every failed write throws.
    QString writeFailure() const;

private:
    // One line of the file, without its '\n' (a CR before the '\n' stays in the line), as a
    // place in the text read or in the text added since: a file of many short lines costs
    // little more than its own text.
    struct Line {
        quint32 start = 0;
        quint32 size : 31 = 0;
        quint32 added : 1 = 0;
    };
    // A section's lines: its header, then up to the next header or the end.
    struct Section {
        qsizetype header = -1;
        qsizetype end = 0;
    };
    // A change of lines that one write makes, to be taken back when the write fails.
    struct Change {
        bool inserted = false; // else replaced
        qsizetype index = 0;
        Line old;
    };

    QStringView text(const Line &line) const;
    QStringView text(qsizetype index) const { return text(m_lines[size_t(index)]); }
    Line addText(const QString &text);
    void replaceLine(qsizetype index, const QString &text);
    void insertLine(qsizetype index, const QString &text, bool header);
    void rollBack(qsizetype changes, qsizetype addedSize, bool lastLineEnded);

    Section findSection(const QString &section) const;
    qsizetype findKey(const Section &section, const QString &key) const;
    bool findValue(const QString &section, const QString &key, QString *value) const;
    void setValue(const QString &section, const QString &key, const QString &value);
    void endLastLine();
    QByteArray toBytes() const;
    void write(const QString &section, const QString &key, const QString &value);
    void load(const QByteArray &bytes);

    QString m_path;
    QString m_text;  // the file as read, decoded
    QString m_added; // the lines made since it was read
    std::vector<Line> m_lines;
    std::vector<qsizetype> m_headers; // lines that are section headers, ascending
    std::vector<Change> m_changes;    // of the write under way
    QString m_eol;                    // "\r\n" or "\n", for the lines this object adds
    bool m_lastLineEnded = true;      // false when the file's last line has no line end
    bool m_bom = false;
    bool m_exists = false;
    bool m_unreadable = false;
};
