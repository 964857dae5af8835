// How the program writes its two files: on a disk that is full while it
// writes, what a write keeps of the file it replaces, and the temporary files
// that a write killed half-way leaves for the next start to remove.
#include "alarms/AlarmFile.h"
#include "base/GeneralError.h"
#include "settings/AtomicFileWriter.h"
#include "settings/IniFile.h"
#include "settings/ProgramFiles.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

QByteArray readAll(const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

void writeAll(const QString &path, const QByteArray &bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

// A tmpfs of a few pages on a folder of its own, unmounted again however the
// test ends.
class SmallDisk {
public:
    explicit SmallDisk(const char *size) {
        const QByteArray options = QByteArray("size=") + size;
        if (::mount("tmpfs", QFile::encodeName(m_dir.path()).constData(), "tmpfs", 0,
                    options.constData()) == 0)
            m_mounted = true;
        else
            m_error = qt_error_string(errno);
    }
    ~SmallDisk() {
        if (m_mounted && ::umount(QFile::encodeName(m_dir.path()).constData()) != 0)
            ::umount2(QFile::encodeName(m_dir.path()).constData(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk &) = delete;
    SmallDisk &operator=(const SmallDisk &) = delete;

    bool mounted() const { return m_mounted; }
    QString error() const { return m_error; }
    QString path(const QString &name) const { return m_dir.filePath(name); }

    // Takes every byte left with a file of its own, then gives back room bytes of it.
    bool fill(qint64 room) {
        const int fd = ::open(QFile::encodeName(path(QStringLiteral("filler"))).constData(),
                              O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (fd < 0)
            return false;
        static const char chunk[4096] = {};
        qint64 size = 0;
        ssize_t n;
        while ((n = ::write(fd, chunk, sizeof chunk)) > 0)
            size += n;
        const bool full = errno == ENOSPC && ::ftruncate(fd, size - room) == 0;
        ::close(fd);
        return full;
    }

private:
    QTemporaryDir m_dir;
    bool m_mounted = false;
    QString m_error;
};

// About 12 KB, so that a disk of 64 KB holds it and a filler.
QByteArray settingsBytes() {
    QByteArray bytes = "[CLOCK]\nSegundos=1\nSilenciar=0\nLeft=120\nTop=80\n"
                       "sHelpFile=/opt/morvane/Morvix-Portuguese.chm\n"
                       "[OPTIONS]\nHeight=574\nWidth=574\n[UPDATE]\nHighestSerial=42\n";
    for (int i = 0; bytes.size() < 12 * 1024; ++i)
        bytes += "; a note of the user's own, kept as it is: " + QByteArray::number(i) + "\n";
    return bytes;
}

QByteArray alarmBytes() {
    QByteArray bytes = "[UserAlarms]\r\n";
    for (int i = 0; bytes.size() < 12 * 1024; ++i)
        bytes += QStringLiteral("%1 %2 00 /home/user/sounds/alarm %3.ogg\r\n")
                     .arg(i / 60 % 24, 2, 10, QChar(u'0'))
                     .arg(i % 60, 2, 10, QChar(u'0'))
                     .arg(i)
                     .toUtf8();
    return bytes + "[/UserAlarms]\r\n";
}

// The change each file gets: one that makes it larger than it was.
void change(const QString &file, const QString &path) {
    if (file == QLatin1String("settings.ini"))
        IniFile(path).WriteString(
            QStringLiteral("CLOCK"), QStringLiteral("sHelpFile"),
            QStringLiteral("/home/user/a rather longer path/Morvix-English.chm"));
    else
        AlarmFile(path).storeAlarm(makeAlarm(6, 30, 0, QStringLiteral("/home/user/new.ogg")));
}

QStringList filesIn(const QString &folder) {
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

class TestFileWriter : public QObject {
    Q_OBJECT

private slots:
    // The disk is full (or has room for part of the new file) while the program writes:
    // the write reports it, and the old file stays whole, with no temporary file beside it.
    void fullDisk_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<qint64>("room");
        for (const char *file : {"settings.ini", "alarm.ran"}) {
            QTest::addRow("%s, no room", file) << QString::fromLatin1(file) << qint64(0);
            QTest::addRow("%s, room for a part", file) << QString::fromLatin1(file) << qint64(8192);
        }
    }
    void fullDisk() {
        QFETCH(QString, file);
        QFETCH(qint64, room);
        SmallDisk disk("64k");
        if (!disk.mounted())
            QSKIP(qPrintable("cannot mount a small tmpfs to fill (" + disk.error() +
                             "); this test needs root in a system that allows mounting"));
        const QString path = disk.path(file);
        const QByteArray before =
            file == QLatin1String("settings.ini") ? settingsBytes() : alarmBytes();
        writeAll(path, before);
        QVERIFY(disk.fill(room));

        QString message;
        try {
            change(file, path);
        } catch (const GeneralError &e) {
            message = e.message();
        }
        const QString native = QDir::toNativeSeparators(path);
        if (file == QLatin1String("settings.ini"))
            QCOMPARE(message, "Unable to write to " + native);
        else
            QCOMPARE(message, "Não é possível gravar o ficheiro de alarmes " + native + ": " +
                                  qt_error_string(ENOSPC) + ". O ficheiro não foi alterado.");
        QCOMPARE(readAll(path), before);
        QStringList expected{file, QStringLiteral("filler")};
        expected.sort();
        QCOMPARE(filesIn(disk.path(QString())), expected);

        // With room again the same change goes through, over everything the file held.
        QVERIFY(QFile::remove(disk.path(QStringLiteral("filler"))));
        change(file, path);
        const QByteArray after = readAll(path);
        QVERIFY(after.size() > before.size());
        if (file == QLatin1String("settings.ini")) {
            const IniFile ini(path);
            QCOMPARE(ini.ReadInteger(QStringLiteral("UPDATE"), QStringLiteral("HighestSerial"), 0),
                     42);
            QVERIFY(after.endsWith(before.mid(before.indexOf("[OPTIONS]"))));
        } else {
            QCOMPARE(AlarmFile(path).loadAlarmList().count, before.count('\n') - 1);
        }
    }

    // What a replaced file keeps: its permissions, and a symbolic link stays a link to it.
    void replaceKeepsWhatTheFileIs() {
        QTemporaryDir dir;
        const QString real = dir.filePath(QStringLiteral("real.ini"));
        const QString link = dir.filePath(QStringLiteral("settings.ini"));
        writeAll(real, "old\n");
        QVERIFY(QFile::setPermissions(real, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                QFileDevice::ReadGroup));
        const QFileDevice::Permissions permissions = QFile::permissions(real);
        QVERIFY(QFile::link(real, link));

        QString reason;
        QVERIFY2(AtomicFileWriter::replace(link, "new\n", &reason), qPrintable(reason));
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(readAll(real), QByteArray("new\n"));
        QCOMPARE(QFile::permissions(real), permissions);
        QCOMPARE(filesIn(dir.path()), (QStringList{"real.ini", "settings.ini"}));
    }

    // A write killed half-way leaves its temporary file; the next start removes it and
    // every leftover of the same kind, and nothing else.
    void killedWriteLeavesWhatTheNextStartRemoves() {
        QTemporaryDir dir;
        const QString settings = dir.filePath(QStringLiteral("settings.ini"));
        writeAll(settings, "[CLOCK]\nLeft=5\n");

        QString leftover;
        for (int attempt = 0; attempt < 5 && leftover.isEmpty(); ++attempt) {
            const pid_t pid = ::fork();
            if (pid == 0) {
                // Large enough to be caught in the middle of its write.
                const QByteArray big(64 * 1024 * 1024, '\n');
                QString reason;
                AtomicFileWriter::replace(settings, big, &reason);
                ::_exit(0);
            }
            QVERIFY(pid > 0);
            QElapsedTimer waited;
            waited.start();
            QString seen;
            while (seen.isEmpty() && waited.elapsed() < 10000) {
                for (const QString &name : filesIn(dir.path())) {
                    if (name != QLatin1String("settings.ini"))
                        seen = name;
                }
                int status = 0;
                if (seen.isEmpty() && ::waitpid(pid, &status, WNOHANG) == pid)
                    break; // done before it was seen: try again
            }
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
            if (!seen.isEmpty() && QFileInfo::exists(dir.filePath(seen)))
                leftover = seen;
            writeAll(settings, "[CLOCK]\nLeft=5\n");
        }
        QVERIFY2(!leftover.isEmpty(), "no write was caught half-way");
        QVERIFY2(AtomicFileWriter::isTemporaryName(leftover, QStringLiteral("settings.ini")),
                 qPrintable(leftover));

        // One more as a killed write of alarm.ran leaves it, and what must stay.
        const QString alarmLeftover = QStringLiteral("alarm.ran.morvane-Qq11Ww");
        writeAll(dir.filePath(alarmLeftover), "[UserAlarms]\r\n");
        const QStringList kept{
            "settings.ini.morvane-Ab12C",      // too short
            "settings.ini.morvane-Ab12Cde",    // too long
            "settings.ini.morvane-Ab-2Cd",     // not letters and digits
            "settings.ini.Ab12Cd",             // another program's pattern
            "settings.ini.bak",                //
            "old-settings.ini.morvane-Ab12Cd", // another file's
            "alarm.ran.morvane",               //
        };
        for (const QString &name : kept)
            writeAll(dir.filePath(name), "mine");
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("alarm.ran.morvane-Dir123")));
        writeAll(dir.filePath(QStringLiteral("target.txt")), "mine");
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("target.txt")),
                            dir.filePath(QStringLiteral("alarm.ran.morvane-Lnk123"))));

        ProgramFiles::setFolderForTesting(dir.path());
        ProgramFiles::removeStaleTemporaryFiles();
        ProgramFiles::setFolderForTesting(QString());

        QStringList expected = kept;
        expected << "settings.ini"
                 << "alarm.ran.morvane-Dir123"
                 << "target.txt"
                 << "alarm.ran.morvane-Lnk123";
        expected.sort();
        QCOMPARE(filesIn(dir.path()), expected);
        QCOMPARE(readAll(settings), QByteArray("[CLOCK]\nLeft=5\n"));
        QCOMPARE(readAll(dir.filePath(QStringLiteral("target.txt"))), QByteArray("mine"));
    }
};

QTEST_GUILESS_MAIN(TestFileWriter)
#include "tst_filewriter.moc"
