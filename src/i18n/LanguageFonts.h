// The faces the windows' texts are drawn in, by language. One rule for both
// windows: English, French, Spanish, German and Hungarian draw in "Tahoma";
// Portuguese and the six other languages keep each control's design face.
#pragma once

#include <QFont>
#include <QString>

namespace LanguageFonts {
// The family a control whose design face is designFamily shows in language.
// An invalid language number keeps the design face.
QString fontFor(int language, const QString &designFamily);
// The design font with its family replaced by fontFor(); size and style kept.
QFont fontFor(int language, const QFont &designFont);
} // namespace LanguageFonts
