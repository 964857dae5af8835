#include "i18n/Languages.h"

#include <QtGlobal>

namespace Languages {

namespace {
const Language kLanguages[Count] = {
    {1, "pt", "PORTUGUESE", "Português", "|idioma português", "ActionPortuguese",
     "LMDsbPortuguese"},
    {2, "en", "ENGLISH", "English", "|english language", "ActionEnglish", "LMDsbEnglish"},
    {3, "fr", "FRENCH", "Français", "|langue française", "ActionFrench", "LMDsbFrench"},
    {4, "es", "SPANISH", "Español", "|lengua española", "ActionSpanish", "LMDsbSpanish"},
    {5, "de", "GERMAN", "Deutsch", "|Deutsch Sprache", "ActionGerman", "LMDsbDeutsch"},
    {6, "it", "ITALIAN", "Italiano", "|lingua italiana", "ActionItalian", "LMDsbItalian"},
    {7, "fi", "FINISH", "Suomalainen", "|Suomen kieli", "ActionFinnish", "LMDsbFinish"},
    {8, "hu", "HUNGARIAN", "Magyar", "|magyar nyelv", "ActionHungary", "LMDsbHungary"},
    {9, "pl", "POLISH", "Polski", "|jezyk polski", "ActionPolish", "LMDsbPolish"},
    {10, "ro", "ROMANIAN", "Roman", "|limba româna", "ActionRomanian", "LMDsbRomanian"},
    {11, "sv", "SWEDISH", "Svensk", "|svenska språket", "ActionSwedish", "LMDsbSwedish"},
    {12, "tr", "TURKISH", "Türk", "|Türk dili", "ActionTurkish", "LMDsbTurkish"},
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
QString flagResource(int number) {
    return QStringLiteral(":/flags/%1.png").arg(code(number));
}

} // namespace Languages
