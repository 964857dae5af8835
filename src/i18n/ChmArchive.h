// Read-only access to a compiled HTML help file (.chm): its title, its default
// topic and the files inside it. Damaged or foreign files are refused, never
// trusted: sizes are checked before anything is read.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

struct chmFile;

class ChmArchive {
public:
    // The largest file inside an archive that is ever read whole.
    static constexpr qint64 MaxObjectSize = 32 * 1024 * 1024;

    explicit ChmArchive(const QString &path);
    ~ChmArchive();
    ChmArchive(const ChmArchive &) = delete;
    ChmArchive &operator=(const ChmArchive &) = delete;

    bool isOpen() const { return m_file != nullptr; }
    QString path() const { return m_path; }
    // From the archive's system data; empty when it names none.
    QString title() const { return m_title; }
    // The topic the viewer starts on, an archive path beginning with "/". When
    // the archive names none: the first index page, else the first HTML page.
    QString defaultTopic() const { return m_defaultTopic; }

    bool contains(const QString &innerPath) const;
    // A file inside the archive, by its archive path (case is not significant;
    // a missing leading "/" is added). Empty when absent, too large or unreadable.
    std::optional<QByteArray> read(const QString &innerPath) const;
    // The archive's content files ("/index.html", "/images/clock.png", ...),
    // without the archive's own bookkeeping entries.
    QStringList files() const;

private:
    void readSystemData();

    QString m_path;
    chmFile *m_file = nullptr;
    QString m_title;
    QString m_defaultTopic;
};
