// The options window's language page: twelve flag buttons, one per language,
// each bound to its language action. Choosing a language asks first, then
// switches every window to it and ends the program, which starts again in
// that language.
#pragma once

#include <QWidget>

class HelpBook;
class LanguageDispatcher;
class QAction;

class LanguagePage : public QWidget {
    Q_OBJECT
public:
    // Both must outlive the page.
    LanguagePage(LanguageDispatcher &languages, HelpBook &help, QWidget *parent);

    // The update handlers: each action is enabled unless its language is the
    // active one. Run whenever the program falls idle.
    void updateActions();

signals:
    // A new language was chosen and the loop is ending: start again in it.
    void restartRequested();

protected:
    void changeEvent(QEvent *event) override;

private:
    // The question asked before switching to language, in the active language.
    static QString question(int language);
    // The execute handler of the language's action: asks, and on Yes switches
    // and ends the program for its restart.
    void switchTo(int language);
    // The captions and hints are the same in every language; the page still
    // follows a language change for the enabled states.
    void retranslateUi();

    LanguageDispatcher &m_languages;
    HelpBook &m_help;
    // By language number less one.
    QAction *m_actions[12] = {};
};
