// Help on systems without an HTML Help viewer: the built-in viewer window.
#include "i18n/HelpViewer.h"

#include "i18n/ChmViewerWindow.h"

namespace HelpViewer {

void open(const QString &path) {
    ChmViewerWindow::showFile(path);
}

} // namespace HelpViewer
