// The system's own viewer of compiled help files, where the system has one
// (Windows); elsewhere the program shows help in its built-in viewer
// (help/ChmViewerWindow), and this is not built.
#pragma once

#include <QString>

namespace SystemHelpViewer {
// Shows the file on its default topic; does nothing, without a message, when
// the viewer cannot be had.
void open(const QString &path);
} // namespace SystemHelpViewer
