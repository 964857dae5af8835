#include "audio/SimpleSound.h"

#include "audio/AudioInput.h"
#include "audio/FFmpegLibrary.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThreadPool>
#include <atomic>

SimpleSound::SimpleSound(QObject *parent)
    : QObject(parent), m_default(createAudioInput(AudioFormat::Wave)) {
    m_default->setFileName(defaultSoundPath());
    m_output.setFallbackInput(m_default.get());
    connect(&m_output, &DSAudioOut::done, this, [this] {
        emit finished();
        emit playingChanged(false);
    });
}

SimpleSound::~SimpleSound() {
    m_output.Stop(false);
}

SimpleSound &SimpleSound::instance() {
    static QPointer<SimpleSound> sound;
    if (!sound) {
        Q_ASSERT(QCoreApplication::instance());
        sound = new SimpleSound(QCoreApplication::instance());
    }
    return *sound;
}

QString SimpleSound::defaultSoundPath() {
    return QStringLiteral(":/sounds/alarm.wav");
}

void SimpleSound::prepare() {
    static std::atomic<bool> requested{false};
    if (FFmpegLibrary::loaded() || requested.exchange(true))
        return;
    // The global pool is waited for when the application object goes, so a
    // load still under way at exit is not cut off halfway.
    QThreadPool::globalInstance()->start([] { FFmpegLibrary::instance(); });
}

void SimpleSound::play(const QString &path, const RingOptions &options) {
    m_output.Stop(false);
    // Chosen by the extension alone; a file that turns out not to play gives
    // way to the built-in sound on the worker.
    auto input = createAudioInput(path);
    if (!input) {
        input = createAudioInput(AudioFormat::Wave);
        input->setFileName(defaultSoundPath());
    }
    m_input = std::move(input);
    m_output.setInput(m_input.get());
    m_output.setRingOptions(options);
    try {
        m_output.Run();
    } catch (const AudioError &) {
        // Cannot happen after the synchronous stop; an alarm never raises.
    }
    emit playingChanged(true);
}

void SimpleSound::stop() {
    const bool was = isPlaying();
    m_output.Stop(false);
    if (was)
        emit playingChanged(false);
}

bool SimpleSound::isPlaying() const {
    return m_output.status() != DSAudioOut::Idle;
}
