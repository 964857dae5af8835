// The alarm file: extractField, line and entry forms, the operations on a real
// alarm.ran in a temporary program folder, its encodings and damaged files.
#include "alarms/AlarmDocument.h"
#include "alarms/AlarmFile.h"
#include "alarms/AlarmLine.h"
#include "alarms/ExtractField.h"
#include "base/GeneralError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

// The list markers as the program writes them, with CR LF endings.
const QByteArray kStart = "[UserAlarms]\r\n";
const QByteArray kEnd = "[/UserAlarms]\r\n";

// Builds a file of the given lines between the markers, each ending in CR LF; an empty list gives
// just the two marker lines.
QByteArray alarmFileBytes(const QList<QByteArray> &lines) {
    QByteArray bytes = kStart;
    for (const QByteArray &line : lines)
        bytes += line + "\r\n";
    return bytes + kEnd;
}

// Test-only encoder for the texts used here. For windows-1252 it maps only the euro sign to 0x80
// and writes every other character as its low byte, which fits text made of Latin-1 letters and
// the euro sign.
QByteArray encode(const QString &text, const QByteArray &encoding) {
    if (encoding == "windows-1252") {
        QByteArray out;
        for (QChar c : text)
            out.append(c == QChar(0x20AC) ? char(0x80) : char(c.unicode()));
        return out;
    }
    if (encoding == "utf-8" || encoding == "utf-8-bom")
        return (encoding == "utf-8-bom" ? QByteArray("\xEF\xBB\xBF") : QByteArray()) +
               text.toUtf8();
    // Anything other than the UTF-8 forms is treated as UTF-16, little-endian or big-endian. The
    // byte-order mark matching the byte order is put in front of the encoded text.
    QStringEncoder encoder(encoding == "utf-16le" ? QStringEncoder::Utf16LE
                                                  : QStringEncoder::Utf16BE);
    return (encoding == "utf-16le" ? QByteArray("\xFF\xFE") : QByteArray("\xFE\xFF")) +
           QByteArray(encoder(text));
}

// Lines split as the program splits 8-bit files, to compare files line by line.
QList<QByteArray> rawLines(const QByteArray &bytes) {
    // A CR LF pair, a lone CR and a lone LF each end one line. A tail without an ending is a line
    // of its own, and a final ending adds no empty line. For example, "a\r\nb\rc\n" gives a, b and
    // c.
    QList<QByteArray> lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\r' || bytes[i] == '\n') {
            lines.append(bytes.mid(start, i - start));
            if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
                ++i;
            start = i + 1;
        }
    }
    if (start < bytes.size())
        lines.append(bytes.mid(start));
    return lines;
}

} // namespace

// Each test runs against a real alarm file in a temporary folder that stands for the program
// folder; m_path is the file inside it.
class AlarmFileTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir; // the program folder
    QString m_path;

    void writeFile(const QByteArray &bytes) {
        QFile file(m_path);
        // On failure, QVERIFY and QCOMPARE return only from this helper; the test is still marked
        // failed.
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(bytes), bytes.size());
    }
    QByteArray readFile() {
        QFile file(m_path);
        // A missing or unreadable file reads as no bytes.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private slots:
    // Runs before every test and every data row. Removing and recreating the folder means no file,
    // pipe or folder from an earlier test is left where the alarm file goes.
    void init() {
        QDir(m_dir.path()).removeRecursively();
        QDir().mkpath(m_dir.path());
        m_path = m_dir.filePath(QString::fromLatin1(AlarmFile::FileName));
    }

    // Fields are counted from 1. Field 0, a negative field, or one past the last field gives an
    // empty text.
    void extractField_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("delimiter");
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("expected");
        QTest::newRow("empty text") << ""
                                    << " " << 1 << "";
        QTest::newRow("first") << "07 30 05 C:\\a.wav"
                               << " " << 1 << "07";
        QTest::newRow("third") << "07 30 05 C:\\a.wav"
                               << " " << 3 << "05";
        // extractField splits at every delimiter, so a sound path with a blank comes back cut at
        // that blank.
        QTest::newRow("path cut at its blank") << "07 30 05 C:\\wake up.wav"
                                               << " " << 4 << "C:\\wake";
        QTest::newRow("field 0") << "a b"
                                 << " " << 0 << "";
        QTest::newRow("negative field") << "a b"
                                        << " " << -1 << "";
        QTest::newRow("past the end") << "a b"
                                      << " " << 3 << "";
        // Two delimiters in a row enclose an empty second field, and "b" becomes the third.
        QTest::newRow("double delimiter is an empty field") << "a  b"
                                                            << " " << 2 << "";
        QTest::newRow("after the empty field") << "a  b"
                                               << " " << 3 << "b";
        // A delimiter at the very end opens no further field, so asking for field 3 of "a b "
        // gives empty.
        QTest::newRow("trailing delimiter adds no field") << "a b "
                                                          << " " << 3 << "";
        QTest::newRow("delimiter alone is one empty field") << " "
                                                            << " " << 1 << "";
        QTest::newRow("delimiter ignores case") << "oneXtwoxthree"
                                                << "x" << 3 << "three";
        QTest::newRow("word delimiter ignores case") << "aANDbandc"
                                                     << "and" << 2 << "b";
        // A CR inside the text is ordinary content. An LF ends a field as a delimiter does, and a
        // delimiter followed by an LF counts as a single break.
        QTest::newRow("CR of the text stays in its field") << "a\rb c"
                                                           << " " << 1 << "a\rb";
        QTest::newRow("LF of the text ends a field") << "a\nb c"
                                                     << " " << 2 << "b";
        QTest::newRow("delimiter then LF is one break") << "a \nb"
                                                        << " " << 2 << "b";
        // In a CR LF pair the LF ends the field, so the CR stays at the end of the field before
        // it.
        QTest::newRow("CR LF of the text is kept whole") << "a\r\nb"
                                                         << " " << 1 << "a\r";
        // With an empty delimiter there is nothing to split at, so the whole text is field 1.
        QTest::newRow("empty delimiter splits nothing") << "a b"
                                                        << "" << 1 << "a b";
    }
    void extractField() {
        QFETCH(QString, text);
        QFETCH(QString, delimiter);
        QFETCH(int, field);
        QFETCH(QString, expected);
        // The global function is named with :: because the test slot of the same name would hide
        // it.
        QCOMPARE(::extractField(text, delimiter, field), expected);
    }

    // A file line, the entry the list shows for it, and whether it rings.
    void lineAndEntry_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("second"); // -1: malformed, never rings
        QTest::addColumn<QString>("path");
        QTest::newRow("plain") << "07 30 05 C:\\Music\\wake up.wav"
                               << "07:30:05 C:\\Music\\wake up.wav" << 27005
                               << "C:\\Music\\wake up.wav";
        QTest::newRow("midnight") << "00 00 00 /a.ogg"
                                  << "00:00:00 /a.ogg" << 0 << "/a.ogg";
        QTest::newRow("last second") << "23 59 59 x"
                                     << "23:59:59 x" << 86399 << "x";
        // The expected entries follow one pattern: the first three blank-separated fields joined
        // by colons, then a blank, then the rest of the line. Here the rest is " a  b ", with its
        // double blanks and trailing blank kept, and 01 02 03 is 3723 seconds.
        QTest::newRow("path with double blanks") << "01 02 03  a  b "
                                                 << "01:02:03  a  b " << 3723 << " a  b ";
        QTest::newRow("no path") << "07 30 05"
                                 << "07:30:05 " << 27005 << "";
        // An empty line gives three empty fields and no rest, hence ":: ", and it never rings.
        QTest::newRow("blank line") << ""
                                    << ":: " << -1 << "";
        QTest::newRow("hour 24") << "24 00 00 x"
                                 << "24:00:00 x" << -1 << "";
        QTest::newRow("minute 60") << "07 60 00 x"
                                   << "07:60:00 x" << -1 << "";
        QTest::newRow("one-digit hour") << "7 30 05 x"
                                        << "7:30:05 x" << -1 << "";
        // The colons are not separators: the whole time is the first field and "x" the second, so
        // the entry is "07:30:05:x: ", and the line is malformed.
        QTest::newRow("colons") << "07:30:05 x"
                                << "07:30:05:x: " << -1 << "";
        QTest::newRow("no blank before the path") << "07 30 05x"
                                                  << "07:30:05x " << -1 << "";
        // A leading blank shifts every field: the fields are "", "07" and "30", the rest is "05
        // x", so the entry is ":07:30 05 x".
        QTest::newRow("leading blank") << " 07 30 05 x"
                                       << ":07:30 05 x" << -1 << "";
        // A tab does not separate fields, so "07\t30" is a single first field.
        QTest::newRow("tab") << "07\t30 05 x"
                             << "07\t30:05:x " << -1 << "";
        // Only ASCII digits make a time; Arabic-Indic digits leave the line malformed.
        QTest::newRow("non-ASCII digits")
            << QString::fromUtf8("٠٧ 30 05 x") << QString::fromUtf8("٠٧:30:05 x") << -1 << "";
    }
    // The line and the entry made from it must give the same second of the day. The path is
    // compared only for valid rows, since malformed rows give none.
    void lineAndEntry() {
        QFETCH(QString, line);
        QFETCH(QString, entry);
        QFETCH(int, second);
        QFETCH(QString, path);
        QCOMPARE(alarmEntryFromLine(line), entry);
        const auto fromLine = alarmLineSecondOfDay(line);
        const auto fromEntry = alarmEntrySecondOfDay(entry);
        QCOMPARE(fromLine.value_or(-1), second);
        QCOMPARE(fromEntry.value_or(-1), second);
        if (second >= 0)
            QCOMPARE(alarmEntryPath(entry), path);
    }

    // A box left empty is given as -1 and becomes 00 in the line; a value out of range makes
    // makeAlarm throw.
    void alarmFromTimeBoxes_data() {
        QTest::addColumn<int>("hour");
        QTest::addColumn<int>("minute");
        QTest::addColumn<int>("second");
        QTest::addColumn<QString>("line"); // empty: refused
        QTest::newRow("padded") << 7 << 30 << 5 << "07 30 05 /s.wav";
        QTest::newRow("empty boxes are 00") << -1 << 30 << -1 << "00 30 00 /s.wav";
        QTest::newRow("last") << 23 << 59 << 59 << "23 59 59 /s.wav";
        QTest::newRow("hour 24") << 24 << 0 << 0 << "";
        QTest::newRow("second 60") << 0 << 0 << 60 << "";
    }
    void alarmFromTimeBoxes() {
        QFETCH(int, hour);
        QFETCH(int, minute);
        QFETCH(int, second);
        QFETCH(QString, line);
        // An empty expected line marks a row where makeAlarm must throw GeneralError.
        if (line.isEmpty()) {
            QVERIFY_THROWS_EXCEPTION(GeneralError, makeAlarm(hour, minute, second, "/s.wav"));
            return;
        }
        const AlarmLine alarm = makeAlarm(hour, minute, second, "/s.wav");
        QCOMPARE(alarmFileLine(alarm), line);
        // The list entry built from the alarm must equal the entry built from its file line.
        QCOMPARE(alarmListEntry(alarm), alarmEntryFromLine(line));
    }

    // The caption is the given text, " = ", the count and ": ".
    void caption() {
        QCOMPARE(alarmListCaption("Lista de alarmes activos", 3),
                 QString("Lista de alarmes activos = 3: "));
        QCOMPARE(alarmListCaption("List of active alarms", 0),
                 QString("List of active alarms = 0: "));
    }

    // With no file, loading gives an empty list and sorting reports no duplicate times, and
    // neither creates the file. loadExistingAlarmList and removeAlarm throw, and only a store
    // creates the file, with both markers.
    void missingFile() {
        AlarmFile file(m_path);
        const AlarmList list = file.loadAlarmList();
        QCOMPARE(list.count, 0);
        QVERIFY(list.entries.isEmpty());
        QCOMPARE(file.sortAlarmFile().duplicateTimes, false);
        QVERIFY(!QFile::exists(m_path));
        QVERIFY_THROWS_EXCEPTION(GeneralError, file.loadExistingAlarmList());
        QVERIFY_THROWS_EXCEPTION(GeneralError, file.removeAlarm(0, "07:30:05 /a.wav"));
        QVERIFY(!QFile::exists(m_path));

        file.storeAlarm(makeAlarm(7, 30, 5, "/a.wav"));
        QCOMPARE(readFile(), alarmFileBytes({"07 30 05 /a.wav"}));
    }

    void emptyListThenFirstAlarm() {
        // A file with only the markers loads as an empty list, and the first store goes between
        // them.
        writeFile(kStart + kEnd);
        AlarmFile file(m_path);
        QCOMPARE(file.loadAlarmList().count, 0);
        file.storeAlarm(makeAlarm(7, 30, 5, "/a.wav"));
        QCOMPARE(readFile(), alarmFileBytes({"07 30 05 /a.wav"}));
        const AlarmList list = file.loadAlarmList();
        QCOMPARE(list.count, 1);
        QCOMPARE(list.entries, QStringList{"07:30:05 /a.wav"});
    }

    void storeKeepsTimeOrder() {
        writeFile(alarmFileBytes({"07 00 00 /seven.wav", "05 00 00 /five.wav"}));
        AlarmFile file(m_path);
        // The store also brings the existing out-of-order lines into time order, so the file holds
        // 05, 06 and 07.
        const AlarmFileResult result = file.storeAlarm(makeAlarm(6, 0, 0, "/six.wav"));
        QVERIFY(!result.duplicateTimes);
        QCOMPARE(readFile(), alarmFileBytes({"05 00 00 /five.wav", "06 00 00 /six.wav",
                                             "07 00 00 /seven.wav"}));
        QCOMPARE(file.loadAlarmList().entries,
                 (QStringList{"05:00:00 /five.wav", "06:00:00 /six.wav", "07:00:00 /seven.wav"}));
    }

    void duplicateTimeWarnsOnceAndKeepsBoth() {
        writeFile(alarmFileBytes({"06 00 00 /old.wav", "07 00 00 /x.wav"}));
        AlarmFile file(m_path);
        // duplicateTimes is set when a stored alarm shares its time with another. The new line
        // goes after the old one of the same time, and both are kept.
        QVERIFY(file.storeAlarm(makeAlarm(6, 0, 0, "/new.wav")).duplicateTimes);
        QCOMPARE(readFile(),
                 alarmFileBytes({"06 00 00 /old.wav", "06 00 00 /new.wav", "07 00 00 /x.wav"}));
        // Still reported while the two remain, and gone once one is removed.
        QVERIFY(file.sortAlarmFile().duplicateTimes);
        // removeAlarm takes the list index together with the shown entry text; removing one of the
        // pair ends the duplicate.
        QVERIFY(!file.removeAlarm(0, "06:00:00 /old.wav").duplicateTimes);
        QCOMPARE(readFile(), alarmFileBytes({"06 00 00 /new.wav", "07 00 00 /x.wav"}));
    }

    void malformedLinesStayAfterTheAlarms() {
        writeFile(alarmFileBytes({"", "07 00 00 /b.wav", "hand edit", "05 00 00 /a.wav", ""}));
        AlarmFile file(m_path);
        // Every line between the markers counts, blank lines and hand edits too, which gives 5.
        QCOMPARE(file.loadAlarmList().count, 5);
        // Two blank lines share no time: no warning.
        QVERIFY(!file.sortAlarmFile().duplicateTimes);
        // Valid alarms are sorted by time first; malformed lines follow in the order they had.
        QCOMPARE(readFile(),
                 alarmFileBytes({"05 00 00 /a.wav", "07 00 00 /b.wav", "", "hand edit", ""}));
        // A sorted file is not written again (a write would replace the file).
        const auto inode = [this] {
            struct stat info {};
            // A failed stat gives 0, which would still compare equal, so the check relies on the
            // file existing.
            return ::stat(QFile::encodeName(m_path).constData(), &info) == 0 ? info.st_ino : 0;
        };
        const auto before = inode();
        file.sortAlarmFile();
        QCOMPARE(inode(), before);
    }

    void lowerCaseEndMarker() {
        // Markers are matched whatever their case. A store keeps the start marker as written,
        // writes the end marker as "[/UserAlarms]", and leaves text after the list untouched.
        writeFile("[userALARMS]\r\n05 00 00 /a.wav\r\n[/useralarms]\r\nafter the list\r\n");
        AlarmFile file(m_path);
        QCOMPARE(file.loadAlarmList().entries, QStringList{"05:00:00 /a.wav"});
        file.storeAlarm(makeAlarm(4, 0, 0, "/b.wav"));
        QCOMPARE(readFile(), QByteArray("[userALARMS]\r\n04 00 00 /b.wav\r\n05 00 00 /a.wav\r\n"
                                        "[/UserAlarms]\r\nafter the list\r\n"));
    }

    void pathWithBlanksAndAccentsKeptWhole() {
        const QString path = QString::fromUtf8("/home/zé/Música/acordar já ção.ogg");
        writeFile(alarmFileBytes({}));
        AlarmFile file(m_path);
        file.storeAlarm(makeAlarm(7, 30, 5, path));
        // The path is written to the file as its UTF-8 bytes.
        QCOMPARE(readFile(), alarmFileBytes({"07 30 05 " + path.toUtf8()}));
        const QString entry = file.loadAlarmList().entries.value(0);
        QCOMPARE(entry, "07:30:05 " + path);
        QCOMPARE(alarmEntryPath(entry), path);
    }

    void replaceMovesTheEntry() {
        writeFile(alarmFileBytes({"05 00 00 /a.wav", "06 00 00 /b.wav", "07 00 00 /c.wav"}));
        AlarmFile file(m_path);
        // A replaced alarm is removed and stored anew, so it moves to its place by time.
        file.replaceAlarm(0, "05:00:00 /a.wav", makeAlarm(8, 0, 0, "/a2.wav"));
        QCOMPARE(file.loadAlarmList().entries,
                 (QStringList{"06:00:00 /b.wav", "07:00:00 /c.wav", "08:00:00 /a2.wav"}));
        // No entry selected: stored as a new alarm, the start marker untouched.
        file.replaceAlarm(-1, QString(), makeAlarm(6, 30, 0, "/d.wav"));
        QCOMPARE(readFile(), alarmFileBytes({"06 00 00 /b.wav", "06 30 00 /d.wav",
                                             "07 00 00 /c.wav", "08 00 00 /a2.wav"}));
    }

    // The list no longer matches the file (edited by hand meanwhile): the
    // wrong alarm must not be replaced or removed.
    void staleEntryChangesNothing_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("remove");
        QTest::newRow("replace, other text") << 0 << "05:00:00 /gone.wav" << false;
        QTest::newRow("remove, other text") << 1 << "05:00:00 /a.wav" << true;
        // An index past the last alarm is refused even though the shown text matches an alarm in
        // the file.
        QTest::newRow("remove, past the end") << 2 << "05:00:00 /a.wav" << true;
    }
    void staleEntryChangesNothing() {
        QFETCH(int, index);
        QFETCH(QString, shown);
        QFETCH(bool, remove);
        const QByteArray before = alarmFileBytes({"05 00 00 /a.wav", "06 00 00 /b.wav"});
        writeFile(before);
        AlarmFile file(m_path);
        if (remove)
            QVERIFY_THROWS_EXCEPTION(GeneralError, file.removeAlarm(index, shown));
        else
            QVERIFY_THROWS_EXCEPTION(GeneralError,
                                     file.replaceAlarm(index, shown, makeAlarm(1, 0, 0, "/x")));
        // A refused operation leaves the file byte for byte as it was.
        QCOMPARE(readFile(), before);
    }

    // The alarms are built as AlarmLine values directly, past makeAlarm's checks, so storeAlarm
    // itself must refuse them.
    void refusedAlarms_data() {
        QTest::addColumn<QString>("hour");
        QTest::addColumn<QString>("sound");
        QTest::newRow("no sound") << "07"
                                  << "";
        QTest::newRow("line break in the path") << "07"
                                                << "/a\nb.wav";
        QTest::newRow("CR in the path") << "07"
                                        << "/a\rb.wav";
        QTest::newRow("position -1 as text") << "-1"
                                             << "/a.wav";
        QTest::newRow("one digit") << "7"
                                   << "/a.wav";
    }
    void refusedAlarms() {
        QFETCH(QString, hour);
        QFETCH(QString, sound);
        const QByteArray before = alarmFileBytes({"05 00 00 /a.wav"});
        writeFile(before);
        AlarmFile file(m_path);
        // Every refused store throws GeneralError and must leave the file unchanged.
        QVERIFY_THROWS_EXCEPTION(GeneralError, file.storeAlarm(AlarmLine{hour, "00", "00", sound}));
        QCOMPARE(readFile(), before);
    }

    // Each encoding is read as such and written back in it, and a line the
    // operation does not change keeps its bytes.
    void encodings_data() {
        QTest::addColumn<QByteArray>("encoding");
        // For the UTF-16 rows no byte form is given, and the whole expected text is encoded and
        // compared instead.
        QTest::addColumn<QByteArray>("newLineBytes"); // how the stored line must look; empty: skip
        const QString added = QString::fromUtf8("06 00 00 /é €.wav");
        QTest::newRow("8-bit UTF-8") << QByteArray("utf-8") << added.toUtf8();
        QTest::newRow("8-bit Windows-1252")
            << QByteArray("windows-1252") << encode(added, "windows-1252");
        QTest::newRow("UTF-8 BOM") << QByteArray("utf-8-bom") << added.toUtf8();
        QTest::newRow("UTF-16 LE") << QByteArray("utf-16le") << QByteArray();
        QTest::newRow("UTF-16 BE") << QByteArray("utf-16be") << QByteArray();
    }
    void encodings() {
        QFETCH(QByteArray, encoding);
        QFETCH(QByteArray, newLineBytes);
        // The kept line has accents and a euro sign, so it has different bytes in each encoding.
        const QString kept = QString::fromUtf8("07 00 00 C:\\Músicas\\çà €.wav");
        const QString text =
            QStringLiteral("[UserAlarms]\r\n") + kept + QStringLiteral("\r\n[/UserAlarms]\r\n");
        const QByteArray before = encode(text, encoding);
        writeFile(before);
        AlarmFile file(m_path);
        // Loading must decode the kept line whatever its encoding.
        QCOMPARE(file.loadAlarmList().entries, QStringList{alarmEntryFromLine(kept)});

        const QString addedPath = QString::fromUtf8("/é €.wav");
        file.storeAlarm(makeAlarm(6, 0, 0, addedPath));
        const QByteArray after = readFile();
        const QString expected = QStringLiteral("[UserAlarms]\r\n06 00 00 ") + addedPath +
                                 QStringLiteral("\r\n") + kept +
                                 QStringLiteral("\r\n[/UserAlarms]\r\n");
        // For the 8-bit rows the file must be the old bytes with only the new line spliced in
        // after the start marker; before.mid() is the kept line and the end marker exactly as
        // first written.
        if (newLineBytes.isEmpty()) {
            QCOMPARE(after, encode(expected, encoding));
        } else {
            QByteArray bom = encoding == "utf-8-bom" ? QByteArray("\xEF\xBB\xBF") : QByteArray();
            QCOMPARE(after,
                     bom + kStart + newLineBytes + "\r\n" + before.mid(bom.size() + kStart.size()));
        }
        // After the store the list reads back both alarms in time order.
        QCOMPARE(file.loadAlarmList().entries,
                 (QStringList{"06:00:00 " + addedPath, alarmEntryFromLine(kept)}));
    }

    // Every line the program writes ends in CR LF. A file whose lines all end
    // so keeps them as they are; in any other file a change gives every
    // line, the untouched ones and those outside the list too, a CR LF.
    void lineEndsAfterAChange_data() {
        QTest::addColumn<QByteArray>("encoding");
        QTest::addColumn<bool>("remove"); // else a store of 06:00:00 /a.wav
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        // Only LF endings: after the change every line ends in CR LF, and the hand-edited line,
        // with its blanks, moves after the valid alarms.
        QTest::newRow("LF only")
            << QByteArray("utf-8") << false
            << "[UserAlarms]\nhand  edit \n07 00 00 /b.wav\n[/UserAlarms]\nafter the list\n"
            << "[UserAlarms]\r\n06 00 00 /a.wav\r\n07 00 00 /b.wav\r\nhand  edit \r\n"
               "[/UserAlarms]\r\nafter the list\r\n";
        // A removal is a change too, so the remaining lines also get CR LF.
        QTest::newRow("LF only, alarm removed")
            << QByteArray("utf-8") << true
            << "[UserAlarms]\n07 00 00 /b.wav\n08 00 00 /c.wav\n[/UserAlarms]\n"
            << "[UserAlarms]\r\n08 00 00 /c.wav\r\n[/UserAlarms]\r\n";
        QTest::newRow("mixed")
            << QByteArray("utf-8") << false
            << "[UserAlarms]\r\n07 00 00 /b.wav\n08 00 00 /c.wav\r\n[/UserAlarms]\r\n"
            << "[UserAlarms]\r\n06 00 00 /a.wav\r\n07 00 00 /b.wav\r\n08 00 00 /c.wav\r\n"
               "[/UserAlarms]\r\n";
        // A lone CR outside the list still ends a line, so "after" and "the list" become two CR LF
        // lines.
        QTest::newRow("one lone CR")
            << QByteArray("utf-8") << false
            << "[UserAlarms]\r\n07 00 00 /b.wav\r\n[/UserAlarms]\r\nafter\rthe list\r\n"
            << "[UserAlarms]\r\n06 00 00 /a.wav\r\n07 00 00 /b.wav\r\n[/UserAlarms]\r\n"
               "after\r\nthe list\r\n";
        // The lines all end in CR LF: trailing blanks and the empty line after the list are kept,
        // and only the end marker gets its written case.
        QTest::newRow("CR LF kept")
            << QByteArray("utf-8") << false
            << "[UserAlarms]\r\n07 00 00 /b.wav  \r\n[/useralarms]\r\n\r\nafter the list\r\n"
            << "[UserAlarms]\r\n06 00 00 /a.wav\r\n07 00 00 /b.wav  \r\n[/UserAlarms]\r\n"
               "\r\nafter the list\r\n";
        // A last line without an ending gets CR LF as well.
        QTest::newRow("last line without an ending")
            << QByteArray("utf-8") << false
            << "[UserAlarms]\r\n07 00 00 /b.wav\r\n[/UserAlarms]\r\nafter the list"
            << "[UserAlarms]\r\n06 00 00 /a.wav\r\n07 00 00 /b.wav\r\n[/UserAlarms]\r\n"
               "after the list\r\n";
        QTest::newRow("LF only, last line without an ending")
            << QByteArray("utf-8") << false << "[UserAlarms]\n07 00 00 /b.wav\n[/UserAlarms]"
            << "[UserAlarms]\r\n06 00 00 /a.wav\r\n07 00 00 /b.wav\r\n[/UserAlarms]\r\n";
        // The same rule holds for a UTF-16 file, where the endings are encoded units.
        QTest::newRow("UTF-16 BE, LF only")
            << QByteArray("utf-16be") << false
            << "[UserAlarms]\n07 00 00 /b.wav\n[/UserAlarms]\nafter the list\n"
            << "[UserAlarms]\r\n06 00 00 /a.wav\r\n07 00 00 /b.wav\r\n[/UserAlarms]\r\n"
               "after the list\r\n";
    }
    void lineEndsAfterAChange() {
        QFETCH(QByteArray, encoding);
        QFETCH(bool, remove);
        QFETCH(QString, before);
        QFETCH(QString, after);
        writeFile(encode(before, encoding));
        AlarmFile file(m_path);
        if (remove)
            file.removeAlarm(0, "07:00:00 /b.wav");
        else
            file.storeAlarm(makeAlarm(6, 0, 0, "/a.wav"));
        // The expected text is encoded in the row's encoding, so the comparison is byte for byte.
        QCOMPARE(readFile(), encode(after, encoding));
    }

    // A line of another encoding than its neighbours, or one with broken
    // bytes, is kept byte for byte while others change.
    void brokenBytesKept_data() {
        QTest::addColumn<QByteArray>("bom");
        QTest::addColumn<QByteArray>("broken");
        // A line whose bytes are not valid UTF-8 beside a valid UTF-8 line, with and without a
        // UTF-8 byte-order mark.
        QTest::newRow("8-bit: invalid UTF-8")
            << QByteArray() << QByteArray("09 00 00 /\xC3(\xFF.wav");
        QTest::newRow("UTF-8 BOM: invalid UTF-8")
            << QByteArray("\xEF\xBB\xBF") << QByteArray("09 00 00 /\xC3(\xFF.wav");
    }
    void brokenBytesKept() {
        QFETCH(QByteArray, bom);
        QFETCH(QByteArray, broken);
        // The second line is valid UTF-8 (é as C3 A9).
        const QByteArray before = bom + alarmFileBytes({broken, "08 00 00 /u\xC3\xA9.wav"});
        writeFile(before);
        AlarmFile file(m_path);
        file.storeAlarm(makeAlarm(7, 0, 0, "/n.wav"));
        // The broken line keeps its exact bytes, placed by its time after 08; the byte-order mark
        // stays in front.
        QCOMPARE(readFile(),
                 bom + alarmFileBytes({"07 00 00 /n.wav", "08 00 00 /u\xC3\xA9.wav", broken}));
    }

    // Damaged files: loading shows what it can, a store keeps every line it
    // did not change, nothing throws but a store that cannot be placed.
    void damagedFiles_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("count");

        // 64 KiB of random bytes. The fixed seed gives the same bytes on every run, and with no
        // markers every line counts.
        QByteArray binary(64 * 1024, Qt::Uninitialized);
        QRandomGenerator random(42);
        for (char &c : binary)
            c = char(random.bounded(256));
        // Forcing the first byte rules out the file starting with a byte-order mark.
        binary[0] = 'x'; // no byte-order mark
        QTest::newRow("binary") << binary << int(rawLines(binary).size());
        QTest::newRow("empty") << QByteArray() << 0;
        // Without markers, every line of the file counts as a list line.
        QTest::newRow("no markers") << QByteArray("07 00 00 /a.wav\r\n05 00 00 /b.wav") << 2;
        QTest::newRow("no end marker") << QByteArray("[UserAlarms]\r\n07 00 00 /a.wav\n") << 1;
        // Lines before a start marker that comes late are not counted.
        QTest::newRow("start marker late")
            << QByteArray("junk\n[UserAlarms]\n07 00 00 /a.wav\n[/UserAlarms]\n") << 1;
        // An end marker before any start marker leaves no list lines at all.
        QTest::newRow("end marker first")
            << QByteArray("[/UserAlarms]\r\n07 00 00 /a.wav\r\n") << 0;
        // Lone CRs end lines as CR LF does, so the single alarm between the markers counts.
        QTest::newRow("lone CRs") << QByteArray("[UserAlarms]\r07 00 00 /a.wav\r[/UserAlarms]\r")
                                  << 1;
        // The empty LF line, the 09 line and the 08 line make three list lines.
        QTest::newRow("lone CR sorted before an empty LF line")
            << QByteArray("[UserAlarms]\r\n\n09 00 00 /b.wav\r08 00 00 /a.wav\r\n") << 3;
        // The literal is cut to 9 bytes, so the last UTF-16 unit, "0", keeps only its first byte.
        QTest::newRow("UTF-16 with half a unit") << QByteArray("\xFF\xFE[\0\r\0\n\0"
                                                               "0\0",
                                                               9)
                                                 << 2;

        // 10,000 alarms built from i: hour (i * 7) % 24, minute (i * 13) % 60, second i % 60; many
        // of them share a time.
        QList<QByteArray> many;
        for (int i = 0; i < 10000; ++i)
            many.append(QStringLiteral("%1 %2 %3 /sounds/alarm %4.wav")
                            .arg((i * 7) % 24, 2, 10, QChar('0'))
                            .arg((i * 13) % 60, 2, 10, QChar('0'))
                            .arg(i % 60, 2, 10, QChar('0'))
                            .arg(i)
                            .toUtf8());
        QTest::newRow("10,000 alarms") << alarmFileBytes(many) << 10000;
    }
    void damagedFiles() {
        QFETCH(QByteArray, bytes);
        QFETCH(int, count);
        writeFile(bytes);
        AlarmFile file(m_path);
        QCOMPARE(file.loadAlarmList().count, count);
        file.sortAlarmFile();
        // Sorting and then storing must work on every damaged file, and neither throws.
        file.storeAlarm(makeAlarm(12, 0, 0, "/noon.wav"));

        const QByteArray after = readFile();
        // Counts each output line, so every input line must be found once for each time it
        // appeared; lines repeated in the input must all survive.
        QHash<QByteArray, int> left;
        for (const QByteArray &line : rawLines(after))
            ++left[line];
        // A UTF-16 input is not compared line by line, since rawLines splits 8-bit bytes.
        const bool wide = bytes.startsWith("\xFF\xFE");
        if (!wide) {
            for (const QByteArray &line : rawLines(bytes))
                QVERIFY2(left[line]-- > 0, line.left(60).toHex().constData());
        }
        const AlarmList list = file.loadAlarmList();
        QCOMPARE(list.count, count + 1);
        QVERIFY(list.entries.contains("12:00:00 /noon.wav"));
        // After the store, the file must have an end marker even if the input had none.
        QVERIFY(AlarmDocument::parse(after).hasEndMarker());
    }

    // Something that is not a file where the file should be: an error, at once.
    void unreadableFileIsAnError_data() {
        QTest::addColumn<bool>("pipe"); // else a folder
        QTest::newRow("a folder") << false;
        QTest::newRow("a pipe, which would wait for a writer") << true;
    }
    void unreadableFileIsAnError() {
        QFETCH(bool, pipe);
        // mkfifo makes a named pipe at the file's path; opening it to read would wait for a
        // writer.
        if (pipe)
            QCOMPARE(::mkfifo(QFile::encodeName(m_path).constData(), 0600), 0);
        else
            QVERIFY(QDir().mkpath(m_path)); // a folder where the file should be
        AlarmFile file(m_path);
        QVERIFY_THROWS_EXCEPTION(GeneralError, file.loadAlarmList());
        QVERIFY_THROWS_EXCEPTION(GeneralError, file.loadExistingAlarmList());
        QVERIFY_THROWS_EXCEPTION(GeneralError, file.storeAlarm(makeAlarm(1, 0, 0, "/a.wav")));
        // The folder or pipe is left where it was; isDir is true only for the folder.
        QCOMPARE(QFileInfo(m_path).isDir(), !pipe);
    }

    // A file larger than any list of alarms is refused before it is read, and no change
    // writes one: a store into a file of LF lines gives each a CR LF, which may double it.
    void sizeCap_data() {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<QByteArray>("eol");
        QTest::addColumn<bool>("loads");
        QTest::addColumn<bool>("stores");
        // Rows: just under the cap, both load and store work. At the cap, it loads but a store
        // would go past it. LF lines at three quarters of the cap would grow to one and a half
        // times it, so the store is refused. Past the cap, neither works.
        const qint64 cap = AlarmFile::MaxFileSize;
        QTest::newRow("just under the cap") << cap - 64 << QByteArray("\r\n") << true << true;
        QTest::newRow("at the cap, a store past it") << cap << QByteArray("\r\n") << true << false;
        QTest::newRow("LF lines that a store would double")
            << cap * 3 / 4 << QByteArray("\n") << true << false;
        QTest::newRow("over the cap") << cap + 2 << QByteArray("\r\n") << false << false;
        QTest::newRow("far over the cap") << 16 * cap << QByteArray("\n") << false << false;
    }
    void sizeCap() {
        QFETCH(qint64, size);
        QFETCH(QByteArray, eol);
        QFETCH(bool, loads);
        QFETCH(bool, stores);
        // Blank lines between the markers: each is an alarm line of its own. Blanks after
        // the end marker make up the size.
        const QByteArray start = "[UserAlarms]" + eol;
        // 13 is the length of "[/UserAlarms]". blanks is how many empty lines fit between the
        // markers, and the rest of the size is padded with spaces after the end marker. For
        // example, with CR LF and a size of 1001: blanks = (1001 - 14 - 13 - 2) / 2 = 486, padding
        // = 1001 - 14 - 972 - 13 - 2 = 0.
        const qint64 blanks = (size - start.size() - 13 - eol.size()) / eol.size();
        const QByteArray end =
            "[/UserAlarms]" +
            QByteArray(size - start.size() - blanks * eol.size() - 13 - eol.size(), ' ') + eol;
        const QByteArray before = start + eol.repeated(blanks) + end;
        QCOMPARE(before.size(), size);
        writeFile(before);

        AlarmFile file(m_path);
        // The refusal text the program gives, with %1 standing for the file's size.
        const QString tooLarge = "O ficheiro de alarmes " + QDir::toNativeSeparators(m_path) +
                                 " é demasiado grande (%1 bytes) para ser uma lista de alarmes.";
        try {
            const AlarmList list = file.loadAlarmList();
            QVERIFY(loads);
            QCOMPARE(list.count, blanks);
            // Each blank line is an alarm line, and the last one shows as ":: ".
            QCOMPARE(list.entries.value(int(blanks) - 1), QStringLiteral(":: "));
        } catch (const GeneralError &e) {
            QVERIFY2(!loads, qPrintable(e.message()));
            // A load is refused with the file's actual size.
            QCOMPARE(e.message(), tooLarge.arg(size));
        }
        try {
            file.storeAlarm(makeAlarm(6, 0, 0, "/a.wav"));
            // Reaching here means the store worked, which only the rows marked stores allow.
            QVERIFY(stores);
            QCOMPARE(file.loadAlarmList().entries.value(0), QStringLiteral("06:00:00 /a.wav"));
        } catch (const GeneralError &e) {
            QVERIFY2(!stores, qPrintable(e.message()));
            // A refused store names the size the file would reach, which this test does not
            // compute, so any run of digits is accepted between the two halves of the text.
            const QStringList around = tooLarge.split(QStringLiteral("%1"));
            QVERIFY2(QRegularExpression(QRegularExpression::escape(around[0]) + "[0-9]+" +
                                        QRegularExpression::escape(around[1]))
                         .match(e.message())
                         .hasMatch(),
                     qPrintable(e.message()));
            // A refused store leaves the file byte for byte as it was.
            QCOMPARE(readFile(), before);
        }
        // No temporary or backup file is left beside the alarm file.
        QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QString::fromLatin1(AlarmFile::FileName)});
    }

    // A write that fails half-way (here: a file size limit, which holds even
    // for root) leaves the old file whole and no temporary file behind.
    void failedWriteChangesNothing() {
        QList<QByteArray> lines;
        // 200 lines of about 75 bytes make a file near 15 KB, so writing the new file runs past
        // the 4096-byte limit.
        for (int i = 0; i < 200; ++i)
            lines.append("05 00 00 /a rather long path to make the file larger than the limit.wav");
        const QByteArray before = alarmFileBytes(lines);
        writeFile(before);

        struct rlimit old {};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &old), 0);
        // Ignoring SIGXFSZ keeps the process alive when a write goes past the limit; the write
        // then fails with an error instead.
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit small = old;
        small.rlim_cur = 4096;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
        bool threw = false;
        QString message;
        try {
            // A temporary AlarmFile is enough, since only the exception matters.
            AlarmFile(m_path).storeAlarm(makeAlarm(6, 0, 0, "/b.wav"));
        } catch (const GeneralError &error) {
            threw = true;
            message = error.message();
        }
        // The old limit and handler are restored before any check, because a failing QVERIFY
        // returns at once and would leave the limit on for later tests.
        setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, oldHandler);

        QVERIFY(threw);
        // The error message must name the file in native separators.
        QVERIFY2(message.contains(QDir::toNativeSeparators(m_path)), qPrintable(message));
        QCOMPARE(readFile(), before);
        QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QString::fromLatin1(AlarmFile::FileName)});
    }
};

QTEST_GUILESS_MAIN(AlarmFileTest)
#include "tst_alarmfile.moc"
