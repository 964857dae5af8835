// Help on systems without an HTML Help viewer: the built-in viewer window.
#include "help/HelpViewer.h"

#include "help/ChmViewerWindow.h"

namespace HelpViewer {

void open(const QString &path) {
    ChmViewerWindow::showFile(path);
}

} // namespace HelpViewer
