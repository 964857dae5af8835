// alarms.json, beside alarm.ran: the properties of the alarms that have any
// besides the defaults, each object tied to its alarm by the alarm's line.
#pragma once

#include "alarms/Alarm.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <vector>

// The properties kept for one alarm line.
struct StoredProperties {
    QString line;
    AlarmProperties properties;
    friend bool operator==(const StoredProperties &, const StoredProperties &) = default;
};

// The file is an array of objects such as
//   {"line": "07 30 05 /home/u/wake up.ogg", "days": ["mon", "fri"], "label": "Pills"}
// holding only the keys whose values differ from the defaults ("date" for a
// once alarm, "enabled", "repeatSound", "fadeSeconds" besides). The n-th
// object with a given line belongs to the n-th alarm line with that text, so
// a hand edit of alarm.ran loses only the properties of the lines it changed.
//
// A file that cannot be used as a whole (not JSON, a value of the wrong type
// or out of range, too large, not a plain file, unreadable) gives no
// properties at all, and an error: the alarms then ring as plain daily ones.
// Such a file is never rewritten behind the user's back (see setAside).
class AlarmPropertiesFile {
public:
    static constexpr const char *FileName = "alarms.json";
    // A list of ten thousand alarms, each with every property, takes about
    // 2 MB.
    static constexpr qint64 MaxFileSize = 4 * 1024 * 1024;

    struct Content {
        QList<StoredProperties> items;
        bool exists = false;
        QByteArray bytes; // as read, when the file could be used
        QString error;    // the file exists but cannot be used; items is empty
    };

    // The path of the file beside the alarm file at alarmPath.
    static QString pathBeside(const QString &alarmPath);

    // Items, or an error in a few words (not translated: names and offsets).
    static Content parse(const QByteArray &bytes);
    // The file's bytes for items (an object for each, with the keys that
    // differ from the defaults); empty for no items.
    static QByteArray serialize(const QList<StoredProperties> &items);
    // The items to keep for the alarm lines and their properties: those that
    // have properties, and those without that share their text with a later
    // line that has some.
    static QList<StoredProperties> itemsFor(const QStringList &lines,
                                            const std::vector<AlarmProperties> &properties);
    // The properties of each of lines, in order, from items.
    static std::vector<AlarmProperties> attach(const QStringList &lines,
                                               const QList<StoredProperties> &items);

    explicit AlarmPropertiesFile(QString path);
    const QString &path() const { return m_path; }

    // A missing file is no properties. A file that cannot be used gives an
    // error, a sentence for the user that names the file and what is wrong.
    Content read() const;
    // Writes bytes (from serialize) atomically, or removes the file when
    // bytes is empty. Raises GeneralError; then the file is as it was.
    void write(const QByteArray &bytes) const;
    // Moves an unusable file aside to "alarms.json.bad" (replacing an older
    // one), so that a new file can be written without losing the old one.
    // Raises GeneralError when it cannot.
    void setAside() const;

private:
    QString m_path;
};
