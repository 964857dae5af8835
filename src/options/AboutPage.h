// The options window's about page: the name logo, the version line, the
// copyright line, the web and mail links, and the translations credit.
#pragma once

#include <QWidget>

class LanguageDispatcher;
class QLabel;

class AboutPage : public QWidget {
    Q_OBJECT
public:
    // The page draws in the fonts of the active language of languages.
    AboutPage(const LanguageDispatcher &languages, QWidget *parent);

    // Run before the page is shown: rebuilds the version line.
    void prepareToShow();

protected:
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Captions and fonts in the active language.
    void retranslateUi();
    // The links' click handlers.
    void openWebAddress();
    void openMailAddress();

    const LanguageDispatcher &m_languages;
    QLabel *m_versionLabel = nullptr;
    QLabel *m_copyrightLabel = nullptr;
    QLabel *m_webLink = nullptr;
    QLabel *m_mailLink = nullptr;
    QLabel *m_translationsLabel = nullptr;
    QLabel *m_commentsLabel = nullptr;
};
