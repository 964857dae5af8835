#include "settings/ProgramFiles.h"

#include "settings/AtomicFileWriter.h"

#include <QCoreApplication>
#include <QDir>

namespace ProgramFiles {

namespace {
QString g_testFolder;
}

void setFolderForTesting(const QString &folder) {
    g_testFolder = folder;
}

QString folder() {
    QString dir = QDir::toNativeSeparators(
        g_testFolder.isEmpty() ? QCoreApplication::applicationDirPath() : g_testFolder);
    while (dir.size() > 1 && dir.endsWith(QDir::separator()))
        dir.chop(1);
    return dir;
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
QString privateFontPath() {
    return file(QStringLiteral("03878_BATANG.ttf"));
}

void removeStaleTemporaryFiles() {
    AtomicFileWriter::removeLeftovers(settingsPath());
    AtomicFileWriter::removeLeftovers(alarmPath());
}

} // namespace ProgramFiles
