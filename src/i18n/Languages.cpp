#include "i18n/Languages.h"

#include <QtGlobal>

namespace Languages {

namespace {
// Only Portuguese, English, French and Spanish have help of their own; the
// others are pointed at the English file.
const Language kLanguages[Count] = {
    {1, "pt", "PORTUGUESE", "Português", "|idioma português", "Morvane-Portuguese.chm",
     "ActionPortuguese", "LMDsbPortuguese"},
    {2, "en", "ENGLISH", "English", "|english language", "Morvane-English.chm", "ActionEnglish",
     "LMDsbEnglish"},
    {3, "fr", "FRENCH", "Français", "|langue française", "Morvane-French.chm", "ActionFrench",
     "LMDsbFrench"},
    {4, "es", "SPANISH", "Español", "|lengua española", "Morvane-Spanish.chm", "ActionSpanish",
     "LMDsbSpanish"},
    {5, "de", "GERMAN", "Deutsch", "|Deutsch Sprache", "Morvane-English.chm", "ActionGerman",
     "LMDsbDeutsch"},
    {6, "it", "ITALIAN", "Italiano", "|lingua italiana", "Morvane-English.chm", "ActionItalian",
     "LMDsbItalian"},
    {7, "fi", "FINISH", "Suomalainen", "|Suomen kieli", "Morvane-English.chm", "ActionFinnish",
     "LMDsbFinish"},
    {8, "hu", "HUNGARIAN", "Magyar", "|magyar nyelv", "Morvane-English.chm", "ActionHungary",
     "LMDsbHungary"},
    {9, "pl", "POLISH", "Polski", "|jezyk polski", "Morvane-English.chm", "ActionPolish",
     "LMDsbPolish"},
    {10, "ro", "ROMANIAN", "Roman", "|limba româna", "Morvane-English.chm", "ActionRomanian",
     "LMDsbRomanian"},
    {11, "sv", "SWEDISH", "Svensk", "|svenska språket", "Morvane-English.chm", "ActionSwedish",
     "LMDsbSwedish"},
    {12, "tr", "TURKISH", "Türk", "|Türk dili", "Morvane-English.chm", "ActionTurkish",
     "LMDsbTurkish"},
};
} // namespace

bool isValid(int number) {
    return number >= 1 && number <= Count;
}

const Language &at(int number) {
    Q_ASSERT(isValid(number));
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
QString helpFileName(int number) {
    return QString::fromLatin1(at(number).helpFile);
}
QString flagResource(int number) {
    return QStringLiteral(":/flags/%1.png").arg(code(number));
}

} // namespace Languages
