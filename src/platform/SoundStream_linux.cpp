// A playback stream on PulseAudio (or PipeWire's pulse server), on a main
// loop thread of its own. Every call into the sound system is made with the
// loop's lock held, and the loop's callbacks only wake the waiting caller, so
// the end is simple: callbacks are taken off and the stream disconnected
// under the lock, then the loop's thread is joined. After that nothing can
// call back, whatever the server was doing at that moment.
#include "platform/SoundStream.h"

#include <pulse/context.h>
#include <pulse/error.h>
#include <pulse/introspect.h>
#include <pulse/rtclock.h>
#include <pulse/stream.h>
#include <pulse/thread-mainloop.h>
#include <pulse/timeval.h>
#include <pulse/volume.h>

#include <algorithm>
#include <cmath>

namespace {

// A healthy server answers in milliseconds; one that does not is not waited
// for longer than this (the caller's thread may be needed elsewhere).
constexpr pa_usec_t kConnectTimeoutUs = 3 * PA_USEC_PER_SEC;

// Takes the loop's lock for a scope.
class LoopLock {
public:
    explicit LoopLock(pa_threaded_mainloop *loop) : m_loop(loop) {
        pa_threaded_mainloop_lock(m_loop);
    }
    ~LoopLock() { pa_threaded_mainloop_unlock(m_loop); }
    LoopLock(const LoopLock &) = delete;
    LoopLock &operator=(const LoopLock &) = delete;

private:
    pa_threaded_mainloop *m_loop;
};

} // namespace

struct SoundStream::Private {
    pa_threaded_mainloop *loop = nullptr;
    pa_context *context = nullptr;
    pa_stream *stream = nullptr;
    pa_sample_spec format{};
    bool timedOut = false; // set and read with the loop's lock held

    static void wake(void *userdata) {
        pa_threaded_mainloop_signal(static_cast<Private *>(userdata)->loop, 0);
    }
    static void onContextState(pa_context *, void *userdata) { wake(userdata); }
    static void onStreamState(pa_stream *, void *userdata) { wake(userdata); }
    static void onTimeout(pa_mainloop_api *, pa_time_event *, const struct timeval *,
                          void *userdata) {
        static_cast<Private *>(userdata)->timedOut = true;
        wake(userdata);
    }

    // With the lock held: waits until settled() holds or the deadline passes.
    template <typename Settled> bool waitFor(pa_usec_t deadline, Settled settled) {
        timedOut = false;
        pa_time_event *timer = pa_context_rttime_new(context, deadline, onTimeout, this);
        while (!settled() && !timedOut)
            pa_threaded_mainloop_wait(loop);
        if (timer)
            pa_threaded_mainloop_get_api(loop)->time_free(timer);
        return settled();
    }

    bool good() const {
        return context && PA_CONTEXT_IS_GOOD(pa_context_get_state(context)) && stream &&
               pa_stream_get_state(stream) == PA_STREAM_READY;
    }

    QString errorText() const {
        const int code = context ? pa_context_errno(context) : PA_ERR_INTERNAL;
        return QString::fromUtf8(pa_strerror(code > 0 ? code : PA_ERR_CONNECTIONREFUSED));
    }

    // Starts the loop and connects the stream; false with the reason in *why.
    // Whatever was made is left for close().
    bool connect(int sampleRate, int channels, int bufferMs, QString *why) {
        format.format = PA_SAMPLE_S16NE;
        format.rate = uint32_t(sampleRate);
        format.channels = uint8_t(channels);
        if (!pa_sample_spec_valid(&format))
            return fail(why, QStringLiteral("unsupported sample format"));
        loop = pa_threaded_mainloop_new();
        if (!loop)
            return fail(why, QStringLiteral("no main loop"));
        pa_threaded_mainloop_set_name(loop, "sound-stream");
        if (pa_threaded_mainloop_start(loop) < 0)
            return fail(why, QStringLiteral("no main loop thread"));

        LoopLock lock(loop);
        const pa_usec_t deadline = pa_rtclock_now() + kConnectTimeoutUs;
        context = pa_context_new(pa_threaded_mainloop_get_api(loop), "Morvane");
        if (!context)
            return fail(why, QStringLiteral("no sound server context"));
        pa_context_set_state_callback(context, onContextState, this);
        // No autospawn: starting a sound server is not a play's business.
        if (pa_context_connect(context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
            return fail(why, errorText());
        const bool ready = waitFor(deadline, [&] {
            const pa_context_state_t state = pa_context_get_state(context);
            return state == PA_CONTEXT_READY || !PA_CONTEXT_IS_GOOD(state);
        });
        if (!ready)
            return fail(why, QStringLiteral("the sound server does not answer"));
        if (pa_context_get_state(context) != PA_CONTEXT_READY)
            return fail(why, errorText());

        stream = pa_stream_new(context, "Playback", &format, nullptr);
        if (!stream)
            return fail(why, errorText());
        pa_stream_set_state_callback(stream, onStreamState, this);
        pa_buffer_attr attr;
        attr.maxlength = uint32_t(-1);
        attr.tlength = uint32_t(pa_usec_to_bytes(pa_usec_t(bufferMs) * PA_USEC_PER_MSEC, &format));
        attr.prebuf = uint32_t(-1);
        attr.minreq = uint32_t(-1);
        attr.fragsize = uint32_t(-1);
        const auto flags = pa_stream_flags_t(
            PA_STREAM_INTERPOLATE_TIMING | PA_STREAM_AUTO_TIMING_UPDATE | PA_STREAM_ADJUST_LATENCY);
        if (pa_stream_connect_playback(stream, nullptr, &attr, flags, nullptr, nullptr) < 0)
            return fail(why, errorText());
        const bool connected = waitFor(deadline, [&] {
            const pa_stream_state_t state = pa_stream_get_state(stream);
            return state == PA_STREAM_READY || !PA_STREAM_IS_GOOD(state);
        });
        if (!connected)
            return fail(why, QStringLiteral("the sound server does not answer"));
        if (pa_stream_get_state(stream) != PA_STREAM_READY)
            return fail(why, errorText());
        return true;
    }

    static bool fail(QString *why, const QString &text) {
        *why = text;
        return false;
    }

    void close() {
        if (!loop)
            return;
        {
            LoopLock lock(loop);
            if (stream) {
                pa_stream_set_state_callback(stream, nullptr, nullptr);
                pa_stream_disconnect(stream);
                pa_stream_unref(stream);
                stream = nullptr;
            }
            if (context) {
                pa_context_set_state_callback(context, nullptr, nullptr);
                pa_context_disconnect(context);
                pa_context_unref(context);
                context = nullptr;
            }
        }
        pa_threaded_mainloop_stop(loop);
        pa_threaded_mainloop_free(loop);
        loop = nullptr;
    }
};

SoundStream::SoundStream() : d(std::make_unique<Private>()) {}

SoundStream::~SoundStream() {
    d->close();
}

bool SoundStream::open(int sampleRate, int channels, int bufferMs, QString *error) {
    d->close();
    QString why;
    if (!d->connect(sampleRate, channels, bufferMs, &why)) {
        // The lock is not held here: closing joins the loop's thread.
        d->close();
        if (error)
            *error = why;
        return false;
    }
    return true;
}

qint64 SoundStream::writableBytes() const {
    if (!d->loop)
        return -1;
    LoopLock lock(d->loop);
    if (!d->good())
        return -1;
    const size_t size = pa_stream_writable_size(d->stream);
    if (size == size_t(-1))
        return -1;
    const size_t frame = pa_frame_size(&d->format);
    return qint64(size - size % frame);
}

qint64 SoundStream::write(const char *data, qint64 size) {
    if (!d->loop)
        return -1;
    LoopLock lock(d->loop);
    if (!d->good())
        return -1;
    const size_t frame = pa_frame_size(&d->format);
    size_t n = std::min(size_t(size), pa_stream_writable_size(d->stream));
    n -= n % frame;
    if (n == 0)
        return 0;
    if (pa_stream_write(d->stream, data, n, nullptr, 0, PA_SEEK_RELATIVE) < 0)
        return -1;
    return qint64(n);
}

qint64 SoundStream::playedUSecs() const {
    if (!d->loop)
        return 0;
    LoopLock lock(d->loop);
    pa_usec_t usec = 0;
    if (!d->stream || pa_stream_get_time(d->stream, &usec) < 0)
        return 0;
    return qint64(usec);
}

void SoundStream::setPaused(bool paused) {
    if (!d->loop)
        return;
    LoopLock lock(d->loop);
    if (!d->good())
        return;
    if (pa_operation *o = pa_stream_cork(d->stream, paused ? 1 : 0, nullptr, nullptr))
        pa_operation_unref(o);
}

void SoundStream::setVolume(double volume) {
    if (!d->loop)
        return;
    LoopLock lock(d->loop);
    if (!d->good())
        return;
    pa_cvolume levels;
    const double level = std::clamp(volume, 0.0, 1.0);
    pa_cvolume_set(&levels, d->format.channels, pa_sw_volume_from_linear(level));
    if (pa_operation *o = pa_context_set_sink_input_volume(
            d->context, pa_stream_get_index(d->stream), &levels, nullptr, nullptr))
        pa_operation_unref(o);
}

bool SoundStream::failed() const {
    if (!d->loop)
        return true;
    LoopLock lock(d->loop);
    return !d->good();
}
