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

#include <cerrno>
#include <cmath>

namespace {

const char *const kDayNames[7] = {"mon", "tue", "wed", "thu", "fri", "sat", "sun"};

const QString kLine = QStringLiteral("line");
const QString kDays = QStringLiteral("days");
const QString kDate = QStringLiteral("date");
const QString kLabel = QStringLiteral("label");
const QString kEnabled = QStringLiteral("enabled");
const QString kRepeatSound = QStringLiteral("repeatSound");
const QString kFadeSeconds = QStringLiteral("fadeSeconds");

// Why one object cannot be used, or an empty text.
QString readObject(const QJsonObject &object, StoredProperties *out) {
    const auto wrong = [](const QString &key) { return QStringLiteral("\"%1\"").arg(key); };
    const QJsonValue line = object.value(kLine);
    if (!line.isString())
        return wrong(kLine);
    out->line = line.toString();
    AlarmProperties &p = out->properties;
    if (object.contains(kDays)) {
        const QJsonValue days = object.value(kDays);
        if (!days.isArray() || days.toArray().isEmpty())
            return wrong(kDays);
        for (const QJsonValue &day : days.toArray()) {
            const QString name = day.toString();
            int n = 0;
            while (n < 7 && name != QLatin1String(kDayNames[n]))
                ++n;
            if (n == 7)
                return wrong(kDays);
            p.days |= WeekdaySet(1u << n);
        }
        p.repeat = AlarmRepeat::Weekdays;
    }
    if (object.contains(kDate)) {
        const QJsonValue date = object.value(kDate);
        const QDate day = QDate::fromString(date.toString(), Qt::ISODate);
        // A repeat is either weekdays or a date, never both.
        if (!date.isString() || !day.isValid() || object.contains(kDays))
            return wrong(kDate);
        p.repeat = AlarmRepeat::Once;
        p.date = day;
    }
    if (object.contains(kLabel)) {
        if (!object.value(kLabel).isString())
            return wrong(kLabel);
        p.label = object.value(kLabel).toString();
    }
    for (const auto &[key, flag] :
         {std::pair{kEnabled, &p.enabled}, {kRepeatSound, &p.repeatSound}}) {
        if (!object.contains(key))
            continue;
        if (!object.value(key).isBool())
            return wrong(key);
        *flag = object.value(key).toBool();
    }
    if (object.contains(kFadeSeconds)) {
        const QJsonValue fade = object.value(kFadeSeconds);
        const double seconds = fade.toDouble(-1);
        if (!fade.isDouble() || seconds < 0 || seconds > AlarmProperties::MaxFadeSeconds ||
            std::floor(seconds) != seconds)
            return wrong(kFadeSeconds);
        p.fadeSeconds = int(seconds);
    }
    p = p.normalized();
    return QString();
}

void appendString(QByteArray &out, const QString &text) {
    out += '"';
    for (const char32_t c : text.toUcs4()) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (c < 0x20)
                out += "\\u00" + QByteArray::number(uint(c), 16).rightJustified(2, '0');
            else
                out += QString::fromUcs4(&c, 1).toUtf8();
        }
    }
    out += '"';
}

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
    for (qsizetype i = 0; i < array.size(); ++i) {
        StoredProperties item;
        const QString wrong = array.at(i).isObject() ? readObject(array.at(i).toObject(), &item)
                                                     : QStringLiteral("{ }");
        if (!wrong.isEmpty()) {
            content.items.clear();
            content.error = QStringLiteral("#%1 %2").arg(i + 1).arg(wrong);
            return content;
        }
        content.items.append(item);
    }
    content.bytes = bytes;
    return content;
}

QByteArray AlarmPropertiesFile::serialize(const QList<StoredProperties> &items) {
    QByteArray out;
    for (const StoredProperties &item : items) {
        const AlarmProperties p = item.properties.normalized();
        if (p.isDefault())
            continue;
        out += out.isEmpty() ? "[\n  {" : ",\n  {";
        out += "\"line\": ";
        appendString(out, item.line);
        if (p.repeat == AlarmRepeat::Weekdays) {
            out += ", \"days\": [";
            bool first = true;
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
    std::vector<AlarmProperties> properties(size_t(lines.size()));
    if (items.isEmpty())
        return properties;
    // For each line text, its objects in file order; each alarm line with
    // that text takes the next one.
    QHash<QString, QList<qsizetype>> byLine;
    for (qsizetype i = 0; i < items.size(); ++i)
        byLine[items[i].line].append(i);
    QHash<QString, qsizetype> taken;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const auto found = byLine.constFind(lines[i]);
        if (found == byLine.constEnd())
            continue;
        qsizetype &n = taken[lines[i]];
        if (n < found->size())
            properties[size_t(i)] = items[found->at(n++)].properties;
    }
    return properties;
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
    const QByteArray bytes = file.read(MaxFileSize + 1);
    if (file.error() != QFileDevice::NoError) {
        content.error = unusable(m_path, file.errorString());
        return content;
    }
    if (bytes.size() > MaxFileSize) {
        content.error = tooLarge(bytes.size());
        return content;
    }
    content = parse(bytes);
    if (!content.error.isEmpty())
        content.error = unusable(m_path, content.error);
    return content;
}

void AlarmPropertiesFile::write(const QByteArray &bytes) const {
    ProgramFiles::checkBeforeWrite(m_path);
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
    if ((old.isFile() || old.isSymLink()) && !QFile::remove(bad))
        throw GeneralError(cannotWrite(bad, QFile(bad).errorString()));
    if (!QDir().rename(m_path, bad))
        throw GeneralError(cannotWrite(m_path, qt_error_string(errno)));
}
