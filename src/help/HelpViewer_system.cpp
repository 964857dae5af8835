// Help where the system has its own viewer of compiled help files.
#include "help/HelpViewer.h"

#include "platform/SystemHelpViewer.h"

namespace HelpViewer {

void open(const QString &path) {
    SystemHelpViewer::open(path);
}

} // namespace HelpViewer
