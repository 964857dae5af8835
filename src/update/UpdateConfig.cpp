/*
 * Derives the update check's addresses and file paths from an UpdateConfig's fields, and builds
 * the configuration a real run uses from values compiled into the program or read from the system.
 * production() decodes the release key from Base64, takes the platform name from the operating
 * system and the four-part version from the build numbers. It also takes the files folder from the
 * program-files settings, and whether the copy counts as installed from whether it is portable.
 */
#include "update/UpdateConfig.h"

#include "platform/OperatingSystem.h"
#include "settings/ProgramFiles.h"

#include <QCoreApplication>
#include <QDir>

namespace {
// The release key is an Ed25519 public key; the control file must carry a
// signature made with its private half.
const char ReleasePublicKeyBase64[] = "hDVo0/wI+maABtUR+bn03GoLVusa+bNIc5VQLCx+Db8=";
} // namespace

QUrl UpdateConfig::controlUrl() const {
    QUrl url = baseUrl;
    // setPath replaces whatever path baseUrl carries, so only its scheme, host and port survive.
    url.setPath(controlPath);
    return url;
}

QUrl UpdateConfig::signatureUrl() const {
    QUrl url = baseUrl;
    // The signature is fetched from the control file's own path with ".sig" added, on the same
    // host.
    url.setPath(controlPath + QStringLiteral(".sig"));
    return url;
}

QString UpdateConfig::logPath() const {
    return QDir(filesFolder).filePath(QStringLiteral("WUPDATE.LOG"));
}

QString UpdateConfig::settingsPath() const {
    return QDir(filesFolder).filePath(QStringLiteral("settings.ini"));
}

UpdateConfig UpdateConfig::production() {
    UpdateConfig c;
    c.baseUrl = QUrl(QStringLiteral("https://morvane.app"));
    c.publicKey = releasePublicKey();
    c.platform = currentPlatform();
    c.currentVersion = programVersion();
    c.filesFolder = ProgramFiles::folder();
    // A portable copy is the only kind that downloads and runs the installer itself; any other
    // copy counts as installed, and the check only names the newer version.
    c.installedCopy = !ProgramFiles::isPortable();
    c.tempLocation = QDir::tempPath();
    return c;
}

QVersionNumber programVersion() {
    return QVersionNumber({MORVANE_VERSION_MAJOR, MORVANE_VERSION_MINOR, MORVANE_VERSION_PATCH,
                           MORVANE_BUILD_NUMBER});
}

QByteArray releasePublicKey() {
    return QByteArray::fromBase64(QByteArray(ReleasePublicKeyBase64));
}

QString currentPlatform() {
    return OperatingSystem::name();
}
