// Read-only access to a compiled HTML help file (.chm): its title, its default
// topic and the files inside it.
//
// A damaged file must not take the program down, and the reader library
// trusts what it reads (a bad header field can make it divide by zero).
// So the archive is read whole, once: first in a throw-away child process,
// then, only when the child came through, in this process, in the very same
// order, from a private copy that nothing else can change in between.
// Afterwards everything is answered from memory.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>

class ChmArchive {
public:
    // Limits on what is read at all: the file, one entry, all entries.
    static constexpr qint64 MaxFileSize = 64 * 1024 * 1024;
    static constexpr qint64 MaxObjectSize = 32 * 1024 * 1024;
    static constexpr qint64 MaxTotalSize = 128 * 1024 * 1024;
    // A reading that takes longer than this is taken for a hang.
    static constexpr int ReadTimeoutMs = 10000;

    explicit ChmArchive(const QString &path);

    bool isOpen() const { return m_open; }
    QString path() const { return m_path; }
    // From the archive's system data; empty when it names none.
    QString title() const { return m_title; }
    // The topic the viewer starts on, an archive path beginning with "/". When
    // the archive names none: the first index page, else the first HTML page.
    QString defaultTopic() const { return m_defaultTopic; }

    // Archive paths are matched without regard to case; a missing leading
    // "/" is added.
    bool contains(const QString &innerPath) const;
    std::optional<QByteArray> read(const QString &innerPath) const;
    // The archive's content files ("/index.html", "/images/clock.png", ...),
    // without its own bookkeeping entries.
    QStringList files() const { return m_files; }

private:
    void readSystemData();

    QString m_path;
    bool m_open = false;
    QHash<QString, QByteArray> m_entries; // by lower-case path
    QStringList m_files;
    QString m_title;
    QString m_defaultTopic;
};
