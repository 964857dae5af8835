// One FFmpeg-based decoder for every supported format: reads a file through Qt
// (so resources and any file name work), and delivers interleaved signed
// 16-bit samples, mono or stereo, at the file's own sample rate.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

class AudioDecoder {
public:
    AudioDecoder();
    ~AudioDecoder();
    AudioDecoder(const AudioDecoder &) = delete;
    AudioDecoder &operator=(const AudioDecoder &) = delete;

    // Opens the file and readies its first audio stream. formatWhitelist is a
    // comma-separated list of FFmpeg demuxer names the file may be read with
    // (empty: any). The first open in the program loads the decoding libraries;
    // when they cannot be loaded it fails like any other open. Never throws; on
    // failure errorString() says why.
    bool open(const QString &path, const QByteArray &formatWhitelist = {});
    bool isOpen() const;
    QString errorString() const { return m_error; }

    int sampleRate() const;
    int channels() const; // of the delivered samples: 1 or 2
    int bytesPerFrame() const { return channels() * int(sizeof(int16_t)); }
    // Playing time from the file's headers in seconds; 0 when unknown.
    double duration() const;
    // Time of the next frame read() delivers, in seconds from the start.
    double position() const;

    // Decodes up to maxFrames frames into out (interleaved). Returns the frames
    // written, 0 at the end of the stream, or -1 when decoding failed for good.
    qint64 read(int16_t *out, qint64 maxFrames);
    bool atEnd() const;

    // Moves to a fraction (0..1) of the playing time; false when the input
    // cannot seek, in which case the position is unchanged.
    bool seek(double fraction);

private:
    struct Private;
    std::unique_ptr<Private> d;
    QString m_error;
};
