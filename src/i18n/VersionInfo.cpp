/*
 * Builds the version from macros the build defines, each cut to 16 bits, and formats it;
 * versionText() without arguments formats this build's own numbers.
 */
#include "i18n/VersionInfo.h"

namespace VersionInfo {

Numbers versionNumbers() {
    return Numbers{quint16(MORVANE_VERSION_MAJOR), quint16(MORVANE_VERSION_MINOR),
                   quint16(MORVANE_VERSION_PATCH), quint16(MORVANE_BUILD_NUMBER)};
}

QString versionText(const Numbers &n) {
    return QStringLiteral("%1.%2.%3, build %4")
        .arg(n.major)
        .arg(n.minor)
        .arg(n.release)
        .arg(n.build);
}

QString versionText() {
    return versionText(versionNumbers());
}

} // namespace VersionInfo
