/*
 * Never runs the installer: launch() asks the desktop to open the folder that holds it, and fails
 * when no program accepts that folder's URL.
 */
#include "platform/InstallerLaunch.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace InstallerLaunch {

bool startsInstaller() {
    return false;
}

bool launch(const QString &filePath, QString *error) {
    const QString folder = QFileInfo(filePath).absolutePath();
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(folder))) {
        *error = QStringLiteral("no program opens %1").arg(folder);
        return false;
    }
    return true;
}

} // namespace InstallerLaunch
