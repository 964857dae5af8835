// Which help file belongs to which language, and where the help commands look
// for it.
#pragma once

#include <QString>

namespace HelpFiles {
// The bare file name of a language's help: Portuguese, English, French and
// Spanish have their own; every other number gets the English one.
QString fileNameFor(int language);
// folder + separator + fileNameFor(language); a folder that already ends in
// a separator (a drive root, "/") gets none added.
QString pathFor(const QString &folder, int language);
// Languages 1 to 4: the help commands rebuild the path for them.
bool hasOwnHelp(int language);
} // namespace HelpFiles
