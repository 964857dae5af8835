/*
 * Starts the installer as a detached process with no arguments, in the installer's own folder as
 * its working directory, and fails when it cannot start.
 */
#include "platform/InstallerLaunch.h"

#include <QFileInfo>
#include <QProcess>

namespace InstallerLaunch {

bool startsInstaller() {
    return true;
}

bool launch(const QString &filePath, QString *error) {
    const QFileInfo info(filePath);
    if (!QProcess::startDetached(info.absoluteFilePath(), {}, info.absolutePath())) {
        *error = QStringLiteral("%1 could not be started").arg(filePath);
        return false;
    }
    return true;
}

} // namespace InstallerLaunch
