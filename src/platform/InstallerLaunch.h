// What the program does with a verified installer of a new version: on
// Windows the installer is started; elsewhere its folder is shown, since
// packages are installed there with the user's own package tools.
#pragma once

#include <QString>

namespace InstallerLaunch {

// True where launch() starts the installer itself, false where it shows the
// installer's folder.
bool startsInstaller();

// Starts the installer at filePath (an existing file, absolute), or opens
// its folder. False when that cannot be done, with the reason in *error.
bool launch(const QString &filePath, QString *error);

} // namespace InstallerLaunch
