// The real program's icon on a tray that is a StatusNotifier host (the xfce
// test desktop: Xfce's panel), seen as the host sees it: the item the
// program registered with the watcher, the menu it publishes over
// com.canonical.dbusmenu (the same commands as its right-click menu, with
// their ticks and enabled states, kept current), and the host's calls:
// Activate shows and hides the clock, a "clicked" event runs a command.
#include "audio/AudioTestSupport.h"
#include "support/ProgramRunner.h"
#include "support/RingTiming.h"
#include "support/SinkMute.h"
#include "support/StatusNotifierTray.h"

#include <QDBusConnection>
#include <QtTest>

using namespace ringtiming;
using MenuItem = StatusNotifierTray::MenuItem;

namespace {
// The item that a process registered, once it is there.
QString itemOf(qint64 pid) {
    for (const QString &entry : StatusNotifierTray::items())
        if (StatusNotifierTray(entry).ownerPid() == pid)
            return entry;
    return QString();
}

const MenuItem *findLabel(const MenuItem &menu, const QString &label) {
    for (const MenuItem &item : menu.children)
        if (item.label == label)
            return &item;
    return nullptr;
}

// The visible items' labels, separators as "-", as a host lays them out.
QStringList shownLabels(const MenuItem &menu) {
    QStringList labels;
    for (const MenuItem &item : menu.children)
        if (item.visible)
            labels << (item.separator ? QStringLiteral("-") : item.label);
    return labels;
}
} // namespace

class TestStatusNotifier : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init() { m_menuSignals = 0; }
    void menuIsTheRightClickMenu();
    void activateShowsAndHidesTheClock();
    void optionsThenExitFromThePublishedMenu();
    void ringingItemsComeAndStopTheSound();

public slots:
    void menuSignal() { ++m_menuSignals; }

private:
    // Starts the program and waits for its item; empty when it never came.
    QString startAndFindItem(ProgramRunner &program, QProcess **process);
    void watchMenuSignals(const StatusNotifierTray &item);

    int m_menuSignals = 0;
    QTemporaryDir m_tones;
};

void TestStatusNotifier::initTestCase() {
    if (qEnvironmentVariableIsEmpty("DISPLAY") || qEnvironmentVariableIsEmpty("PULSE_SERVER"))
        QFAIL("run under scripts/with-test-services.sh (needs DISPLAY and PULSE_SERVER)");
    if (!StatusNotifierTray::available())
        QSKIP("no StatusNotifier watcher on the session bus: the tray of this desktop is an "
              "XEmbed one (run with --desktop=xfce)");
    QVERIFY(audiotest::makeTone(m_tones.filePath("long.ogg"), 660, 20));
}

QString TestStatusNotifier::startAndFindItem(ProgramRunner &program, QProcess **process) {
    *process = program.start();
    const qint64 pid = (*process)->processId();
    QElapsedTimer waited;
    waited.start();
    QString entry;
    while ((entry = itemOf(pid)).isEmpty() && waited.elapsed() < 8000)
        QTest::qWait(100);
    return entry;
}

void TestStatusNotifier::watchMenuSignals(const StatusNotifierTray &item) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    for (const char *signal : {"LayoutUpdated", "ItemsPropertiesUpdated"})
        QVERIFY(bus.connect(item.service(), item.menuPath(), "com.canonical.dbusmenu", signal, this,
                            SLOT(menuSignal())));
}

// Every command of the right-click menu, in its order, with the Colour
// submenu, the ticks and the enabled states; the ringing alarm's items are
// there but hidden while nothing rings.
void TestStatusNotifier::menuIsTheRightClickMenu() {
    setSinkMute(false);
    ProgramRunner program;
    program.write("settings.ini", "[CLOCK]\nSegundos=0\nSilenciar=0\n");
    CopiesGuard guard{program};
    QProcess *p = nullptr;
    const QString entry = startAndFindItem(program, &p);
    QVERIFY(!entry.isEmpty());
    const StatusNotifierTray item(entry);
    QVERIFY(!item.property("ItemIsMenu").toBool());
    QVERIFY2(item.menuPath().startsWith('/') && item.menuPath() != "/NO_DBUSMENU",
             qPrintable(item.menuPath()));

    bool ok = false;
    const MenuItem menu = item.layout(&ok);
    QVERIFY(ok);
    QCOMPARE(shownLabels(menu),
             QStringList({"Opções...", "-", "Segundos", "-", "Cor...", "-", "Fechar", "-",
                          "Silêncio", "Manter o computador acordado", "-", "Actualizações...", "-",
                          "Ajuda...", "-", "Sair"}));
    for (const char *hidden : {"Parar o alarme", "Adiar", "Cancelar o adiamento"}) {
        const MenuItem *found = findLabel(menu, hidden);
        QVERIFY2(found && !found->visible, hidden);
    }

    struct Expected {
        const char *label;
        bool enabled;
        int toggleState; // -1: no tick
    };
    // Seconds off (from the settings), so the seconds hand's colour is greyed.
    for (const Expected &e : {Expected{"Opções...", true, -1}, Expected{"Segundos", true, 0},
                              Expected{"Silêncio", true, 0}, Expected{"Sair", true, -1}}) {
        const MenuItem *found = findLabel(menu, e.label);
        QVERIFY2(found, e.label);
        QCOMPARE(found->enabled, e.enabled);
        QCOMPARE(found->toggleState, e.toggleState);
        QCOMPARE(found->toggleType, QString(e.toggleState < 0 ? "" : "checkmark"));
    }
    const MenuItem *awake = findLabel(menu, "Manter o computador acordado");
    QCOMPARE(awake->toggleType, QString("checkmark"));
    const MenuItem *colour = findLabel(menu, "Cor...");
    QVERIFY(colour->submenu);
    QStringList colourItems;
    for (const MenuItem &c : colour->children)
        colourItems << c.label + (c.enabled ? "" : " (off)");
    QCOMPARE(colourItems, QStringList({"do Relógio...", "do mostrador...", "pont. Horas...",
                                       "pont. Minutos...", "pont. Segundos... (off)"}));

    // A tick from the published menu is the command's: the seconds hand
    // comes back, and the copy follows (tick on, its colour enabled).
    watchMenuSignals(item);
    QVERIFY(item.clicked(findLabel(menu, "Segundos")->id));
    QTRY_VERIFY_WITH_TIMEOUT(m_menuSignals > 0, 3000);
    const MenuItem after = item.layout();
    QCOMPARE(findLabel(after, "Segundos")->toggleState, 1);
    QVERIFY(findLabel(after, "Cor...")->children.last().enabled);

    p->terminate();
    QVERIFY(program.waitForExit(p));
    QVERIFY(program.read("settings.ini").contains("\nSegundos=1\n"));
}

// The host's Activate is a click on the icon: the clock shows, and with no
// double-click on such a tray, the next one hides it.
void TestStatusNotifier::activateShowsAndHidesTheClock() {
    ProgramRunner program;
    CopiesGuard guard{program};
    QProcess *p = nullptr;
    const QString entry = startAndFindItem(program, &p);
    QVERIFY(!entry.isEmpty());
    const StatusNotifierTray item(entry);
    QVERIFY(!ProgramRunner::clockVisible());
    QVERIFY(item.activate(10, 10));
    QTRY_VERIFY_WITH_TIMEOUT(ProgramRunner::clockVisible(), 3000);
    QVERIFY(item.activate(10, 10));
    QTRY_VERIFY_WITH_TIMEOUT(!ProgramRunner::clockVisible(), 3000);
    QVERIFY(item.activate(10, 10));
    QTRY_VERIFY_WITH_TIMEOUT(ProgramRunner::clockVisible(), 3000);
    QCOMPARE(p->state(), QProcess::Running);
    p->terminate();
    QVERIFY(program.waitForExit(p));
}

// Options from the published menu opens the options window, which greys
// the item in the copy; Exit ends the program as the menu's Exit does.
void TestStatusNotifier::optionsThenExitFromThePublishedMenu() {
    ProgramRunner program;
    CopiesGuard guard{program};
    QProcess *p = nullptr;
    const QString entry = startAndFindItem(program, &p);
    QVERIFY(!entry.isEmpty());
    const StatusNotifierTray item(entry);
    const MenuItem menu = item.layout();
    const MenuItem *options = findLabel(menu, "Opções...");
    QVERIFY(options);
    watchMenuSignals(item);
    QVERIFY(item.clicked(options->id));
    QTRY_VERIFY_WITH_TIMEOUT(!ProgramRunner::visibleNamed("Opções...").isEmpty(), 5000);
    QTRY_VERIFY_WITH_TIMEOUT(!findLabel(item.layout(), "Opções...")->enabled, 3000);
    QTRY_VERIFY_WITH_TIMEOUT(m_menuSignals > 0, 3000);

    QVERIFY(item.clicked(findLabel(menu, "Sair")->id));
    QVERIFY(program.waitForExit(p, 10000));
    QCOMPARE(p->exitStatus(), QProcess::NormalExit);
    QCOMPARE(p->exitCode(), 0);
    const QByteArray ini = program.read("settings.ini");
    QVERIFY2(ini.contains("[OPTIONS]") && ini.contains("[CLOCK]"), ini.constData());
    QTRY_VERIFY_WITH_TIMEOUT(itemOf(p->processId()).isEmpty(), 3000);
    QVERIFY(!StatusNotifierTray::items().contains(entry));
}

// While an alarm rings, Stop alarm shows in the published menu (a change
// the host is told of), and a click on it silences the sound.
void TestStatusNotifier::ringingItemsComeAndStopTheSound() {
    ProgramRunner program;
    CopiesGuard guard{program};
    program.write("settings.ini", "[CLOCK]\nSilenciar=0\n");
    const QDateTime due = secondsAhead(4);
    program.write("alarm.ran", "[UserAlarms]\r\n" + alarmLine(due, m_tones.filePath("long.ogg")) +
                                   "[/UserAlarms]\r\n");
    QProcess *p = nullptr;
    const QString entry = startAndFindItem(program, &p);
    QVERIFY(!entry.isEmpty());
    const StatusNotifierTray item(entry);
    QVERIFY(!findLabel(item.layout(), "Parar o alarme")->visible);
    watchMenuSignals(item);
    QTRY_VERIFY_WITH_TIMEOUT(ProgramRunner::playingStreams() > 0, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(m_menuSignals > 0, 3000);
    const MenuItem menu = item.layout();
    const MenuItem *stop = findLabel(menu, "Parar o alarme");
    QVERIFY(stop && stop->visible && stop->enabled);
    QCOMPARE(shownLabels(menu).first(), QString("Parar o alarme"));
    QVERIFY(item.clicked(stop->id));
    QTRY_COMPARE_WITH_TIMEOUT(ProgramRunner::playingStreams(), 0, 1000);
    QTRY_VERIFY_WITH_TIMEOUT(!findLabel(item.layout(), "Parar o alarme")->visible, 3000);
    p->terminate();
    QVERIFY(program.waitForExit(p));
}

QTEST_GUILESS_MAIN(TestStatusNotifier)
#include "tst_status_notifier.moc"
