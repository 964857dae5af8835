/*
 * Linux build of name(): the name the update control file uses for this system.
 */
#include "platform/OperatingSystem.h"

namespace OperatingSystem {

QString name() {
    return QStringLiteral("linux");
}

} // namespace OperatingSystem
