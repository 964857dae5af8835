#include "app/DataModule.h"

TDM1 *DM1 = nullptr;

TDM1::TDM1(QObject *parent) : QObject(parent), siLangDispatcher1(new LanguageDispatcher(this)) {
    setObjectName(QStringLiteral("DM1"));
}
