#include "alarms/ExtractField.h"

namespace {

// The text's own CRs are parked under this marker while the delimiters are
// turned into CRs, so that they survive the split inside their field.
const QString kBreakMarker = QStringLiteral("$Quebra$");

// Splits at CR, LF or CR LF; a break at the very end starts no further line.
QStringList splitLines(const QString &text) {
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = text.at(i);
        if (c == u'\r' || c == u'\n') {
            lines.append(text.mid(start, i - start));
            if (c == u'\r' && i + 1 < n && text.at(i + 1) == u'\n')
                ++i;
            start = i + 1;
        }
        ++i;
    }
    if (start < n)
        lines.append(text.mid(start));
    return lines;
}

} // namespace

QStringList extractFields(const QString &sourceText, const QString &fieldDelimiter) {
    if (sourceText.isEmpty())
        return {};
    QString text = sourceText;
    text.replace(u'\r', kBreakMarker);
    if (!fieldDelimiter.isEmpty())
        text.replace(fieldDelimiter, QStringLiteral("\r"), Qt::CaseInsensitive);
    QStringList fields = splitLines(text);
    for (QString &field : fields)
        field.replace(kBreakMarker, QStringLiteral("\r"));
    return fields;
}

QString extractField(const QString &sourceText, const QString &fieldDelimiter, int fieldNumber) {
    if (fieldNumber < 1)
        return {};
    const QStringList fields = extractFields(sourceText, fieldDelimiter);
    if (fieldNumber > fields.size())
        return {};
    return fields.at(fieldNumber - 1);
}
