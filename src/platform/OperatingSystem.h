// Which system the program was built for, as the update control file names it.
#pragma once

#include <QString>

namespace OperatingSystem {
// "windows" or "linux".
QString name();
} // namespace OperatingSystem
