// What the reading process and the program say to each other over their
// socket. Both ends are the same executable, so numbers travel in the
// machine's own byte order.
//
// The reader, once it has opened the archive, sends its table of contents:
//   u32 Magic, u32 status (Ok or CannotOpen), u32 entry count, u32 byte count,
//   then that many bytes: per entry a u16 name length, the name (UTF-8,
//   beginning with "/") and the u64 size of the entry.
// Then the program asks for one entry at a time by its place in that table:
//   u32 index
// and the reader answers:
//   u32 status (Ok or Failed), u64 size, then that many bytes.
//
// The program trusts nothing it receives: the reader works on a file that
// may have been made to take it over.
#pragma once

#include <cstdint>

namespace ChmWire {
constexpr std::uint32_t Magic = 0x4d43484d; // "MHCM"
constexpr std::uint32_t Ok = 0;
constexpr std::uint32_t CannotOpen = 1;
constexpr std::uint32_t Failed = 2;

constexpr int HelloSize = 16;
constexpr int RequestSize = 4;
constexpr int ReplySize = 12;

// Entry names are at most this long in the archive's own directory.
constexpr int MaxNameLength = 512;
constexpr int entrySize(int nameLength) {
    return 2 + nameLength + 8;
}
} // namespace ChmWire
