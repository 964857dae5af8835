// Which help file belongs to which language, and where the help commands look
// for it.
#pragma once

#include <QString>
#include <QStringList>

namespace HelpFiles {
// The bare file name of a language's help: Portuguese, English, French and
// Spanish have their own; every other number gets the English one. A change
// of language stores this name.
QString fileNameFor(int language);
// The name a first start stores, kept as existing settings files hold it.
QString firstStartName();
// folder + separator + fileNameFor(language); a folder that already ends in
// a separator (a drive root, "/") gets none added.
QString pathFor(const QString &folder, int language);
// Languages 1 to 4: the help commands rebuild the path for them.
bool hasOwnHelp(int language);
// The first folder's file of that name that exists; the first folder's path
// of it when none has it (the path the missing-file box then names).
QString locate(const QString &name, const QStringList &folders);
// The file the help commands open for the path held by the help book: a path with
// a folder as it is, a name without one (what a change of language stores)
// looked for in the data folders (the program folder first), never in
// whatever folder the process runs in.
QString resolve(const QString &helpPath, const QStringList &folders);
} // namespace HelpFiles
