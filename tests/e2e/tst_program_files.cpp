// Where the real program keeps its files: beside itself when it may write
// there (a portable copy), in $XDG_CONFIG_HOME/morvane when its folder is
// read-only or laid out as installed (bin/ beside share/morvane); that folder
// refused when it is not the user's own; and a copy whose folder was replaced
// while it ran writes nothing into the new one.
//
// The tests run as root, for whom permission bits do not make a folder
// read-only. The read-only copy therefore runs in a mount namespace of its
// own (unshare) in which its folder is bound over itself read-only: writes
// there fail with EROFS for root too, and the mount ends with the program.
#include "support/ProgramRunner.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {
// The files under folder but the sound system's own: its client library keeps
// a cookie in pulse/ of the configuration folder it finds in the environment
// (made when the program first reads the speakers' mute).
QStringList filesUnder(const QString &folder) {
    QStringList out;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next().mid(folder.size() + 1);
        if (!file.split(QLatin1Char('/')).contains(QLatin1String("pulse")))
            out << file;
    }
    out.sort();
    return out;
}

// The program's visible windows that are not its tray icon.
QList<XWindow> shownBesidesIcon() {
    QList<XWindow> shown;
    const QList<XWindow> icons = ProgramRunner::trayIcons();
    for (const XWindow &w : ProgramRunner::windows({"--onlyvisible", "--class", "morvane"})) {
        const bool icon =
            std::any_of(icons.begin(), icons.end(), [&](const XWindow &i) { return i.id == w.id; });
        if (!icon)
            shown << w;
    }
    return shown;
}

// The general error boxes that show: the program's title, and larger than
// the tray icon.
QList<XWindow> errorBoxes() {
    QList<XWindow> boxes = ProgramRunner::visibleNamed("Morvane");
    boxes.removeIf([](const XWindow &w) { return w.geometry.width() <= 64; });
    return boxes;
}

// Answers the error boxes with Return until the process has ended; how many.
int answerErrorBoxesUntilEnd(ProgramRunner &program, QProcess *p) {
    int answered = 0;
    QElapsedTimer waited;
    waited.start();
    while (p->state() != QProcess::NotRunning && waited.elapsed() < 15000) {
        const QList<XWindow> boxes = errorBoxes();
        if (!boxes.isEmpty()) {
            ProgramRunner::answer(boxes.first(), "Return");
            ++answered;
        }
        program.waitForExit(p, 300);
    }
    return answered;
}

// Whether this machine lets the test make a read-only bind in a namespace.
bool canMakeReadOnlyBind(const QString &dir) {
    return QProcess::execute("unshare", {"--mount", "--propagation", "private", "sh", "-c",
                                         "mount --bind \"$0\" \"$0\" && mount -o remount,ro,bind "
                                         "\"$0\" \"$0\" && ! touch \"$0/.probe\" 2>/dev/null",
                                         dir}) == 0;
}
} // namespace

class TestProgramFiles : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void filesWhereTheCopyMayWrite_data();
    void filesWhereTheCopyMayWrite();
    void configFolderNotTheUsersOwnIsRefused_data();
    void configFolderNotTheUsersOwnIsRefused();
    void replacedFolderIsNotWrittenByTheOldCopy();
};

void TestProgramFiles::initTestCase() {
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        QFAIL("run under scripts/with-test-services.sh (needs DISPLAY)");
}

void TestProgramFiles::filesWhereTheCopyMayWrite_data() {
    QTest::addColumn<QString>("layout");
    QTest::addColumn<bool>("inConfig");
    // XDG_CONFIG_HOME as the program gets it; a relative one is ignored, as
    // if it were not set: ~/.config.
    QTest::addColumn<QString>("configHome");
    QTest::newRow("portable: beside the executable") << "portable" << false << "home/.config";
    QTest::newRow("read-only folder: in the config folder")
        << "read-only" << true << "home/.config";
    QTest::newRow("installed layout: in the config folder")
        << "installed" << true << "home/.config";
    QTest::newRow("installed, relative XDG_CONFIG_HOME: in ~/.config")
        << "installed" << true << "relative/config";
}

void TestProgramFiles::filesWhereTheCopyMayWrite() {
    QFETCH(QString, layout);
    QFETCH(bool, inConfig);
    QFETCH(QString, configHome);
    ProgramRunner program;
    const QString config = program.file("home/.config");
    QString programDir = program.folder() + "/bin";
    if (layout == "installed") {
        programDir = program.file("usr/bin");
        QVERIFY(QDir().mkpath(program.file("usr/share/morvane")));
    }
    QVERIFY(QDir().mkpath(programDir));
    QVERIFY(QFile::rename(program.file("morvane"), programDir + "/morvane"));
    QVERIFY(QDir().mkpath(config));

    QStringList command{programDir + "/morvane"};
    if (layout == "read-only") {
        if (!canMakeReadOnlyBind(programDir))
            QSKIP("no read-only bind mount in a namespace of our own here (needs root)");
        command = QStringList{"unshare",
                              "--mount",
                              "--propagation",
                              "private",
                              "sh",
                              "-c",
                              "mount --bind \"$0\" \"$0\" && mount -o remount,ro,bind \"$0\" "
                              "\"$0\" && exec \"$0/morvane\"",
                              programDir};
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", program.file("home"));
    // Absolute in the folder of the test; a relative one as it is, from the
    // program's working folder (the test's folder).
    env.insert("XDG_CONFIG_HOME",
               configHome.startsWith("home/") ? program.file(configHome) : configHome);
    QProcess *p = program.start(command, env);

    QTRY_COMPARE_WITH_TIMEOUT(ProgramRunner::trayIcons().size(), 1, 10000);
    // Whatever comes up at the start has come up by now: no box that it
    // cannot write, no other window.
    QTest::qWait(1500);
    QVERIFY2(shownBesidesIcon().isEmpty(), "a window besides the tray icon shows");
    p->terminate();
    QVERIFY(program.waitForExit(p));
    QCOMPARE(p->exitStatus(), QProcess::NormalExit);
    QCOMPARE(p->exitCode(), 0);

    const QString filesDir = inConfig ? config + "/morvane" : programDir;
    QFile ini(filesDir + "/settings.ini");
    QVERIFY2(ini.open(QIODevice::ReadOnly), qPrintable(ini.fileName()));
    const QByteArray text = ini.readAll();
    // The same first start as ever: the defaults written (the mute as the
    // test sink is, not muted), then the window's sections at the end.
    QVERIFY2(text.contains("\nSegundos=1\nSilenciar=0\nDMActiveLang=1\nLeft="), text.constData());
    QVERIFY(text.contains("[OPTIONS]"));
    QCOMPARE(filesUnder(programDir),
             inConfig ? QStringList{"morvane"} : QStringList({"morvane", "settings.ini"}));
    QCOMPARE(filesUnder(config), inConfig ? QStringList{"morvane/settings.ini"} : QStringList());
    QVERIFY(filesUnder(program.file("relative")).isEmpty());
}

// An installed copy's folder, and the files in it, are checked as the user's
// own before anything is written: a link is not followed out of it, and what
// another user owns or may write to is refused. The program says so in its
// error box, ends, and leaves every file as it was.
void TestProgramFiles::configFolderNotTheUsersOwnIsRefused_data() {
    QTest::addColumn<QString>("fault");
    QTest::newRow("folder is a link out of the config folder") << "folder link";
    QTest::newRow("folder others may write to") << "folder writable";
    QTest::newRow("folder of another user") << "folder owner";
    QTest::newRow("settings.ini is a link out of the folder") << "file link";
    QTest::newRow("alarm.ran of another user") << "file owner";
    QTest::newRow("settings.ini others may write to") << "file writable";
}

void TestProgramFiles::configFolderNotTheUsersOwnIsRefused() {
    QFETCH(QString, fault);
    if (fault.endsWith("owner") && ::geteuid() != 0)
        QSKIP("giving files to another user takes root");
    ProgramRunner program;
    const QString programDir = program.file("usr/bin");
    const QString config = program.file("home/.config");
    const QString files = config + "/morvane";
    const QString elsewhere = program.file("elsewhere");
    QVERIFY(QDir().mkpath(programDir));
    QVERIFY(QDir().mkpath(program.file("usr/share/morvane")));
    QVERIFY(QFile::rename(program.file("morvane"), programDir + "/morvane"));
    QVERIFY(QDir().mkpath(config));
    QVERIFY(QDir().mkpath(elsewhere));
    const QByteArray stored = "[CLOCK]\nLeft=7\n";
    program.write("elsewhere/settings.ini", stored);
    if (fault == "folder link") {
        QVERIFY(QFile::link(elsewhere, files));
    } else {
        QVERIFY(QDir().mkpath(files));
        QVERIFY(
            QFile::setPermissions(files, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        if (fault == "file link") {
            QVERIFY(QFile::link(elsewhere + "/settings.ini", files + "/settings.ini"));
        } else {
            QVERIFY(QFile::copy(elsewhere + "/settings.ini", files + "/settings.ini"));
            QVERIFY(QFile::setPermissions(files + "/settings.ini",
                                          QFile::ReadOwner | QFile::WriteOwner));
        }
    }
    const QByteArray folderName = QFile::encodeName(files);
    if (fault == "folder writable")
        QCOMPARE(::chmod(folderName.constData(), 0777), 0);
    if (fault == "folder owner")
        QCOMPARE(::chown(folderName.constData(), 4242, 4242), 0);
    if (fault == "file owner") {
        program.write("home/.config/morvane/alarm.ran", "");
        QCOMPARE(::chown(QFile::encodeName(files + "/alarm.ran").constData(), 4242, 4242), 0);
    }
    if (fault == "file writable")
        QCOMPARE(::chmod(QFile::encodeName(files + "/settings.ini").constData(), 0666), 0);
    const QStringList before = filesUnder(files);

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", program.file("home"));
    env.insert("XDG_CONFIG_HOME", config);
    QProcess *p = program.start({programDir + "/morvane"}, env);
    QTRY_VERIFY_WITH_TIMEOUT(!errorBoxes().isEmpty(), 10000);
    QVERIFY(ProgramRunner::trayIcons().isEmpty());
    QCOMPARE(answerErrorBoxesUntilEnd(program, p), 1);
    QCOMPARE(p->state(), QProcess::NotRunning);
    QCOMPARE(p->exitStatus(), QProcess::NormalExit);
    QCOMPARE(p->exitCode(), 1);

    QCOMPARE(filesUnder(files), before);
    QCOMPARE(filesUnder(elsewhere), QStringList{"settings.ini"});
    QCOMPARE(program.read("elsewhere/settings.ini"), stored);
    QVERIFY(QFileInfo(files).isSymLink() == (fault == "folder link"));
}

// The claim of a running copy is on the path of its files' folder. The folder
// is moved aside and a new one made in its place: a copy started there finds
// the first one running, and the first one, whose folder is no longer the one
// at its path, writes nothing into the new folder.
void TestProgramFiles::replacedFolderIsNotWrittenByTheOldCopy() {
    ProgramRunner program;
    const QString copy = program.file("copy");
    QVERIFY(QDir().mkpath(copy));
    QVERIFY(QFile::copy(program.file("morvane"), copy + "/morvane"));
    QProcess *first = program.start({copy + "/morvane"}, QProcessEnvironment::systemEnvironment());
    QTRY_COMPARE_WITH_TIMEOUT(ProgramRunner::trayIcons().size(), 1, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(copy + "/settings.ini"), 5000);

    QVERIFY(QDir().rename(copy, copy + ".old"));
    QVERIFY(QDir().mkpath(copy));
    QVERIFY(QFile::copy(program.file("morvane"), copy + "/morvane"));
    QProcess *second = program.start({copy + "/morvane"}, QProcessEnvironment::systemEnvironment());
    QList<XWindow> boxes;
    QTRY_VERIFY_WITH_TIMEOUT(
        !(boxes = ProgramRunner::windows({"--onlyvisible", "--name", "^morvane$"})).isEmpty(),
        10000);
    QCOMPARE(ProgramRunner::trayIcons().size(), 1);
    QVERIFY(program.answerUntilEnded(second, {"--onlyvisible", "--name", "^morvane$"}, "Return"));
    QCOMPARE(second->exitCode(), 0);

    // Ended from outside, it shows no box: the refused writes are told on
    // stderr and in its exit code.
    first->terminate();
    QVERIFY(program.waitForExit(first, 2000));
    QVERIFY(errorBoxes().isEmpty());
    QCOMPARE(first->exitStatus(), QProcess::NormalExit);
    QCOMPARE(first->exitCode(), 1);
    QCOMPARE(filesUnder(copy), QStringList{"morvane"});
    QVERIFY(QFileInfo::exists(copy + ".old/settings.ini"));
}

QTEST_MAIN(TestProgramFiles)
#include "tst_program_files.moc"
