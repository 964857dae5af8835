// A compiled help file of any bytes, read as the help viewer reads it: the
// archive opened in its reading child and every entry asked for, within a
// time budget. Nothing may crash, hang or leak in this process, and what it
// is handed must agree with the table of contents; the child may crash (it
// is there for that), but a sanitizer report from it ends the run as well,
// and no reading child and no descriptor may be left behind. What the pages
// hold is fuzz_help_page's.
#include "help/ChmArchive.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <sanitizer/common_interface_defs.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
// The exit code of a child that a sanitizer stopped.
constexpr int ChildReported = 86;
bool g_childReported = false;

void childDies() {
    _exit(ChildReported);
}

void childStarts(int) {
    // The child inherits the fuzzer's own handler, which would write the
    // input out and end the child as if it were the fuzzer: the child's
    // reports are handed to this process instead.
    __sanitizer_set_death_callback(childDies);
}

void childEnded(int status) {
    if (WIFEXITED(status) && WEXITSTATUS(status) == ChildReported)
        g_childReported = true;
}

void check(bool ok, const char *what) {
    if (!ok) {
        std::fprintf(stderr, "fuzz_chm: %s\n", what);
        std::abort();
    }
}

int openDescriptors() {
    DIR *dir = opendir("/proc/self/fd");
    if (!dir)
        return -1;
    int count = 0;
    while (readdir(dir))
        ++count;
    closedir(dir);
    return count;
}

const QString &chmPath() {
    // Every input is written to a file: keep that off the disk where possible.
    static QTemporaryDir dir(QDir(QStringLiteral("/dev/shm")).exists()
                                 ? QStringLiteral("/dev/shm/fuzz_chm-XXXXXX")
                                 : QDir::tempPath() + QStringLiteral("/fuzz_chm-XXXXXX"));
    static const QString path = dir.filePath(QStringLiteral("help.chm"));
    return path;
}

// A child of this process that is one of its reading children (the same
// executable) or that ended and was never reaped. The sanitizers' symbolizer
// is a child too, and stays.
bool readerLeftBehind() {
    const QString self = QFile::symLinkTarget(QStringLiteral("/proc/self/exe"));
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile list(tasks.filePath(task + QStringLiteral("/children")));
        if (!list.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray &pid : list.readAll().split(' ')) {
            if (pid.trimmed().isEmpty())
                continue;
            const QString proc = QStringLiteral("/proc/") + QString::fromLatin1(pid.trimmed());
            QFile stat(proc + QStringLiteral("/stat"));
            const QByteArray fields =
                stat.open(QIODevice::ReadOnly) ? stat.readAll() : QByteArray();
            const qsizetype end = fields.lastIndexOf(')');
            if (end > 0 && fields.mid(end + 2, 1) == "Z")
                return true;
            if (QFile::symLinkTarget(proc + QStringLiteral("/exe")) == self)
                return true;
        }
    }
    return false;
}

} // namespace

// The reader library allocates what the file's headers ask for, gigabytes
// included. The program's reading child has a limit on its address space,
// under which such an allocation fails; the sanitizers reserve too much
// address space for one, so here an allocation that large fails instead of
// being taken for the fuzzer's own memory running out. Nothing this process
// allocates comes near it.
extern "C" const char *__asan_default_options() {
    return "allocator_may_return_null=1:max_allocation_size_mb=256";
}

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    ChmArchive::setChildHookForTesting(childStarts);
    ChmArchive::setChildEndObserverForTesting(childEnded);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QString &path = chmPath();
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(reinterpret_cast<const char *>(data), qint64(size));
    }
    const int descriptors = openDescriptors();
    g_childReported = false;
    {
        // Shorter waits than the viewer's, so that a hung child costs this
        // run well under the fuzzer's time limit per input.
        ChmArchive chm(path, 1000);
        if (chm.isOpen()) {
            check(chm.defaultTopic().isEmpty() || chm.contains(chm.defaultTopic()),
                  "default topic not in the archive");
            const QDeadlineTimer budget(2000);
            for (const QString &name : chm.files()) {
                check(chm.contains(name), "listed entry not found");
                if (budget.hasExpired())
                    break;
                const auto bytes = chm.read(name, int(qMin<qint64>(1000, budget.remainingTime())));
                if (!bytes)
                    continue;
                check(bytes->size() == chm.size(name) && bytes->size() <= ChmArchive::MaxEntrySize,
                      "entry of another size than listed");
            }
        }
    }
    check(!g_childReported, "the reading child stopped on a sanitizer report");
    check(!readerLeftBehind(), "a reading child left behind");
    check(openDescriptors() == descriptors, "a descriptor left open");
    return 0;
}
