#include "audio/FFmpegLibrary.h"

#include <QLibrary>
#include <QStringList>
#include <atomic>
#include <mutex>

#ifdef Q_OS_UNIX
#include <dlfcn.h>
#endif

namespace {

std::atomic<bool> g_loaded{false};

// The major version is part of the library's name on every platform, and
// must be the one the headers describe: the structures the decoder reads
// directly change layout between majors.
QString libraryName(const char *base, int major) {
#ifdef Q_OS_WIN
    return QStringLiteral("%1-%2").arg(QLatin1String(base)).arg(major);
#else
    Q_UNUSED(major);
    return QLatin1String(base);
#endif
}

int versionSuffix(int major) {
#ifdef Q_OS_WIN
    Q_UNUSED(major);
    return -1; // QLibrary ignores versions there; the name carries it
#else
    return major;
#endif
}

// QLibrary reports its last attempt at the name, nearly always "no such
// file", even when the library was found and failed to load (not a library,
// a dependency lacking a function): ask the loader itself for the reason.
QString whyNotLoaded(const QLibrary &library, const char *base, int major) {
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    const QByteArray name =
        QStringLiteral("lib%1.so.%2").arg(QLatin1String(base)).arg(major).toLocal8Bit();
    if (void *handle = dlopen(name.constData(), RTLD_LAZY)) {
        dlclose(handle); // there after all: whatever Qt saw is the reason
    } else if (const char *reason = dlerror()) {
        return QString::fromLocal8Bit(reason);
    }
#else
    Q_UNUSED(base);
    Q_UNUSED(major);
#endif
    return library.errorString();
}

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
        part.library.setFileNameAndVersion(libraryName(part.base, part.major),
                                           versionSuffix(part.major));
        if (!part.library.load()) {
            m_error = QStringLiteral("Cannot load the audio decoding library %1: %2")
                          .arg(QLatin1String(part.base),
                               whyNotLoaded(part.library, part.base, part.major));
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
