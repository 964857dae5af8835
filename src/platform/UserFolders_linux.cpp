// The user's folders as the XDG base directory rules give them: a variable
// that holds a relative path is invalid and is ignored.
#include "platform/UserFolders.h"

#include <QDir>
#include <QFile>

#include <pwd.h>
#include <unistd.h>

namespace {
QString homeFolder() {
    const QString home = qEnvironmentVariable("HOME");
    if (!home.isEmpty())
        return home;
    const passwd *pw = ::getpwuid(::geteuid());
    return pw ? QFile::decodeName(pw->pw_dir) : QString();
}

QString fromVariable(const char *name, const QString &belowHome) {
    const QString value = qEnvironmentVariable(name);
    if (QDir::isAbsolutePath(value))
        return QDir::cleanPath(value);
    const QString home = homeFolder();
    return home.isEmpty() ? QString() : QDir::cleanPath(home + u'/' + belowHome);
}
} // namespace

namespace UserFolders {
QString config() {
    return fromVariable("XDG_CONFIG_HOME", QStringLiteral(".config"));
}

QString cache() {
    return fromVariable("XDG_CACHE_HOME", QStringLiteral(".cache"));
}
} // namespace UserFolders
