/*
 * Reads and writes the JSON file of alarm properties beside the alarm file, and maps its objects
 * to alarm lines by line text. read refuses links, non-files and oversized files, and turns any
 * parse problem into one sentence for the user, with no items. parse accepts only an array whose
 * objects readObject accepts whole. attach gives each alarm line the next unused object with
 * exactly its text, and itemsFor does the reverse, emitting objects in line order so that a later
 * attach pairs them the same way. serialize writes a fixed layout, and write removes the file when
 * it is given empty bytes.
 */
#include "alarms/AlarmPropertiesFile.h"

#include "base/GeneralError.h"
#include "settings/AtomicFileWriter.h"
#include "settings/ProgramFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include <algorithm>
#include <cerrno>
#include <cmath>

namespace {

// Index n is bit n of WeekdaySet, with "mon" as bit 0. Reading and writing both use this table, so
// its order is the file format.
const char *const kDayNames[7] = {"mon", "tue", "wed", "thu", "fri", "sat", "sun"};

const QLatin1String kLine("line");
const QLatin1String kDays("days");
const QLatin1String kDate("date");
const QLatin1String kLabel("label");
const QLatin1String kEnabled("enabled");
const QLatin1String kRepeatSound("repeatSound");
const QLatin1String kFadeSeconds("fadeSeconds");

// A lone surrogate (from a "\ud800" escape) cannot be written back as
// UTF-8: it reads as the replacement character, as it will once written.
QString wholeCharacters(const QString &text) {
    // Valid surrogate pairs also trigger the round trip, but they survive it unchanged; only lone
    // surrogates become replacement characters.
    const bool lone =
        std::any_of(text.begin(), text.end(), [](QChar c) { return c.isSurrogate(); });
    return lone ? QString::fromUtf8(text.toUtf8()) : text;
}

// Why one object cannot be used, or an empty text. Each key is looked at
// once; keys that are not the program's are passed over.
QString readObject(const QJsonObject &object, StoredProperties *out) {
    // The reason given is just the key in quotes, for example "days" with its quotes.
    const auto wrong = [](QLatin1String key) { return QStringLiteral("\"%1\"").arg(key); };
    AlarmProperties &p = out->properties;
    bool hasLine = false, hasDays = false, hasDate = false;
    for (auto it = object.begin(); it != object.end(); ++it) {
        const QString key = it.key();
        const QJsonValue value = it.value();
        if (key == kLine) {
            if (!value.isString())
                return wrong(kLine);
            out->line = wholeCharacters(value.toString());
            hasLine = true;
        } else if (key == kDays) {
            const QJsonArray days = value.toArray();
            // toArray gives an empty array for a non-array, so both tests are needed; an empty
            // days array is also refused.
            if (!value.isArray() || days.isEmpty())
                return wrong(kDays);
            for (const QJsonValue &day : days) {
                const QString name = day.toString();
                int n = 0;
                // An unknown name, or a non-string (whose toString is empty), ends with n == 7. A
                // repeated name only sets the same bit again.
                while (n < 7 && name != QLatin1String(kDayNames[n]))
                    ++n;
                if (n == 7)
                    return wrong(kDays);
                p.days |= WeekdaySet(1u << n);
            }
            hasDays = true;
        } else if (key == kDate) {
            // The date is parsed before its type is checked. A non-string gives an empty text and
            // so an invalid date, and either case is refused.
            p.date = QDate::fromString(value.toString(), Qt::ISODate);
            if (!value.isString() || !p.date.isValid())
                return wrong(kDate);
            hasDate = true;
        } else if (key == kLabel) {
            if (!value.isString())
                return wrong(kLabel);
            p.label = wholeCharacters(value.toString());
        } else if (key == kEnabled || key == kRepeatSound) {
            if (!value.isBool())
                return wrong(key == kEnabled ? kEnabled : kRepeatSound);
            (key == kEnabled ? p.enabled : p.repeatSound) = value.toBool();
        } else if (key == kFadeSeconds) {
            // A non-number yields -1 and is refused. A fraction such as 2.5 fails the floor test.
            // The int cast is bounded by MaxFadeSeconds.
            const double seconds = value.toDouble(-1);
            if (!value.isDouble() || seconds < 0 || seconds > AlarmProperties::MaxFadeSeconds ||
                std::floor(seconds) != seconds)
                return wrong(kFadeSeconds);
            p.fadeSeconds = int(seconds);
        }
    }
    // Without its line text the object could not be attached to any alarm.
    if (!hasLine)
        return wrong(kLine);
    // A repeat is either weekdays or a date, never both.
    if (hasDays && hasDate)
        return wrong(kDate);
    if (hasDays)
        p.repeat = AlarmRepeat::Weekdays;
    if (hasDate)
        p.repeat = AlarmRepeat::Once;
    // A stored object is normalized as it is read, so its values match what serialize would write.
    p = p.normalized();
    return QString();
}

void appendString(QByteArray &out, const QString &text) {
    static const char hex[] = "0123456789abcdef";
    out += '"';
    for (const char c : text.toUtf8()) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (u < 0x20) {
            out += "\\u00";
            out += hex[u >> 4];
            out += hex[u & 15];
        } else {
            out += c;
        }
    }
    out += '"';
}

// The .bad name given to the user matches the name setAside renames the file to.
QString unusable(const QString &path, const QString &why) {
    return QCoreApplication::translate(
               "AlarmFile",
               "As propriedades dos alarmes em %1 não podem ser usadas (%2). Os alarmes tocam "
               "todos os dias, sem etiquetas nem outras propriedades. O ficheiro fica como está "
               "até que altere uma propriedade; então é guardado como %3 e escrito de novo.")
        .arg(QDir::toNativeSeparators(path), why, QDir::toNativeSeparators(path + ".bad"));
}

QString cannotWrite(const QString &path, const QString &reason) {
    return QCoreApplication::translate(
               "AlarmFile",
               "Não é possível gravar o ficheiro de alarmes %1: %2. O ficheiro não foi alterado.")
        .arg(QDir::toNativeSeparators(path), reason);
}

} // namespace

QString AlarmPropertiesFile::pathBeside(const QString &alarmPath) {
    const QFileInfo info(alarmPath);
    return QDir::toNativeSeparators(info.dir().filePath(QString::fromLatin1(FileName)));
}

// exists is set even when the content is unusable. The reason is the JSON error with its offset,
// "[ ]" for a non-array, or "#n" with the reason for the first bad item, counted from 1.
AlarmPropertiesFile::Content AlarmPropertiesFile::parse(const QByteArray &bytes) {
    Content content;
    content.exists = true;
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError) {
        content.error = QStringLiteral("%1 @ %2").arg(error.errorString()).arg(error.offset);
        return content;
    }
    if (!doc.isArray()) {
        content.error = QStringLiteral("[ ]");
        return content;
    }
    const QJsonArray array = doc.array();
    content.items.reserve(array.size());
    qsizetype i = 0;
    for (const QJsonValue &value : array) {
        StoredProperties item;
        const QString wrong =
            value.isObject() ? readObject(value.toObject(), &item) : QStringLiteral("{ }");
        if (!wrong.isEmpty()) {
            // Items are cleared, so a file with one bad object attaches nothing at all.
            content.items.clear();
            content.error = QStringLiteral("#%1 %2").arg(i + 1).arg(wrong);
            return content;
        }
        content.items.append(std::move(item));
        ++i;
    }
    // bytes is set only on success.
    content.bytes = bytes;
    return content;
}

// An empty list gives empty bytes, which write takes as a request to remove the file. Otherwise
// the layout is "[\n  {...},\n  {...}\n]\n", one object per line.
QByteArray AlarmPropertiesFile::serialize(const QList<StoredProperties> &items) {
    QByteArray out;
    out.reserve(items.size() * 160);
    for (const StoredProperties &item : items) {
        // Items are normalized again, so a property only written for one repeat kind never leaks
        // into another.
        const AlarmProperties p = item.properties.normalized();
        out += out.isEmpty() ? "[\n  {" : ",\n  {";
        out += "\"line\": ";
        appendString(out, item.line);
        if (p.repeat == AlarmRepeat::Weekdays) {
            out += ", \"days\": [";
            bool first = true;
            // Days are written in table order, whatever their order in the file that was read.
            for (int n = 0; n < 7; ++n) {
                if (!(p.days & (1u << n)))
                    continue;
                out += first ? "\"" : ", \"";
                out += kDayNames[n];
                out += '"';
                first = false;
            }
            out += ']';
        }
        if (p.repeat == AlarmRepeat::Once)
            out += ", \"date\": \"" + p.date.toString(Qt::ISODate).toLatin1() + '"';
        if (!p.label.isEmpty()) {
            out += ", \"label\": ";
            appendString(out, p.label);
        }
        // enabled, repeatSound and fadeSeconds are written only when they differ from the values
        // that are left in place when the key is absent on read.
        if (!p.enabled)
            out += ", \"enabled\": false";
        if (p.repeatSound)
            out += ", \"repeatSound\": true";
        if (p.fadeSeconds != 0)
            out += ", \"fadeSeconds\": " + QByteArray::number(p.fadeSeconds);
        out += '}';
    }
    if (!out.isEmpty())
        out += "\n]\n";
    return out;
}

std::vector<AlarmProperties> AlarmPropertiesFile::attach(const QStringList &lines,
                                                         const QList<StoredProperties> &items) {
    // The result is sized to the lines, and a line with no object keeps default properties.
    std::vector<AlarmProperties> properties(size_t(lines.size()));
    if (items.isEmpty())
        return properties;
    // For each line text its first object not yet taken; the objects of one
    // text are chained in file order.
    QHash<QString, qsizetype> next;
    next.reserve(items.size());
    std::vector<qsizetype> after(size_t(items.size()), -1);
    // Walking backwards builds, for each text, a chain in file order: next holds the first index
    // plus 1, and after holds the next index with the same text. For items A, B, A this gives
    // next[A]=1, next[B]=2 and after={2,-1,-1}.
    for (qsizetype i = items.size() - 1; i >= 0; --i) {
        // operator[] inserts 0 for a text not seen yet.
        qsizetype &head = next[items[i].line]; // the object's index + 1; 0: none
        after[size_t(i)] = head - 1;
        head = i + 1;
    }
    // For lines A, A, A, the first line takes item 0 and next[A] becomes 3, the second takes item
    // 2 and next[A] becomes 0, and the third stays default. Objects whose text no line has are
    // dropped.
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const auto found = next.find(lines[i]);
        if (found == next.end() || *found == 0)
            continue;
        const qsizetype item = *found - 1;
        properties[size_t(i)] = items[item].properties;
        *found = after[size_t(item)] + 1;
    }
    return properties;
}

QList<StoredProperties>
AlarmPropertiesFile::itemsFor(const QStringList &lines,
                              const std::vector<AlarmProperties> &properties) {
    // An alarm without properties still needs its object when a later line
    // of the same text has some: the n-th object goes to the n-th line.
    QHash<QString, qsizetype> lastWithProperties;
    // Records the last index of each text that has non-default properties.
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (!properties[size_t(i)].isDefault())
            lastWithProperties[lines[i]] = i;
    }
    QList<StoredProperties> items;
    items.reserve(lastWithProperties.size());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const auto last = lastWithProperties.constFind(lines[i]);
        if (last != lastWithProperties.constEnd() && i <= *last)
            items.append({lines[i], properties[size_t(i)]});
    }
    return items;
}

AlarmPropertiesFile::AlarmPropertiesFile(QString path) : m_path(std::move(path)) {}

AlarmPropertiesFile::Content AlarmPropertiesFile::read() const {
    Content content;
    const QFileInfo info(m_path);
    // A link is not followed: the file is the program's own, never another's.
    if (!info.exists() && !info.isSymLink())
        return content;
    content.exists = true;
    if (info.isSymLink()) {
        content.error = unusable(m_path, qt_error_string(ELOOP));
        return content;
    }
    if (!info.isFile()) {
        content.error = unusable(m_path, qt_error_string(info.isDir() ? EISDIR : EINVAL));
        return content;
    }
    const auto tooLarge = [&](qint64 size) {
        return unusable(m_path, QStringLiteral("%1 bytes > %2").arg(size).arg(MaxFileSize));
    };
    if (info.size() > MaxFileSize) {
        content.error = tooLarge(info.size());
        return content;
    }
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly)) {
        content.error = unusable(m_path, file.errorString());
        return content;
    }
    // Reading one byte past the cap detects growth since the size check.
    const QByteArray bytes = file.read(MaxFileSize + 1);
    if (file.error() != QFileDevice::NoError) {
        content.error = unusable(m_path, file.errorString());
        return content;
    }
    if (bytes.size() > MaxFileSize) {
        content.error = tooLarge(bytes.size());
        return content;
    }
    // Only a parse reason is wrapped in the user sentence here; the earlier reasons were wrapped
    // already.
    content = parse(bytes);
    if (!content.error.isEmpty())
        content.error = unusable(m_path, content.error);
    return content;
}

void AlarmPropertiesFile::write(const QByteArray &bytes) const {
    ProgramFiles::checkBeforeWrite(m_path);
    // Empty bytes remove the file or a link in its place; a missing file is not an error.
    if (bytes.isEmpty()) {
        const QFileInfo info(m_path);
        if ((info.exists() || info.isSymLink()) && !QFile::remove(m_path))
            throw GeneralError(cannotWrite(m_path, QFile(m_path).errorString()));
        return;
    }
    if (bytes.size() > MaxFileSize)
        throw GeneralError(cannotWrite(
            m_path, QStringLiteral("%1 bytes > %2").arg(bytes.size()).arg(MaxFileSize)));
    // A link in its place is set aside first, never written through.
    if (QFileInfo(m_path).isSymLink())
        setAside();
    QString reason;
    if (!AtomicFileWriter::replace(m_path, bytes, &reason))
        throw GeneralError(cannotWrite(m_path, reason));
}

void AlarmPropertiesFile::setAside() const {
    ProgramFiles::checkBeforeWrite(m_path);
    const QString bad = m_path + QStringLiteral(".bad");
    const QFileInfo old(bad);
    // An earlier .bad copy is removed first, so at most one earlier copy is kept; a folder of that
    // name is not removed, and the rename then fails with an error.
    if ((old.isFile() || old.isSymLink()) && !QFile::remove(bad))
        throw GeneralError(cannotWrite(bad, QFile(bad).errorString()));
    if (!QDir().rename(m_path, bad))
        throw GeneralError(cannotWrite(m_path, qt_error_string(errno)));
}
