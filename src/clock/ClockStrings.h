// The clock window's message texts (its string holder), addressed by index.
// Each is fetched in the active language at the moment of use.
#pragma once

#include <QString>

namespace ClockStrings {
constexpr int Count = 10;
enum Index {
    NoSoundCard = 0,
    Attention = 1,
    MissingHelpFile = 2,
    NoNewVersion = 7,
    ProgramUpdated = 8,
    Information = 9,
};
QString text(int index);
} // namespace ClockStrings
