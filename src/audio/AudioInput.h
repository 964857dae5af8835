// Input components of the player: one per audio format, all alike, each a thin
// face over the FFmpeg decoder that reads only its own container format.
#pragma once

#include "audio/AudioDecoder.h"

#include <QByteArray>
#include <QString>
#include <memory>
#include <optional>

class AudioInput {
public:
    virtual ~AudioInput();
    AudioInput(const AudioInput &) = delete;
    AudioInput &operator=(const AudioInput &) = delete;

    QString fileName() const { return m_fileName; }
    // Forgets what was learnt about the previous file.
    void setFileName(const QString &fileName);

    // True when the file can be decoded. Opens the file and decodes its start
    // on first use; never throws.
    bool isValid() const;
    // Playing time in whole seconds; 0 when the file is not valid.
    int totalTime() const;

    // Demuxers the file may be read with (FFmpeg names, comma-separated).
    virtual QByteArray formatWhitelist() const = 0;

    // A decoder of its own for each caller (the output decodes on its thread).
    std::unique_ptr<AudioDecoder> openDecoder(QString *error = nullptr) const;

protected:
    AudioInput() = default;

private:
    void probe() const;

    QString m_fileName;
    mutable bool m_probed = false;
    mutable bool m_valid = false;
    mutable int m_totalTime = 0;
};

class VorbisIn : public AudioInput {
public:
    QByteArray formatWhitelist() const override { return "ogg"; }
};
class WaveIn : public AudioInput {
public:
    QByteArray formatWhitelist() const override { return "wav,w64"; }
};
class FLACIn : public AudioInput {
public:
    QByteArray formatWhitelist() const override { return "flac"; }
};
class MP3In : public AudioInput {
public:
    QByteArray formatWhitelist() const override { return "mp3"; }
};
class MACIn : public AudioInput {
public:
    QByteArray formatWhitelist() const override { return "ape"; }
};
class WVIn : public AudioInput {
public:
    QByteArray formatWhitelist() const override { return "wv"; }
};
class MP4In : public AudioInput {
public:
    QByteArray formatWhitelist() const override { return "mov,mp4,m4a,3gp,3g2,mj2"; }
};

// The seven sound formats, and the one file extension each is known by.
enum class AudioFormat { Vorbis, Mp3, Flac, MonkeysAudio, WavPack, Wave, Mpeg4 };
struct AudioFormatEntry {
    AudioFormat format;
    const char *extension; // dot included, lower case
};
// In the order the player's browse dialog offers them.
inline constexpr AudioFormatEntry AudioFormats[] = {
    {AudioFormat::Vorbis, ".ogg"}, {AudioFormat::Mp3, ".mp3"},
    {AudioFormat::Flac, ".flac"},  {AudioFormat::MonkeysAudio, ".ape"},
    {AudioFormat::WavPack, ".wv"}, {AudioFormat::Wave, ".wav"},
    {AudioFormat::Mpeg4, ".m4a"},
};

// The extension of a path as the player compares it: from the last "." of the
// file-name part, dot included, lower-cased; empty when there is none.
QString audioFileExtension(const QString &path);
// The format a path's extension names (any case); nothing for any other.
std::optional<AudioFormat> audioFormatOf(const QString &path);

// A new input of the format's kind, without a file.
std::unique_ptr<AudioInput> createAudioInput(AudioFormat format);
// The input for a file by its extension, with its file name set; nullptr for
// an extension of no format.
std::unique_ptr<AudioInput> createAudioInput(const QString &path);
