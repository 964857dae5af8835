// Hands a verified installer to the system: on Windows the installer is
// started; elsewhere its folder is shown, since packages are installed by the
// user's own package tools there.
#pragma once

#include <QString>

bool handOverInstaller(const QString &filePath, QString *error);
