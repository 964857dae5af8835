// The two help commands: the clock menu's Help (ActHelp) and the options
// window's Help button (ActionHelp). Each opens the active language's help
// file from the program folder, or says that it is missing.
#pragma once

#include <QString>

namespace HelpCommands {
// Options window: always rebuilds the path from the program folder.
void ActionHelpExecute();
// Clock window: rebuilds the path for languages 1 to 4 only; for the others
// it opens whatever the clock window's sHelp holds.
void ActHelpExecute();
// The file test the commands use: a file (not a folder) at path; a name
// without a folder is looked for in the program folder.
bool helpFileExists(const QString &path);
} // namespace HelpCommands
