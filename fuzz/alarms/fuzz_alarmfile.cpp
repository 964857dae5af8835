// alarm.ran of any bytes: read, list, sort, store and remove, and check that
// what is written reads back as what was meant and that nothing is lost.
#include "alarms/AlarmDocument.h"
#include "alarms/AlarmLine.h"
#include "alarms/ExtractField.h"

#include <QByteArray>
#include <QStringList>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

void check(bool ok, const char *what) {
    if (!ok) {
        std::fprintf(stderr, "alarm file check failed: %s\n", what);
        std::abort();
    }
}

// Every line's time agrees between the file line and the entry the list
// shows, so a malformed line can never ring and a good one always can.
void checkEntries(const AlarmDocument &doc) {
    const QStringList lines = doc.alarmLines();
    const QStringList entries = doc.entries();
    check(lines.size() == doc.alarmCount() && entries.size() == lines.size(), "one entry per line");
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // The entry is fields 1, 2 and 3 of the line split at blanks, and the
        // rest of the line after its third blank.
        const QString &line = lines[i];
        qsizetype at = -1;
        for (int blank = 0; blank < 3 && (at = line.indexOf(u' ', at + 1)) >= 0; ++blank) {
        }
        const QString byFields = extractField(line, " ", 1) + u':' + extractField(line, " ", 2) +
                                 u':' + extractField(line, " ", 3) + u' ' +
                                 (at < 0 ? QString() : line.mid(at + 1));
        check(entries[i] == byFields, "entry made of the line's fields");
        const auto fromLine = alarmLineSecondOfDay(lines[i]);
        check(fromLine == alarmEntrySecondOfDay(entries[i]), "line and entry agree on the time");
        if (fromLine)
            check(alarmEntryPath(entries[i]) == lines[i].mid(9), "entry keeps the path");
    }
}

void checkSorted(const AlarmDocument &doc) {
    int previous = -1;
    bool malformedSeen = false;
    for (const QString &line : doc.alarmLines()) {
        const auto second = alarmLineSecondOfDay(line);
        if (!second) {
            malformedSeen = true;
            continue;
        }
        check(!malformedSeen, "well-formed lines before malformed ones");
        check(*second >= previous, "ascending time");
        previous = *second;
    }
}

// What is written reads back as the document in memory.
AlarmDocument checkReadsBack(const AlarmDocument &doc) {
    const AlarmDocument again = AlarmDocument::parse(doc.serialize());
    check(again.encoding() == doc.encoding(), "encoding kept");
    check(again.allLines() == doc.allLines(), "lines read back");
    check(again.alarmCount() == doc.alarmCount(), "alarms read back");
    check(again.serialize() == doc.serialize(), "bytes stable");
    return again;
}

QStringList sortedCopy(QStringList lines) {
    std::sort(lines.begin(), lines.end());
    return lines;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    AlarmDocument doc = AlarmDocument::parse(bytes);
    check(doc.serialize() == bytes, "an unchanged file is written back byte for byte");
    checkEntries(doc);

    const QStringList before = doc.allLines();
    const bool hadStart = doc.hasStartMarker();
    const int count = doc.alarmCount();

    const auto sorted = doc.sortAlarmLines();
    checkSorted(doc);
    check(doc.alarmCount() == count, "sorting keeps every alarm");
    QStringList expected = before;
    if (!hadStart && doc.hasStartMarker())
        expected.append(QStringLiteral("[UserAlarms]")); // given back to a changed file
    check(sortedCopy(doc.allLines()) == sortedCopy(expected), "sorting loses no line");
    if (!sorted.changed)
        check(doc.serialize() == bytes, "an already sorted file is unchanged");
    check(!doc.sortAlarmLines().changed, "sorting twice changes nothing more");
    doc = checkReadsBack(doc);

    const QString added = QString::fromUtf8("12 00 00 /x é €.wav");
    doc.appendAlarmLine(added);
    doc.sortAlarmLines();
    checkSorted(doc);
    check(doc.alarmCount() == count + 1, "store adds one alarm");
    check(doc.hasStartMarker() && doc.hasEndMarker(), "a stored file has both markers");
    check(doc.alarmLines().contains(added), "the stored line is there");
    doc = checkReadsBack(doc);
    checkEntries(doc);

    if (doc.alarmCount() > 0) {
        const QString removed = doc.alarmLine(0);
        const QStringList all = doc.allLines();
        doc.removeAlarmLine(0);
        check(doc.alarmCount() == count, "remove takes one alarm");
        QStringList left = all;
        left.removeOne(removed);
        check(sortedCopy(doc.allLines()) == sortedCopy(left), "remove takes only that line");
        checkReadsBack(doc);
    }
    return 0;
}
