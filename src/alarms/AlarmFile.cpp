#include "alarms/AlarmFile.h"

#include "alarms/AlarmDocument.h"
#include "base/GeneralError.h"
#include "settings/AtomicFileWriter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>

namespace {

QString tooLarge(const QString &path, qint64 size) {
    return QCoreApplication::translate(
               "AlarmFile", "The alarm file %1 is too large (%2 bytes) to be a list of alarms.")
        .arg(QDir::toNativeSeparators(path))
        .arg(size);
}

QString cannotOpen(const QString &path, const QString &reason) {
    return QCoreApplication::translate("AlarmFile", "Cannot open the alarm file %1: %2")
        .arg(QDir::toNativeSeparators(path), reason);
}

void checkAlarm(const TAlarme &alarm) {
    for (const QString *field : {&alarm.FHora, &alarm.FMinuto, &alarm.FSegundo}) {
        if (field->size() != 2)
            throw GeneralError(
                QCoreApplication::translate("AlarmFile", "%1:%2:%3 is not a valid alarm time.")
                    .arg(alarm.FHora, alarm.FMinuto, alarm.FSegundo));
    }
    if (!AlarmLineSecondOfDay(AlarmFileLine(alarm)))
        throw GeneralError(
            QCoreApplication::translate("AlarmFile", "%1:%2:%3 is not a valid alarm time.")
                .arg(alarm.FHora, alarm.FMinuto, alarm.FSegundo));
    if (alarm.FSound.isEmpty())
        throw GeneralError(
            QCoreApplication::translate("AlarmFile", "Choose a sound file for the alarm."));
    // A line break in the path would split the alarm over two lines of the file.
    if (alarm.FSound.contains(u'\r') || alarm.FSound.contains(u'\n'))
        throw GeneralError(QCoreApplication::translate(
            "AlarmFile", "The name of the sound file must not contain a line break."));
}

AlarmList listOf(const AlarmDocument &doc) {
    AlarmList list;
    list.entries = doc.entries();
    list.count = int(list.entries.size());
    return list;
}

} // namespace

AlarmFile::AlarmFile(QString path) : m_path(std::move(path)) {}

bool AlarmFile::read(AlarmDocument &doc) const {
    const QFileInfo info(m_path);
    if (!info.exists())
        return false;
    // A folder, or a pipe that would keep the program waiting for a writer.
    if (!info.isFile())
        throw GeneralError(cannotOpen(m_path, qt_error_string(info.isDir() ? EISDIR : EINVAL)));
    if (info.size() > MaxFileSize)
        throw GeneralError(tooLarge(m_path, info.size()));
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        throw GeneralError(cannotOpen(m_path, file.errorString()));
    // The file may have grown since its size was taken.
    const QByteArray bytes = file.read(MaxFileSize + 1);
    if (file.error() != QFileDevice::NoError)
        throw GeneralError(
            QCoreApplication::translate("AlarmFile", "Cannot read the alarm file %1: %2")
                .arg(QDir::toNativeSeparators(m_path), file.errorString()));
    if (bytes.size() > MaxFileSize)
        throw GeneralError(tooLarge(m_path, file.size()));
    doc = AlarmDocument::parse(bytes);
    return true;
}

AlarmDocument AlarmFile::readExisting() const {
    AlarmDocument doc;
    if (!read(doc))
        throw GeneralError(QCoreApplication::translate(
                               "AlarmFile", "Cannot open the alarm file %1: it does not exist.")
                               .arg(QDir::toNativeSeparators(m_path)));
    return doc;
}

void AlarmFile::write(const AlarmDocument &doc) const {
    const QByteArray bytes = doc.serialize();
    // The program never writes a file that it would refuse to read (a change
    // gives every line CR LF, which may take a file of LF lines past the cap).
    if (bytes.size() > MaxFileSize)
        throw GeneralError(tooLarge(m_path, bytes.size()));
    QString reason;
    if (!AtomicFileWriter::replace(m_path, bytes, &reason))
        throw GeneralError(
            QCoreApplication::translate(
                "AlarmFile", "Cannot write the alarm file %1: %2. The file was not changed.")
                .arg(QDir::toNativeSeparators(m_path), reason));
}

void AlarmFile::checkEntry(const AlarmDocument &doc, int index, const QString &shownEntry) const {
    if (index < 0 || index >= doc.alarmCount() || doc.entry(index) != shownEntry)
        throw GeneralError(
            QCoreApplication::translate(
                "AlarmFile", "The alarm file %1 was changed by another program since the list was "
                             "loaded. Nothing was changed; show the list again to reload it.")
                .arg(QDir::toNativeSeparators(m_path)));
}

AlarmFileResult AlarmFile::sortAndWrite(AlarmDocument &doc, bool changed) {
    const auto outcome = doc.sortAlarmLines();
    if (changed || outcome.changed)
        write(doc);
    return AlarmFileResult{outcome.duplicateTimes};
}

AlarmList AlarmFile::LoadAlarmList() const {
    AlarmDocument doc;
    if (!read(doc))
        return {};
    return listOf(doc);
}

AlarmList AlarmFile::LoadExistingAlarmList() const {
    return listOf(readExisting());
}

AlarmFileResult AlarmFile::StoreAlarm(const TAlarme &alarm) {
    checkAlarm(alarm);
    AlarmDocument doc;
    if (!read(doc))
        doc = AlarmDocument::createNew();
    doc.appendAlarmLine(AlarmFileLine(alarm));
    return sortAndWrite(doc, true);
}

AlarmFileResult AlarmFile::ReplaceAlarm(int index, const QString &shownEntry,
                                        const TAlarme &alarm) {
    if (index < 0)
        return StoreAlarm(alarm);
    checkAlarm(alarm);
    AlarmDocument doc = readExisting();
    checkEntry(doc, index, shownEntry);
    doc.removeAlarmLine(index);
    doc.appendAlarmLine(AlarmFileLine(alarm));
    return sortAndWrite(doc, true);
}

AlarmFileResult AlarmFile::RemoveAlarm(int index, const QString &shownEntry) {
    AlarmDocument doc = readExisting();
    checkEntry(doc, index, shownEntry);
    doc.removeAlarmLine(index);
    return sortAndWrite(doc, true);
}

AlarmFileResult AlarmFile::SortAlarmFile() {
    AlarmDocument doc;
    if (!read(doc))
        return {};
    return sortAndWrite(doc, false);
}
