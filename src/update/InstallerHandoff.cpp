/*
 * Refuses a path that is not an existing regular file, then passes it and the error text to the
 * platform's installer launch.
 */
#include "update/InstallerHandoff.h"

#include "platform/InstallerLaunch.h"

#include <QFileInfo>

bool handOverInstaller(const QString &filePath, QString *error) {
    if (!QFileInfo(filePath).isFile()) {
        *error = QStringLiteral("%1 is missing").arg(filePath);
        return false;
    }
    return InstallerLaunch::launch(filePath, error);
}
