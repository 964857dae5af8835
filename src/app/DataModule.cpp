/*
 * Owns the language dispatcher as a Qt child and gives both objects fixed names.
 */
#include "app/DataModule.h"

DataModule::DataModule(QObject *parent)
    : QObject(parent), m_languages(new LanguageDispatcher(this)) {
    setObjectName(QStringLiteral("DM1"));
    m_languages->setObjectName(QStringLiteral("siLangDispatcher1"));
}
