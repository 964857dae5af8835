// The program's version as the about page shows it. The numbers are the ones
// set in the build (project version and build number), compiled in.
#pragma once

#include <QString>

namespace VersionInfo {
struct Numbers {
    quint16 major = 0;
    quint16 minor = 0;
    quint16 release = 0;
    quint16 build = 0;
};
// The numbers of this build.
Numbers versionNumbers();
// "1.1.13, build 166": major.minor.release, a comma, " build " and the build.
QString versionText(const Numbers &numbers);
QString versionText();
} // namespace VersionInfo
