// The data module, created first at start-up and ended last: it holds the
// language dispatcher every window follows.
#pragma once

#include "i18n/LanguageDispatcher.h"

#include <QObject>

class DataModule : public QObject {
    Q_OBJECT
public:
    explicit DataModule(QObject *parent = nullptr);
    LanguageDispatcher &languages() { return *m_languages; }

private:
    LanguageDispatcher *m_languages;
};
