// The decoder libraries are loaded at first use, once, from any thread, and
// their absence is an ordinary failure. The slots run in declaration order and
// the first ones rely on it: the libraries load once per process.
#include "AudioTestSupport.h"
#include "audio/AudioDecoder.h"
#include "audio/AudioInput.h"
#include "audio/DSAudioOut.h"
#include "audio/FFmpegLibrary.h"
#include "audio/SimpleSound.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <thread>

using namespace audiotest;

namespace {

// The decoder libraries mapped into this process, by file name.
QStringList mappedDecoderLibraries() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return {QStringLiteral("(cannot read /proc/self/maps)")};
    static const QRegularExpression name(
        QStringLiteral("lib(avformat|avcodec|avutil|swresample)\\.so[^\\s]*"));
    QStringList found;
    for (auto it = name.globalMatch(QString::fromLocal8Bit(maps.readAll())); it.hasNext();) {
        const QString library = it.next().captured(1);
        if (!found.contains(library))
            found << library;
    }
    found.sort();
    return found;
}

// Decodes the whole file; the frame count, or -1 on any failure.
qint64 decodeAll(const QString &path) {
    auto input = createAudioInput(path);
    auto decoder = input ? input->openDecoder() : nullptr;
    if (!decoder)
        return -1;
    std::vector<int16_t> buffer(4096 * 2);
    qint64 frames = 0, n;
    while ((n = decoder->read(buffer.data(), 4096)) > 0)
        frames += n;
    return n < 0 ? -1 : frames;
}

} // namespace

class TestDecoderLibraries : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void nothingLoadedBeforeFirstUse();
    void preparedWhilePlaysAlreadyWait();
    void withoutTheLibraries_data();
    void withoutTheLibraries();

private:
    QTemporaryDir m_dir;
};

void TestDecoderLibraries::initTestCase() {
#ifndef Q_OS_LINUX
    QSKIP("reads the process's mappings from /proc and stands in libraries with LD_LIBRARY_PATH");
#endif
    QVERIFY(m_dir.isValid());
    QVERIFY(makeTone(m_dir.filePath("tone.flac"), 440, 2, 44100, 2));
    QVERIFY(makeTone(m_dir.filePath("tone.wav"), 440, 1));
}

void TestDecoderLibraries::nothingLoadedBeforeFirstUse() {
    // Everything an idle program holds, and files named but not yet probed.
    SimpleSound sound;
    DSAudioOut output;
    AudioDecoder decoder;
    std::vector<std::unique_ptr<AudioInput>> inputs;
    for (const char *ext : {"ogg", "wav", "flac", "mp3", "ape", "wv", "m4a"})
        inputs.push_back(createAudioInput(m_dir.filePath(QStringLiteral("tone.%1").arg(ext))));
    output.setInput(inputs.front().get());
    QCOMPARE(output.progress(), 0);
    sound.stop();
    QVERIFY(!sound.isPlaying());

    QVERIFY(!FFmpegLibrary::loaded());
    QCOMPARE(mappedDecoderLibraries(), QStringList());
}

void TestDecoderLibraries::preparedWhilePlaysAlreadyWait() {
    QVERIFY(!FFmpegLibrary::loaded());
    const QString path = m_dir.filePath("tone.flac");
    // Decoders on worker threads and this one start while the load is under
    // way: each waits for it and decodes the whole file.
    SimpleSound::prepare();
    SimpleSound::prepare(); // a second request while loading changes nothing
    std::vector<qint64> frames(4, -2);
    std::vector<std::thread> threads;
    for (size_t i = 0; i < frames.size(); ++i)
        threads.emplace_back([&frames, &path, i] { frames[i] = decodeAll(path); });
    const qint64 here = decodeAll(path);
    for (std::thread &t : threads)
        t.join();
    QVERIFY2(qAbs(here - 2 * 44100) < 2048, qPrintable(QString::number(here)));
    for (qint64 n : frames)
        QCOMPARE(n, here);

    QVERIFY(FFmpegLibrary::loaded());
    QVERIFY2(FFmpegLibrary::instance().available(),
             qPrintable(FFmpegLibrary::instance().errorString()));
    QCOMPARE(mappedDecoderLibraries(),
             QStringList({"avcodec", "avformat", "avutil", "swresample"}));
    SimpleSound::prepare(); // loaded: nothing to do
}

void TestDecoderLibraries::withoutTheLibraries_data() {
    QTest::addColumn<QString>("library");
    QTest::addColumn<bool>("realLibrary"); // else a file that is no library at all
    QTest::addColumn<QString>("errorNames");
    const auto so = [](const char *base, int major) {
        return QStringLiteral("lib%1.so.%2").arg(QLatin1String(base)).arg(major);
    };
    QTest::newRow("libavutil not a library")
        << so("avutil", LIBAVUTIL_VERSION_MAJOR) << false << "avutil";
    QTest::newRow("libavformat not a library")
        << so("avformat", LIBAVFORMAT_VERSION_MAJOR) << false << "avformat";
    // libavcodec needs it and binds at load time, so its load is what fails.
    QTest::newRow("libswresample without its functions")
        << so("swresample", LIBSWRESAMPLE_VERSION_MAJOR) << true << "avcodec.so";
    QTest::newRow("libavformat without its functions")
        << so("avformat", LIBAVFORMAT_VERSION_MAJOR) << true << "avformat_open_input";
}

void TestDecoderLibraries::withoutTheLibraries() {
    QFETCH(QString, library);
    QFETCH(bool, realLibrary);
    QFETCH(QString, errorNames);
    QTemporaryDir libraries;
    const QString standIn = libraries.filePath(library);
    if (realLibrary) {
        QVERIFY(QFile::copy(QStringLiteral(MORVANE_FAKE_LIBRARY), standIn));
    } else {
        QFile file(standIn);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(4096, 'x'));
    }

    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("LD_LIBRARY_PATH", libraries.path());
    if (kThreadSanitizer) {
        // The child ends its output threads right away, and the sanitizer
        // cannot see Qt's own (uninstrumented) locks that order that end
        // before the thread object goes: its reports there are printed, but
        // are not this test's verdict. The engine tests cover those threads.
        env.insert("TSAN_OPTIONS", env.value("TSAN_OPTIONS") + " exitcode=0");
    }
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QStringLiteral(MORVANE_WITHOUT_LIBRARIES_HELPER), {m_dir.filePath("tone.wav")});
    QVERIFY(child.waitForStarted());
    if (!child.waitForFinished(30000)) {
        child.kill();
        child.waitForFinished();
        QFAIL("the program hung without its decoder libraries");
    }
    QCOMPARE(child.exitStatus(), QProcess::NormalExit); // no crash
    QCOMPARE(child.exitCode(), 0);
    QMap<QString, QString> said;
    for (const QByteArray &line : child.readAllStandardOutput().split('\n')) {
        const qsizetype eq = line.indexOf('=');
        if (eq > 0)
            said.insert(QString::fromUtf8(line.left(eq)), QString::fromUtf8(line.mid(eq + 1)));
    }
    const QString context = QStringLiteral("child said: %1").arg(said.keys().join(' '));

    QCOMPARE(said.value("prepared"), "1"); // the attempt ends, whatever it found
    QCOMPARE(said.value("available"), "0");
    const QString error = said.value("error");
    QVERIFY2(error.contains(errorNames), qPrintable(error));
    QVERIFY2(!error.contains("No such file"), qPrintable(error)); // the reason, not a guess
    // The decoder fails cleanly, with the reason; inputs are simply not valid.
    QCOMPARE(said.value("open"), "0");
    QCOMPARE(said.value("openError"), error);
    QCOMPARE(said.value("valid"), "0");
    QCOMPARE(said.value("totalTime"), "0");
    // Playing anyway ends by itself, as any failure on the worker does.
    QVERIFY2(said.value("outputDone") == "1", qPrintable(context));
    QVERIFY2(said.value("soundFinished") == "1", qPrintable(context));
}

QTEST_GUILESS_MAIN(TestDecoderLibraries)
#include "tst_audio_decoderlibs.moc"
