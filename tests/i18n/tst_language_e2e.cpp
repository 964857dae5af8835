// The language switch on the real program under Xvfb: Yes ends the process and
// a new one starts in the chosen language; No changes nothing.
#include "../e2e/ProgramRunner.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QThread>
#include <QtTest>

namespace {
bool menuShown() {
    for (const XWindow &w : ProgramRunner::windows({"--onlyvisible", "--class", "morvane"}))
        if (w.geometry.height() > 150 && w.geometry.width() > 80)
            return true;
    return false;
}

// Opens the tray menu and picks its first item (Options) or its last (Exit).
void pickFromTrayMenu(bool first) {
    const QList<XWindow> icons = ProgramRunner::trayIcons();
    QVERIFY(!icons.isEmpty());
    // A right press straight after a move can land its release inside the
    // fresh menu, which closes it; try again as a user would.
    for (int attempt = 0; attempt < 3 && !menuShown(); ++attempt) {
        QThread::msleep(600);
        ProgramRunner::clickAt(icons.first().geometry.center(), 3);
        for (int i = 0; i < 10 && !menuShown(); ++i)
            QThread::msleep(50);
    }
    QVERIFY(menuShown());
    ProgramRunner::xdotool({"key", first ? "Down" : "Up"});
    QThread::msleep(100);
    ProgramRunner::xdotool({"key", "Return"});
}

QList<XWindow> visibleNamed(const QString &title) {
    return ProgramRunner::windows(
        {"--onlyvisible", "--name", "^" + QRegularExpression::escape(title) + "$"});
}

QString iniValue(const QByteArray &ini, const QString &section, const QString &key) {
    QString current;
    for (const QByteArray &line : ini.split('\n')) {
        const QString l = QString::fromUtf8(line).trimmed();
        if (l.startsWith('['))
            current = l.mid(1, l.size() - 2);
        else if (current == section && l.section('=', 0, 0) == key)
            return l.section('=', 1);
    }
    return "<absent>";
}

// Ends the copies of the program file in folder that a test left running, by
// their process ids: the restarted copy is nobody's child.
void endCopiesIn(const QString &folder) {
    const QString exe = QDir(folder).filePath("morvane");
    for (const QString &entry : QDir("/proc").entryList(QDir::Dirs)) {
        bool isPid = false;
        const qint64 pid = entry.toLongLong(&isPid);
        if (isPid && QFileInfo(QString("/proc/%1/exe").arg(pid)).symLinkTarget() == exe)
            QProcess::execute("kill", {QString::number(pid)});
    }
}

struct CopiesGuard {
    QString folder;
    ~CopiesGuard() { endCopiesIn(folder); }
};

qint64 pidOf(const XWindow &w) {
    QProcess p;
    p.start("xdotool", {"getwindowpid", w.id});
    p.waitForFinished(3000);
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed().toLongLong();
}
} // namespace

class TestLanguageSwitch : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void answeringNoChangesNothing();
    void answeringYesRestartsInTheNewLanguage();

private:
    // Opens the options window on its language page and presses the flag
    // button of the given row and column; returns the options window.
    XWindow pressFlag(const QString &optionsTitle, int row, bool rightColumn);
};

void TestLanguageSwitch::initTestCase() {
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        QFAIL("run under scripts/with-test-services.sh (needs DISPLAY)");
}

XWindow TestLanguageSwitch::pressFlag(const QString &optionsTitle, int row, bool rightColumn) {
    pickFromTrayMenu(true);
    QList<XWindow> found;
    [&] { QTRY_VERIFY_WITH_TIMEOUT(!(found = visibleNamed(optionsTitle)).isEmpty(), 5000); }();
    if (found.isEmpty())
        return {};
    const XWindow options = found.first();
    QThread::msleep(300);
    // The language page is the second tab.
    ProgramRunner::xdotool({"windowfocus", "--sync", options.id});
    ProgramRunner::xdotool({"key", "--window", options.id, "ctrl+Tab"});
    QThread::msleep(300);
    // The page sits below the tab bar; the buttons are 32 pixels high, so the
    // middle of a button is found well within the tab bar's height.
    const int tabBar = 28;
    const QPoint onPage(rightColumn ? 294 + 65 : 82 + 65,
                        QList<int>{66, 109, 152, 195, 238, 282}[row] + 16);
    ProgramRunner::clickAt(options.geometry.topLeft() + QPoint(2, tabBar) + onPage);
    return options;
}

void TestLanguageSwitch::answeringNoChangesNothing() {
    ProgramRunner program;
    CopiesGuard guard{program.folder()};
    QProcess *p = program.start();
    QTRY_COMPARE_WITH_TIMEOUT(ProgramRunner::trayIcons().size(), 1, 5000);
    const QByteArray before = program.read("settings.ini");
    // English: left column, second row.
    pressFlag("Opções...", 1, false);
    QList<XWindow> question;
    QTRY_VERIFY_WITH_TIMEOUT(!(question = visibleNamed("Atenção...")).isEmpty(), 5000);
    // Enter alone answers No.
    ProgramRunner::xdotool({"key", "--window", question.first().id, "Return"});
    QTRY_VERIFY_WITH_TIMEOUT(visibleNamed("Atenção...").isEmpty(), 3000);
    QThread::msleep(1000);
    // Still running, still in Portuguese, nothing written.
    QCOMPARE(p->state(), QProcess::Running);
    QVERIFY(!visibleNamed("Opções...").isEmpty());
    QCOMPARE(ProgramRunner::trayIcons().size(), 1);
    QCOMPARE(program.read("settings.ini"), before);
    QCOMPARE(iniValue(before, "CLOCK", "DMActiveLang"), QString("1"));

    p->terminate();
    QVERIFY(program.waitForExit(p, 5000));
    // No new copy comes up.
    QThread::msleep(1500);
    QVERIFY(ProgramRunner::trayIcons().isEmpty());
}

void TestLanguageSwitch::answeringYesRestartsInTheNewLanguage() {
    ProgramRunner program;
    CopiesGuard guard{program.folder()};
    QProcess *p = program.start();
    const qint64 firstPid = p->processId();
    QTRY_COMPARE_WITH_TIMEOUT(ProgramRunner::trayIcons().size(), 1, 5000);
    // English: left column, second row.
    pressFlag("Opções...", 1, false);
    QList<XWindow> question;
    QTRY_VERIFY_WITH_TIMEOUT(!(question = visibleNamed("Atenção...")).isEmpty(), 5000);
    // The Yes button's mnemonic.
    ProgramRunner::xdotool({"key", "--window", question.first().id, "y"});

    // The old copy ends, having written the new language and help file.
    QVERIFY(program.waitForExit(p, 10000));
    QCOMPARE(p->exitCode(), 0);
    const QByteArray ini = program.read("settings.ini");
    QCOMPARE(iniValue(ini, "CLOCK", "DMActiveLang"), QString("2"));
    QCOMPARE(iniValue(ini, "OPTIONS", "DMActiveLang"), QString("2"));
    QCOMPARE(iniValue(ini, "CLOCK", "sHelpFile"), QString("Morvane-English.chm"));
    QCOMPARE(iniValue(ini, "OPTIONS", "HelpFile"), QString("Morvane-English.chm"));

    // A new copy comes up as an icon only, without the second-copy message.
    QList<XWindow> icons;
    QTRY_COMPARE_WITH_TIMEOUT((icons = ProgramRunner::trayIcons()).size(), 1, 8000);
    const qint64 pid = pidOf(icons.first());
    QVERIFY(pid > 0 && pid != firstPid);
    QVERIFY(ProgramRunner::windows({"--onlyvisible", "--name", "^morvane$"}).isEmpty());
    QVERIFY(!ProgramRunner::clockVisible());

    // Its windows speak English.
    pickFromTrayMenu(true);
    QTRY_VERIFY_WITH_TIMEOUT(!visibleNamed("Options…").isEmpty(), 5000);
    QVERIFY(visibleNamed("Opções...").isEmpty());

    endCopiesIn(program.folder());
    QTRY_VERIFY_WITH_TIMEOUT(ProgramRunner::trayIcons().isEmpty(), 5000);
}

QTEST_GUILESS_MAIN(TestLanguageSwitch)
#include "tst_language_e2e.moc"
