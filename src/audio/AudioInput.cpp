// The input components' shared behaviour: probing a file once, lazily.
#include "audio/AudioInput.h"

#include <QFileInfo>
#include <cmath>
#include <vector>

const AudioFormatEntry &audioFormatEntry(AudioFormat format) {
    for (const AudioFormatEntry &entry : AudioFormats)
        if (entry.format == format)
            return entry;
    return AudioFormats[0];
}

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

bool AudioInput::isValid() const {
    probe();
    return m_valid;
}

int AudioInput::totalTime() const {
    probe();
    return m_totalTime;
}

QString audioFileExtension(const QString &path) {
    const QString name = QFileInfo(path).fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : name.mid(dot).toLower();
}

std::optional<AudioFormat> audioFormatOf(const QString &path) {
    const QString ext = audioFileExtension(path);
    for (const AudioFormatEntry &entry : AudioFormats)
        if (ext == QLatin1String(entry.extension))
            return entry.format;
    return std::nullopt;
}

std::unique_ptr<AudioInput> createAudioInput(AudioFormat format) {
    return std::make_unique<AudioInput>(format);
}

std::unique_ptr<AudioInput> createAudioInput(const QString &path) {
    const std::optional<AudioFormat> format = audioFormatOf(path);
    if (!format)
        return nullptr;
    std::unique_ptr<AudioInput> input = createAudioInput(*format);
    input->setFileName(path);
    return input;
}
