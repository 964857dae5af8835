#include "audio/FFmpegLibrary.h"

#include "platform/SharedLibrary.h"

#include <QLibrary>
#include <QStringList>
#include <atomic>
#include <mutex>

namespace {

std::atomic<bool> g_loaded{false};

} // namespace

const FFmpegLibrary &FFmpegLibrary::instance() {
    // Never destroyed: a decoder on a worker thread may still be closing
    // while the program's static objects go away.
    static FFmpegLibrary *library = new FFmpegLibrary;
    static std::once_flag once;
    std::call_once(once, [] {
        library->load();
        g_loaded.store(true, std::memory_order_release);
    });
    return *library;
}

bool FFmpegLibrary::loaded() {
    return g_loaded.load(std::memory_order_acquire);
}

void FFmpegLibrary::load() {
    struct Part {
        const char *base;
        int major;
        QLibrary library{};
    };
    // In dependency order, so that a missing piece is named as itself rather
    // than as a failure of the library that needs it.
    Part parts[] = {{"avutil", LIBAVUTIL_VERSION_MAJOR},
                    {"swresample", LIBSWRESAMPLE_VERSION_MAJOR},
                    {"avcodec", LIBAVCODEC_VERSION_MAJOR},
                    {"avformat", LIBAVFORMAT_VERSION_MAJOR}};
    for (Part &part : parts) {
        // The major version must be the one the headers describe: the
        // structures the decoder reads directly change layout between majors.
        SharedLibrary::setName(part.library, part.base, part.major);
        if (!part.library.load()) {
            const QString reason = SharedLibrary::loaderError(part.base, part.major);
            m_error = QStringLiteral("Cannot load the audio decoding library %1: %2")
                          .arg(QLatin1String(part.base),
                               reason.isEmpty() ? part.library.errorString() : reason);
            return;
        }
    }
    auto library = [&parts](const char *base) -> QLibrary & {
        for (Part &part : parts) {
            if (qstrcmp(part.base, base) == 0)
                return part.library;
        }
        Q_UNREACHABLE();
    };
    QStringList missing;
#define MORVANE_FFMPEG_RESOLVE(lib, name)                                                          \
    name = reinterpret_cast<decltype(name)>(library(#lib).resolve(#name));                         \
    if (!name)                                                                                     \
        missing << QStringLiteral(#name);
    MORVANE_FFMPEG_FUNCTIONS(MORVANE_FFMPEG_RESOLVE)
#undef MORVANE_FFMPEG_RESOLVE
    if (!missing.isEmpty()) {
        m_error = QStringLiteral("The audio decoding libraries lack %1").arg(missing.join(", "));
        return;
    }
    // Damaged files are expected and handled; FFmpeg's own complaints about
    // them would only clutter the program's error output.
    this->av_log_set_level(AV_LOG_FATAL);
    m_available = true;
}
