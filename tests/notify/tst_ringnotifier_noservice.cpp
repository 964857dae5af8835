// Without a notification service that answers, a ring rings as it always
// did: heard at the sink, no error shown, the program's loop never held up,
// and the program ends at once while a call to the service is still out.
// In-process on the fixture's clock, with buses of the test's own.
#include "alarms/AlarmWatch.h"
#include "audio/AudioTestSupport.h"
#include "support/PrivateBus.h"
#include "support/ProgramFixture.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QElapsedTimer>
#include <QtTest>

#include <optional>

using namespace audiotest;

namespace {

// A notification service that never answers (the call is kept, unanswered)
// or answers a Notify with nonsense.
class BadService : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    BadService(QDBusConnection bus, bool silent) : m_bus(bus), m_silent(silent) {}
    int calls = 0;

public slots:
    uint Notify(const QString &, uint, const QString &, const QString &, const QString &,
                const QStringList &, const QVariantMap &, int, const QDBusMessage &message) {
        ++calls;
        message.setDelayedReply(true);
        if (m_silent)
            m_kept << message;
        else
            m_bus.send(message.createReply(QVariantList{QStringLiteral("nonsense"), 7}));
        return 0;
    }
    QStringList GetCapabilities(const QDBusMessage &message) {
        message.setDelayedReply(true);
        if (!m_silent)
            m_bus.send(message.createErrorReply(QDBusError::NotSupported, "no"));
        return {};
    }

private:
    QDBusConnection m_bus;
    bool m_silent;
    QList<QDBusMessage> m_kept;
};

} // namespace

class TestRingNotifierNoService : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void ringsAsBefore_data();
    void ringsAsBefore();

private:
    QTemporaryDir m_tones;
    PrivateBus m_bus;
};

void TestRingNotifierNoService::initTestCase() {
    if (qEnvironmentVariableIsEmpty("PULSE_SERVER"))
        QFAIL("run under scripts/with-test-services.sh");
    QVERIFY(makeTone(m_tones.filePath("tone.ogg"), 440, 3));
    QVERIFY(m_bus.start());
}

void TestRingNotifierNoService::ringsAsBefore_data() {
    QTest::addColumn<QString>("service");
    QTest::newRow("no session bus") << "none";
    QTest::newRow("bus without a notification service") << "absent";
    QTest::newRow("service that never answers") << "silent";
    QTest::newRow("service that answers nonsense") << "nonsense";
}

void TestRingNotifierNoService::ringsAsBefore() {
    QFETCH(QString, service);
    const QString name = "program " + service;
    QDBusConnection programBus = QDBusConnection::connectToBus(
        service == "none" ? QString("unix:path=/nonexistent/bus") : m_bus.address(), name);
    const QString serviceName = "service " + service;
    QDBusConnection serviceBus = QDBusConnection::connectToBus(m_bus.address(), serviceName);
    auto dropBuses = qScopeGuard([&] {
        QDBusConnection::disconnectFromBus(name);
        QDBusConnection::disconnectFromBus(serviceName);
    });
    std::optional<BadService> bad;
    if (service == "silent" || service == "nonsense") {
        bad.emplace(serviceBus, service == "silent");
        QVERIFY(serviceBus.registerObject("/org/freedesktop/Notifications", &*bad,
                                          QDBusConnection::ExportAllSlots));
        QVERIFY(serviceBus.registerService("org.freedesktop.Notifications"));
    }

    std::optional<ProgramFixture> program(std::in_place);
    program->app.setBuses(programBus, programBus);
    QFile alarms(program->path("alarm.ran"));
    QVERIFY(alarms.open(QIODevice::WriteOnly));
    alarms.write("[UserAlarms]\r\n12 00 02 " + m_tones.filePath("tone.ogg").toUtf8() +
                 "\r\n[/UserAlarms]\r\n");
    alarms.close();
    program->writeSettings("[CLOCK]\nSilenciar=0\n");
    program->start();

    Recorder recorder;
    QVERIFY(recorder.start());
    program->clock.set(QDateTime(program->clock.now().date(), QTime(12, 0, 2, 3)));
    optionsPart<AlarmWatch *>("Timer1")->checkAlarms();
    // The loop goes on: 20 turns of 50 ms take about a second.
    QElapsedTimer loop;
    loop.start();
    for (int i = 0; i < 20; ++i)
        QTest::qWait(50);
    QVERIFY2(loop.elapsed() < 2000, qPrintable(QString::number(loop.elapsed())));
    recorder.stop();
    QVERIFY(holdsTone(recorder.samples(), 440));
    QCOMPARE(program->errors, QStringList());
    if (bad)
        QVERIFY(bad->calls > 0);

    // The end comes at once, a call to the service still out or not.
    QElapsedTimer end;
    end.start();
    program.reset();
    QVERIFY2(end.elapsed() < 1500, qPrintable(QString::number(end.elapsed())));
}

QTEST_MAIN(TestRingNotifierNoService)
#include "tst_ringnotifier_noservice.moc"
