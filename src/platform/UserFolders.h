// The folders the system gives each user for a program's files.
#pragma once

#include <QString>

namespace UserFolders {
// The user's configuration folder: on Linux $XDG_CONFIG_HOME when it is an
// absolute path (a relative one is ignored, as if it were not set), otherwise
// ~/.config. Empty when the user has no home folder.
QString config();
// The user's cache folder: on Linux $XDG_CACHE_HOME when it is an absolute
// path, otherwise ~/.cache. Empty when the user has no home folder.
QString cache();
} // namespace UserFolders
