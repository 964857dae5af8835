#include "platform/SharedLibrary.h"

#include <QLibrary>

namespace SharedLibrary {

void setName(QLibrary &library, const char *base, int major) {
    // QLibrary ignores versions here (-1): the name carries it.
    library.setFileNameAndVersion(QStringLiteral("%1-%2").arg(QLatin1String(base)).arg(major), -1);
}

QString loaderError(const char *, int) {
    return QString();
}

} // namespace SharedLibrary
