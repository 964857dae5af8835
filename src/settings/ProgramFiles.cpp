/*
 * Decides where the program keeps its files and checks each write against that folder. A copy is
 * portable, with its files beside the program, when it can write in its own folder and is not
 * installed in a "bin" folder beside a share/morvane data folder; otherwise its files go to a
 * "morvane" folder in the user's configuration folder. holdFolder() has to succeed before
 * checkBeforeWrite() refuses anything: until then writeRefusal() is empty for every path.
 * setFolderForTesting() points everything at one folder, makes the copy portable and drops the
 * held folder.
 */
#include "settings/ProgramFiles.h"

#include "base/GeneralError.h"
#include "platform/PrivateFolder.h"
#include "platform/UserFolders.h"
#include "settings/AtomicFileWriter.h"
#include "settings/FilesFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <optional>

namespace ProgramFiles {

namespace {
QString g_testFolder;
// Set only by a holdFolder() that succeeds; setFolderForTesting() resets it.
std::optional<FilesFolder> g_held;

QString native(const QString &path) {
    QString dir = QDir::toNativeSeparators(path);
    // Trailing separators are removed, except that a lone root separator stays.
    while (dir.size() > 1 && dir.endsWith(QDir::separator()))
        dir.chop(1);
    return dir;
}

QString installedDataFolder(const QString &programDir) {
    // For example, /usr/bin gives /usr/share/morvane.
    return QDir::cleanPath(programDir + QStringLiteral("/../share/morvane"));
}

// Whether a file can be made in the folder, found by making one: the
// permission bits do not tell for root, a read-only mount or an access list.
bool canWriteIn(const QString &dir) {
    QTemporaryFile probe(QDir(dir).filePath(QStringLiteral(".morvane-probe-XXXXXX")));
    // QTemporaryFile removes the probe when it is destroyed, so nothing is left in the folder.
    return probe.open();
}

bool computePortable() {
    const QString dir = QCoreApplication::applicationDirPath();
    // Installed beside its data (/usr/bin with /usr/share/morvane): files per
    // user even for root, who could write the program folder.
    if (QFileInfo(dir).fileName() == QLatin1String("bin") &&
        QFileInfo(installedDataFolder(dir)).isDir())
        return false;
    return canWriteIn(dir);
}

// Made private when missing, before the single-instance claim reads its path;
// holdFolder() says what is wrong with one that is there.
QString userFolder() {
    const QString config = UserFolders::config();
    const QString dir =
        config.isEmpty() ? QString() : QDir(config).filePath(QStringLiteral("morvane"));
    PrivateFolder::checkFolder(dir, true);
    return dir;
}
} // namespace

void setFolderForTesting(const QString &folder) {
    g_testFolder = folder;
    g_held.reset();
}

QString programFolder() {
    return native(g_testFolder.isEmpty() ? QCoreApplication::applicationDirPath() : g_testFolder);
}

bool isPortable() {
    if (!g_testFolder.isEmpty())
        return true;
    // Worked out once per process; a test folder bypasses it.
    static const bool portable = computePortable();
    return portable;
}

QString folder() {
    if (isPortable())
        return programFolder();
    // Static, so the folder is looked up, and made when missing, only once.
    static const QString user = native(userFolder());
    return user;
}

QString file(const QString &name) {
    return folder() + QDir::separator() + name;
}
QString settingsPath() {
    return file(QStringLiteral("settings.ini"));
}
QString alarmPath() {
    return file(QStringLiteral("alarm.ran"));
}

QString snoozePath() {
    return file(QStringLiteral("snooze.ini"));
}

QStringList dataFolders() {
    const QString program = programFolder();
    QStringList folders{program};
    if (!g_testFolder.isEmpty())
        return folders;
    folders << native(installedDataFolder(program));
    const QStringList shared =
        QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
    for (const QString &dir : shared) {
        const QString candidate = native(QDir(dir).filePath(QStringLiteral("morvane")));
        if (!folders.contains(candidate))
            folders << candidate;
    }
    return folders;
}

QString dataFile(const QString &name) {
    const QStringList folders = dataFolders();
    for (const QString &dir : folders) {
        const QString path = dir + QDir::separator() + name;
        if (QFileInfo(path).isFile())
            return path;
    }
    // When no folder has the file, the path in the program folder is returned anyway.
    return folders.first() + QDir::separator() + name;
}

QString privateFontPath() {
    return dataFile(QStringLiteral("03878_BATANG.ttf"));
}

void holdFolder() {
    // A portable copy is held with only the identity check, not the ownership checks.
    FilesFolder held(folder(), !isPortable());
    const QString refusal = held.hold();
    if (!refusal.isEmpty())
        throw GeneralError(refusal);
    // Assigned only after hold() succeeds, so a refusal leaves the previous held folder in place.
    g_held = held;
}

QString writeRefusal(const QString &path) {
    // Paths outside the held folder are not checked. The comparison uses cleaned absolute paths,
    // matching FilesFolder's cleaned path.
    if (!g_held || QDir::cleanPath(QFileInfo(path).absolutePath()) != g_held->path())
        return QString();
    return g_held->writeRefusal(QFileInfo(path).fileName());
}

void checkBeforeWrite(const QString &path) {
    const QString refusal = writeRefusal(path);
    if (!refusal.isEmpty())
        throw GeneralError(refusal);
}

// Leftovers are removed for each of the three files.
void removeStaleTemporaryFiles() {
    AtomicFileWriter::removeLeftovers(settingsPath());
    AtomicFileWriter::removeLeftovers(alarmPath());
    AtomicFileWriter::removeLeftovers(snoozePath());
}

} // namespace ProgramFiles
