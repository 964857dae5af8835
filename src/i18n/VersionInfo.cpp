#include "i18n/VersionInfo.h"

namespace VersionInfo {

Numbers GetVersionNumbers() {
    return Numbers{quint16(MORVANE_VERSION_MAJOR), quint16(MORVANE_VERSION_MINOR),
                   quint16(MORVANE_VERSION_PATCH), quint16(MORVANE_BUILD_NUMBER)};
}

QString GetVersionText(const Numbers &n) {
    return QStringLiteral("%1.%2.%3, build %4")
        .arg(n.major)
        .arg(n.minor)
        .arg(n.release)
        .arg(n.build);
}

QString GetVersionText() {
    return GetVersionText(GetVersionNumbers());
}

} // namespace VersionInfo
