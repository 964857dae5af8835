// An initialisation file with the rules of Windows' own: sections and keys matched without
// case, the first of duplicated names wins, new keys go to the end of their section, and every
// line the program does not understand is kept. Each write replaces the whole file atomically.
#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

class IniFile {
public:
    // Reads the whole file once. A missing file reads as empty; an existing file that cannot
    // be read gives every key its default and refuses every write, so that its content is
    // never replaced by a file made only of the program's own keys.
    explicit IniFile(const QString &path);

    // Decimal with an optional sign, or hexadecimal after "$", "0x" or "0X" (at most 32 bits;
    // 80000000 to FFFFFFFF read as the 32-bit two's complement, so $FFFFFFFF is -1). Anything
    // else, an absent key, or a decimal outside the int range gives def.
    int ReadInteger(const QString &section, const QString &key, int def) const;
    QString ReadString(const QString &section, const QString &key, const QString &def) const;

    // Both throw GeneralError("Unable to write to <full path>") when the file cannot be
    // replaced; the file on disk and this object are then as they were before the call.
    // A line break inside a value is written as a blank: it would otherwise end the line and
    // let the rest of the value pose as keys or sections of its own.
    void WriteInteger(const QString &section, const QString &key, int value);
    void WriteString(const QString &section, const QString &key, const QString &value);

    bool SectionExists(const QString &section) const;
    // True once the file is on disk: read when constructed, or written since.
    bool exists() const { return m_exists; }
    QString path() const { return m_path; }

private:
    // A section and the lines that follow its header, up to the next header. The block at
    // index 0 holds what comes before the first header and has no name.
    struct Block {
        QStringList lines;        // each without its '\n'; a CR before the '\n' stays in the line
        QString name;             // trimmed name between the brackets
        QHash<QString, int> keys; // case-folded key name -> line index, first occurrence only
        int lastKeyLine = 0;      // the header (0) when the section has no key yet
    };

    bool findValue(const QString &section, const QString &key, QString *value) const;
    void setValue(const QString &section, const QString &key, const QString &value);
    void endLastLine();
    void write(const QString &section, const QString &key, const QString &value);
    void load(const QByteArray &bytes);

    QString m_path;
    QList<Block> m_blocks;
    QHash<QString, int> m_sections; // case-folded section name -> block, first occurrence only
    QString m_eol;                  // "\r\n" or "\n", for the lines this object adds
    bool m_lastLineEnded = true;    // false when the file's last line has no line end
    bool m_bom = false;
    bool m_exists = false;
    bool m_unreadable = false;
};
