#include "settings/AtomicFileWriter.h"

#include "platform/FileReplace.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>

namespace AtomicFileWriter {

namespace {

const QLatin1String kTag(".morvane-");
constexpr int kRandomChars = 6;

QString randomChars() {
    static const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString out;
    for (int i = 0; i < kRandomChars; ++i)
        out += QLatin1Char(alphabet[QRandomGenerator::global()->bounded(int(sizeof alphabet - 1))]);
    return out;
}

// The file that a write of path replaces: a symbolic link is followed, so the
// link stays a link and the file it names gets the new content.
QString finalPath(const QString &path) {
    const QFileInfo info(path);
    if (info.isSymLink()) {
        const QString target = info.symLinkTarget();
        if (!target.isEmpty())
            return target;
    }
    return info.absoluteFilePath();
}

} // namespace

bool isTemporaryName(const QString &fileName, const QString &targetName) {
    if (fileName.size() != targetName.size() + kTag.size() + kRandomChars ||
        !fileName.startsWith(targetName) ||
        !QStringView(fileName).sliced(targetName.size()).startsWith(kTag))
        return false;
    for (QChar c : QStringView(fileName).last(kRandomChars)) {
        const char16_t u = c.unicode();
        if (!((u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9')))
            return false;
    }
    return true;
}

bool replace(const QString &path, QByteArrayView bytes, QString *reason) {
    const QString target = finalPath(path);
    const QFileInfo targetInfo(target);
    const QString folder = targetInfo.absolutePath();
    const bool existed = targetInfo.exists();
    if (existed && (!targetInfo.isFile() || !targetInfo.isWritable())) {
        *reason = qt_error_string(targetInfo.isDir() ? EISDIR : EACCES);
        return false;
    }

    QFile temp;
    for (int attempt = 0;; ++attempt) {
        temp.setFileName(folder + u'/' + targetInfo.fileName() + kTag + randomChars());
        if (temp.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered))
            break;
        // Only a name that happens to be taken is worth another try.
        if (attempt == 20 || !temp.exists()) {
            *reason = temp.errorString();
            return false;
        }
    }
    const auto fail = [&temp, reason](const QString &why) {
        *reason = why;
        temp.close();
        temp.remove();
        return false;
    };

    constexpr QFileDevice::Permissions othersWrite =
        QFileDevice::WriteGroup | QFileDevice::WriteOther;
    if (existed) {
        if (!temp.setPermissions(targetInfo.permissions()))
            return fail(temp.errorString());
    } else if (temp.permissions().testAnyFlags(othersWrite)) {
        // A new file is the user's to write alone, whatever the process's mask
        // lets others do (an installed copy's folder refuses one that others
        // may write to). A file system without owners keeps its own bits.
        temp.setPermissions(temp.permissions() & ~othersWrite);
    }
    // Unbuffered: each write reaches the system at once, so a disk that is full
    // or a size limit shows in its count here, not in a flush nobody checks.
    for (qsizetype done = 0; done < bytes.size();) {
        const qint64 written = temp.write(bytes.data() + done, bytes.size() - done);
        if (written <= 0)
            return fail(temp.error() != QFileDevice::NoError ? temp.errorString()
                                                             : qt_error_string(ENOSPC));
        done += qsizetype(written);
    }
    QString why;
    if (!FileReplace::syncToDisk(temp, &why))
        return fail(why);
    temp.close();
    if (temp.error() != QFileDevice::NoError)
        return fail(temp.errorString());
    // The folder is not synced after the rename: that would double the time
    // of each of the many small writes at the program's end, and a file
    // system that loses the rename in a crash keeps the old file whole.
    if (!FileReplace::renameOver(temp.fileName(), target, &why))
        return fail(why);
    return true;
}

int removeLeftovers(const QString &path) {
    const QFileInfo targetInfo(path);
    QDir folder = targetInfo.absoluteDir();
    const QString name = targetInfo.fileName();
    int removed = 0;
    // No wildcard: a name holding its characters would match other files.
    const QStringList candidates = folder.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &candidate : candidates) {
        if (!isTemporaryName(candidate, name))
            continue;
        const QFileInfo info(folder.filePath(candidate));
        if (info.isSymLink() || !info.isFile())
            continue;
        if (folder.remove(candidate))
            ++removed;
    }
    return removed;
}

} // namespace AtomicFileWriter
