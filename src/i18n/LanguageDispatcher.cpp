#include "i18n/LanguageDispatcher.h"

LanguageDispatcher::LanguageDispatcher(QObject *parent) : QObject(parent) {}

const QStringList &LanguageDispatcher::languageNames() {
    static const QStringList names{
        QStringLiteral("PORTUGUESE"), QStringLiteral("ENGLISH"), QStringLiteral("FRENCH"),
        QStringLiteral("SPANISH"),    QStringLiteral("GERMAN"),  QStringLiteral("ITALIAN"),
        QStringLiteral("FINISH"),     QStringLiteral("HUNGARIAN"), QStringLiteral("POLISH"),
        QStringLiteral("ROMANIAN"),   QStringLiteral("SWEDISH"), QStringLiteral("TURKISH")};
    return names;
}

void LanguageDispatcher::setActiveLanguage(int language) {
    if (language == m_active || language < 1 || language > LanguageCount)
        return;
    m_active = language;
    emit languageChanged(language);
}
