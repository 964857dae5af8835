// The options window's language page: twelve flag buttons, one per language,
// each bound to its language action. Choosing a language asks first, then
// switches every window to it and ends the program, which starts again in
// that language.
#pragma once

#include <QAction>
#include <QFrame>
#include <QToolButton>
#include <QWidget>

class HelpBook;
class LanguageDispatcher;

class LanguagePage : public QWidget {
    Q_OBJECT
public:
    // Both must outlive the page.
    LanguagePage(LanguageDispatcher &languages, HelpBook &help, QWidget *parent);

    QFrame *Bevel1 = nullptr;
    QAction *ActionPortuguese = nullptr, *ActionEnglish = nullptr, *ActionFrench = nullptr,
            *ActionSpanish = nullptr, *ActionGerman = nullptr, *ActionItalian = nullptr,
            *ActionFinnish = nullptr, *ActionHungary = nullptr, *ActionPolish = nullptr,
            *ActionRomanian = nullptr, *ActionSwedish = nullptr, *ActionTurkish = nullptr;
    QToolButton *LMDsbPortuguese = nullptr, *LMDsbEnglish = nullptr, *LMDsbFrench = nullptr,
                *LMDsbSpanish = nullptr, *LMDsbDeutsch = nullptr, *LMDsbItalian = nullptr,
                *LMDsbFinish = nullptr, *LMDsbHungary = nullptr, *LMDsbPolish = nullptr,
                *LMDsbRomanian = nullptr, *LMDsbSwedish = nullptr, *LMDsbTurkish = nullptr;

    // By language number, 1..12.
    QAction *action(int language) const;
    QToolButton *button(int language) const;

    // The question asked before switching to language, in the active language.
    static QString question(int language);
    // The execute handler of the language's action: asks, and on Yes switches
    // and ends the program for its restart.
    void switchTo(int language);
    // The update handlers: each action is enabled unless its language is the
    // active one. Run whenever the program falls idle.
    void updateActions();
    // The captions and hints are the same in every language; the page still
    // follows a language change for the enabled states.
    void retranslateUi();

signals:
    // A new language was chosen and the loop is ending: start again in it.
    void restartRequested();

protected:
    void changeEvent(QEvent *event) override;

private:
    LanguageDispatcher &m_languages;
    HelpBook &m_help;
    QAction *m_actions[12] = {};
    QToolButton *m_buttons[12] = {};
};
