// The master mute on PulseAudio (and PipeWire's pulse server): the mute of the default sink.
#include "platform/SystemAudio.h"

#include "base/GeneralError.h"

#include <pulse/context.h>
#include <pulse/error.h>
#include <pulse/introspect.h>
#include <pulse/mainloop.h>
#include <pulse/operation.h>

#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;

// A stalled server must not freeze the clock's menu; a healthy one answers in milliseconds.
constexpr auto kTimeout = std::chrono::milliseconds(1500);

[[noreturn]] void fail(int code, const char *call = "SetMasterMuteValue") {
    throw GeneralError(QStringLiteral("%1 failure, multimedia system error #%2")
                           .arg(QLatin1String(call))
                           .arg(code));
}

struct Connection {
    pa_mainloop *loop = nullptr;
    pa_context *context = nullptr;
    pa_operation *operation = nullptr;

    ~Connection() {
        if (operation) {
            pa_operation_cancel(operation);
            pa_operation_unref(operation);
        }
        if (context) {
            pa_context_disconnect(context);
            pa_context_unref(context);
        }
        if (loop)
            pa_mainloop_free(loop);
    }

    // The context's own error number, or fallback when it has none to give.
    int error(int fallback) const {
        const int e = context ? pa_context_errno(context) : 0;
        return e > 0 ? e : fallback;
    }

    // Runs the loop until done() holds; false when the deadline passes first.
    template <typename Done> bool runUntil(Clock::time_point deadline, Done done) {
        while (!done()) {
            const auto left =
                std::chrono::duration_cast<std::chrono::microseconds>(deadline - Clock::now());
            if (left.count() <= 0)
                return false;
            if (pa_mainloop_prepare(loop, int(left.count())) < 0 || pa_mainloop_poll(loop) < 0 ||
                pa_mainloop_dispatch(loop) < 0)
                return false;
        }
        return true;
    }
};

struct MuteResult {
    bool done = false;
    bool success = false;
};

void onMuteSet(pa_context *, int success, void *userdata) {
    auto *result = static_cast<MuteResult *>(userdata);
    result->done = true;
    result->success = success != 0;
}

// Connects c to the default server, or throws as call.
void connectToServer(Connection &c, Clock::time_point deadline, const char *call) {
    c.loop = pa_mainloop_new();
    if (!c.loop)
        fail(PA_ERR_INTERNAL, call);
    c.context = pa_context_new(pa_mainloop_get_api(c.loop), "Morvane");
    if (!c.context)
        fail(PA_ERR_INTERNAL, call);

    // No autospawn: starting a sound server is not this switch's business, and it is slow.
    if (pa_context_connect(c.context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
        fail(c.error(PA_ERR_CONNECTIONREFUSED), call);
    pa_context_state_t state = PA_CONTEXT_UNCONNECTED;
    const bool settled = c.runUntil(deadline, [&] {
        state = pa_context_get_state(c.context);
        return state == PA_CONTEXT_READY || !PA_CONTEXT_IS_GOOD(state);
    });
    if (!settled)
        fail(PA_ERR_TIMEOUT, call);
    if (state != PA_CONTEXT_READY)
        fail(c.error(PA_ERR_CONNECTIONREFUSED), call);
}

struct MuteReading {
    bool done = false;
    bool found = false;
    bool muted = false;
};

void onSinkInfo(pa_context *, const pa_sink_info *info, int eol, void *userdata) {
    auto *reading = static_cast<MuteReading *>(userdata);
    if (eol != 0) {
        reading->done = true;
        return;
    }
    if (info) {
        reading->found = true;
        reading->muted = info->mute != 0;
    }
}

} // namespace

void setMasterMute(bool mute) {
    const auto deadline = Clock::now() + kTimeout;
    Connection c;
    connectToServer(c, deadline, "SetMasterMuteValue");

    // The server resolves the name to whatever sink is the default at this moment, and
    // answers "no such entity" when there is none.
    MuteResult result;
    c.operation = pa_context_set_sink_mute_by_name(c.context, "@DEFAULT_SINK@", mute ? 1 : 0,
                                                   onMuteSet, &result);
    if (!c.operation)
        fail(c.error(PA_ERR_INTERNAL));
    const bool answered = c.runUntil(deadline, [&] {
        return result.done || !PA_CONTEXT_IS_GOOD(pa_context_get_state(c.context));
    });
    if (!answered)
        fail(PA_ERR_TIMEOUT);
    if (!result.done)
        fail(c.error(PA_ERR_CONNECTIONTERMINATED));
    if (!result.success)
        fail(c.error(PA_ERR_NOENTITY));
}

bool masterMute() {
    static constexpr const char *call = "GetMasterMuteValue";
    const auto deadline = Clock::now() + kTimeout;
    Connection c;
    connectToServer(c, deadline, call);

    // The sink that plays now, whoever muted it.
    MuteReading reading;
    c.operation =
        pa_context_get_sink_info_by_name(c.context, "@DEFAULT_SINK@", onSinkInfo, &reading);
    if (!c.operation)
        fail(c.error(PA_ERR_INTERNAL), call);
    const bool answered = c.runUntil(deadline, [&] {
        return reading.done || !PA_CONTEXT_IS_GOOD(pa_context_get_state(c.context));
    });
    if (!answered)
        fail(PA_ERR_TIMEOUT, call);
    if (!reading.done)
        fail(c.error(PA_ERR_CONNECTIONTERMINATED), call);
    if (!reading.found)
        fail(c.error(PA_ERR_NOENTITY), call);
    return reading.muted;
}
