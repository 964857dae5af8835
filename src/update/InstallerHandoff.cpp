#include "update/InstallerHandoff.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

bool handOverInstaller(const QString &filePath, QString *error) {
    const QFileInfo info(filePath);
    if (!info.isFile()) {
        *error = QStringLiteral("%1 is missing").arg(filePath);
        return false;
    }
#ifdef Q_OS_WIN
    if (!QProcess::startDetached(info.absoluteFilePath(), {}, info.absolutePath())) {
        *error = QStringLiteral("%1 could not be started").arg(filePath);
        return false;
    }
    return true;
#else
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(info.absolutePath()))) {
        *error = QStringLiteral("no program opens %1").arg(info.absolutePath());
        return false;
    }
    return true;
#endif
}
