// The reading process's side of ChmArchive: the one place where the reader
// library opens a compiled help file and unpacks its entries. It runs in a
// process of its own, an IsolatedChild started by ChmArchive, and uses no Qt:
// after a fork only the forking thread exists, and the toolkit's locks may be
// held by threads that are gone.
#pragma once

#include <cstdint>

namespace ChmReaderChild {
// Opens the archive at file, sends its table of contents over socket, then
// answers requests until the socket closes (see ChmWire.h). Entries larger
// than maxEntrySize are refused; at most maxEntries are listed. Returns the
// process's exit status: 0 when the program went away, 1 when the archive
// could not be opened or its table not sent.
int serve(int socket, const char *file, std::uint64_t maxEntrySize, int maxEntries);
} // namespace ChmReaderChild
