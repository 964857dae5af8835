// The user's folders on Windows: the local application data folder.
#include "platform/UserFolders.h"

#include <QStandardPaths>

namespace UserFolders {
QString config() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

QString cache() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
}
} // namespace UserFolders
