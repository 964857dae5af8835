/*
 * Takes each language's drawing face from the language table; a language without one, or an
 * invalid number, keeps the design's face, and the QFont overload keeps size and style.
 */
#include "i18n/LanguageFonts.h"

#include "i18n/Languages.h"

namespace LanguageFonts {

QString fontFor(int language, const QString &designFamily) {
    const char *font = Languages::isValid(language) ? Languages::at(language).font : nullptr;
    return font ? QString::fromLatin1(font) : designFamily;
}

QFont fontFor(int language, const QFont &designFont) {
    QFont font = designFont;
    font.setFamily(fontFor(language, designFont.family()));
    return font;
}

} // namespace LanguageFonts
