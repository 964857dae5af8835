// The routines that keep the windows' state in settings.ini: the section
// CLOCK for the clock window, OPTIONS for the options window. Nothing else in
// the program touches the file.
#pragma once

#include <QColor>

namespace SettingsUnit {
void LoadClockSettings();
void SetClockDefaults();
void SaveClockSettings();
void LoadOptionsSettings();
void SetOptionsDefaults();
void SaveOptionsSettings();

// Colours are stored as red + 256 * green + 65536 * blue.
int colorToInt(const QColor &color);
QColor intToColor(int value);
} // namespace SettingsUnit
