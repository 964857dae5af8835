/*
 * Opens a help archive through a forked reading child and keeps, in this process, only a checked
 * table of its entries. The constructor checks the file's header itself, starts the child and
 * reads its table of contents within the open deadline. Only if that succeeds does it mark the
 * archive open and read the system data for the title and default topic. Each later read sends an
 * entry's place in the child's table and receives a reply head and then the bytes, each bounded by
 * a deadline; any malformed answer ends the child. Lookups go through a lower-case index.
 */
#include "help/ChmArchive.h"

#include "help/ChmReaderChild.h"
#include "help/ChmWire.h"
#include "platform/IsolatedChild.h"

#include <QDeadlineTimer>
#include <QtEndian>

#include <cstring>
#include <limits>

namespace {
// Set only by the two test setters below; the child gets the hook's value as it was when the child
// was started.
ChmArchive::ChildHook g_childHook = nullptr;
ChmArchive::ChildEndObserver g_childEndObserver = nullptr;

// The archive header that every compiled help file starts with.
bool looksLikeChm(const char *head, qint64 headSize, qint64 fileSize) {
    // Fewer bytes than the checked header, or a different signature, is no archive; fields are
    // read little-endian whatever the host's order.
    if (headSize < 0x58 || std::memcmp(head, "ITSF", 4) != 0)
        return false;
    const quint32 version = qFromLittleEndian<quint32>(head + 4);
    const quint32 headerLength = qFromLittleEndian<quint32>(head + 8);
    // A declared header longer than the file is refused, e.g. a header length of 0x1000 in a file
    // of 0x800 bytes gives false.
    return (version == 2 || version == 3) && headerLength >= 0x58 &&
           headerLength <= quint64(fileSize);
}

// The reading child's whole life: it answers until the program closes the
// archive.
int readerChild(int socket, const char *file) {
    // The hook runs in the child before the archive is opened, with the child's end of the socket.
    if (g_childHook)
        g_childHook(socket);
    return ChmReaderChild::serve(socket, file, std::uint64_t(ChmArchive::MaxEntrySize),
                                 ChmArchive::MaxEntries);
}

// Copies instead of casting the pointer, so unaligned positions in the received buffers are read
// without undefined behaviour; the value comes in the host's order, the order the child wrote it
// in.
template <typename T> T take(const char *from) {
    T value;
    std::memcpy(&value, from, sizeof value);
    return value;
}

// Only adds the leading slash and keeps the case; callers lower it for lookups. An empty path
// becomes "/".
QString normalise(const QString &innerPath) {
    QString p = innerPath;
    if (!p.startsWith(QLatin1Char('/')))
        p.prepend(QLatin1Char('/'));
    return p;
}

// A string of the system data: text ending in a NUL.
QString systemString(const QByteArray &data) {
    // Without a NUL the whole value is taken.
    const int end = data.indexOf('\0');
    const QByteArray bytes = end < 0 ? data : data.left(end);
    // Files compiled here hold UTF-8; older ones hold their language's code
    // page, which for the names of topics is plain ASCII.
    const QString text = QString::fromUtf8(bytes);
    // A replacement character in the decoded text makes the whole value be read as Latin-1
    // instead.
    return text.contains(QChar::ReplacementCharacter) ? QString::fromLatin1(bytes) : text;
}
} // namespace

void ChmArchive::setChildHookForTesting(ChildHook hook) {
    g_childHook = hook;
}

void ChmArchive::setChildEndObserverForTesting(ChildEndObserver observer) {
    g_childEndObserver = observer;
}

// Every early return leaves m_open false; m_reader is kept only once the child has started, so
// read() finds no reader when the header check or the start failed.
ChmArchive::ChmArchive(const QString &path, int openTimeoutMs) : m_path(path) {
    auto reader = std::make_unique<IsolatedChild>();
    char head[0x60];
    qint64 fileSize = 0;
    const qint64 headSize = reader->openFile(path, MaxFileSize, head, sizeof head, &fileSize);
    if (headSize < 0 || !looksLikeChm(head, headSize, fileSize))
        return;
    // The observer is looked up when a child ends, not captured here, so a later setter still
    // applies.
    reader->setEndObserver([](int waitStatus) {
        if (g_childEndObserver)
            g_childEndObserver(waitStatus);
    });
    if (!reader->start(readerChild))
        return;
    m_reader = std::move(reader);
    // On a failed table the partly filled lists are emptied, so contains(), size() and files()
    // report nothing.
    if (!readTableOfContents(openTimeoutMs)) {
        m_entries.clear();
        m_index.clear();
        m_files.clear();
        return;
    }
    m_open = true;
    // Runs after the table is in, since it finds and reads /#SYSTEM like any other entry.
    readSystemData();
}

ChmArchive::~ChmArchive() = default;

// The child's table of contents, every count and length checked against
// what a real archive can hold before anything is taken from it.
bool ChmArchive::readTableOfContents(int timeoutMs) {
    // One deadline serves both receives, so the hello and the table together get timeoutMs; a
    // negative timeout becomes 0.
    const QDeadlineTimer deadline(qMax(0, timeoutMs));
    char hello[ChmWire::HelloSize];
    const IsolatedChild::Received got = m_reader->receive(hello, sizeof hello, deadline);
    if (got != IsolatedChild::Received::Done) {
        m_reader->end(got == IsolatedChild::Received::Closed);
        return false;
    }
    const auto magic = take<quint32>(hello);
    const auto status = take<quint32>(hello + 4);
    const auto count = take<quint32>(hello + 8);
    const auto bytes = take<quint32>(hello + 12);
    // The table may hold at most count entries of the longest name, computed in 64 bits, so a
    // lying hello cannot make this process allocate more; e.g. count 10 allows 10 *
    // entrySize(MaxNameLength) bytes.
    if (magic != ChmWire::Magic || status != ChmWire::Ok || count > quint32(MaxEntries) ||
        quint64(bytes) > quint64(count) * quint64(ChmWire::entrySize(ChmWire::MaxNameLength))) {
        m_reader->end(true);
        return false;
    }
    QByteArray table(qsizetype(bytes), Qt::Uninitialized);
    const IsolatedChild::Received all = m_reader->receive(table.data(), table.size(), deadline);
    if (all != IsolatedChild::Received::Done) {
        m_reader->end(all == IsolatedChild::Received::Closed);
        return false;
    }
    qsizetype at = 0;
    // Each record is a 16-bit name length, the name and a 64-bit size; each step checks the
    // remaining bytes before reading.
    for (quint32 i = 0; i < count; ++i) {
        if (at + 2 > table.size()) {
            m_reader->end(true);
            return false;
        }
        const auto length = take<quint16>(table.constData() + at);
        at += 2;
        if (length == 0 || length > ChmWire::MaxNameLength || at + length + 8 > table.size() ||
            table.at(at) != '/') {
            m_reader->end(true);
            return false;
        }
        Entry entry;
        // The place is the record's position in the child's list, counted even for skipped
        // entries, since read() sends it back as the request.
        entry.place = i;
        entry.name = QString::fromUtf8(table.constData() + at, length);
        at += length;
        const auto size = take<quint64>(table.constData() + at);
        at += 8;
        // A size that does not fit a qint64 becomes -1, and the entry is skipped below.
        entry.size = size > quint64(std::numeric_limits<qint64>::max()) ? -1 : qint64(size);
        // The first of two entries of the same name is the one read.
        const QString key = entry.name.toLower();
        if (entry.size < 0 || m_index.contains(key))
            continue;
        m_index.insert(key, int(m_entries.size()));
        m_entries << entry;
        // Names beginning with "#" or "$" are the archive's own.
        if (entry.name.size() > 1 && entry.name.at(1) != QLatin1Char('#') &&
            entry.name.at(1) != QLatin1Char('$'))
            m_files << entry.name;
    }
    // Bytes left after the last record mean the child's count and length disagree.
    if (at != table.size()) {
        m_reader->end(true);
        return false;
    }
    return true;
}

const ChmArchive::Entry *ChmArchive::find(const QString &innerPath) const {
    const auto it = m_index.constFind(normalise(innerPath).toLower());
    if (it == m_index.constEnd())
        return nullptr;
    return &m_entries.at(*it);
}

bool ChmArchive::contains(const QString &innerPath) const {
    return find(innerPath) != nullptr;
}

qint64 ChmArchive::size(const QString &innerPath) const {
    const Entry *e = find(innerPath);
    return e ? e->size : -1;
}

std::optional<QByteArray> ChmArchive::read(const QString &innerPath, int timeoutMs) const {
    const Entry *e = find(innerPath);
    // Entries above MaxEntrySize are refused before anything is asked of the child.
    if (!e || e->size > MaxEntrySize || !m_reader || !m_reader->isRunning())
        return std::nullopt;
    const QDeadlineTimer deadline(qMax(0, timeoutMs));
    const quint32 request = e->place;
    if (!m_reader->send(&request, sizeof request)) {
        m_reader->end(true);
        return std::nullopt;
    }
    char head[ChmWire::ReplySize];
    IsolatedChild::Received got = m_reader->receive(head, sizeof head, deadline);
    if (got != IsolatedChild::Received::Done) {
        m_reader->end(got == IsolatedChild::Received::Closed);
        return std::nullopt;
    }
    const auto status = take<quint32>(head);
    const auto size = take<quint64>(head + 4);
    if (status == ChmWire::Failed && size == 0)
        return std::nullopt; // this entry could not be unpacked; others may
    // Any other status, or a size other than the listed one, ends the child, so the receive below
    // never allocates more than the checked size.
    if (status != ChmWire::Ok || size != quint64(e->size)) {
        m_reader->end(true);
        return std::nullopt;
    }
    QByteArray data(qsizetype(size), Qt::Uninitialized);
    // Shares the deadline with the reply head.
    got = m_reader->receive(data.data(), data.size(), deadline);
    if (got != IsolatedChild::Received::Done) {
        m_reader->end(got == IsolatedChild::Received::Closed);
        return std::nullopt;
    }
    return data;
}

// "/#SYSTEM": a 32-bit version, then records of a 16-bit code, a 16-bit length
// and that many bytes. Code 2 names the default topic, code 3 the title.
void ChmArchive::readSystemData() {
    constexpr qint64 MaxSystemData = 1024 * 1024;
    // A missing entry has size -1 and passes this check; read() then finds nothing.
    if (size(QStringLiteral("/#SYSTEM")) <= MaxSystemData) {
        if (const auto system = read(QStringLiteral("/#SYSTEM"))) {
            const QByteArray &d = *system;
            // Skips the 32-bit version.
            qsizetype at = 4;
            while (at + 4 <= d.size()) {
                const quint16 code = qFromLittleEndian<quint16>(d.constData() + at);
                const quint16 length = qFromLittleEndian<quint16>(d.constData() + at + 2);
                at += 4;
                // A record running past the end stops the parse; values already taken are kept.
                if (at + length > d.size())
                    break;
                const QByteArray value = d.mid(at, length);
                // Only the first record of each code counts.
                if (code == 2 && m_defaultTopic.isEmpty())
                    m_defaultTopic = systemString(value);
                else if (code == 3 && m_title.isEmpty())
                    m_title = systemString(value);
                at += length;
            }
        }
    }
    if (!m_defaultTopic.isEmpty()) {
        // The named topic is kept only if the archive holds it, e.g. "index.htm" becomes
        // "/index.htm" and is looked up.
        m_defaultTopic = normalise(m_defaultTopic);
        if (contains(m_defaultTopic))
            return;
    }
    m_defaultTopic.clear();
    auto isPage = [](const QString &p) {
        return p.endsWith(QLatin1String(".htm"), Qt::CaseInsensitive) ||
               p.endsWith(QLatin1String(".html"), Qt::CaseInsensitive);
    };
    // m_files is in the child's listing order, so the first listed index page wins; when no page
    // is found the topic stays empty.
    for (const QString &p : std::as_const(m_files)) {
        // Only the last path component is compared, lowered, so "/docs/Index.HTM" qualifies.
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
