#include "platform/IsolatedChild.h"

#include <QFile>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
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

// How much more address space the child may take than this process holds
// when it forks: enough for a reader library and one entry, not enough for a
// header that asks for gigabytes. 0: no limit.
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

// The child's state as a new process has it, but for what the program
// keeps from it.
void restrictChild(rlim_t addressLimit) {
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
}

// The child, from the fork to its end. Only system calls and the body from
// here on.
[[noreturn]] void runChild(IsolatedChild::Body body, int socket, int file, const char *path,
                           pid_t parent, rlim_t addressLimit) {
    // It goes when the program goes, however that ends.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != parent)
        _exit(1);
    restrictChild(addressLimit);
    // The socket on 3, the file on 4, the standard streams; nothing else of
    // the program's (its display connection, its lock files).
    const int s = fcntl(socket, F_DUPFD, 10);
    const int f = fcntl(file, F_DUPFD, 10);
    if (s < 0 || f < 0 || dup2(s, 3) != 3 || dup2(f, 4) != 4)
        _exit(1);
    closeFrom(5);
    static const char opened[] = "/proc/self/fd/4";
    _exit(body(3, access(opened, R_OK) == 0 ? opened : path));
}

} // namespace

IsolatedChild::~IsolatedChild() {
    end(true);
    if (m_file >= 0)
        close(m_file);
}

qint64 IsolatedChild::openFile(const QString &path, qint64 maxSize, char *head, qint64 headSize,
                               qint64 *fileSize) {
    const QByteArray name = QFile::encodeName(path);
    const int file = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (file < 0)
        return -1;
    struct stat st {};
    const ssize_t got = fstat(file, &st) == 0 && S_ISREG(st.st_mode) && st.st_size <= maxSize
                            ? pread(file, head, size_t(headSize), 0)
                            : -1;
    if (got < 0) {
        close(file);
        return -1;
    }
    if (m_file >= 0)
        close(m_file);
    m_file = file;
    m_filePath = name.toStdString();
    *fileSize = qint64(st.st_size);
    return qint64(got);
}

bool IsolatedChild::start(Body body) {
    const int file = m_file;
    m_file = -1;
    int sockets[2] = {-1, -1};
    if (file < 0 || m_pid > 0 || socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, sockets) != 0) {
        if (file >= 0)
            close(file);
        return false;
    }
    const rlim_t addressLimit = childAddressLimit();
    const pid_t parent = getpid();
    const pid_t child = fork();
    if (child == 0) {
        close(sockets[0]);
        runChild(body, sockets[1], file, m_filePath.c_str(), parent, addressLimit);
    }
    close(sockets[1]);
    close(file);
    if (child < 0) {
        close(sockets[0]);
        return false;
    }
    m_pid = child;
    m_socket = sockets[0];
    return true;
}

IsolatedChild::Received IsolatedChild::receive(char *into, qint64 size,
                                               const QDeadlineTimer &deadline) {
    while (size > 0) {
        const qint64 left = deadline.remainingTime();
        if (left == 0)
            return Received::TimedOut;
        pollfd p{m_socket, POLLIN, 0};
        const int ready = poll(&p, 1, int(qMin<qint64>(left, 1000)));
        if (ready < 0 && errno != EINTR)
            return Received::Closed;
        if (ready <= 0)
            continue;
        const ssize_t got = recv(m_socket, into, size_t(size), MSG_DONTWAIT);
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

bool IsolatedChild::send(const void *data, qint64 size) {
    return ::send(m_socket, data, size_t(size), MSG_NOSIGNAL | MSG_DONTWAIT) == ssize_t(size);
}

void IsolatedChild::end(bool gentle) {
    if (m_socket >= 0) {
        close(m_socket);
        m_socket = -1;
    }
    if (m_pid <= 0)
        return;
    const pid_t pid = pid_t(m_pid);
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
    m_pid = -1;
    if (done > 0 && m_endObserver)
        m_endObserver(status);
}

bool IsolatedChild::sendAll(int socket, const void *data, std::size_t size) {
    const char *at = static_cast<const char *>(data);
    while (size > 0) {
        const ssize_t sent = ::send(socket, at, size, MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR)
            continue;
        if (sent <= 0)
            return false;
        at += sent;
        size -= size_t(sent);
    }
    return true;
}

bool IsolatedChild::receiveAll(int socket, void *data, std::size_t size) {
    char *at = static_cast<char *>(data);
    while (size > 0) {
        const ssize_t got = recv(socket, at, size, 0);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
        at += got;
        size -= size_t(got);
    }
    return true;
}
