// FFmpeg decoding behind AudioDecoder. The file is read through QFile with a
// custom I/O context, so FFmpeg never interprets the path (no protocols such as
// "http:" or "concat:" from a file name) and never opens a second file. The
// libraries themselves are loaded by the first open(), not at program start.
#include "audio/AudioDecoder.h"

#include "audio/FFmpegLibrary.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

constexpr int kIoBufferSize = 64 * 1024;
// A few damaged packets are skipped as players usually do; this many in a row
// means the file is not what its header claims.
constexpr int kMaxConsecutiveErrors = 64;
// What the demuxers may read while the file is opened, and then between two
// runs of decoded audio. A file that yields nothing from this much input is
// not a sound (a huge file of zeros behind a valid header would otherwise be
// scanned, and buffered, to its end).
constexpr qint64 kBarrenReadLimit = 32LL * 1024 * 1024;
// Playing times beyond this are a header's claim, not a sound.
constexpr double kMaxDurationSec = 24.0 * 3600;
// More channels than any real sound has: a header's claim.
constexpr int kMaxChannels = 32;

// The file as the demuxers see it, with the count of bytes read since audio
// last came out of the decoder.
struct InputFile {
    QFile file;
    qint64 barren = 0;
};

int readPacket(void *opaque, uint8_t *buf, int size) {
    auto *input = static_cast<InputFile *>(opaque);
    if (input->barren >= kBarrenReadLimit)
        return AVERROR_EOF;
    const qint64 n = input->file.read(reinterpret_cast<char *>(buf), size);
    if (n < 0)
        return AVERROR(EIO);
    if (n == 0)
        return AVERROR_EOF;
    input->barren += n;
    return int(n);
}

int64_t seekFile(void *opaque, int64_t offset, int whence) {
    auto *file = &static_cast<InputFile *>(opaque)->file;
    switch (whence & ~AVSEEK_FORCE) {
    case AVSEEK_SIZE:
        return file->size();
    case SEEK_SET:
        break;
    case SEEK_CUR:
        offset += file->pos();
        break;
    case SEEK_END:
        offset += file->size();
        break;
    default:
        return AVERROR(EINVAL);
    }
    if (offset < 0 || !file->seek(offset))
        return AVERROR(EIO);
    return offset;
}

// Some demuxers follow references to other files (playlists, external data
// references); an alarm sound is one file, so they get none.
int refuseNestedOpen(AVFormatContext *, AVIOContext **, const char *, int, AVDictionary **) {
    return AVERROR(EPERM);
}

QString ffmpegError(const FFmpegLibrary &ff, int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    ff.av_strerror(code, text, sizeof text);
    return QString::fromUtf8(text);
}

} // namespace

struct AudioDecoder::Private {
    explicit Private(const FFmpegLibrary &library) : ff(library) {}

    // The steps of AudioDecoder::open; each gives what went wrong, or nothing.
    QString openContainer(const QFileInfo &info, const QByteArray &formatWhitelist);
    QString openCodec();
    QString readStreamFacts();

    const FFmpegLibrary &ff;
    InputFile input;
    AVIOContext *io = nullptr;
    AVFormatContext *fmt = nullptr;
    AVCodecContext *codec = nullptr;
    SwrContext *swr = nullptr;
    AVPacket *packet = nullptr;
    AVFrame *frame = nullptr;
    int streamIndex = -1;
    AVRational timeBase{1, 1};
    int64_t startPts = 0;
    double durationSec = 0;
    int outRate = 0;
    int outChannels = 0;

    int swrInRate = 0;
    int swrInFormat = -1;
    AVChannelLayout swrInLayout{};

    std::vector<int16_t> pending; // converted samples not yet handed out
    size_t pendingPos = 0;
    int64_t framesDelivered = 0;
    double skipUntil = -1; // after a seek: drop audio before this time
    bool inputEnded = false;
    bool decoderDrained = false;
    bool failed = false;
    int consecutiveErrors = 0;

    ~Private() {
        ff.av_frame_free(&frame);
        ff.av_packet_free(&packet);
        ff.swr_free(&swr);
        ff.av_channel_layout_uninit(&swrInLayout);
        ff.avcodec_free_context(&codec);
        ff.avformat_close_input(&fmt);
        if (io) {
            ff.av_freep(&io->buffer);
            ff.avio_context_free(&io);
        }
    }

    bool noteError() {
        if (++consecutiveErrors > kMaxConsecutiveErrors)
            failed = true;
        return !failed;
    }

    bool setupResampler(const AVFrame *f) {
        AVChannelLayout inLayout{};
        if (f->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC || f->ch_layout.nb_channels <= 0)
            ff.av_channel_layout_default(&inLayout, std::max(1, f->ch_layout.nb_channels));
        else
            ff.av_channel_layout_copy(&inLayout, &f->ch_layout);

        if (swr && swrInRate == f->sample_rate && swrInFormat == f->format &&
            ff.av_channel_layout_compare(&swrInLayout, &inLayout) == 0) {
            ff.av_channel_layout_uninit(&inLayout);
            return true;
        }
        ff.swr_free(&swr);
        AVChannelLayout outLayout{};
        ff.av_channel_layout_default(&outLayout, outChannels);
        const int r =
            ff.swr_alloc_set_opts2(&swr, &outLayout, AV_SAMPLE_FMT_S16, outRate, &inLayout,
                                   AVSampleFormat(f->format), f->sample_rate, 0, nullptr);
        ff.av_channel_layout_uninit(&outLayout);
        if (r < 0 || ff.swr_init(swr) < 0) {
            ff.av_channel_layout_uninit(&inLayout);
            ff.swr_free(&swr);
            return false;
        }
        ff.av_channel_layout_uninit(&swrInLayout);
        swrInLayout = inLayout;
        swrInRate = f->sample_rate;
        swrInFormat = f->format;
        return true;
    }

    // Converts one decoded frame and appends it to pending.
    void convert(AVFrame *f) {
        if (f->nb_samples <= 0 || f->sample_rate <= 0)
            return;
        double dropSeconds = 0;
        if (skipUntil >= 0) {
            if (f->best_effort_timestamp != AV_NOPTS_VALUE) {
                const double t = double(f->best_effort_timestamp - startPts) * av_q2d(timeBase);
                const double length = double(f->nb_samples) / f->sample_rate;
                if (t + length <= skipUntil)
                    return; // wholly before the seek target
                dropSeconds = std::max(0.0, skipUntil - t);
            }
            skipUntil = -1;
        }
        if (!setupResampler(f)) {
            noteError();
            return;
        }
        const int capacity = ff.swr_get_out_samples(swr, f->nb_samples);
        if (capacity <= 0)
            return;
        if (pendingPos > 0) {
            pending.erase(pending.begin(), pending.begin() + qsizetype(pendingPos));
            pendingPos = 0;
        }
        const size_t oldSize = pending.size();
        pending.resize(oldSize + size_t(capacity) * size_t(outChannels));
        auto *out = reinterpret_cast<uint8_t *>(pending.data() + oldSize);
        const int got = ff.swr_convert(
            swr, &out, capacity, const_cast<const uint8_t **>(f->extended_data), f->nb_samples);
        if (got < 0) {
            pending.resize(oldSize);
            noteError();
            return;
        }
        pending.resize(oldSize + size_t(got) * size_t(outChannels));
        const auto drop =
            std::min<size_t>(size_t(std::llround(dropSeconds * outRate)), size_t(got));
        if (drop > 0)
            pending.erase(pending.begin() + qsizetype(oldSize),
                          pending.begin() + qsizetype(oldSize + drop * size_t(outChannels)));
        consecutiveErrors = 0;
        if (got > 0)
            input.barren = 0;
    }

    // Decodes until some samples are pending; false at the end or on failure.
    bool decodeMore() {
        while (pendingPos >= pending.size()) {
            if (decoderDrained || failed)
                return false;
            int r = ff.avcodec_receive_frame(codec, frame);
            if (r == 0) {
                convert(frame);
                ff.av_frame_unref(frame);
                continue;
            }
            if (r == AVERROR_EOF) {
                decoderDrained = true;
                return false;
            }
            if (r != AVERROR(EAGAIN) && !noteError())
                return false;
            if (inputEnded) {
                // The decoder neither delivers nor ends: it is stuck.
                if (r == AVERROR(EAGAIN))
                    decoderDrained = true;
                continue;
            }
            r = ff.av_read_frame(fmt, packet);
            if (r < 0) {
                // End of file, or a file cut short: play what was decoded.
                inputEnded = true;
                ff.avcodec_send_packet(codec, nullptr);
                continue;
            }
            if (packet->stream_index == streamIndex) {
                r = ff.avcodec_send_packet(codec, packet);
                if (r < 0 && r != AVERROR(EAGAIN) && !noteError()) {
                    ff.av_packet_unref(packet);
                    return false;
                }
            }
            ff.av_packet_unref(packet);
        }
        return true;
    }
};

AudioDecoder::AudioDecoder() = default;
AudioDecoder::~AudioDecoder() = default;

// The container read through our own I/O (the file handle the program
// opened, nothing else), with only the whitelisted demuxers. Empty when it
// opened, else what went wrong.
QString AudioDecoder::Private::openContainer(const QFileInfo &info,
                                             const QByteArray &formatWhitelist) {
    input.file.setFileName(info.filePath());
    if (!input.file.open(QIODevice::ReadOnly))
        return input.file.errorString();
    auto *buffer = static_cast<unsigned char *>(ff.av_malloc(kIoBufferSize));
    if (!buffer)
        return QStringLiteral("Out of memory");
    io = ff.avio_alloc_context(buffer, kIoBufferSize, 0, &input, readPacket, nullptr, seekFile);
    if (!io) {
        ff.av_free(buffer);
        return QStringLiteral("Out of memory");
    }
    fmt = ff.avformat_alloc_context();
    if (!fmt)
        return QStringLiteral("Out of memory");
    fmt->pb = io;
    fmt->flags |= AVFMT_FLAG_CUSTOM_IO;
    fmt->io_open = refuseNestedOpen;

    AVDictionary *options = nullptr;
    if (!formatWhitelist.isEmpty())
        ff.av_dict_set(&options, "format_whitelist", formatWhitelist.constData(), 0);
    // The name only helps format probing; the data comes from input.
    int r = ff.avformat_open_input(&fmt, info.fileName().toUtf8().constData(), nullptr, &options);
    ff.av_dict_free(&options);
    if (r < 0)
        return ffmpegError(ff, r);
    r = ff.avformat_find_stream_info(fmt, nullptr);
    return r < 0 ? ffmpegError(ff, r) : QString();
}

// The best audio stream's decoder, every other stream discarded.
QString AudioDecoder::Private::openCodec() {
    const AVCodec *decoder = nullptr;
    streamIndex = ff.av_find_best_stream(fmt, AVMEDIA_TYPE_AUDIO, -1, -1, &decoder, 0);
    if (streamIndex < 0 || !decoder)
        return QStringLiteral("No audio that can be decoded");
    for (unsigned i = 0; i < fmt->nb_streams; ++i) {
        if (int(i) != streamIndex)
            fmt->streams[i]->discard = AVDISCARD_ALL;
    }
    AVStream *stream = fmt->streams[streamIndex];
    codec = ff.avcodec_alloc_context3(decoder);
    packet = ff.av_packet_alloc();
    frame = ff.av_frame_alloc();
    if (!codec || !packet || !frame)
        return QStringLiteral("Out of memory");
    int r = ff.avcodec_parameters_to_context(codec, stream->codecpar);
    if (r >= 0) {
        codec->pkt_timebase = stream->time_base;
        r = ff.avcodec_open2(codec, decoder, nullptr);
    }
    return r < 0 ? ffmpegError(ff, r) : QString();
}

// The output format and the playing time, within what a sound file can be.
QString AudioDecoder::Private::readStreamFacts() {
    const AVStream *stream = fmt->streams[streamIndex];
    const int inChannels = codec->ch_layout.nb_channels;
    if (codec->sample_rate < 1000 || codec->sample_rate > 768000 || inChannels < 1 ||
        inChannels > kMaxChannels)
        return QStringLiteral("Unsupported sample rate or channel count");
    outRate = codec->sample_rate;
    outChannels = std::min(inChannels, 2);
    timeBase = stream->time_base;
    startPts = stream->start_time != AV_NOPTS_VALUE ? stream->start_time : 0;
    if (fmt->duration != AV_NOPTS_VALUE && fmt->duration > 0)
        durationSec = double(fmt->duration) / AV_TIME_BASE;
    else if (stream->duration != AV_NOPTS_VALUE && stream->duration > 0)
        durationSec = double(stream->duration) * av_q2d(stream->time_base);
    if (durationSec > kMaxDurationSec)
        return QStringLiteral("The file claims an impossible playing time");
    return QString();
}

bool AudioDecoder::open(const QString &path, const QByteArray &formatWhitelist) {
    d.reset();
    m_error.clear();

    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists()) {
        m_error = QStringLiteral("The file does not exist");
        return false;
    }
    if (!info.isFile()) {
        m_error = QStringLiteral("Not a file");
        return false;
    }
    const FFmpegLibrary &ff = FFmpegLibrary::instance();
    if (!ff.available()) {
        m_error = ff.errorString();
        return false;
    }
    auto p = std::make_unique<Private>(ff);
    m_error = p->openContainer(info, formatWhitelist);
    if (m_error.isEmpty())
        m_error = p->openCodec();
    if (m_error.isEmpty())
        m_error = p->readStreamFacts();
    if (!m_error.isEmpty())
        return false;
    // Opening may read up to the limit; decoding starts with a fresh one.
    p->input.barren = 0;

    d = std::move(p);
    return true;
}

bool AudioDecoder::isOpen() const {
    return d != nullptr;
}
int AudioDecoder::sampleRate() const {
    return d ? d->outRate : 0;
}
int AudioDecoder::channels() const {
    return d ? d->outChannels : 0;
}
double AudioDecoder::duration() const {
    return d ? d->durationSec : 0;
}

double AudioDecoder::position() const {
    return d && d->outRate > 0 ? double(d->framesDelivered) / d->outRate : 0;
}

qint64 AudioDecoder::read(int16_t *out, qint64 maxFrames) {
    if (!d || d->failed)
        return -1;
    qint64 done = 0;
    const size_t ch = size_t(d->outChannels);
    while (done < maxFrames) {
        if (d->pendingPos >= d->pending.size()) {
            d->pending.clear();
            d->pendingPos = 0;
            if (!d->decodeMore())
                break;
        }
        const qint64 available = qint64((d->pending.size() - d->pendingPos) / ch);
        const qint64 take = std::min(available, maxFrames - done);
        std::memcpy(out + done * qint64(ch), d->pending.data() + d->pendingPos,
                    size_t(take) * ch * sizeof(int16_t));
        d->pendingPos += size_t(take) * ch;
        done += take;
    }
    d->framesDelivered += done;
    if (done == 0 && d->failed)
        return -1;
    return done;
}

bool AudioDecoder::atEnd() const {
    return !d || (d->decoderDrained && d->pendingPos >= d->pending.size());
}

bool AudioDecoder::seek(double fraction) {
    if (!d || d->failed || d->durationSec <= 0)
        return false;
    const double target = std::clamp(fraction, 0.0, 1.0) * d->durationSec;
    const int64_t ts = d->startPts + int64_t(target / av_q2d(d->timeBase));
    const FFmpegLibrary &ff = d->ff;
    int r = ff.avformat_seek_file(d->fmt, d->streamIndex, INT64_MIN, ts, ts, 0);
    if (r < 0)
        r = ff.av_seek_frame(d->fmt, d->streamIndex, ts, AVSEEK_FLAG_BACKWARD);
    if (r < 0)
        return false;
    ff.avcodec_flush_buffers(d->codec);
    d->pending.clear();
    d->pendingPos = 0;
    d->inputEnded = false;
    d->decoderDrained = false;
    d->consecutiveErrors = 0;
    d->skipUntil = target;
    d->framesDelivered = std::llround(target * d->outRate);
    return true;
}
