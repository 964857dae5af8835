// The program-wide active language (1 Portuguese .. 12 Turkish). Windows follow
// it: setting a new language installs that language's translations, the
// program's own and Qt's, and every widget gets one QEvent::LanguageChange at
// once, in which the windows re-read their texts.
#pragma once

#include <QObject>
#include <QStringList>
#include <memory>

class LanguageTranslator;

class LanguageDispatcher : public QObject {
    Q_OBJECT
public:
    static constexpr int LanguageCount = 12;

    explicit LanguageDispatcher(QObject *parent = nullptr);
    ~LanguageDispatcher() override;

    int ActiveLanguage() const { return m_active; }
    // Ignored, without a message, for the active language or a number
    // outside 1..12.
    void setActiveLanguage(int language);
    QString LangName() const { return languageNames().at(m_active - 1); }
    static const QStringList &languageNames();

    // Where the program's translations are looked for: ":/i18n/morvane_<code>.qm".
    static QString programTranslationPath(int language);
    // Qt's own texts (dialog buttons, colour and file dialogs):
    // "<Qt translations folder>/qtbase_<code>.qm" (pt_BR for Portuguese);
    // some languages have none.
    static QString qtTranslationPath(int language);
    // The program's own translations of those texts, ":/i18n/dialogs_<code>.qm",
    // for the languages that Qt has none for (Romanian, Swedish) and the
    // European Portuguese words that differ from the Brazilian file's; tried
    // before Qt's.
    static QString dialogTranslationPath(int language);
    // Whether the translations of the active language were found; always true
    // for Portuguese, which needs none.
    bool translationsLoaded() const { return m_loaded; }

signals:
    void languageChanged(int language);

private:
    void ensureInstalled();

    int m_active = 1;
    bool m_installed = false;
    bool m_loaded = true;
    std::unique_ptr<LanguageTranslator> m_translator;
};
