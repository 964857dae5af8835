// The options window's message texts (its string holder), addressed by index.
// Each is fetched in the active language at the moment of use.
#pragma once

#include <QString>

namespace OptionsStrings {
constexpr int Count = 15;
enum Index {
    SameTime = 0,
    ChangeRepeated = 1,
    ActiveAlarms = 2,
    UnknownExtension = 3,
    NowPlaying = 4,
    FileNotFound = 5,
    DeleteQuestion = 6,
    DeleteFailed = 7,
    Attention = 8,
    Caution = 9,
    MissingHelpFile = 11,
    UnsavedChanges = 12,
    ChangeLanguageQuestion = 13,
    Version = 14,
};
QString text(int index);
} // namespace OptionsStrings
