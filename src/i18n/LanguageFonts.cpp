#include "i18n/LanguageFonts.h"

namespace LanguageFonts {

QString fontFor(int language, const QString &designFamily) {
    switch (language) {
    case 2: // English
    case 3: // French
    case 4: // Spanish
    case 5: // German
    case 8: // Hungarian
        return QStringLiteral("Tahoma");
    default:
        return designFamily;
    }
}

QFont fontFor(int language, const QFont &designFont) {
    QFont font = designFont;
    font.setFamily(fontFor(language, designFont.family()));
    return font;
}

} // namespace LanguageFonts
