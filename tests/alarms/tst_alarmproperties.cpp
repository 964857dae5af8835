// alarms.json beside alarm.ran: properties kept on the right alarms through
// every change and hand edit, alarm.ran never touched by them, and damaged or
// hostile files that give daily alarms and one message.
#include "alarms/AlarmFile.h"
#include "alarms/AlarmPropertiesFile.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

namespace {

AlarmProperties labelled(const QString &label) {
    AlarmProperties p;
    p.label = label;
    return p;
}

AlarmProperties everything() {
    AlarmProperties p;
    p.repeat = AlarmRepeat::Weekdays;
    p.days = weekdayBit(Qt::Monday) | weekdayBit(Qt::Friday);
    p.label = QStringLiteral("Pills \"now\"");
    p.enabled = false;
    p.repeatSound = true;
    p.fadeSeconds = 30;
    return p;
}

QByteArray encoded(const QString &text, const QByteArray &encoding) {
    if (encoding == "windows-1252") {
        QByteArray out;
        for (QChar c : text)
            out.append(char(c.unicode())); // Latin-1 letters only
        return out;
    }
    if (encoding == "utf-8")
        return text.toUtf8();
    QStringEncoder encoder(QStringEncoder::Utf16LE);
    return QByteArray("\xFF\xFE") + QByteArray(encoder(text));
}

// Labels of the list's alarms, in file order ("-" for none).
QStringList labels(const AlarmList &list) {
    QStringList out;
    for (const Alarm &alarm : list.alarms)
        out << (alarm.properties.label.isEmpty() ? QStringLiteral("-") : alarm.properties.label);
    return out;
}

} // namespace

class AlarmPropertiesTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_ran, m_json;

    QByteArray bytes(const QString &path) const {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    void put(const QString &path, const QByteArray &data) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(data), data.size());
    }
    void putRan(const QStringList &lines) {
        put(m_ran, ("[UserAlarms]\r\n" + lines.join("\r\n") + "\r\n[/UserAlarms]\r\n").toUtf8());
    }
    // Labels given line by line through the file itself, as the user would.
    void label(AlarmFile &file, const QStringList &labelsByLine) {
        for (int i = 0; i < labelsByLine.size(); ++i) {
            const AlarmList list = file.loadAlarmList();
            file.setProperties(i, list.entries[i], labelled(labelsByLine[i]));
        }
    }

private slots:
    void init() {
        QDir(m_dir.path()).removeRecursively();
        QVERIFY(QDir().mkpath(m_dir.path()));
        m_ran = m_dir.filePath("alarm.ran");
        m_json = m_dir.filePath("alarms.json");
    }

    // Loading, changing an unrelated alarm's properties and switching an
    // alarm off never write alarm.ran, whatever its encoding.
    void alarmFileUntouched_data() {
        QTest::addColumn<QByteArray>("encoding");
        QTest::newRow("ANSI") << QByteArray("windows-1252");
        QTest::newRow("UTF-8") << QByteArray("utf-8");
        QTest::newRow("UTF-16") << QByteArray("utf-16le");
    }
    void alarmFileUntouched() {
        QFETCH(QByteArray, encoding);
        const QString text = QString::fromUtf8("[UserAlarms]\n06 00 00 /música/café.ogg\r\n"
                                               "07 30 05 /wake up.ogg\r\n08 00 00 /x.ogg\n"
                                               "[/UserAlarms]");
        const QByteArray original = encoded(text, encoding);
        put(m_ran, original);
        AlarmFile file(m_ran);
        AlarmList list = file.loadAlarmList();
        QCOMPARE(list.count, 3);
        QCOMPARE(list.alarms[0].line, QString::fromUtf8("06 00 00 /música/café.ogg"));
        file.setProperties(0, list.entries[0], labelled(QString::fromUtf8("Café")));
        file.setProperties(2, list.entries[2], everything());
        list = file.loadAlarmList();
        file.switchOff({list.alarms[1]});
        QCOMPARE(bytes(m_ran), original);
        list = file.loadAlarmList();
        QCOMPARE(list.alarms[0].properties, labelled(QString::fromUtf8("Café")));
        QVERIFY(!list.alarms[1].properties.enabled);
        QCOMPARE(list.alarms[2].properties, everything());
        QVERIFY(list.propertiesError.isEmpty());
    }

    // Every property survives the file; defaults are not written, and the
    // file goes once no alarm has a property left.
    void roundTrip() {
        putRan({"07 30 05 /home/u/wake up.ogg", "08 00 00 /b.ogg"});
        AlarmFile file(m_ran);
        AlarmList list = file.loadAlarmList();
        AlarmProperties onDate;
        onDate.repeat = AlarmRepeat::Once;
        onDate.date = QDate(2026, 12, 14);
        file.setProperties(0, list.entries[0], everything());
        file.setProperties(1, list.entries[1], onDate);
        QCOMPARE(bytes(m_json),
                 QByteArray("[\n  {\"line\": \"07 30 05 /home/u/wake up.ogg\", \"days\": "
                            "[\"mon\", \"fri\"], \"label\": \"Pills \\\"now\\\"\", \"enabled\": "
                            "false, \"repeatSound\": true, \"fadeSeconds\": 30},\n  {\"line\": "
                            "\"08 00 00 /b.ogg\", \"date\": \"2026-12-14\"}\n]\n"));
        list = file.loadAlarmList();
        QCOMPARE(list.alarms[0].properties, everything());
        QCOMPARE(list.alarms[1].properties, onDate);
        file.setProperties(0, list.entries[0], AlarmProperties());
        file.setProperties(1, list.entries[1], AlarmProperties());
        QVERIFY(!QFile::exists(m_json));
    }

    // Of two equal lines, only the second has properties: the first keeps an
    // object of its own, or the second's would go to it.
    void equalLinesKeepTheirPlaces() {
        putRan({"07 00 00 /b", "07 00 00 /b"});
        AlarmFile file(m_ran);
        AlarmList list = file.loadAlarmList();
        file.setProperties(1, list.entries[1], labelled("second"));
        QCOMPARE(labels(file.loadAlarmList()), (QStringList{"-", "second"}));
        list = file.loadAlarmList();
        file.setProperties(1, list.entries[1], AlarmProperties());
        QVERIFY(!QFile::exists(m_json));
    }

    // The operations of the list carry properties with their alarms.
    void operationsKeepProperties() {
        putRan({"06 00 00 /a", "07 00 00 /b", "07 00 00 /b", "09 00 00 /c"});
        AlarmFile file(m_ran);
        label(file, {"A", "B1", "B2", "C"});
        // The first /b at 07:00 moves to 10:00 with its label; the second
        // /b is now the only one and keeps its own.
        AlarmList list = file.loadAlarmList();
        file.replaceAlarm(1, list.entries[1], makeAlarm(10, 0, 0, "/b"));
        list = file.loadAlarmList();
        QCOMPARE(labels(list), (QStringList{"A", "B2", "C", "B1"}));
        // Removing the first of two equal lines leaves the other its label.
        file.storeAlarm(makeAlarm(6, 0, 0, "/a"), labelled("A2"));
        list = file.loadAlarmList();
        QCOMPARE(labels(list), (QStringList{"A", "A2", "B2", "C", "B1"}));
        file.removeAlarm(0, list.entries[0]);
        QCOMPARE(labels(file.loadAlarmList()), (QStringList{"A2", "B2", "C", "B1"}));
        // New properties given with a replace win over the old ones.
        list = file.loadAlarmList();
        file.replaceAlarm(2, list.entries[2], makeAlarm(9, 0, 0, "/c2"), labelled("C2"));
        QCOMPARE(labels(file.loadAlarmList()), (QStringList{"A2", "B2", "C2", "B1"}));
        // A hand-shuffled file sorts with its labels.
        put(m_ran, "[UserAlarms]\r\n10 00 00 /b\r\n06 00 00 /a\r\n[/UserAlarms]\r\n");
        file.sortAlarmFile();
        QCOMPARE(labels(file.loadAlarmList()), (QStringList{"A2", "B1"}));
    }

    // A hand edit of alarm.ran loses only the properties of the lines it
    // changed; the n-th object of a line goes to the n-th such line; objects
    // without a line go at the next save.
    void handEdits_data() {
        QTest::addColumn<QStringList>("edited");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("a line changed")
            << QStringList{"06 00 00 /a", "07 00 00 /b", "07 00 00 /b", "09 00 00 /changed"}
            << QStringList{"A", "B1", "B2", "-"};
        QTest::newRow("a line removed") << QStringList{"07 00 00 /b", "07 00 00 /b", "09 00 00 /c"}
                                        << QStringList{"B1", "B2", "C"};
        QTest::newRow("one of two equal lines removed")
            << QStringList{"06 00 00 /a", "07 00 00 /b", "09 00 00 /c"}
            << QStringList{"A", "B1", "C"};
        QTest::newRow("an equal line added")
            << QStringList{"06 00 00 /a", "07 00 00 /b", "07 00 00 /b", "07 00 00 /b",
                           "09 00 00 /c"}
            << QStringList{"A", "B1", "B2", "-", "C"};
        QTest::newRow("reordered") << QStringList{"09 00 00 /c", "07 00 00 /b", "06 00 00 /a"}
                                   << QStringList{"C", "B1", "A"};
    }
    void handEdits() {
        QFETCH(QStringList, edited);
        QFETCH(QStringList, expected);
        putRan({"06 00 00 /a", "07 00 00 /b", "07 00 00 /b", "09 00 00 /c"});
        AlarmFile file(m_ran);
        label(file, {"A", "B1", "B2", "C"});
        putRan(edited);
        const QByteArray before = bytes(m_json);
        AlarmList list = file.loadAlarmList();
        QCOMPARE(labels(list), expected);
        QCOMPARE(bytes(m_json), before); // loading writes nothing
        // The next save keeps only objects that have a line.
        file.setProperties(0, list.entries[0], list.alarms[0].properties);
        const auto stored = AlarmPropertiesFile::parse(bytes(m_json)).items;
        QCOMPARE(stored.size(), expected.size() - expected.count("-"));
        QCOMPARE(labels(file.loadAlarmList()), expected);
    }

    // A file that cannot be used: one message, daily alarms, alarm.ran and
    // the file itself left alone by loading and by changes of alarm.ran; a
    // change of properties sets it aside as alarms.json.bad.
    void hostileFiles_data() {
        QTest::addColumn<QByteArray>("content"); // "<dir>", "<link>", "<big>" or the bytes
        QTest::newRow("not JSON") << QByteArray("{\"line\": ");
        QTest::newRow("not an array") << QByteArray("{\"line\": \"07 00 00 /b\"}");
        QTest::newRow("an item not an object") << QByteArray("[\"07 00 00 /b\"]");
        QTest::newRow("no line") << QByteArray("[{\"label\": \"x\"}]");
        QTest::newRow("enabled not a bool")
            << QByteArray("[{\"line\": \"07 00 00 /b\", \"enabled\": \"no\"}]");
        QTest::newRow("fade out of range")
            << QByteArray("[{\"line\": \"07 00 00 /b\", \"fadeSeconds\": 61}]");
        QTest::newRow("fade not whole")
            << QByteArray("[{\"line\": \"07 00 00 /b\", \"fadeSeconds\": 2.5}]");
        QTest::newRow("unknown day")
            << QByteArray("[{\"line\": \"07 00 00 /b\", \"days\": [\"mon\", \"funday\"]}]");
        QTest::newRow("no day") << QByteArray("[{\"line\": \"07 00 00 /b\", \"days\": []}]");
        QTest::newRow("bad date") << QByteArray(
            "[{\"line\": \"07 00 00 /b\", \"date\": \"2026-02-30\"}]");
        QTest::newRow("days and a date")
            << QByteArray("[{\"line\": \"07 00 00 /b\", \"days\": [\"mon\"], \"date\": "
                          "\"2026-12-14\"}]");
        QTest::newRow("deeply nested") << QByteArray(100000, '[');
        QTest::newRow("too large") << QByteArray("<big>");
        QTest::newRow("a folder") << QByteArray("<dir>");
        QTest::newRow("a link") << QByteArray("<link>");
    }
    void hostileFiles() {
        QFETCH(QByteArray, content);
        putRan({"06 00 00 /a", "07 00 00 /b"});
        const QString target = m_dir.filePath("elsewhere.json");
        const QByteArray good = "[{\"line\": \"07 00 00 /b\", \"label\": \"B\"}]";
        if (content == "<dir>") {
            QVERIFY(QDir().mkdir(m_json));
        } else if (content == "<link>") {
            put(target, good);
            QVERIFY(QFile::link(target, m_json));
        } else if (content == "<big>") {
            QByteArray big = "[" + QByteArray(AlarmPropertiesFile::MaxFileSize, ' ') + "]";
            put(m_json, big);
        } else {
            put(m_json, content);
        }
        const QByteArray ran = bytes(m_ran);
        const QByteArray json = bytes(m_json);
        AlarmFile file(m_ran);
        AlarmList list = file.loadAlarmList();
        QVERIFY(!list.propertiesError.isEmpty());
        QVERIFY2(list.propertiesError.contains(QDir::toNativeSeparators(m_json)),
                 qPrintable(list.propertiesError));
        QCOMPARE(list.count, 2);
        for (const Alarm &alarm : list.alarms)
            QCOMPARE(alarm.properties, AlarmProperties());
        QCOMPARE(bytes(m_ran), ran);

        // Changes of alarm.ran leave the file as it is.
        file.storeAlarm(makeAlarm(8, 0, 0, "/c"));
        list = file.loadAlarmList();
        file.removeAlarm(2, list.entries[2]);
        QCOMPARE(bytes(m_ran), ran);
        QCOMPARE(bytes(m_json), json);
        if (content == "<link>")
            QVERIFY(QFileInfo(m_json).isSymLink());

        // A change of properties keeps the old file as .bad, writes anew.
        list = file.loadAlarmList();
        file.setProperties(0, list.entries[0], labelled("A"));
        QCOMPARE(bytes(m_ran), ran);
        list = file.loadAlarmList();
        QVERIFY(list.propertiesError.isEmpty());
        QCOMPARE(labels(list), (QStringList{"A", "-"}));
        const QFileInfo bad(m_json + ".bad");
        QVERIFY(bad.exists() || bad.isSymLink());
        if (content == "<link>") {
            QVERIFY(bad.isSymLink());
            QCOMPARE(bytes(target), good); // the link's target is never written
        } else if (content != "<dir>") {
            QCOMPARE(bytes(bad.filePath()), json);
        }
    }

    void unreadableFile() {
        if (geteuid() == 0)
            QSKIP("permission bits do not keep root from reading");
        putRan({"07 00 00 /b"});
        put(m_json, "[]");
        QVERIFY(QFile::setPermissions(m_json, QFileDevice::WriteOwner));
        const AlarmList list = AlarmFile(m_ran).loadAlarmList();
        QVERIFY(!list.propertiesError.isEmpty());
        QCOMPARE(list.count, 1);
    }
};

QTEST_GUILESS_MAIN(AlarmPropertiesTest)
#include "tst_alarmproperties.moc"
