// The maker's signing tool and its private key file. The tool runs as a child of
// this executable ("--launch UMASK CHMOD TOOL ARGS..."), which sets the umask
// and, with CHMOD "blocked", makes every change of a file's mode fail in the
// kernel before it starts the tool: a key file that is created open and narrowed
// afterwards then stays open, where a watcher could have read it meanwhile.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstdlib>

#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

#if defined(__x86_64__)
constexpr bool CanBlockModeChanges = true;
constexpr quint32 Arch = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
constexpr bool CanBlockModeChanges = true;
constexpr quint32 Arch = AUDIT_ARCH_AARCH64;
#else
constexpr bool CanBlockModeChanges = false;
constexpr quint32 Arch = 0;
#endif

// chmod, fchmod, fchmodat and fchmodat2 answer EPERM; everything else runs.
bool blockModeChanges() {
    if (!CanBlockModeChanges)
        return false;
    const quint32 blocked[] = {
#ifdef __NR_chmod
        __NR_chmod,
#endif
        __NR_fchmod, __NR_fchmodat,
        452, // fchmodat2, newer than some system headers
    };
    constexpr int count = sizeof(blocked) / sizeof(blocked[0]);
    sock_filter program[4 + count + 2];
    int n = 0;
    program[n++] = BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch));
    program[n++] = BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, Arch, 1, 0);
    program[n++] = BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_KILL_PROCESS);
    program[n++] = BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr));
    for (int i = 0; i < count; ++i) // on a match skip to the refusal at the end
        program[n++] = BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, blocked[i], quint8(count - i), 0);
    program[n++] = BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW);
    program[n++] = BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | (EPERM & SECCOMP_RET_DATA));
    sock_fprog prog{static_cast<unsigned short>(n), program};
    return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
           ::syscall(__NR_seccomp, SECCOMP_SET_MODE_FILTER, 0, &prog) == 0;
}

int launch(char **argv) {
    ::umask(static_cast<mode_t>(std::strtol(argv[2], nullptr, 8)));
    if (qstrcmp(argv[3], "blocked") == 0 && !blockModeChanges()) {
        std::perror("seccomp");
        return 125;
    }
    ::execv(argv[4], argv + 4);
    std::perror(argv[4]);
    return 126;
}

} // namespace

class TestSigningTool : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    // Exit code of the tool, or -1 when it did not end normally.
    static int runTool(const QString &umask, bool blockChmod, const QStringList &args,
                       QByteArray *out = nullptr) {
        QProcess p;
        p.start(QCoreApplication::applicationFilePath(),
                QStringList{QStringLiteral("--launch"), umask,
                            blockChmod ? QStringLiteral("blocked") : QStringLiteral("allowed"),
                            QStringLiteral(MORVANE_SIGN_TOOL)} +
                    args);
        if (!p.waitForFinished(30000)) {
            p.kill();
            p.waitForFinished(5000);
            return -1;
        }
        if (out)
            *out = p.readAllStandardOutput();
        const QByteArray errors = p.readAllStandardError();
        if (!errors.isEmpty())
            qInfo("tool: %s", errors.trimmed().constData());
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    }

    static mode_t modeOf(const QString &path) {
        struct stat st {};
        return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? (st.st_mode & 07777)
                                                                      : mode_t(~0);
    }

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void keyFileIsPrivateFromTheStart_data() {
        QTest::addColumn<QString>("umask");
        QTest::addColumn<bool>("blockChmod");
        QTest::newRow("open umask, modes cannot change") << "000" << true;
        QTest::newRow("open umask") << "000" << false;
        QTest::newRow("umask without the owner's bits") << "277" << false;
    }

    void keyFileIsPrivateFromTheStart() {
        QFETCH(QString, umask);
        QFETCH(bool, blockChmod);
        if (blockChmod && !CanBlockModeChanges)
            QSKIP("no mode-change filter for this processor");
        const QString key = m_dir.filePath(QStringLiteral("%1.key").arg(QTest::currentDataTag()));
        QByteArray publicKey;
        QCOMPARE(runTool(umask, blockChmod, {QStringLiteral("keygen"), key}, &publicKey), 0);
        QCOMPARE(QString::number(modeOf(key), 8), QStringLiteral("600"));
        // The file holds the key whose public half was printed.
        QByteArray again;
        QCOMPARE(runTool(QStringLiteral("022"), false, {QStringLiteral("public-key"), key}, &again),
                 0);
        QCOMPARE(again, publicKey);
        QCOMPARE(QByteArray::fromBase64(publicKey.trimmed()).size(), 32);
    }

    // Whatever lies at the path stays as it was: the old key may be the only copy.
    void keygenRefusesWhatExists_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("file") << "file";
        QTest::newRow("link to a file") << "link";
        QTest::newRow("link to nothing") << "dangling";
    }

    void keygenRefusesWhatExists() {
        QFETCH(QString, kind);
        const QString folder = m_dir.filePath(QStringLiteral("refuse-") + kind);
        QVERIFY(QDir().mkpath(folder));
        const QString key = folder + QStringLiteral("/release.key");
        const QString target = folder + QStringLiteral("/target");
        const QByteArray old = "the old key\n";
        if (kind != QLatin1String("dangling")) {
            QFile f(kind == QLatin1String("file") ? key : target);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(old);
        }
        if (kind != QLatin1String("file"))
            QVERIFY(QFile::link(target, key));

        QByteArray printed;
        QVERIFY(runTool(QStringLiteral("022"), false, {QStringLiteral("keygen"), key}, &printed) !=
                0);
        QVERIFY(printed.isEmpty());
        if (kind == QLatin1String("dangling")) {
            QVERIFY(!QFile::exists(target));
        } else {
            QFile f(kind == QLatin1String("file") ? key : target);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), old);
        }
    }
};

int main(int argc, char **argv) {
    if (argc >= 5 && qstrcmp(argv[1], "--launch") == 0)
        return launch(argv);
    QCoreApplication app(argc, argv);
    TestSigningTool test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_signing_tool.moc"
