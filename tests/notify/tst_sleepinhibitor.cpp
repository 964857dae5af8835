// Keeping the computer awake until the next alarm, against a mock login
// manager (python3-dbusmock's logind template) on a system bus of the
// test's own: the inhibitors the mock holds are read back from it, so a
// descriptor left open somewhere shows as an inhibitor that stays. On a
// manual clock; the window's opening is waited for on the real timer.
#include "alarms/TimeSource.h"
#include "notify/SleepInhibitor.h"
#include "support/LoginInhibitors.h"
#include "support/PrivateBus.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QProcess>
#include <QSignalSpy>
#include <QtTest>

#include <memory>
#include <optional>

namespace {

// The login manager's well-known bus name, object path and manager interface. The logind template
// registers under them, and SilentLogin is exported under them in the "silent" row. kMock is the
// extra interface the mock adds for control calls such as EmitSignal and AddMethod.
const QString kService = QStringLiteral("org.freedesktop.login1");
const QString kPath = QStringLiteral("/org/freedesktop/login1");
const QString kInterface = QStringLiteral("org.freedesktop.login1.Manager");
const QString kMock = QStringLiteral("org.freedesktop.DBus.Mock");
// The check in initTestCase and the mock itself both start from this one interpreter path, so a
// missing interpreter or module fails the suite once rather than in each test.
const QString kPython = QStringLiteral("/usr/bin/python3");

// Milliseconds, the unit of armedDelay() and addMSecs. 12 * kHour = 43 200 000 is the window's
// edge that the data rows probe from both sides.
constexpr qint64 kHour = 3600 * 1000;
// Long enough for the mock to see a descriptor closed, or to answer.
constexpr int kSettleMs = 5000;

// A login manager that never answers an Inhibit.
class SilentLogin : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Manager")
public:
    // Each Inhibit call's message is stored and never answered. The caller gets no reply, and only
    // its own call timeout ends the wait.
    QList<QDBusMessage> kept;
public slots:
    // setDelayedReply keeps QtDBus from sending the returned empty descriptor as the reply, so the
    // return value is discarded.
    QDBusUnixFileDescriptor Inhibit(const QString &, const QString &, const QString &,
                                    const QString &, const QDBusMessage &message) {
        message.setDelayedReply(true);
        kept << message;
        return {};
    }
};

} // namespace

// init gives every test a new private bus, a manual clock and two named connections to that bus.
// Only the tests that need a login manager call startMock. cleanup stops the mock before it drops
// the connections and the bus.
class TestSleepInhibitor : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void heldWithinTheWindow_data();
    void heldWithinTheWindow();
    void takenWhenTheWindowOpens();
    void releasedOnceItRang();
    void nextAlarmSetBeforeTheRingIsTold();
    void sleepReleasesWakeTakesAgain();
    void unavailable_data();
    void unavailable();
    void availableWhenTheServiceComes();

private:
    // Starts the logind mock on the private bus. Returns true only once its name is registered
    // there.
    bool startMock();
    // A blocking call to the mock over the control connection, with a 5 s timeout.
    QDBusMessage mockCall(const QString &interface, const QString &method,
                          const QVariantList &args = {});
    // The mock's inhibitors as "what|who|why|mode".
    QStringList inhibitors();
    // Makes the mock emit PrepareForSleep with the given flag, as the login manager does before a
    // suspend (true) and after the resume (false).
    void emitPrepareForSleep(bool sleeping);
    // Builds a SleepInhibitor on the given connection, reading time from the test's manual clock.
    std::unique_ptr<SleepInhibitor> inhibitor(const QDBusConnection &bus);
    // The entry inhibitors() should show while the keeper holds for an alarm due at this time.
    QString held(const QDateTime &due) const;

    // Every due time is an offset from this fixed start, so the expected armedDelay values come
    // out exact.
    const QDateTime m_start{QDate(2024, 6, 12), QTime(12, 0)};
    std::unique_ptr<ManualTimeSource> m_clock;
    std::unique_ptr<PrivateBus> m_bus;
    std::unique_ptr<QProcess> m_mock;
    // Both connections are unconnected placeholders until init assigns them.
    QDBusConnection m_control{QString()};
    QDBusConnection m_system{QString()};
    // connectToBus hands back the existing connection when a name is already in use. Each round's
    // names therefore carry a new number, so each test reaches its own new bus.
    int m_round = 0;
};

// Runs the interpreter once with an import of dbusmock. A hang past 10 s or a non-zero exit fails
// the whole suite with the install hint.
void TestSleepInhibitor::initTestCase() {
    QProcess check;
    check.start(kPython, {"-c", "import dbusmock"});
    QVERIFY2(check.waitForFinished(10000) && check.exitCode() == 0,
             "python3-dbusmock is missing (scripts/install-deps.sh)");
}

// The bus starts first because both connections are made to its address.
void TestSleepInhibitor::init() {
    m_clock = std::make_unique<ManualTimeSource>(m_start);
    m_bus = std::make_unique<PrivateBus>();
    QVERIFY(m_bus->start());
    ++m_round;
    // m_control serves the test's own calls and exports; m_system is the connection the keepers
    // are given.
    m_control = QDBusConnection::connectToBus(m_bus->address(), QString("control%1").arg(m_round));
    m_system = QDBusConnection::connectToBus(m_bus->address(), QString("system%1").arg(m_round));
    QVERIFY(m_control.isConnected() && m_system.isConnected());
}

// Sends terminate, then kill if the mock is still running after 3 s. The second wait reaps a
// killed process before the QProcess is destroyed.
void TestSleepInhibitor::cleanup() {
    if (m_mock) {
        m_mock->terminate();
        if (!m_mock->waitForFinished(3000))
            m_mock->kill();
        m_mock->waitForFinished(3000);
        m_mock.reset();
    }
    QDBusConnection::disconnectFromBus(m_control.name());
    QDBusConnection::disconnectFromBus(m_system.name());
    m_bus.reset();
}

// The mock takes the system bus address from DBUS_SYSTEM_BUS_ADDRESS, so this override puts it on
// the private bus. Its stdout is discarded. The result is false if the process does not start or
// if the service name does not appear within 10 s.
bool TestSleepInhibitor::startMock() {
    m_mock = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DBUS_SYSTEM_BUS_ADDRESS", m_bus->address());
    m_mock->setProcessEnvironment(env);
    m_mock->setStandardOutputFile(QProcess::nullDevice());
    m_mock->start(kPython, {"-m", "dbusmock", "--template", "logind"});
    if (!m_mock->waitForStarted())
        return false;
    return QTest::qWaitFor(
        [&] { return m_control.interface()->isServiceRegistered(kService).value(); }, 10000);
}

// On failure or timeout the result is an error message; callers check its type.
QDBusMessage TestSleepInhibitor::mockCall(const QString &interface, const QString &method,
                                          const QVariantList &args) {
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, interface, method);
    call.setArguments(args);
    return m_control.call(call, QDBus::Block, 5000);
}

QStringList TestSleepInhibitor::inhibitors() {
    return loginInhibitors(m_control);
}

// EmitSignal takes the interface, the signal name, the signature "b" and the arguments as a list
// of variants. The bool is therefore wrapped in a QDBusVariant inside a QVariantList.
void TestSleepInhibitor::emitPrepareForSleep(bool sleeping) {
    const QDBusMessage reply =
        mockCall(kMock, "EmitSignal",
                 {kInterface, "PrepareForSleep", "b",
                  QVariant::fromValue(QVariantList{QVariant::fromValue(QDBusVariant(sleeping))})});
    QCOMPARE(reply.type(), QDBusMessage::ReplyMessage);
}

// All keepers share m_clock, so m_clock->advance or m_clock->set moves the keeper's notion of now.
std::unique_ptr<SleepInhibitor> TestSleepInhibitor::inhibitor(const QDBusConnection &bus) {
    return std::make_unique<SleepInhibitor>(bus, *m_clock);
}

// The why-field carries the due time to the second. For example, a due of 13:00:05 shows "Alarme
// das 13:00:05".
QString TestSleepInhibitor::held(const QDateTime &due) const {
    // No translator is installed: the program's own (Portuguese) text.
    return "sleep:idle|Morvane|Alarme das " + due.toString("HH:mm:ss") + "|block";
}

// The window runs from 12 h before the due time until the ring is told. armed is the delay of the
// timer set for the window's opening.
void TestSleepInhibitor::heldWithinTheWindow_data() {
    QTest::addColumn<bool>("wanted");
    QTest::addColumn<std::optional<qint64>>("dueIn"); // ms from now
    QTest::addColumn<bool>("holds");
    QTest::addColumn<qint64>("armed"); // the next look, -1 none

    using D = std::optional<qint64>;
    // At exactly 12 h the keeper already holds, with no timer. At 13 h it does not hold, and the
    // timer is armed for 13 h − 12 h = 1 h.
    QTest::newRow("alarm in 1 h") << true << D(kHour) << true << qint64(-1);
    QTest::newRow("alarm just 12 h away") << true << D(12 * kHour) << true << qint64(-1);
    QTest::newRow("alarm 13 h away") << true << D(13 * kHour) << false << kHour;
    // The ring comes a few milliseconds into the alarm's second, or late:
    // held until it is told.
    QTest::newRow("alarm's second passed, ring not yet told")
        << true << D(-2000) << true << qint64(-1);
    QTest::newRow("unticked") << false << D(kHour) << false << qint64(-1);
    QTest::newRow("no alarm") << true << D() << false << qint64(-1);
}

// armedDelay is checked right after the two setters return. holding() turns true only once the
// mock's Inhibit reply has arrived, hence the timed wait.
void TestSleepInhibitor::heldWithinTheWindow() {
    QFETCH(bool, wanted);
    QFETCH(std::optional<qint64>, dueIn);
    QFETCH(bool, holds);
    QFETCH(qint64, armed);
    QVERIFY(startMock());
    auto keeper = inhibitor(m_system);
    std::optional<QDateTime> due;
    if (dueIn)
        due = m_start.addMSecs(*dueIn);
    keeper->setNextAlarm(due);
    keeper->setWanted(wanted);
    QCOMPARE(keeper->armedDelay(), armed);
    if (holds) {
        QTRY_VERIFY_WITH_TIMEOUT(keeper->holding(), kSettleMs);
        QCOMPARE(inhibitors(), QStringList{held(*due)});
    } else {
        // Gives a stray Inhibit call time to reach the mock before the test checks that none was
        // taken.
        QTest::qWait(300);
        QVERIFY(!keeper->holding());
        QCOMPARE(inhibitors(), QStringList());
    }
    QVERIFY(keeper->available());

    // Unticked, the inhibitor goes with its descriptor.
    keeper->setWanted(false);
    // holding() drops at once. The mock sees the inhibitor go only when it notices the closed
    // descriptor, so the timed comparison follows.
    QVERIFY(!keeper->holding());
    QCOMPARE(keeper->armedDelay(), -1);
    QTRY_COMPARE_WITH_TIMEOUT(inhibitors(), QStringList(), kSettleMs);
}

// The due time is 12 h 400 ms ahead, so the window opens in 400 ms.
void TestSleepInhibitor::takenWhenTheWindowOpens() {
    QVERIFY(startMock());
    auto keeper = inhibitor(m_system);
    const QDateTime due = m_start.addMSecs(12 * kHour + 400);
    keeper->setWanted(true);
    keeper->setNextAlarm(due);
    QCOMPARE(keeper->armedDelay(), 400);
    // At 100 ms the manual clock has not moved, so the window is still shut.
    QTest::qWait(100);
    QVERIFY(!keeper->holding());
    // The timer runs on the wall clock: by the time it fires, the manual
    // clock has reached the window's opening.
    m_clock->advance(400);
    QTRY_VERIFY_WITH_TIMEOUT(keeper->holding(), kSettleMs);
    QCOMPARE(inhibitors(), QStringList{held(due)});
}

// The due time is 1 h 5 s ahead, well inside the window.
void TestSleepInhibitor::releasedOnceItRang() {
    QVERIFY(startMock());
    auto keeper = inhibitor(m_system);
    const QDateTime due = m_start.addSecs(3600 + 5);
    keeper->setWanted(true);
    keeper->setNextAlarm(due);
    QTRY_VERIFY_WITH_TIMEOUT(keeper->holding(), kSettleMs);

    // 3 ms into the alarm's second, as when a ring arrives.
    m_clock->set(due.addMSecs(3));
    keeper->alarmRang();
    QVERIFY(!keeper->holding());
    QTRY_COMPARE_WITH_TIMEOUT(inhibitors(), QStringList(), kSettleMs);

    // The same alarm tomorrow: out of the window until 12 h before it.
    keeper->setNextAlarm(due.addDays(1));
    QVERIFY(!keeper->holding());
    // Now is due + 3 ms, and the window opens 12 h before due + 1 day. That is 12 h − 3 ms away:
    // 43 199 997 ms.
    QCOMPARE(keeper->armedDelay(), 12 * kHour - 3);
}

void TestSleepInhibitor::nextAlarmSetBeforeTheRingIsTold() {
    QVERIFY(startMock());
    auto keeper = inhibitor(m_system);
    const QDateTime due = m_start.addSecs(3600);
    keeper->setWanted(true);
    keeper->setNextAlarm(due);
    QTRY_VERIFY_WITH_TIMEOUT(keeper->holding(), kSettleMs);

    // The caller moves on to the next alarm first: the inhibitor is taken
    // for it, the old one given back, and the late word of the ring does not
    // release the next alarm's.
    m_clock->set(due.addMSecs(3));
    const QDateTime next = due.addSecs(1800);
    keeper->setNextAlarm(next);
    QTRY_COMPARE_WITH_TIMEOUT(inhibitors(), QStringList{held(next)}, kSettleMs);
    // A ring told after the switch leaves the new inhibitor in place. The wait that follows shows
    // it is not released later either.
    keeper->alarmRang();
    QVERIFY(keeper->holding());
    QTest::qWait(300);
    QCOMPARE(inhibitors(), QStringList{held(next)});
}

// Suspend gives the inhibitor back; resume takes it again for the same due time, with availability
// unchanged.
void TestSleepInhibitor::sleepReleasesWakeTakesAgain() {
    QVERIFY(startMock());
    auto keeper = inhibitor(m_system);
    const QDateTime due = m_start.addSecs(3600);
    keeper->setWanted(true);
    keeper->setNextAlarm(due);
    QTRY_VERIFY_WITH_TIMEOUT(keeper->holding(), kSettleMs);

    emitPrepareForSleep(true);
    QTRY_VERIFY_WITH_TIMEOUT(!keeper->holding(), kSettleMs);
    QTRY_COMPARE_WITH_TIMEOUT(inhibitors(), QStringList(), kSettleMs);

    emitPrepareForSleep(false);
    QTRY_VERIFY_WITH_TIMEOUT(keeper->holding(), kSettleMs);
    QCOMPARE(inhibitors(), QStringList{held(due)});
    QVERIFY(keeper->available());
}

// An empty detail matches any reason, since every string contains "".
void TestSleepInhibitor::unavailable_data() {
    QTest::addColumn<QString>("service");
    QTest::addColumn<QString>("detail"); // the service's words in the reason
    QTest::newRow("no system bus") << "none"
                                   << "";
    QTest::newRow("no login manager on the bus") << "absent"
                                                 << "";
    QTest::newRow("login manager refuses") << "refusing"
                                           << "Permission denied";
    QTest::newRow("login manager never answers") << "silent"
                                                 << "";
}

void TestSleepInhibitor::unavailable() {
    QFETCH(QString, service);
    QFETCH(QString, detail);
    // Lives for the whole test, but is exported only in the "silent" row.
    SilentLogin silent;
    QDBusConnection bus = m_system;
    // A path with no bus behind it gives an unconnected connection, and that connection is what
    // the keeper is handed.
    if (service == "none") {
        bus = QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent/bus"),
                                            QString("nobus%1").arg(m_round));
        QVERIFY(!bus.isConnected());
    } else if (service == "refusing") {
        QVERIFY(startMock());
        // Replaces the mock's Inhibit with one that raises AccessDenied carrying "Permission
        // denied", the words the reason must contain.
        const QDBusMessage reply =
            mockCall(kMock, "AddMethod",
                     {kInterface, "Inhibit", "ssss", "h",
                      "raise dbus.exceptions.DBusException('Permission denied', "
                      "name='org.freedesktop.DBus.Error.AccessDenied')"});
        QCOMPARE(reply.type(), QDBusMessage::ReplyMessage);
    } else if (service == "silent") {
        // Exported on m_control, a different connection from m_system, so the keeper's calls cross
        // the bus to it.
        QVERIFY(m_control.registerObject(kPath, &silent, QDBusConnection::ExportAllSlots));
        QVERIFY(m_control.registerService(kService));
    }

    auto keeper = inhibitor(bus);
    QSignalSpy changed(keeper.get(), &SleepInhibitor::availabilityChanged);
    QElapsedTimer took;
    took.start();
    keeper->setWanted(true);
    keeper->setNextAlarm(m_start.addSecs(3600));
    // In every row, including the silent one, the two setters return within 100 ms.
    QVERIFY(took.elapsed() < 100); // nothing waits for the service

    // The silent row ends only when the keeper's own call timeout runs out, so the wait allows
    // CallTimeoutMs plus the settle time.
    QTRY_VERIFY_WITH_TIMEOUT(!keeper->available(), SleepInhibitor::CallTimeoutMs + kSettleMs);
    // Every row except "none" must have emitted availabilityChanged at least once; the "none" row
    // checks only the final state.
    QVERIFY(service == "none" || changed.count() >= 1);
    QVERIFY(!keeper->unavailableReason().isEmpty());
    QVERIFY2(keeper->unavailableReason().contains(detail), qPrintable(keeper->unavailableReason()));
    QVERIFY(!keeper->holding());
    // This extra named connection exists only in the "none" row, so it is dropped here; cleanup
    // drops the other two.
    if (service == "none")
        QDBusConnection::disconnectFromBus(bus.name());
}

// With no mock at first, the keeper finds no login manager. The spy is attached only after that,
// so it counts the change back to available. Once the mock appears, the keeper takes the inhibitor
// without being told about the alarm again.
void TestSleepInhibitor::availableWhenTheServiceComes() {
    auto keeper = inhibitor(m_system);
    const QDateTime due = m_start.addSecs(3600);
    keeper->setWanted(true);
    keeper->setNextAlarm(due);
    QTRY_VERIFY_WITH_TIMEOUT(!keeper->available(), kSettleMs);

    QSignalSpy changed(keeper.get(), &SleepInhibitor::availabilityChanged);
    QVERIFY(startMock());
    QTRY_VERIFY_WITH_TIMEOUT(keeper->available(), kSettleMs);
    QVERIFY(keeper->unavailableReason().isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(keeper->holding(), kSettleMs);
    QCOMPARE(inhibitors(), QStringList{held(due)});
    QVERIFY(changed.count() >= 1);
}

// A core application is enough here, since no widgets are made; timers and the QTRY waits still
// need its event loop.
QTEST_GUILESS_MAIN(TestSleepInhibitor)
#include "tst_sleepinhibitor.moc"
