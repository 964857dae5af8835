// Quick sequences of commands on one output, each repeated many times
// (MORVANE_STRESS_REPEAT, default 40; the sanitizer runs ask for a thousand):
// the moments where a stream ends while the sound server still talks to it.
// Every run must end with exactly the notifications it promises, and the
// output must stay usable.
#include "AudioTestSupport.h"
#include "audio/AudioError.h"
#include "audio/AudioInput.h"
#include "audio/DSAudioOut.h"

#include <QSignalSpy>
#include <QTest>

#include <chrono>
#include <memory>

using namespace audiotest;

namespace {

int repeats() {
    const int asked = qEnvironmentVariableIntValue("MORVANE_STRESS_REPEAT");
    return asked > 0 ? asked : 40;
}

bool waitForDone(const QSignalSpy &done, int count, int ms = 5000) {
    return waitUntil([&] { return done.count() >= count; }, ms);
}

} // namespace

class TestAudioSequences : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void sequence_data();
    void sequence();

private:
    PrivatePulse m_pulse;
    QTemporaryDir m_dir;
};

void TestAudioSequences::initTestCase() {
    QString error;
    QVERIFY2(m_pulse.start(&error), qPrintable(error));
    // Shorter than the stream's buffer: the whole sound is written at once
    // and drains while the server reports on it.
    QVERIFY(makeTone(m_dir.filePath("blip.ogg"), 440, 0.02));
}

void TestAudioSequences::sequence_data() {
    QTest::addColumn<QString>("steps");
    QTest::addColumn<bool>("repeat");
    QTest::newRow("a sound draining") << "drain" << false;
    QTest::newRow("ring after ring") << "cut" << false;
    QTest::newRow("ring, stop, ring") << "stop" << false;
    QTest::newRow("play twice") << "twice" << false;
    QTest::newRow("the program ending") << "end" << false;
    // Repeating, the sound is reopened several times within one buffer.
    QTest::newRow("a repeating sound reaching its limit") << "drain" << true;
    QTest::newRow("repeating ring after ring") << "cut" << true;
    QTest::newRow("repeating ring, stop, ring") << "stop" << true;
    QTest::newRow("the program ending while repeating") << "end" << true;
}

void TestAudioSequences::sequence() {
    QFETCH(QString, steps);
    QFETCH(bool, repeat);
    RingOptions options;
    options.repeat = repeat;
    options.repeatLimit = std::chrono::milliseconds(100);
    auto input = createAudioInput(m_dir.filePath("blip.ogg"));
    auto out = std::make_unique<DSAudioOut>();
    out->setInput(input.get());
    out->setRingOptions(options);
    const int n = repeats();
    for (int i = 0; i < n; ++i) {
        QSignalSpy done(out.get(), &DSAudioOut::done);
        if (steps == "drain") {
            out->Run();
            QVERIFY2(waitForDone(done, 1), qPrintable(QString("run %1").arg(i)));
        } else if (steps == "cut") {
            // As alarms ring: each cuts the one before off without a done().
            out->Run();
            QTest::qWait(i % 7 * 5);
            out->Stop(false);
            out->Run();
            QVERIFY2(waitForDone(done, 1), qPrintable(QString("run %1").arg(i)));
        } else if (steps == "stop") {
            out->Run();
            QTest::qWait(i % 5 * 5);
            out->Stop();
            QVERIFY2(waitForDone(done, 1), qPrintable(QString("run %1").arg(i)));
            out->Run();
            QVERIFY2(waitForDone(done, 2), qPrintable(QString("run %1").arg(i)));
        } else if (steps == "twice") {
            out->Run();
            QVERIFY_THROWS_EXCEPTION(AudioError, out->Run());
            QVERIFY2(waitForDone(done, 1), qPrintable(QString("run %1").arg(i)));
        } else if (steps == "end") {
            out->Run();
            QTest::qWait(i % 9 * 5);
            out.reset(); // a synchronous stop, whatever the stream is doing
            out = std::make_unique<DSAudioOut>();
            out->setInput(input.get());
            out->setRingOptions(options);
            continue;
        }
        QCOMPARE(out->status(), DSAudioOut::Idle);
        QCOMPARE(done.count(), steps == "stop" ? 2 : 1);
    }
    // Nothing of an ended run arrives late.
    QSignalSpy late(out.get(), &DSAudioOut::done);
    QTest::qWait(100);
    QCOMPARE(late.count(), 0);
    QCOMPARE(DSAudioOut::workersStillEnding(), 0);
}

QTEST_GUILESS_MAIN(TestAudioSequences)
#include "tst_audio_sequences.moc"
