// Read-only access to a compiled HTML help file (.chm): its title, its default
// topic and the files inside it.
//
// A damaged or hostile file must not take the program down, and the reader
// library trusts what it reads (a bad header field makes it divide by zero,
// and its unpacking reads memory it never wrote). So the library is used in
// one process only: a child forked when the archive opens, which reads the
// archive and hands over, one entry at a time, the plain bytes of what is
// asked for. This process never unpacks anything; it checks every size the
// child gives and waits for it a bounded time. A child that crashes, hangs
// or talks nonsense is ended, and the archive reads nothing more.
//
// Used on one thread at a time.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class IsolatedChild;

class ChmArchive {
public:
    // The largest file opened at all, and the largest entry handed over.
    static constexpr qint64 MaxFileSize = 64 * 1024 * 1024;
    static constexpr qint64 MaxEntrySize = 16 * 1024 * 1024;
    // Entries listed beyond this many are not seen.
    static constexpr int MaxEntries = 10000;
    // How long the child may take to open the archive, and to hand over one
    // entry, before it is taken for hung.
    static constexpr int OpenTimeoutMs = 3000;
    static constexpr int ReadTimeoutMs = 3000;

    explicit ChmArchive(const QString &path, int openTimeoutMs = OpenTimeoutMs);
    ~ChmArchive();
    ChmArchive(const ChmArchive &) = delete;
    ChmArchive &operator=(const ChmArchive &) = delete;

    // The archive's table of contents could be read. Reading may still fail
    // afterwards, for one entry or, once the child has ended, for all.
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
    // The size the archive gives for an entry; -1 when there is none.
    qint64 size(const QString &innerPath) const;
    // The entry's bytes, waiting at most timeoutMs for the child.
    std::optional<QByteArray> read(const QString &innerPath, int timeoutMs = ReadTimeoutMs) const;
    // The archive's content files ("/index.html", "/images/clock.png", ...),
    // without its own bookkeeping entries.
    QStringList files() const { return m_files; }

    // Tests and the fuzz target: a function the child runs first of all,
    // with its end of the socket, and one told how every child ended (its
    // wait status).
    using ChildHook = void (*)(int socket);
    using ChildEndObserver = void (*)(int waitStatus);
    static void setChildHookForTesting(ChildHook hook);
    static void setChildEndObserverForTesting(ChildEndObserver observer);

private:
    struct Entry {
        QString name;
        qint64 size = 0;
        quint32 place = 0; // in the child's table
    };

    bool readTableOfContents(int timeoutMs);
    void readSystemData();
    const Entry *find(const QString &innerPath) const;

    QString m_path;
    bool m_open = false;
    std::unique_ptr<IsolatedChild> m_reader;
    QList<Entry> m_entries;
    QHash<QString, int> m_index; // by lower-case path
    QStringList m_files;
    QString m_title;
    QString m_defaultTopic;
};
