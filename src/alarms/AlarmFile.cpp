/*
 * Reads, changes and writes the alarm file, and keeps the properties file beside it in step with
 * the alarm lines. Each change follows the same path: read the whole document, check that the
 * shown entry still sits at its index, read the properties and attach one per line, then edit the
 * lines and the parallel properties vector together. sortAndWrite then sorts both by the same
 * order and writes the alarm file, and writeProperties writes the properties file last. The
 * properties vector must stay index for index with the document's alarm lines at every step,
 * because both the reorder and itemsFor pair them by position.
 */
#include "alarms/AlarmFile.h"

#include "alarms/AlarmDocument.h"
#include "alarms/AlarmPropertiesFile.h"
#include "base/GeneralError.h"
#include "settings/AtomicFileWriter.h"
#include "settings/ProgramFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>

namespace {

// The size is reported as the caller gives it: the size found before reading, the file's size
// after reading, or the length of the serialized document.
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

// Runs before anything is read or written. Each field must be exactly two characters so that the
// composed line puts its blanks where the time parser expects them; for example, "7" instead of
// "07" would shift every later position.
void checkAlarm(const AlarmLine &alarm) {
    for (const QString *field : {&alarm.hour, &alarm.minute, &alarm.second}) {
        if (field->size() != 2)
            throw GeneralError(QCoreApplication::translate(
                                   "AlarmFile", "%1:%2:%3 não é uma hora de alarme válida.")
                                   .arg(alarm.hour, alarm.minute, alarm.second));
    }
    // The parse then checks digits and ranges: "23 59 60" fails on the second, since 60 is above
    // 59.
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

} // namespace

// The properties as read, kept as the "before" state that writeProperties compares against.
// perLine is built with one entry per alarm line of the document it was read for.
struct AlarmFile::Properties {
    AlarmPropertiesFile::Content content;
    std::vector<AlarmProperties> perLine; // one per alarm line
};

AlarmFile::AlarmFile(QString path) : m_path(std::move(path)) {}

QString AlarmFile::propertiesPath() const {
    return AlarmPropertiesFile::pathBeside(m_path);
}

// attach sizes perLine to the document's lines, and lines with no stored object get default
// properties. A file that cannot be used has no items, so every line is then default.
AlarmFile::Properties AlarmFile::readProperties(const AlarmDocument &doc) const {
    Properties properties;
    properties.content = AlarmPropertiesFile(propertiesPath()).read();
    properties.perLine = AlarmPropertiesFile::attach(doc.alarmLines(), properties.content.items);
    return properties;
}

// userChange: the user changed a property, which may replace an unusable
// file; otherwise such a file is left alone.
void AlarmFile::writeProperties(const AlarmDocument &doc, const Properties &before,
                                const std::vector<AlarmProperties> &after, bool userChange) const {
    // items is computed first, so an unusable file and a usable one are both rewritten from the
    // same list.
    const AlarmPropertiesFile file(propertiesPath());
    const QList<StoredProperties> items = AlarmPropertiesFile::itemsFor(doc.alarmLines(), after);
    // An unusable file is replaced only on a user change: it is renamed to .bad first and then
    // written anew.
    if (!before.content.error.isEmpty()) {
        if (!userChange)
            return;
        file.setAside();
        file.write(AlarmPropertiesFile::serialize(items));
        return;
    }
    // Rewritten only when what it says changes (objects of lines that are
    // gone are dropped then), not for its layout.
    if (before.content.exists ? items == before.content.items && !items.isEmpty() : items.isEmpty())
        return;
    file.write(AlarmPropertiesFile::serialize(items));
}

// Returns false only when the file does not exist; every other problem raises GeneralError.
bool AlarmFile::read(AlarmDocument &doc) const {
    const QFileInfo info(m_path);
    if (!info.exists())
        return false;
    // A folder, or a pipe that would keep the program waiting for a writer.
    if (!info.isFile())
        throw GeneralError(cannotOpen(m_path, qt_error_string(info.isDir() ? EISDIR : EINVAL)));
    // Refused from its reported size before any memory is spent on it.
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
    // The caller's document is replaced only after every check has passed.
    doc = AlarmDocument::parse(bytes);
    return true;
}

// Used by the commands that act on a shown entry, for which a missing file is an error and not an
// empty list.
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
    // The size cap is checked on the bytes that will actually be written.
    const QByteArray bytes = doc.serialize();
    // The program never writes a file that it would refuse to read (a change
    // gives every line CR LF, which may take a file of LF lines past the cap).
    if (bytes.size() > MaxFileSize)
        throw GeneralError(tooLarge(m_path, bytes.size()));
    QString reason;
    // The file is replaced only once the new content is complete, so a failure leaves the old
    // file.
    if (!AtomicFileWriter::replace(m_path, bytes, &reason))
        throw GeneralError(
            QCoreApplication::translate(
                "AlarmFile",
                "Não é possível gravar o ficheiro de alarmes %1: %2. O ficheiro não foi alterado.")
                .arg(QDir::toNativeSeparators(m_path), reason));
}

void AlarmFile::checkEntry(const AlarmDocument &doc, int index, const QString &shownEntry) const {
    // The bounds test comes first, so doc.entry is never called out of range. The callers then
    // index the properties vector at index, relying on this check.
    if (index < 0 || index >= doc.alarmCount() || doc.entry(index) != shownEntry)
        throw GeneralError(
            QCoreApplication::translate(
                "AlarmFile",
                "O ficheiro de alarmes %1 foi alterado por outro programa desde que a lista foi "
                "carregada. Nada foi alterado; mostre a lista de novo para a recarregar.")
                .arg(QDir::toNativeSeparators(m_path)));
}

// The sort always runs, and the file is written when the caller changed something or the sort
// moved a line.
AlarmFileResult AlarmFile::sortAndWrite(AlarmDocument &doc, bool changed,
                                        std::vector<AlarmProperties> *properties) {
    const auto outcome = doc.sortAlarmLines();
    if (changed || outcome.changed)
        write(doc);
    // outcome.order gives, for each new position, the old index: with order {2, 0, 1} the new
    // first element is the old third. The elements are moved out, and the old vector is then
    // replaced.
    if (outcome.changed && properties) {
        std::vector<AlarmProperties> sorted;
        sorted.reserve(properties->size());
        for (const int from : outcome.order)
            sorted.push_back(std::move((*properties)[size_t(from)]));
        *properties = std::move(sorted);
    }
    return AlarmFileResult{outcome.duplicateTimes};
}

// A missing file gives an empty list with count 0. A properties problem is handed to the list as
// text instead of being raised.
AlarmList AlarmFile::loadAlarmList() const {
    AlarmDocument doc;
    if (!read(doc))
        return {};
    AlarmList list;
    const QStringList lines = doc.alarmLines();
    const AlarmPropertiesFile::Content content = AlarmPropertiesFile(propertiesPath()).read();
    const std::vector<AlarmProperties> properties =
        AlarmPropertiesFile::attach(lines, content.items);
    list.propertiesError = content.error;
    list.entries.reserve(lines.size());
    list.alarms.reserve(lines.size());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // Each alarm keeps its index in the file, which switchOff later checks against the line.
        Alarm alarm = Alarm::fromLine(lines[i], int(i));
        alarm.properties = properties[size_t(i)];
        list.entries.append(alarm.entry());
        list.alarms.append(std::move(alarm));
    }
    list.count = int(lines.size());
    return list;
}

AlarmList AlarmFile::loadExistingAlarmList() const {
    // Called only for its errors; the document it returns is discarded and the file is read again.
    readExisting();
    return loadAlarmList();
}

AlarmFileResult AlarmFile::storeAlarm(const AlarmLine &alarm, const AlarmProperties &properties) {
    checkAlarm(alarm);
    AlarmDocument doc;
    // A missing file is created as a new document holding only its markers.
    if (!read(doc))
        doc = AlarmDocument::createNew();
    // The properties are read against the document before the new line is added, so perLine
    // matches its lines.
    const Properties before = readProperties(doc);
    std::vector<AlarmProperties> after = before.perLine;
    // The new line comes after every line of the same text (they share its
    // time, and the sort keeps their order), so it takes their next object.
    doc.appendAlarmLine(alarmFileLine(alarm));
    after.push_back(properties.normalized());
    const AlarmFileResult result = sortAndWrite(doc, true, &after);
    // Only non-default properties count as a user change that may replace an unusable properties
    // file.
    writeProperties(doc, before, after, !properties.isDefault());
    return result;
}

AlarmFileResult AlarmFile::replaceAlarm(int index, const QString &shownEntry,
                                        const AlarmLine &alarm,
                                        const std::optional<AlarmProperties> &properties) {
    // A negative index means no entry is selected, so the alarm is stored as a new one.
    if (index < 0)
        return storeAlarm(alarm, properties.value_or(AlarmProperties()));
    checkAlarm(alarm);
    AlarmDocument doc = readExisting();
    checkEntry(doc, index, shownEntry);
    const Properties before = readProperties(doc);
    std::vector<AlarmProperties> after = before.perLine;
    // The old properties are taken before the erase removes them from the vector.
    const AlarmProperties moved = properties ? properties->normalized() : after[size_t(index)];
    // The same index is removed from the vector and from the document, and the new line and its
    // properties both go at the end, so the two stay parallel.
    after.erase(after.begin() + index);
    doc.removeAlarmLine(index);
    doc.appendAlarmLine(alarmFileLine(alarm));
    after.push_back(moved);
    const AlarmFileResult result = sortAndWrite(doc, true, &after);
    // Only explicitly given properties count as a user change.
    writeProperties(doc, before, after, properties.has_value());
    return result;
}

AlarmFileResult AlarmFile::removeAlarm(int index, const QString &shownEntry) {
    AlarmDocument doc = readExisting();
    checkEntry(doc, index, shownEntry);
    const Properties before = readProperties(doc);
    std::vector<AlarmProperties> after = before.perLine;
    after.erase(after.begin() + index);
    doc.removeAlarmLine(index);
    const AlarmFileResult result = sortAndWrite(doc, true, &after);
    writeProperties(doc, before, after, false);
    return result;
}

// A missing file gives a default result, and nothing is created.
AlarmFileResult AlarmFile::sortAlarmFile() {
    AlarmDocument doc;
    if (!read(doc))
        return {};
    const Properties before = readProperties(doc);
    std::vector<AlarmProperties> after = before.perLine;
    // With changed false, the alarm file is written only if the sort reorders it.
    const AlarmFileResult result = sortAndWrite(doc, false, &after);
    writeProperties(doc, before, after, false);
    return result;
}

// Only alarms.json is ever written here, never the alarm file.
void AlarmFile::setProperties(int index, const QString &shownEntry,
                              const AlarmProperties &properties) {
    const AlarmDocument doc = readExisting();
    checkEntry(doc, index, shownEntry);
    const Properties before = readProperties(doc);
    std::vector<AlarmProperties> after = before.perLine;
    after[size_t(index)] = properties.normalized();
    writeProperties(doc, before, after, true);
}

void AlarmFile::switchOff(const QList<Alarm> &alarms) {
    AlarmDocument doc;
    if (!read(doc))
        return;
    const Properties before = readProperties(doc);
    std::vector<AlarmProperties> after = before.perLine;
    bool changed = false;
    for (const Alarm &alarm : alarms) {
        // An alarm is skipped when its index is out of range, its line differs from the file's, or
        // it is already off, so an unchanged list writes nothing.
        if (alarm.index < 0 || alarm.index >= doc.alarmCount() ||
            doc.alarmLine(alarm.index) != alarm.line || !after[size_t(alarm.index)].enabled)
            continue;
        after[size_t(alarm.index)].enabled = false;
        changed = true;
    }
    if (changed)
        writeProperties(doc, before, after, true);
}
