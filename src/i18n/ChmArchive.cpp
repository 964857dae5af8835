#include "i18n/ChmArchive.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <QThread>
#include <QtEndian>

#include <chm_lib.h>
#include <csignal>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {
// The archive header that every compiled help file starts with.
bool looksLikeChm(const QByteArray &head, qint64 fileSize) {
    if (head.size() < 0x58 || !head.startsWith("ITSF"))
        return false;
    const quint32 version = qFromLittleEndian<quint32>(head.constData() + 4);
    const quint32 headerLength = qFromLittleEndian<quint32>(head.constData() + 8);
    return (version == 2 || version == 3) && headerLength >= 0x58 &&
           headerLength <= quint64(fileSize);
}

struct Entry {
    std::string path;
    std::string data;
};

int collectUnit(chmFile *, chmUnitInfo *ui, void *context) {
    auto *units = static_cast<std::vector<chmUnitInfo> *>(context);
    // Entries of the archive's own storage ("::DataSpace/...") and folders
    // are of no use to a reader of pages.
    const std::string path(ui->path);
    if (!path.empty() && path[0] == '/' && path.back() != '/')
        units->push_back(*ui);
    return units->size() < 100000 ? CHM_ENUMERATOR_CONTINUE : CHM_ENUMERATOR_SUCCESS;
}

// Everything the reader library is ever asked about one file, always in the
// same order: the child process and this one take the same road through it.
bool readEverything(const char *file, std::vector<Entry> &entries) {
    chmFile *h = chm_open(file);
    if (!h)
        return false;
    std::vector<chmUnitInfo> units;
    chm_enumerate(h, CHM_ENUMERATE_ALL, collectUnit, &units);
    qint64 total = 0;
    for (chmUnitInfo &ui : units) {
        if (ui.length > LONGUINT64(ChmArchive::MaxObjectSize) ||
            total + qint64(ui.length) > ChmArchive::MaxTotalSize)
            continue;
        std::string data(size_t(ui.length), '\0');
        if (ui.length > 0 &&
            chm_retrieve_object(h, &ui, reinterpret_cast<unsigned char *>(data.data()), 0,
                                LONGINT64(ui.length)) != LONGINT64(ui.length))
            continue;
        total += qint64(ui.length);
        entries.push_back({std::string(ui.path), std::move(data)});
    }
    chm_close(h);
    return true;
}

// Runs readEverything() in a child process; true when it finished cleanly
// within the time allowed.
bool survivesReading(const QByteArray &file) {
    const pid_t child = fork();
    if (child < 0)
        return false;
    if (child == 0) {
        // A crash here is expected for some damaged files: no core file.
        const rlimit noCore{0, 0};
        setrlimit(RLIMIT_CORE, &noCore);
        std::vector<Entry> entries;
        _exit(readEverything(file.constData(), entries) ? 0 : 1);
    }
    QDeadlineTimer deadline(ChmArchive::ReadTimeoutMs);
    int status = 0;
    while (true) {
        const pid_t done = waitpid(child, &status, WNOHANG);
        if (done == child)
            return WIFEXITED(status) && WEXITSTATUS(status) == 0;
        if (done < 0)
            return false;
        if (deadline.hasExpired()) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            return false;
        }
        QThread::msleep(2);
    }
}

QString normalise(const QString &innerPath) {
    QString p = innerPath;
    if (!p.startsWith(QLatin1Char('/')))
        p.prepend(QLatin1Char('/'));
    return p;
}

// A string of the system data: text ending in a NUL.
QString systemString(const QByteArray &data) {
    const int end = data.indexOf('\0');
    const QByteArray bytes = end < 0 ? data : data.left(end);
    // Files compiled here hold UTF-8; older ones hold their language's code
    // page, which for the names of topics is plain ASCII.
    const QString text = QString::fromUtf8(bytes);
    return text.contains(QChar::ReplacementCharacter) ? QString::fromLatin1(bytes) : text;
}
} // namespace

ChmArchive::ChmArchive(const QString &path) : m_path(path) {
    QFile source(path);
    if (!QFileInfo(path).isFile() || source.size() > MaxFileSize ||
        !source.open(QIODevice::ReadOnly))
        return;
    const QByteArray bytes = source.readAll();
    source.close();
    if (!looksLikeChm(bytes.left(0x60), bytes.size()))
        return;

    // A private copy: what was checked is what gets read.
    QTemporaryFile copy;
    if (!copy.open() || copy.write(bytes) != bytes.size() || !copy.flush())
        return;
    const QByteArray copyName = QFile::encodeName(copy.fileName());
    if (!survivesReading(copyName))
        return;
    std::vector<Entry> entries;
    if (!readEverything(copyName.constData(), entries))
        return;

    m_open = true;
    for (Entry &e : entries) {
        const QString name = QString::fromUtf8(e.path.data(), qsizetype(e.path.size()));
        m_entries.insert(name.toLower(), QByteArray(e.data.data(), qsizetype(e.data.size())));
        // Names beginning with "#" or "$" are the archive's own.
        if (name.size() > 1 && name.at(1) != QLatin1Char('#') && name.at(1) != QLatin1Char('$'))
            m_files << name;
    }
    readSystemData();
}

bool ChmArchive::contains(const QString &innerPath) const {
    return m_entries.contains(normalise(innerPath).toLower());
}

std::optional<QByteArray> ChmArchive::read(const QString &innerPath) const {
    const auto it = m_entries.constFind(normalise(innerPath).toLower());
    if (it == m_entries.constEnd())
        return std::nullopt;
    return *it;
}

// "/#SYSTEM": a 32-bit version, then records of a 16-bit code, a 16-bit length
// and that many bytes. Code 2 names the default topic, code 3 the title.
void ChmArchive::readSystemData() {
    if (const auto system = read(QStringLiteral("/#SYSTEM"))) {
        const QByteArray &d = *system;
        qsizetype at = 4;
        while (at + 4 <= d.size()) {
            const quint16 code = qFromLittleEndian<quint16>(d.constData() + at);
            const quint16 length = qFromLittleEndian<quint16>(d.constData() + at + 2);
            at += 4;
            if (at + length > d.size())
                break;
            const QByteArray value = d.mid(at, length);
            if (code == 2 && m_defaultTopic.isEmpty())
                m_defaultTopic = systemString(value);
            else if (code == 3 && m_title.isEmpty())
                m_title = systemString(value);
            at += length;
        }
    }
    if (!m_defaultTopic.isEmpty()) {
        m_defaultTopic = normalise(m_defaultTopic);
        if (contains(m_defaultTopic))
            return;
    }
    m_defaultTopic.clear();
    auto isPage = [](const QString &p) {
        return p.endsWith(QLatin1String(".htm"), Qt::CaseInsensitive) ||
               p.endsWith(QLatin1String(".html"), Qt::CaseInsensitive);
    };
    for (const QString &p : std::as_const(m_files)) {
        const QString name = p.section(QLatin1Char('/'), -1).toLower();
        if (name == QLatin1String("index.html") || name == QLatin1String("index.htm")) {
            m_defaultTopic = p;
            return;
        }
    }
    for (const QString &p : std::as_const(m_files))
        if (isPage(p)) {
            m_defaultTopic = p;
            return;
        }
}
