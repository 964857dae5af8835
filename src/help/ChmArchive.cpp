#include "help/ChmArchive.h"

#include "help/ChmReaderChild.h"
#include "help/ChmWire.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QtEndian>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <poll.h>
#include <string>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

// Sanitizers reserve terabytes of address space: no limit on it there.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define MORVANE_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) ||                         \
    __has_feature(memory_sanitizer)
#define MORVANE_SANITIZED 1
#endif
#endif

namespace {
ChmArchive::ChildHook g_childHook = nullptr;
ChmArchive::ChildEndObserver g_childEndObserver = nullptr;

// The archive header that every compiled help file starts with.
bool looksLikeChm(const char *head, qint64 headSize, qint64 fileSize) {
    if (headSize < 0x58 || std::memcmp(head, "ITSF", 4) != 0)
        return false;
    const quint32 version = qFromLittleEndian<quint32>(head + 4);
    const quint32 headerLength = qFromLittleEndian<quint32>(head + 8);
    return (version == 2 || version == 3) && headerLength >= 0x58 &&
           headerLength <= quint64(fileSize);
}

// How much more address space the child may take than this process holds
// when it forks: enough for the reader library and one entry, not enough
// for a header that asks for gigabytes. 0: no limit.
rlim_t childAddressLimit() {
#ifdef MORVANE_SANITIZED
    return 0;
#else
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    bool ok = false;
    const qulonglong pages = statm.readLine().split(' ').value(0).toULongLong(&ok);
    if (!ok)
        return 0;
    return rlim_t(pages) * rlim_t(sysconf(_SC_PAGESIZE)) + (rlim_t(1) << 30);
#endif
}

void closeFrom(int first) {
#ifdef SYS_close_range
    if (syscall(SYS_close_range, unsigned(first), ~0U, 0U) == 0)
        return;
#endif
    const long max = sysconf(_SC_OPEN_MAX);
    for (long fd = first; fd < (max > 0 && max < 65536 ? max : 65536); ++fd)
        close(int(fd));
}

// The child, from the fork to its end. Only system calls and the reader
// process's own code from here on.
[[noreturn]] void runChild(int socket, int file, const char *path, pid_t parent,
                           rlim_t addressLimit) {
    // It goes when the program goes, however that ends.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != parent)
        _exit(1);
    // Signals as a new process has them: the program's handlers (the end
    // signals' socket, a crash reporter) are not the child's.
    struct sigaction plain {};
    plain.sa_handler = SIG_DFL;
    sigemptyset(&plain.sa_mask);
    for (int sig = 1; sig < NSIG; ++sig)
        if (sig != SIGKILL && sig != SIGSTOP)
            sigaction(sig, &plain, nullptr);
    signal(SIGPIPE, SIG_IGN);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    // A crash here is expected for some damaged files: no core file, also
    // none handed to a crash collector (which the size limit does not stop).
    const rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    prctl(PR_SET_DUMPABLE, 0);
    if (addressLimit > 0) {
        const rlimit space{addressLimit, addressLimit};
        setrlimit(RLIMIT_AS, &space);
    }
    // The socket on 3, the archive on 4, the standard streams; nothing else
    // of the program's (its display connection, its lock files).
    const int s = fcntl(socket, F_DUPFD, 10);
    const int f = fcntl(file, F_DUPFD, 10);
    if (s < 0 || f < 0 || dup2(s, 3) != 3 || dup2(f, 4) != 4)
        _exit(1);
    closeFrom(5);
    if (g_childHook)
        g_childHook(3);
    // The very file that was checked, even if the name is given to another
    // one meanwhile.
    static const char opened[] = "/proc/self/fd/4";
    ChmReaderChild::serve(3, access(opened, R_OK) == 0 ? opened : path,
                          std::uint64_t(ChmArchive::MaxEntrySize), ChmArchive::MaxEntries);
}

enum class Received { Done, TimedOut, Closed };

Received receive(int socket, char *into, qint64 size, const QDeadlineTimer &deadline) {
    while (size > 0) {
        const qint64 left = deadline.remainingTime();
        if (left == 0)
            return Received::TimedOut;
        pollfd p{socket, POLLIN, 0};
        const int ready = poll(&p, 1, int(qMin<qint64>(left, 1000)));
        if (ready < 0 && errno != EINTR)
            return Received::Closed;
        if (ready <= 0)
            continue;
        const ssize_t got = recv(socket, into, size_t(size), MSG_DONTWAIT);
        if (got == 0)
            return Received::Closed;
        if (got < 0) {
            if (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK)
                continue;
            return Received::Closed;
        }
        into += got;
        size -= got;
    }
    return Received::Done;
}

template <typename T> T take(const char *from) {
    T value;
    std::memcpy(&value, from, sizeof value);
    return value;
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

struct ChmArchive::Reader {
    pid_t pid = -1;
    int socket = -1;

    ~Reader() { end(true); }
    bool alive() const { return socket >= 0; }

    // Closes the socket, which ends a child that is waiting for a request.
    // A child that does not go at once (given a moment when gentle) is
    // killed. Either way it is reaped here.
    void end(bool gentle) {
        if (socket >= 0) {
            close(socket);
            socket = -1;
        }
        if (pid <= 0)
            return;
        int status = 0;
        pid_t done = 0;
        if (gentle) {
            QDeadlineTimer grace(100);
            while ((done = waitpid(pid, &status, WNOHANG)) == 0 && !grace.hasExpired())
                usleep(500);
        }
        if (done == 0) {
            kill(pid, SIGKILL);
            while ((done = waitpid(pid, &status, 0)) < 0 && errno == EINTR) {
            }
        }
        pid = -1;
        if (done > 0 && g_childEndObserver)
            g_childEndObserver(status);
    }
};

void ChmArchive::setChildHookForTesting(ChildHook hook) {
    g_childHook = hook;
}

void ChmArchive::setChildEndObserverForTesting(ChildEndObserver observer) {
    g_childEndObserver = observer;
}

ChmArchive::ChmArchive(const QString &path, int openTimeoutMs) : m_path(path) {
    const QByteArray name = QFile::encodeName(path);
    // Not blocking: a pipe put where the file should be must not hold the
    // program up in open().
    const int file = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (file < 0)
        return;
    struct stat st {};
    char head[0x60];
    const ssize_t headSize =
        fstat(file, &st) == 0 && S_ISREG(st.st_mode) && st.st_size <= MaxFileSize
            ? pread(file, head, sizeof head, 0)
            : -1;
    int sockets[2] = {-1, -1};
    if (headSize < 0 || !looksLikeChm(head, headSize, st.st_size) ||
        socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, sockets) != 0) {
        close(file);
        return;
    }
    const std::string fallbackPath = name.toStdString();
    const rlim_t addressLimit = childAddressLimit();
    const pid_t parent = getpid();
    const pid_t child = fork();
    if (child == 0) {
        close(sockets[0]);
        runChild(sockets[1], file, fallbackPath.c_str(), parent, addressLimit);
    }
    close(sockets[1]);
    close(file);
    if (child < 0) {
        close(sockets[0]);
        return;
    }
    m_reader = std::make_unique<Reader>();
    m_reader->pid = child;
    m_reader->socket = sockets[0];
    if (!readTableOfContents(openTimeoutMs)) {
        m_entries.clear();
        m_index.clear();
        m_files.clear();
        return;
    }
    m_open = true;
    readSystemData();
}

ChmArchive::~ChmArchive() = default;

// The child's table of contents, every count and length checked against
// what a real archive can hold before anything is taken from it.
bool ChmArchive::readTableOfContents(int timeoutMs) {
    const QDeadlineTimer deadline(qMax(0, timeoutMs));
    char hello[ChmWire::HelloSize];
    const Received got = receive(m_reader->socket, hello, sizeof hello, deadline);
    if (got != Received::Done) {
        m_reader->end(got == Received::Closed);
        return false;
    }
    const auto magic = take<quint32>(hello);
    const auto status = take<quint32>(hello + 4);
    const auto count = take<quint32>(hello + 8);
    const auto bytes = take<quint32>(hello + 12);
    if (magic != ChmWire::Magic || status != ChmWire::Ok || count > quint32(MaxEntries) ||
        quint64(bytes) > quint64(count) * quint64(ChmWire::EntrySize(ChmWire::MaxNameLength))) {
        m_reader->end(true);
        return false;
    }
    QByteArray table(qsizetype(bytes), Qt::Uninitialized);
    const Received all = receive(m_reader->socket, table.data(), table.size(), deadline);
    if (all != Received::Done) {
        m_reader->end(all == Received::Closed);
        return false;
    }
    qsizetype at = 0;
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
        entry.place = i;
        entry.name = QString::fromUtf8(table.constData() + at, length);
        at += length;
        const auto size = take<quint64>(table.constData() + at);
        at += 8;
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
    if (!e || e->size > MaxEntrySize || !m_reader || !m_reader->alive())
        return std::nullopt;
    const QDeadlineTimer deadline(qMax(0, timeoutMs));
    const quint32 request = e->place;
    if (send(m_reader->socket, &request, sizeof request, MSG_NOSIGNAL | MSG_DONTWAIT) !=
        ssize_t(sizeof request)) {
        m_reader->end(true);
        return std::nullopt;
    }
    char head[ChmWire::ReplySize];
    Received got = receive(m_reader->socket, head, sizeof head, deadline);
    if (got != Received::Done) {
        m_reader->end(got == Received::Closed);
        return std::nullopt;
    }
    const auto status = take<quint32>(head);
    const auto size = take<quint64>(head + 4);
    if (status == ChmWire::Failed && size == 0)
        return std::nullopt; // this entry could not be unpacked; others may
    if (status != ChmWire::Ok || size != quint64(e->size)) {
        m_reader->end(true);
        return std::nullopt;
    }
    QByteArray data(qsizetype(size), Qt::Uninitialized);
    got = receive(m_reader->socket, data.data(), data.size(), deadline);
    if (got != Received::Done) {
        m_reader->end(got == Received::Closed);
        return std::nullopt;
    }
    return data;
}

// "/#SYSTEM": a 32-bit version, then records of a 16-bit code, a 16-bit length
// and that many bytes. Code 2 names the default topic, code 3 the title.
void ChmArchive::readSystemData() {
    constexpr qint64 MaxSystemData = 1024 * 1024;
    if (size(QStringLiteral("/#SYSTEM")) <= MaxSystemData) {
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
