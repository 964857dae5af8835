// SingleInstance across real processes: this executable, started with "--hold NAME [FOLDER]",
// is the other copy (of the program in FOLDER, by default this executable's). It reports
// "held" or "busy" and keeps its claim until its standard input closes.
// Started with "--lock-as UID FILE" it is another user's process that holds a lock on FILE.
#include "platform/SingleInstance.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A user id that no account has: what it owns belongs to "another user".
constexpr uid_t OtherUid = 4242;

void waitForStdinToClose() {
    char c;
    while (::read(STDIN_FILENO, &c, 1) > 0) {
    }
}

// The folder of the program that the copies here stand for: this executable's, as the
// program's own is.
QString thisProgramFolder() {
    return QCoreApplication::applicationDirPath();
}

int holdChild(const char *name, const char *programFolder) {
    const QString folder =
        *programFolder ? QString::fromLocal8Bit(programFolder) : thisProgramFolder();
    SingleInstance instance(folder, QString::fromLocal8Bit(name));
    const bool held = instance.tryAcquire();
    std::fputs(held ? "held\n" : "busy\n", stdout);
    std::fflush(stdout);
    waitForStdinToClose();
    return held ? 0 : 1;
}

int lockAsChild(const char *uid, const char *path) {
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    const bool held = fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    const uid_t other = uid_t(std::strtoul(uid, nullptr, 10));
    const bool dropped = ::setgid(other) == 0 && ::setuid(other) == 0;
    std::fputs(held && dropped ? "held\n" : "failed\n", stdout);
    std::fflush(stdout);
    waitForStdinToClose();
    return 0;
}

// What lstat says about a path, for the checks that an attacker cannot fool.
struct PathFacts {
    bool exists = false;
    bool isLink = false;
    bool isDir = false;
    uid_t owner = 0;
    mode_t mode = 0;
};

PathFacts factsOf(const QString &path) {
    PathFacts f;
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return f;
    f.exists = true;
    f.isLink = S_ISLNK(st.st_mode);
    f.isDir = S_ISDIR(st.st_mode);
    f.owner = st.st_uid;
    f.mode = st.st_mode & 07777;
    return f;
}

bool giveToOtherUser(const QString &path) {
    return ::lchown(QFile::encodeName(path).constData(), OtherUid, OtherUid) == 0;
}

bool setMode(const QString &path, mode_t mode) {
    return ::chmod(QFile::encodeName(path).constData(), mode) == 0;
}

} // namespace

class TestSingleInstance : public QObject {
    Q_OBJECT

    QString m_name;
    QTemporaryDir m_root;
    // The environment as the test started, put back after each test.
    QList<QPair<QByteArray, std::optional<QByteArray>>> m_environment;

    // Starts the other copy and returns its first word.
    QString startOther(QProcess &other, const QString &programFolder = QString()) {
        if (other.processEnvironment().isEmpty())
            other.setProcessEnvironment(QProcessEnvironment::systemEnvironment());
        QStringList args{QStringLiteral("--hold"), m_name};
        if (!programFolder.isEmpty())
            args << programFolder;
        other.start(QCoreApplication::applicationFilePath(), args);
        if (!other.waitForStarted(10000) || !other.waitForReadyRead(10000))
            return QStringLiteral("<no answer>");
        return QString::fromLatin1(other.readLine()).trimmed();
    }

    static void stop(QProcess &other) {
        other.closeWriteChannel();
        QVERIFY(other.waitForFinished(10000));
    }

    // As on a machine where the runtime folder is not known: only the shared
    // temporary folder (sticky and open to all, like /tmp) and the user's home.
    // Returns the temporary folder.
    QString withoutRuntimeFolder(const QString &tag) {
        const QString base = m_root.filePath(tag);
        const QString tmp = base + QStringLiteral("/tmp");
        const QString home = base + QStringLiteral("/home");
        if (!QDir().mkpath(tmp) || !QDir().mkpath(home) || !setMode(tmp, 01777) ||
            !setMode(home, 0700))
            return QString();
        qunsetenv("XDG_RUNTIME_DIR");
        qunsetenv("XDG_CACHE_HOME");
        qputenv("TMPDIR", QFile::encodeName(tmp));
        qputenv("HOME", QFile::encodeName(home));
        return tmp;
    }

    // The private folders that a program of this user may fall back to in the
    // shared temporary folder: named after the user, so anyone can guess them.
    static QStringList fallbacksIn(const QString &tmp) {
        const passwd *pw = ::getpwuid(::geteuid());
        return {tmp + QStringLiteral("/morvane-%1").arg(::geteuid()),
                tmp + QStringLiteral("/runtime-") + QString::fromLocal8Bit(pw ? pw->pw_name : "")};
    }

private slots:
    void initTestCase() {
        QVERIFY(m_root.isValid());
        for (const char *name : {"XDG_RUNTIME_DIR", "XDG_CACHE_HOME", "TMPDIR", "HOME"})
            m_environment.append({name, qEnvironmentVariableIsSet(name)
                                            ? std::optional<QByteArray>(qgetenv(name))
                                            : std::nullopt});
    }

    void cleanup() {
        for (const auto &[name, value] : std::as_const(m_environment)) {
            if (value)
                qputenv(name.constData(), *value);
            else
                qunsetenv(name.constData());
        }
    }

    void init() {
        // A name of this run's own: never a real copy's, nor a parallel run's.
        m_name = QStringLiteral("test-%1-%2")
                     .arg(QCoreApplication::applicationPid())
                     .arg(QTest::currentTestFunction());
    }

    void onlyOneCopyAtATime() {
        {
            SingleInstance mine(thisProgramFolder(), m_name);
            QVERIFY(mine.tryAcquire());
            QVERIFY(mine.tryAcquire()); // asking again keeps the claim
            QProcess other;
            QCOMPARE(startOther(other), QStringLiteral("busy"));
            stop(other);
        }
        // Destroyed: the claim is free again.
        QProcess other;
        QCOMPARE(startOther(other), QStringLiteral("held"));
        SingleInstance mine(thisProgramFolder(), m_name);
        QVERIFY(!mine.tryAcquire());
        QVERIFY(!mine.isHeld());
        stop(other);
        QVERIFY(mine.tryAcquire());
        mine.release();
        QVERIFY(!mine.isHeld());
        QCOMPARE(startOther(other), QStringLiteral("held"));
        stop(other);
    }

    void killedCopyDoesNotBlock() {
        QProcess other;
        QCOMPARE(startOther(other), QStringLiteral("held"));
        SingleInstance mine(thisProgramFolder(), m_name);
        QVERIFY(!mine.tryAcquire());
        other.kill();
        QVERIFY(other.waitForFinished(10000));
        // The killed copy could not clean up: its claim is still on disk.
        QVERIFY(QFile::exists(mine.lockFilePath()));
        QVERIFY(mine.tryAcquire());
    }

    // A copy running for a long time keeps its claim, however old its lock file is.
    void longRunningCopyKeepsItsClaim() {
        QProcess other;
        QCOMPARE(startOther(other), QStringLiteral("held"));
        SingleInstance mine(thisProgramFolder(), m_name);
        QFile lock(mine.lockFilePath());
        QVERIFY(lock.open(QIODevice::ReadOnly));
        QVERIFY(lock.setFileTime(QDateTime::currentDateTime().addDays(-40),
                                 QFileDevice::FileModificationTime));
        lock.close();
        QVERIFY(!mine.tryAcquire());
        stop(other);
    }

    // Another user may create anything in the shared temporary folder before
    // the program starts. The program starts all the same, its claim lives
    // only where no one else can write, and it still keeps a second copy out.
    void hostilePlaceIsPassedOver_data() {
        QTest::addColumn<QString>("hostile");
        QTest::newRow("folder of another user") << "owner";
        QTest::newRow("folder that others may write to") << "writable";
        QTest::newRow("folder that is a link") << "link";
        QTest::newRow("lock file of another user, locked") << "lock file";
    }

    void hostilePlaceIsPassedOver() {
        QFETCH(QString, hostile);
        if (hostile != QLatin1String("writable") && ::geteuid() != 0)
            QSKIP("giving files to another user takes root");
        const QString tmp = withoutRuntimeFolder(QString::fromLatin1(QTest::currentDataTag()));
        QVERIFY(!tmp.isEmpty());
        const QStringList fallbacks = fallbacksIn(tmp);
        QProcess otherUser;
        if (hostile != QLatin1String("lock file")) {
            const QString target = tmp + QStringLiteral("/elsewhere");
            QVERIFY(QDir().mkdir(target));
            QVERIFY(setMode(target, 0777));
            QVERIFY(giveToOtherUser(target));
            for (const QString &fallback : fallbacks) {
                if (hostile == QLatin1String("owner")) {
                    QVERIFY(QDir().mkdir(fallback));
                    QVERIFY(setMode(fallback, 0700));
                    QVERIFY(giveToOtherUser(fallback));
                } else if (hostile == QLatin1String("writable")) {
                    QVERIFY(QDir().mkdir(fallback));
                    QVERIFY(setMode(fallback, 0777));
                } else {
                    QVERIFY(QFile::link(target, fallback));
                    QVERIFY(giveToOtherUser(fallback));
                }
            }
        } else {
            // Where the claim would lie in the temporary folder, taken by
            // another user's file that a live process of theirs has locked. Its
            // text names that live process, the way a lock file names its owner.
            QString path;
            {
                SingleInstance probe(thisProgramFolder(), m_name);
                QVERIFY(probe.tryAcquire());
                path = probe.lockFilePath();
            }
            QVERIFY(path.startsWith(tmp + u'/'));
            QFile::remove(path);
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.close();
            QVERIFY(setMode(path, 0644));
            QVERIFY(giveToOtherUser(path));
            otherUser.start(QCoreApplication::applicationFilePath(),
                            {QStringLiteral("--lock-as"), QString::number(OtherUid), path});
            QVERIFY(otherUser.waitForReadyRead(10000));
            QCOMPARE(otherUser.readLine().trimmed(), QByteArray("held"));
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(QByteArray::number(otherUser.processId()) + "\ntst_singleinstance\n" +
                       QSysInfo::machineHostName().toUtf8() + "\n");
            file.close();
        }

        {
            SingleInstance mine(thisProgramFolder(), m_name);
            QVERIFY(mine.tryAcquire()); // no other user can stop a start
            QVERIFY(!mine.lockFilePaths().isEmpty());
            QCOMPARE(mine.lockFilePath(), mine.lockFilePaths().first());
            for (const QString &path : mine.lockFilePaths()) {
                for (const QString &fallback : fallbacks)
                    QVERIFY2(!path.startsWith(fallback + u'/') ||
                                 hostile == QLatin1String("lock file"),
                             qPrintable(path));
                const PathFacts folder = factsOf(QFileInfo(path).path());
                QVERIFY2(folder.isDir && !folder.isLink && folder.owner == ::geteuid() &&
                             (folder.mode & 022) == 0,
                         qPrintable(QFileInfo(path).path()));
                const PathFacts file = factsOf(path);
                QVERIFY2(file.exists && !file.isLink && !file.isDir && file.owner == ::geteuid(),
                         qPrintable(path));
            }
            // The claim still keeps a second copy out, and lets it in once given up.
            QProcess other;
            QCOMPARE(startOther(other), QStringLiteral("busy"));
            stop(other);
        }
        QProcess other;
        QCOMPARE(startOther(other), QStringLiteral("held"));
        stop(other);
        if (otherUser.state() != QProcess::NotRunning)
            stop(otherUser);
    }

    // A copy started with the user's runtime folder known (a desktop session)
    // and one started without it (a job, a remote shell) still meet.
    void claimMeetsAcrossSessions_data() {
        QTest::addColumn<bool>("firstKnowsRuntime");
        QTest::newRow("first with the runtime folder") << true;
        QTest::newRow("first without it") << false;
    }

    void claimMeetsAcrossSessions() {
        QFETCH(bool, firstKnowsRuntime);
        QVERIFY(!withoutRuntimeFolder(QString::fromLatin1(QTest::currentDataTag())).isEmpty());
        const QString runtime =
            m_root.filePath(QString::fromLatin1(QTest::currentDataTag()) + "/runtime");
        QVERIFY(QDir().mkpath(runtime));
        QVERIFY(setMode(runtime, 0700));
        QProcessEnvironment otherEnvironment = QProcessEnvironment::systemEnvironment();
        if (firstKnowsRuntime)
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
        else
            otherEnvironment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);

        SingleInstance mine(thisProgramFolder(), m_name);
        QVERIFY(mine.tryAcquire());
        QProcess other;
        other.setProcessEnvironment(otherEnvironment);
        QCOMPARE(startOther(other), QStringLiteral("busy"));
        stop(other);
    }

    // When no place can be trusted the program starts all the same, without a claim.
    void startsWhenEveryPlaceIsHostile() {
        if (::geteuid() != 0)
            QSKIP("giving files to another user takes root");
        const QString tmp = withoutRuntimeFolder(QStringLiteral("every place"));
        QVERIFY(!tmp.isEmpty());
        const QString cache = QFile::decodeName(qgetenv("HOME")) + QStringLiteral("/.cache");
        for (const QString &folder : fallbacksIn(tmp) + QStringList{cache, cache + "/morvane"}) {
            QVERIFY(QDir().mkdir(folder));
            QVERIFY(setMode(folder, 0777));
        }
        QVERIFY(giveToOtherUser(cache + "/morvane"));
        SingleInstance mine(thisProgramFolder(), m_name);
        QVERIFY(mine.tryAcquire());
        QVERIFY(mine.isHeld());
        QCOMPARE(mine.lockFilePaths(), QStringList());
        mine.release();
        QVERIFY(!mine.isHeld());
    }

    // The claim covers the files that a copy writes: those at the path of its
    // program folder. Copies meet however that folder is reached; copies of two
    // installations both run. The claim stays with the path when the folder is
    // replaced while a copy runs (a new copy there would write the same files),
    // and does not go with a folder moved elsewhere (the held path is left).
    void claimFollowsTheProgramFolder_data() {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("otherFolder");
        QTest::addColumn<QString>("answer");
        QTest::newRow("same folder") << ""
                                     << "install"
                                     << "busy";
        QTest::newRow("same folder through a link") << ""
                                                    << "link"
                                                    << "busy";
        QTest::newRow("same folder by a longer path") << ""
                                                      << "install/../install/."
                                                      << "busy";
        QTest::newRow("another installation") << ""
                                              << "other"
                                              << "held";
        QTest::newRow("folder replaced: a copy in the new one") << "replace"
                                                                << "install"
                                                                << "busy";
        QTest::newRow("folder moved: a copy at its new path") << "move"
                                                              << "moved"
                                                              << "held";
    }

    void claimFollowsTheProgramFolder() {
        QFETCH(QString, change);
        QFETCH(QString, otherFolder);
        QFETCH(QString, answer);
        const QString base = m_root.filePath(QString::fromLatin1(QTest::currentDataTag()));
        QVERIFY(QDir().mkpath(base + "/install"));
        QVERIFY(QDir().mkpath(base + "/other"));
        QVERIFY(QFile::link(base + "/install", base + "/link"));

        SingleInstance mine(base + "/install", m_name);
        QVERIFY(mine.tryAcquire());
        if (change == QLatin1String("replace")) {
            QVERIFY(QDir().rename(base + "/install", base + "/install.old"));
            QVERIFY(QDir().mkdir(base + "/install"));
        } else if (change == QLatin1String("move")) {
            QVERIFY(QDir().rename(base + "/install", base + "/moved"));
        }
        QProcess other;
        QCOMPARE(startOther(other, base + u'/' + otherFolder), answer);
        stop(other);
    }

    void defaultTitle_data() {
        QTest::addColumn<QString>("programPath");
        QTest::addColumn<QString>("title");
        QTest::newRow("upper case with extension") << "/opt/morvane/MORVANE.EXE"
                                                   << "Morvane";
        QTest::newRow("first letter kept as it is") << "/usr/bin/morvane"
                                                    << "morvane";
        QTest::newRow("up to the first full stop") << "/x/Morvane.v2.exe"
                                                   << "Morvane";
        QTest::newRow("full stop in the folder") << "/x.y/ABC"
                                                 << "Abc";
        QTest::newRow("non-ASCII")
            << QString::fromUtf8("/x/ÉCLAIR.EXE") << QString::fromUtf8("Éclair");
        QTest::newRow("bare name") << "MORVANE"
                                   << "Morvane";
        QTest::newRow("name starting with a full stop") << "/x/.hidden"
                                                        << "";
    }

    void defaultTitle() {
        QFETCH(QString, programPath);
        QFETCH(QString, title);
        QCOMPARE(SingleInstance::defaultTitleFromProgramFile(programPath), title);
    }
};

int main(int argc, char **argv) {
    if (argc == 4 && qstrcmp(argv[1], "--lock-as") == 0)
        return lockAsChild(argv[2], argv[3]);
    // The program folder is the executable's, which the application object knows.
    QCoreApplication app(argc, argv);
    if ((argc == 3 || argc == 4) && qstrcmp(argv[1], "--hold") == 0)
        return holdChild(argv[2], argc == 4 ? argv[3] : "");
    TestSingleInstance test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_singleinstance.moc"
