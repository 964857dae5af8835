#include "alarms/AlarmFile.h"

#include "alarms/AlarmDocument.h"
#include "app/GeneralError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace {

// Far beyond any list of alarms; a larger file is not read into memory.
constexpr qint64 kMaxFileSize = 64 * 1024 * 1024;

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
    QFile file(m_path);
    if (!file.exists())
        return false;
    if (!file.open(QIODevice::ReadOnly))
        throw GeneralError(
            QCoreApplication::translate("AlarmFile", "Cannot open the alarm file %1: %2")
                .arg(QDir::toNativeSeparators(m_path), file.errorString()));
    if (file.size() > kMaxFileSize)
        throw GeneralError(
            QCoreApplication::translate(
                "AlarmFile", "The alarm file %1 is too large (%2 bytes) to be a list of alarms.")
                .arg(QDir::toNativeSeparators(m_path))
                .arg(file.size()));
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw GeneralError(
            QCoreApplication::translate("AlarmFile", "Cannot read the alarm file %1: %2")
                .arg(QDir::toNativeSeparators(m_path), file.errorString()));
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
    QSaveFile file(m_path);
    const auto fail = [&]() {
        const QString reason = file.errorString();
        file.cancelWriting();
        throw GeneralError(
            QCoreApplication::translate(
                "AlarmFile", "Cannot write the alarm file %1: %2. The file was not changed.")
                .arg(QDir::toNativeSeparators(m_path), reason));
    };
    // Unbuffered, so that a short write (disk full, size limit) is seen here:
    // through the buffer, Qt would report success for a truncated file.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        fail();
    for (qsizetype done = 0; done < bytes.size();) {
        const qint64 written = file.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0)
            fail();
        done += written;
    }
    if (!file.commit())
        throw GeneralError(
            QCoreApplication::translate(
                "AlarmFile", "Cannot write the alarm file %1: %2. The file was not changed.")
                .arg(QDir::toNativeSeparators(m_path), file.errorString()));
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

AlarmList AlarmFile::LoadExistingAlarmList() const { return listOf(readExisting()); }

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
