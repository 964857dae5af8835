// TDM1: the data module created first at start-up. It holds the language
// dispatcher every window follows.
#pragma once

#include "i18n/LanguageDispatcher.h"

#include <QObject>

class TDM1 : public QObject {
    Q_OBJECT
public:
    explicit TDM1(QObject *parent = nullptr);
    LanguageDispatcher *siLangDispatcher1;
};

extern TDM1 *DM1;
