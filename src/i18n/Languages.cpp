/*
 * Holds the fixed table of the twelve languages and answers lookups into it by number; byPagePlace
 * sorts the numbers by where each flag button sits on the language page.
 */
#include "i18n/Languages.h"

#include <QtGlobal>

#include <algorithm>
#include <utility>

namespace Languages {

namespace {
// The language page: two columns of six.
constexpr int L = 82, R = 294;
const char *const Tahoma = "Tahoma";
// Entries must stay in number order: at() indexes the table by number minus one and never searches
// the number field.
const Language kLanguages[Count] = {
    {1, "pt", "PORTUGUESE", "Português", "|idioma português", "ActionPortuguese", "LMDsbPortuguese",
     nullptr, "Morvane-Portuguese.chm", R, 109},
    {2, "en", "ENGLISH", "English", "|english language", "ActionEnglish", "LMDsbEnglish", Tahoma,
     "Morvane-English.chm", L, 109},
    {3, "fr", "FRENCH", "Français", "|langue française", "ActionFrench", "LMDsbFrench", Tahoma,
     "Morvane-French.chm", L, 195},
    {4, "es", "SPANISH", "Español", "|lengua española", "ActionSpanish", "LMDsbSpanish", Tahoma,
     "Morvane-Spanish.chm", L, 152},
    {5, "de", "GERMAN", "Deutsch", "|Deutsch Sprache", "ActionGerman", "LMDsbDeutsch", Tahoma,
     nullptr, L, 66},
    {6, "it", "ITALIAN", "Italiano", "|lingua italiana", "ActionItalian", "LMDsbItalian", nullptr,
     nullptr, L, 282},
    {7, "fi", "FINISH", "Suomalainen", "|Suomen kieli", "ActionFinnish", "LMDsbFinish", nullptr,
     nullptr, R, 195},
    {8, "hu", "HUNGARIAN", "Magyar", "|magyar nyelv", "ActionHungary", "LMDsbHungary", Tahoma,
     nullptr, L, 238},
    {9, "pl", "POLISH", "Polski", "|jezyk polski", "ActionPolish", "LMDsbPolish", nullptr, nullptr,
     R, 66},
    {10, "ro", "ROMANIAN", "Roman", "|limba româna", "ActionRomanian", "LMDsbRomanian", nullptr,
     nullptr, R, 152},
    {11, "sv", "SWEDISH", "Svensk", "|svenska språket", "ActionSwedish", "LMDsbSwedish", nullptr,
     nullptr, R, 238},
    {12, "tr", "TURKISH", "Türk", "|Türk dili", "ActionTurkish", "LMDsbTurkish", nullptr, nullptr,
     R, 282},
};
} // namespace

bool isValid(int number) {
    return number >= 1 && number <= Count;
}

const Language &at(int number) {
    Q_ASSERT(isValid(number));
    // Q_ASSERT checks only in debug builds; the clamp keeps any number inside the array otherwise,
    // so 0 reads as Portuguese and 13 as Turkish.
    return kLanguages[qBound(1, number, Count) - 1];
}

QString code(int number) {
    return QString::fromLatin1(at(number).code);
}
QString ownName(int number) {
    return QString::fromUtf8(at(number).ownName);
}
QString hint(int number) {
    return QString::fromUtf8(at(number).hint);
}
QList<int> byPagePlace() {
    QList<int> numbers;
    for (const Language &language : kLanguages)
        numbers << language.number;
    // Sorted by top, then left, so rows run top to bottom and each row left to right: tops 66 give
    // 5 German (82) then 9 Polish (294), tops 109 give 2 English then 1 Portuguese.
    std::sort(numbers.begin(), numbers.end(), [](int a, int b) {
        return std::pair(at(a).pageTop, at(a).pageLeft) < std::pair(at(b).pageTop, at(b).pageLeft);
    });
    return numbers;
}

// The flag file is named by the language code, so 3 gives ":/flags/fr.png".
QString flagResource(int number) {
    return QStringLiteral(":/flags/%1.png").arg(code(number));
}

} // namespace Languages
