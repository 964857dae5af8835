// Opens a compiled help file on its default topic in the platform's viewer:
// Windows' own HTML Help viewer there, the program's built-in viewer window
// elsewhere. The file is known to exist when this is called.
#pragma once

#include <QString>

namespace HelpViewer {
// Shows the file; does nothing, without a message, when no viewer can be had.
void open(const QString &path);
} // namespace HelpViewer
