// How the system names a shared library of a given major version, and why
// its loader refuses one.
#pragma once

#include <QString>

class QLibrary;

namespace SharedLibrary {

// Gives `library` the system's name for the library `base` ("avcodec") of
// major version `major`: on Windows the version is part of the file name
// ("avcodec-61"), elsewhere it is the file's version suffix.
void setName(QLibrary &library, const char *base, int major);

// The loader's own reason why that library does not load, or empty when it
// gives none (or loads it after all): QLibrary only reports its last attempt
// at the name, nearly always "no such file", even when the library was found
// and failed to load (not a library, a dependency lacking a function).
QString loaderError(const char *base, int major);

} // namespace SharedLibrary
