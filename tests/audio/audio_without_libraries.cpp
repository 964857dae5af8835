// Run by tst_audio_decoderlibs in a process whose decoder libraries are broken
// or incomplete (LD_LIBRARY_PATH points at stand-ins). Goes through every way
// the program reaches the decoder and prints what each one said, one
// "key=value" line each; a crash or a hang is the parent's to notice.
#include "audio/AudioDecoder.h"
#include "audio/AudioInput.h"
#include "audio/DSAudioOut.h"
#include "audio/FFmpegLibrary.h"
#include "audio/SimpleSound.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <cstdio>

namespace {

void say(const char *key, const QString &value) {
    std::printf("%s=%s\n", key, qPrintable(value));
    std::fflush(stdout);
}

// Runs the event loop until done() or the timeout; true when done.
template <typename Done> bool await(Done done, int timeoutMs) {
    const QDeadlineTimer deadline(timeoutMs);
    while (!done() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    return done();
}

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s SOUND_FILE\n", argv[0]);
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[1]);

    SimpleSound::prepare();
    say("prepared", QString::number(await([] { return FFmpegLibrary::loaded(); }, 5000)));
    const FFmpegLibrary &library = FFmpegLibrary::instance();
    say("available", QString::number(library.available()));
    say("error", library.errorString());

    AudioDecoder decoder;
    say("open", QString::number(decoder.open(path)));
    say("openError", decoder.errorString());

    auto input = createAudioInput(path);
    say("valid", QString::number(input->isValid()));
    say("totalTime", QString::number(input->totalTime()));

    DSAudioOut out;
    int done = 0;
    QObject::connect(&out, &DSAudioOut::done, [&done] { ++done; });
    out.setInput(input.get());
    out.Run();
    say("outputDone", QString::number(await([&] { return done > 0; }, 3000) ? done : 0));

    SimpleSound sound;
    int finished = 0;
    QObject::connect(&sound, &SimpleSound::finished, [&finished] { ++finished; });
    sound.play(path);
    say("soundFinished", QString::number(await([&] { return finished > 0; }, 3000)));
    return 0;
}
