/*
 * Names a library by Qt's version suffix, and asks the dynamic loader itself why it refuses one,
 * through dlopen of lib<base>.so.<major>.
 */
#include "platform/SharedLibrary.h"

#include <QLibrary>

#include <dlfcn.h>

namespace SharedLibrary {

void setName(QLibrary &library, const char *base, int major) {
    library.setFileNameAndVersion(QLatin1String(base), major);
}

QString loaderError(const char *base, int major) {
    // For example "avcodec" with 61 gives "libavcodec.so.61".
    const QByteArray name =
        QStringLiteral("lib%1.so.%2").arg(QLatin1String(base)).arg(major).toLocal8Bit();
    if (void *handle = dlopen(name.constData(), RTLD_LAZY)) {
        dlclose(handle); // there after all: whatever Qt saw is the reason
    } else if (const char *reason = dlerror()) {
        return QString::fromLocal8Bit(reason);
    }
    return QString();
}

} // namespace SharedLibrary
