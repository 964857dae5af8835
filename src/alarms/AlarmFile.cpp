#include "alarms/AlarmFile.h"

#include "alarms/AlarmDocument.h"
#include "base/GeneralError.h"
#include "settings/AtomicFileWriter.h"
#include "settings/ProgramFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>

namespace {

QString tooLarge(const QString &path, qint64 size) {
    return QCoreApplication::translate("AlarmFile", "O ficheiro de alarmes %1 é demasiado grande "
                                                    "(%2 bytes) para ser uma lista de alarmes.")
        .arg(QDir::toNativeSeparators(path))
        .arg(size);
}

QString cannotOpen(const QString &path, const QString &reason) {
    return QCoreApplication::translate("AlarmFile",
                                       "Não é possível abrir o ficheiro de alarmes %1: %2")
        .arg(QDir::toNativeSeparators(path), reason);
}

void checkAlarm(const AlarmLine &alarm) {
    for (const QString *field : {&alarm.hour, &alarm.minute, &alarm.second}) {
        if (field->size() != 2)
            throw GeneralError(QCoreApplication::translate(
                                   "AlarmFile", "%1:%2:%3 não é uma hora de alarme válida.")
                                   .arg(alarm.hour, alarm.minute, alarm.second));
    }
    if (!alarmLineSecondOfDay(alarmFileLine(alarm)))
        throw GeneralError(
            QCoreApplication::translate("AlarmFile", "%1:%2:%3 não é uma hora de alarme válida.")
                .arg(alarm.hour, alarm.minute, alarm.second));
    if (alarm.sound.isEmpty())
        throw GeneralError(
            QCoreApplication::translate("AlarmFile", "Escolha um ficheiro de som para o alarme."));
    // A line break in the path would split the alarm over two lines of the file.
    if (alarm.sound.contains(u'\r') || alarm.sound.contains(u'\n'))
        throw GeneralError(QCoreApplication::translate(
            "AlarmFile", "O nome do ficheiro de som não pode conter uma quebra de linha."));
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
        throw GeneralError(QCoreApplication::translate(
                               "AlarmFile", "Não é possível ler o ficheiro de alarmes %1: %2")
                               .arg(QDir::toNativeSeparators(m_path), file.errorString()));
    if (bytes.size() > MaxFileSize)
        throw GeneralError(tooLarge(m_path, file.size()));
    doc = AlarmDocument::parse(bytes);
    return true;
}

AlarmDocument AlarmFile::readExisting() const {
    AlarmDocument doc;
    if (!read(doc))
        throw GeneralError(
            QCoreApplication::translate(
                "AlarmFile",
                "Não é possível abrir o ficheiro de alarmes %1: o ficheiro não existe.")
                .arg(QDir::toNativeSeparators(m_path)));
    return doc;
}

void AlarmFile::write(const AlarmDocument &doc) const {
    ProgramFiles::checkBeforeWrite(m_path);
    const QByteArray bytes = doc.serialize();
    // The program never writes a file that it would refuse to read (a change
    // gives every line CR LF, which may take a file of LF lines past the cap).
    if (bytes.size() > MaxFileSize)
        throw GeneralError(tooLarge(m_path, bytes.size()));
    QString reason;
    if (!AtomicFileWriter::replace(m_path, bytes, &reason))
        throw GeneralError(
            QCoreApplication::translate(
                "AlarmFile",
                "Não é possível gravar o ficheiro de alarmes %1: %2. O ficheiro não foi alterado.")
                .arg(QDir::toNativeSeparators(m_path), reason));
}

void AlarmFile::checkEntry(const AlarmDocument &doc, int index, const QString &shownEntry) const {
    if (index < 0 || index >= doc.alarmCount() || doc.entry(index) != shownEntry)
        throw GeneralError(
            QCoreApplication::translate(
                "AlarmFile",
                "O ficheiro de alarmes %1 foi alterado por outro programa desde que a lista foi "
                "carregada. Nada foi alterado; mostre a lista de novo para a recarregar.")
                .arg(QDir::toNativeSeparators(m_path)));
}

AlarmFileResult AlarmFile::sortAndWrite(AlarmDocument &doc, bool changed) {
    const auto outcome = doc.sortAlarmLines();
    if (changed || outcome.changed)
        write(doc);
    return AlarmFileResult{outcome.duplicateTimes};
}

AlarmList AlarmFile::loadAlarmList() const {
    AlarmDocument doc;
    if (!read(doc))
        return {};
    return listOf(doc);
}

AlarmList AlarmFile::loadExistingAlarmList() const {
    return listOf(readExisting());
}

AlarmFileResult AlarmFile::storeAlarm(const AlarmLine &alarm) {
    checkAlarm(alarm);
    AlarmDocument doc;
    if (!read(doc))
        doc = AlarmDocument::createNew();
    doc.appendAlarmLine(alarmFileLine(alarm));
    return sortAndWrite(doc, true);
}

AlarmFileResult AlarmFile::replaceAlarm(int index, const QString &shownEntry,
                                        const AlarmLine &alarm) {
    if (index < 0)
        return storeAlarm(alarm);
    checkAlarm(alarm);
    AlarmDocument doc = readExisting();
    checkEntry(doc, index, shownEntry);
    doc.removeAlarmLine(index);
    doc.appendAlarmLine(alarmFileLine(alarm));
    return sortAndWrite(doc, true);
}

AlarmFileResult AlarmFile::removeAlarm(int index, const QString &shownEntry) {
    AlarmDocument doc = readExisting();
    checkEntry(doc, index, shownEntry);
    doc.removeAlarmLine(index);
    return sortAndWrite(doc, true);
}

AlarmFileResult AlarmFile::sortAlarmFile() {
    AlarmDocument doc;
    if (!read(doc))
        return {};
    return sortAndWrite(doc, false);
}
