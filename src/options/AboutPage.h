// The options window's about page: the name logo, the version line, the
// copyright line, the web and mail links, and the translations credit.
#pragma once

#include <QLabel>
#include <QUrl>
#include <QWidget>

class LanguageDispatcher;

class AboutPage : public QWidget {
    Q_OBJECT
public:
    // The page draws in the fonts of the active language of languages.
    AboutPage(const LanguageDispatcher &languages, QWidget *parent);

    // The addresses the links open; the labels only show them.
    static const QUrl WebAddress;
    static const QUrl MailAddress;
    static QString copyrightLine();

    QLabel *imgMorvix = nullptr;
    QLabel *Version = nullptr;
    QLabel *Copyright = nullptr;
    QLabel *lblWeb = nullptr;
    QLabel *lblMail = nullptr;
    QLabel *lblTranslate = nullptr;
    QLabel *imgTranslations = nullptr;
    QLabel *Comments = nullptr;

    // Run before the page is shown: rebuilds the version line.
    void LMDtsAcercaBeforeShowPage();
    void lblWebClick();
    void lblMailClick();
    // Captions and fonts in the active language.
    void retranslateUi();

protected:
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    const LanguageDispatcher &m_languages;
};
