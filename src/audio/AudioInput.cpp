// The input components' shared behaviour: probing a file once, lazily.
#include "audio/AudioInput.h"

#include <QFileInfo>
#include <cmath>
#include <vector>

AudioInput::~AudioInput() = default;

void AudioInput::setFileName(const QString &fileName) {
    m_fileName = fileName;
    m_probed = false;
    m_valid = false;
    m_totalTime = 0;
}

std::unique_ptr<AudioDecoder> AudioInput::openDecoder(QString *error) const {
    auto decoder = std::make_unique<AudioDecoder>();
    if (!decoder->open(m_fileName, formatWhitelist())) {
        if (error)
            *error = decoder->errorString();
        return nullptr;
    }
    return decoder;
}

void AudioInput::probe() const {
    if (m_probed)
        return;
    m_probed = true;
    auto decoder = openDecoder();
    if (!decoder)
        return;
    // Headers can look right on a damaged or mislabelled file: only a file
    // whose first audio decodes counts as valid.
    std::vector<int16_t> samples(size_t(4096) * size_t(decoder->channels()));
    if (decoder->read(samples.data(), 4096) <= 0)
        return;
    m_valid = true;
    // A hair of tolerance: encoders round the length of a whole-second file
    // a few samples down.
    m_totalTime = int(std::floor(decoder->duration() + 0.005));
}

bool AudioInput::Valid() const {
    probe();
    return m_valid;
}

int AudioInput::TotalTime() const {
    probe();
    return m_totalTime;
}

QString audioFileExtension(const QString &path) {
    const QString name = QFileInfo(path).fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : name.mid(dot).toLower();
}

std::unique_ptr<AudioInput> createAudioInput(const QString &path) {
    const QString ext = audioFileExtension(path);
    std::unique_ptr<AudioInput> input;
    if (ext == QLatin1String(".mp3"))
        input = std::make_unique<MP3In>();
    else if (ext == QLatin1String(".ogg"))
        input = std::make_unique<VorbisIn>();
    else if (ext == QLatin1String(".wav"))
        input = std::make_unique<WaveIn>();
    else if (ext == QLatin1String(".flac"))
        input = std::make_unique<FLACIn>();
    else if (ext == QLatin1String(".ape"))
        input = std::make_unique<MACIn>();
    else if (ext == QLatin1String(".wv"))
        input = std::make_unique<WVIn>();
    else if (ext == QLatin1String(".m4a"))
        input = std::make_unique<MP4In>();
    if (input)
        input->setFileName(path);
    return input;
}
