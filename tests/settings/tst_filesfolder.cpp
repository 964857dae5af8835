// The folder of the program's files as a running copy holds it: what changes
// under it while the program runs stop a write, the writers that ask before
// writing, and the program's own new files passing the checks at the next
// start.
#include "alarms/AlarmFile.h"
#include "alarms/AlarmLine.h"
#include "base/GeneralError.h"
#include "settings/FilesFolder.h"
#include "settings/IniFile.h"
#include "settings/ProgramFiles.h"
#include "update/UpdateLog.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {
void writeAll(const QString &path, const QByteArray &bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

QByteArray readAll(const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

bool setMode(const QString &path, mode_t mode) {
    return ::chmod(QFile::encodeName(path).constData(), mode) == 0;
}
} // namespace

class TestFilesFolder : public QObject {
    Q_OBJECT

    QTemporaryDir m_root;

    // A private folder with a settings.ini, inside a folder of its own.
    QString makeFolder(const QString &tag) {
        const QString folder = m_root.filePath(tag) + QStringLiteral("/morvane");
        if (!QDir().mkpath(folder) || !setMode(folder, 0700))
            return QString();
        writeAll(folder + QStringLiteral("/settings.ini"), "[CLOCK]\nLeft=7\n");
        setMode(folder + QStringLiteral("/settings.ini"), 0600);
        return folder;
    }

private slots:
    void initTestCase() { QVERIFY(m_root.isValid()); }

    // What happens to the folder, or to settings.ini in it, after the copy
    // took it; what the next write of settings.ini is told (empty: it writes).
    void changeUnderTheCopy_data() {
        QTest::addColumn<bool>("userOwn");
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("nothing") << true << ""
                                 << "";
        QTest::newRow("folder replaced") << true << "replace"
                                         << "no longer the one";
        QTest::newRow("folder moved away") << true << "move"
                                           << "no longer the one";
        QTest::newRow("link to it in its place") << true << "link"
                                                 << "no longer the one";
        QTest::newRow("opened to others") << true << "chmod"
                                          << "other users may write to it";
        QTest::newRow("given to another user") << true << "chown"
                                               << "belongs to another user";
        QTest::newRow("file now a link out of it") << true << "file link"
                                                   << "symbolic link";
        QTest::newRow("portable: folder replaced") << false << "replace"
                                                   << "no longer the one";
        // A portable copy's folder is wherever the user put it (a stick, a
        // share): only its being the same folder is checked.
        QTest::newRow("portable: file a link") << false << "file link"
                                               << "";
        QTest::newRow("portable: opened to others") << false << "chmod"
                                                    << "";
    }

    void changeUnderTheCopy() {
        QFETCH(bool, userOwn);
        QFETCH(QString, change);
        QFETCH(QString, refusal);
        if (change == QLatin1String("chown") && ::geteuid() != 0)
            QSKIP("giving files to another user takes root");
        const QString folder = makeFolder(QString::fromLatin1(QTest::currentDataTag()));
        QVERIFY(!folder.isEmpty());
        const QString elsewhere = folder + QStringLiteral(".elsewhere");
        FilesFolder held(folder, userOwn);
        QCOMPARE(held.hold(), QString());

        if (change == QLatin1String("replace") || change == QLatin1String("link")) {
            QVERIFY(QDir().rename(folder, elsewhere));
            QVERIFY(change == QLatin1String("link") ? QFile::link(elsewhere, folder)
                                                    : QDir().mkdir(folder));
        } else if (change == QLatin1String("move")) {
            QVERIFY(QDir().rename(folder, elsewhere));
        } else if (change == QLatin1String("chmod")) {
            QVERIFY(setMode(folder, 0777));
        } else if (change == QLatin1String("chown")) {
            QCOMPARE(::chown(QFile::encodeName(folder).constData(), 4242, 4242), 0);
        } else if (change == QLatin1String("file link")) {
            QVERIFY(QDir().mkdir(elsewhere));
            writeAll(elsewhere + QStringLiteral("/settings.ini"), "outside");
            QVERIFY(QFile::remove(folder + QStringLiteral("/settings.ini")));
            QVERIFY(QFile::link(elsewhere + QStringLiteral("/settings.ini"),
                                folder + QStringLiteral("/settings.ini")));
        }

        const QString told = held.writeRefusal(QStringLiteral("settings.ini"));
        QVERIFY2(refusal.isEmpty() ? told.isEmpty() : told.contains(refusal), qPrintable(told));
        if (!refusal.isEmpty()) {
            // It names the file and says that nothing was written.
            QVERIFY2(told.startsWith(QStringLiteral("Unable to write to ") +
                                     QDir::toNativeSeparators(folder)) ||
                         told.startsWith(QStringLiteral("Unable to keep the program's files in ") +
                                         QDir::toNativeSeparators(folder)),
                     qPrintable(told));
            QVERIFY2(told.contains(QStringLiteral("Nothing was written")), qPrintable(told));
        }
    }

    // Each writer of the files asks first, and writes nothing when told no:
    // the folder was replaced, and the new one stays as it was.
    void writersAskBeforeWriting() {
        const QString folder = makeFolder(QStringLiteral("writers"));
        QVERIFY(!folder.isEmpty());
        ProgramFiles::setFolderForTesting(folder);
        ProgramFiles::holdFolder();
        QVERIFY(QDir().rename(folder, folder + QStringLiteral(".old")));
        QVERIFY(QDir().mkdir(folder));
        writeAll(ProgramFiles::settingsPath(), "[CLOCK]\nLeft=9\n");

        QString settingsError, alarmError;
        try {
            IniFile(ProgramFiles::settingsPath())
                .WriteInteger(QStringLiteral("CLOCK"), QStringLiteral("Left"), 1);
        } catch (const GeneralError &e) {
            settingsError = e.message();
        }
        try {
            AlarmFile(ProgramFiles::alarmPath())
                .storeAlarm(makeAlarm(7, 30, 0, QStringLiteral("/a.wav")));
        } catch (const GeneralError &e) {
            alarmError = e.message();
        }
        UpdateLog(ProgramFiles::file(QStringLiteral("WUPDATE.LOG"))).write(QStringLiteral("x"));
        ProgramFiles::setFolderForTesting(QString());

        QVERIFY2(settingsError.contains(QStringLiteral("no longer the one")),
                 qPrintable(settingsError));
        QVERIFY2(alarmError.contains(QStringLiteral("no longer the one")), qPrintable(alarmError));
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("settings.ini")});
        QCOMPARE(readAll(folder + QStringLiteral("/settings.ini")),
                 QByteArray("[CLOCK]\nLeft=9\n"));
    }

    // Under a mask that lets the group write (the usual one where each user
    // has a group of their own), the files the program makes are still the
    // user's alone: the next start does not refuse them.
    void ownNewFilesPassTheNextStart() {
        const QString folder = m_root.filePath(QStringLiteral("own")) + QStringLiteral("/morvane");
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(setMode(folder, 0700));
        const mode_t mask = ::umask(002);
        ProgramFiles::setFolderForTesting(folder);
        IniFile(ProgramFiles::settingsPath())
            .WriteInteger(QStringLiteral("CLOCK"), QStringLiteral("Left"), 1);
        AlarmFile(ProgramFiles::alarmPath())
            .storeAlarm(makeAlarm(7, 30, 0, QStringLiteral("/a.wav")));
        UpdateLog(ProgramFiles::file(QStringLiteral("WUPDATE.LOG"))).write(QStringLiteral("x"));
        ProgramFiles::setFolderForTesting(QString());
        ::umask(mask);

        QCOMPARE(QDir(folder).entryList(QDir::Files).size(), 3);
        FilesFolder next(folder, true);
        QCOMPARE(next.hold(), QString());
    }
};

QTEST_GUILESS_MAIN(TestFilesFolder)
#include "tst_filesfolder.moc"
