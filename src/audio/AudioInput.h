// Input components of the player: one per file, all alike, each a thin face
// over the FFmpeg decoder that reads only its format's containers. The seven
// formats are one table: the extension that names each, the demuxers that
// read it, and its name in the file dialog.
#pragma once

#include "audio/AudioDecoder.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <memory>
#include <optional>

// The seven sound formats.
enum class AudioFormat { Vorbis, Mp3, Flac, MonkeysAudio, WavPack, Wave, Mpeg4 };
struct AudioFormatEntry {
    AudioFormat format;
    const char *extension;  // dot included, lower case
    const char *demuxers;   // FFmpeg's names, comma-separated
    const char *dialogName; // translated in the player's context
};
// In the order the player's browse dialog offers them.
inline constexpr AudioFormatEntry AudioFormats[] = {
    {AudioFormat::Vorbis, ".ogg", "ogg", QT_TRANSLATE_NOOP("PlayerPanel", "Ficheiros Ogg Vorbis")},
    {AudioFormat::Mp3, ".mp3", "mp3", QT_TRANSLATE_NOOP("PlayerPanel", "Ficheiros MP3")},
    {AudioFormat::Flac, ".flac", "flac", QT_TRANSLATE_NOOP("PlayerPanel", "Ficheiros FLAC")},
    {AudioFormat::MonkeysAudio, ".ape", "ape", QT_TRANSLATE_NOOP("PlayerPanel", "Monkey Audio")},
    {AudioFormat::WavPack, ".wv", "wv", QT_TRANSLATE_NOOP("PlayerPanel", "Wavpack")},
    {AudioFormat::Wave, ".wav", "wav,w64", QT_TRANSLATE_NOOP("PlayerPanel", "Ficheiros Wave")},
    {AudioFormat::Mpeg4, ".m4a", "mov,mp4,m4a,3gp,3g2,mj2",
     QT_TRANSLATE_NOOP("PlayerPanel", "Ficheiros Audio MPEG 4")},
};
const AudioFormatEntry &audioFormatEntry(AudioFormat format);

class AudioInput {
public:
    explicit AudioInput(AudioFormat format) : m_format(format) {}
    AudioInput(const AudioInput &) = delete;
    AudioInput &operator=(const AudioInput &) = delete;

    AudioFormat format() const { return m_format; }
    QString fileName() const { return m_fileName; }
    // Forgets what was learnt about the previous file.
    void setFileName(const QString &fileName);

    // True when the file can be decoded. Opens the file and decodes its start
    // on first use; never throws.
    bool isValid() const;
    // Playing time in whole seconds; 0 when the file is not valid.
    int totalTime() const;

    // Demuxers the file may be read with (FFmpeg names, comma-separated).
    QByteArray formatWhitelist() const { return audioFormatEntry(m_format).demuxers; }

    // A decoder of its own for each caller (the output decodes on its thread).
    std::unique_ptr<AudioDecoder> openDecoder(QString *error = nullptr) const;

private:
    void probe() const;

    AudioFormat m_format;
    QString m_fileName;
    mutable bool m_probed = false;
    mutable bool m_valid = false;
    mutable int m_totalTime = 0;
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
