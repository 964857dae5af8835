// Where the real program keeps its files: beside itself when it may write
// there (a portable copy), in $XDG_CONFIG_HOME/morvane when its folder is
// read-only or laid out as installed (bin/ beside share/morvane).
//
// The tests run as root, for whom permission bits do not make a folder
// read-only. The read-only copy therefore runs in a mount namespace of its
// own (unshare) in which its folder is bound over itself read-only: writes
// there fail with EROFS for root too, and the mount ends with the program.
#include "support/ProgramRunner.h"

#include <QDirIterator>
#include <QtTest>

namespace {
QStringList filesUnder(const QString &folder) {
    QStringList out;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        out << it.next().mid(folder.size() + 1);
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
};

void TestProgramFiles::initTestCase() {
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        QFAIL("run under scripts/with-test-services.sh (needs DISPLAY)");
}

void TestProgramFiles::filesWhereTheCopyMayWrite_data() {
    QTest::addColumn<QString>("layout");
    QTest::addColumn<bool>("inConfig");
    QTest::newRow("portable: beside the executable") << "portable" << false;
    QTest::newRow("read-only folder: in the config folder") << "read-only" << true;
    QTest::newRow("installed layout: in the config folder") << "installed" << true;
}

void TestProgramFiles::filesWhereTheCopyMayWrite() {
    QFETCH(QString, layout);
    QFETCH(bool, inConfig);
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
    env.insert("XDG_CONFIG_HOME", config);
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
    // The same first start as ever: the defaults written, then the window's
    // sections at the end.
    QVERIFY2(text.contains("\nSegundos=1\nSilenciar=1\nDMActiveLang=1\nLeft="), text.constData());
    QVERIFY(text.contains("[OPTIONS]"));
    QCOMPARE(filesUnder(programDir),
             inConfig ? QStringList{"morvane"} : QStringList({"morvane", "settings.ini"}));
    QCOMPARE(filesUnder(config), inConfig ? QStringList{"morvane/settings.ini"} : QStringList());
}

QTEST_MAIN(TestProgramFiles)
#include "tst_program_files.moc"
