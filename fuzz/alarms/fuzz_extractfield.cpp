// extractField on any text, delimiter and field number.
#include "alarms/ExtractField.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

void check(bool ok, const char *what) {
    if (!ok) {
        std::fprintf(stderr, "ExtractField check failed: %s\n", what);
        std::abort();
    }
}

} // namespace

// Input: one byte for the field number, one for the delimiter's length, then
// UTF-8 text whose first characters are the delimiter.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    if (size < 2)
        return 0;
    const int field = int(data[0] % 12) - 2;
    const int delimiterLength = data[1] % 4;
    const QString all =
        QString::fromUtf8(reinterpret_cast<const char *>(data + 2), qsizetype(size - 2));
    const QString delimiter = all.left(delimiterLength);
    const QString text = all.mid(delimiterLength);

    const QStringList fields = extractFields(text, delimiter);
    const QString result = extractField(text, delimiter, field);
    check(result == (field >= 1 && field <= fields.size() ? fields[field - 1] : QString()),
          "one field agrees with the list");
    if (text.isEmpty())
        check(fields.isEmpty(), "an empty text has no field");

    const auto plain = [](const QString &s) {
        return !s.contains(u'\r') && !s.contains(u'\n') && !s.contains(u'$');
    };
    if (delimiter.isEmpty() || !plain(delimiter) || !plain(text))
        return 0;
    // With no line breaks and no marker-like text, the fields are exactly the
    // text cut at each delimiter, less one empty field after a final one.
    for (const QString &f : fields)
        check(!f.contains(delimiter, Qt::CaseInsensitive), "no delimiter inside a field");
    const QString joined = fields.join(delimiter);
    check(text.compare(joined, Qt::CaseInsensitive) == 0 ||
              text.compare(joined + delimiter, Qt::CaseInsensitive) == 0,
          "fields joined give the text back");
    return 0;
}
