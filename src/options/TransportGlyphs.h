// The pictures of the player's transport buttons, drawn at run time so that
// they stay sharp at any screen scale; each comes with a greyed form for a
// disabled button.
#pragma once

#include <QIcon>

namespace TransportGlyphs {
enum Glyph { Rewind, Play, Pause, Stop, Forward };
QIcon icon(Glyph glyph);
} // namespace TransportGlyphs
