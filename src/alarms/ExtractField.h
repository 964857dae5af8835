// Field N of a text split at a delimiter: how alarm lines and list entries are
// taken apart at blanks.
#pragma once

#include <QString>
#include <QStringList>

// Returns field fieldNumber (counting from 1) of sourceText split at
// fieldDelimiter, compared without regard to letter case. Two delimiters in a
// row enclose an empty field; a delimiter at the very end adds no empty last
// field. Line breaks (CR, LF, CR LF) in the text also end a field, except that
// a CR of the text itself is carried through and comes back inside its field.
// An empty text, a field number below 1 or past the last field give "".
// An empty delimiter splits nothing: the text is then one field (up to its
// first line break).
QString extractField(const QString &sourceText, const QString &fieldDelimiter, int fieldNumber);

// Every field of sourceText at once, by the same rules (no field for an empty text).
QStringList extractFields(const QString &sourceText, const QString &fieldDelimiter);
