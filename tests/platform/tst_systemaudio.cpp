// The system audio services against a real PulseAudio server: the test services' null sink
// "morvane_null" is the default sink.
#include "../support/SinkMute.h"
#include "base/GeneralError.h"
#include "platform/SystemAudio.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

#include <pulse/def.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// A Unix socket that accepts connections into its backlog and never answers: a hung server.
class SilentServer {
public:
    explicit SilentServer(const QString &path) {
        m_fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        const QByteArray p = path.toLocal8Bit();
        qstrncpy(addr.sun_path, p.constData(), sizeof addr.sun_path);
        m_ok = m_fd >= 0 && ::bind(m_fd, reinterpret_cast<sockaddr *>(&addr), sizeof addr) == 0 &&
               ::listen(m_fd, 8) == 0;
    }
    ~SilentServer() {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    bool ok() const { return m_ok; }

private:
    int m_fd = -1;
    bool m_ok = false;
};

} // namespace

class TestSystemAudio : public QObject {
    Q_OBJECT

    QByteArray m_server;
    std::optional<SinkMuteKeeper> m_sink;

private slots:
    void initTestCase() {
        m_server = qgetenv("PULSE_SERVER");
        if (m_server.isEmpty())
            QSKIP("needs the PulseAudio server of scripts/with-test-services.sh");
        // The services start the sink unmuted and every test leaves it so;
        // a muted one here is a test before this one that did not.
        QCOMPARE(sinkMute(), QStringLiteral("Mute: no"));
    }

    void init() { m_sink.emplace(); }

    void cleanup() {
        qputenv("PULSE_SERVER", m_server);
        m_sink.reset();
    }

    void hasSoundCard() { QVERIFY(::hasSoundCard()); }

    void muteSwitch_data() {
        QTest::addColumn<bool>("mute");
        QTest::addColumn<QString>("expected");
        QTest::newRow("mute") << true << "Mute: yes";
        QTest::newRow("unmute") << false << "Mute: no";
    }

    void muteSwitch() {
        QFETCH(bool, mute);
        QFETCH(QString, expected);
        // Start from the other state, so that the switch has something to change.
        setSinkMute(!mute);
        QCOMPARE(sinkMute(), mute ? QStringLiteral("Mute: no") : QStringLiteral("Mute: yes"));
        setMasterMute(mute);
        QCOMPARE(sinkMute(), expected);
        setMasterMute(mute); // the same state again is no failure
        QCOMPARE(sinkMute(), expected);
        QCOMPARE(masterMute(), mute);
    }

    // The reading sees the sink as it is, whoever set it.
    void muteReading_data() {
        QTest::addColumn<bool>("mute");
        QTest::newRow("muted by another program") << true;
        QTest::newRow("unmuted by another program") << false;
    }

    void muteReading() {
        QFETCH(bool, mute);
        setSinkMute(mute);
        QCOMPARE(masterMute(), mute);
        setSinkMute(!mute);
        QCOMPARE(masterMute(), !mute);
    }

    void failures_data() {
        QTest::addColumn<QString>("call");
        QTest::addColumn<bool>("silentServer");
        QTest::addColumn<int>("code"); // 0: any positive code
        for (const char *call : {"SetMasterMuteValue", "GetMasterMuteValue"}) {
            QTest::addRow("%s: no server", call) << QString::fromLatin1(call) << false << 0;
            QTest::addRow("%s: server does not answer", call)
                << QString::fromLatin1(call) << true << int(PA_ERR_TIMEOUT);
        }
    }

    void failures() {
        QFETCH(QString, call);
        QFETCH(bool, silentServer);
        QFETCH(int, code);
        QTemporaryDir dir;
        const QString socket = dir.filePath(QStringLiteral("native"));
        std::unique_ptr<SilentServer> server;
        if (silentServer) {
            server = std::make_unique<SilentServer>(socket);
            QVERIFY(server->ok());
        }
        qputenv("PULSE_SERVER", "unix:" + socket.toLocal8Bit());

        QElapsedTimer timer;
        timer.start();
        QString message;
        try {
            if (call == QLatin1String("SetMasterMuteValue"))
                setMasterMute(true);
            else
                masterMute();
        } catch (const GeneralError &e) {
            message = e.message();
        }
        const qint64 elapsed = timer.elapsed();

        const QRegularExpression form(
            QStringLiteral("^%1 failure, multimedia system error #(\\d+)$").arg(call));
        const QRegularExpressionMatch match = form.match(message);
        QVERIFY2(match.hasMatch(), qPrintable(message));
        const int n = match.captured(1).toInt();
        QVERIFY(n > 0);
        if (code)
            QCOMPARE(n, code);
        QVERIFY2(elapsed < 2000, qPrintable(QString::number(elapsed)));
        // The real sink was not touched.
        qputenv("PULSE_SERVER", m_server);
        QCOMPARE(sinkMute(), QStringLiteral("Mute: no"));
    }
};

QTEST_GUILESS_MAIN(TestSystemAudio)
#include "tst_systemaudio.moc"
