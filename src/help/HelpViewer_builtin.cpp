// Help where the system has no viewer of compiled help files: the built-in
// viewer window.
#include "help/HelpViewer.h"

#include "help/ChmViewerWindow.h"

namespace HelpViewer {

void open(const QString &path) {
    ChmViewerWindow::showFile(path);
}

} // namespace HelpViewer
