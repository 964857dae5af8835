// alarms.json of any bytes: parsed, written back and read again, and tied to
// alarm lines; what is written reads back as the same properties.
#include "alarms/AlarmPropertiesFile.h"

#include <QByteArray>
#include <QStringList>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

void check(bool ok, const char *what) {
    if (!ok) {
        std::fprintf(stderr, "alarm properties check failed: %s\n", what);
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const AlarmPropertiesFile::Content content = AlarmPropertiesFile::parse(bytes);
    check(content.error.isEmpty() || content.items.isEmpty(), "an unusable file gives nothing");
    if (!content.error.isEmpty())
        return 0;
    QStringList lines;
    for (const StoredProperties &item : content.items) {
        check(item.properties == item.properties.normalized(), "read in the kept form");
        lines.append(item.line);
    }
    const QByteArray written = AlarmPropertiesFile::serialize(content.items);
    check(written.isEmpty() == content.items.isEmpty(), "an object for each item");
    if (!written.isEmpty()) {
        const AlarmPropertiesFile::Content again = AlarmPropertiesFile::parse(written);
        check(again.error.isEmpty(), "what is written reads back");
        check(again.items == content.items, "the same properties read back");
        check(AlarmPropertiesFile::serialize(again.items) == written, "bytes stable");
    }
    // Each line takes its own object, the n-th of its text; the items kept
    // for those lines give every line the same properties again.
    const auto attached = AlarmPropertiesFile::attach(lines, content.items);
    check(attached.size() == size_t(lines.size()), "one set per line");
    for (qsizetype i = 0; i < lines.size(); ++i)
        check(attached[size_t(i)] == content.items[i].properties, "n-th object to n-th line");
    const auto kept = AlarmPropertiesFile::itemsFor(lines, attached);
    check(AlarmPropertiesFile::attach(lines, kept) == attached, "the kept items suffice");
    return 0;
}
