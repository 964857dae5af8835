// Windows-1252, the 8-bit code page that alarm files without a byte-order mark
// were written in on Western systems. Qt has no converter of its own for it.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>

// Every byte maps to one character; the five bytes the code page leaves
// undefined map to the control characters of the same value, so any byte
// string survives a decode and encode unchanged.
QString decodeWindows1252(QByteArrayView bytes);

// The bytes of text in Windows-1252, or nothing when a character has no byte.
std::optional<QByteArray> encodeWindows1252(const QString &text);
