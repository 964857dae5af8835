// The program's help file: the path the help commands open (a full path or,
// after a change of language, a bare name looked for in the data folders:
// the program folder, then where an installed copy keeps its help),
// and the two help commands, the clock menu's and the options window's.
#pragma once

#include <QString>
#include <QStringList>

class LanguageDispatcher;
class QWidget;

class HelpBook {
public:
    // folders: where help files are looked for, the program folder first.
    HelpBook(const QStringList &folders, const LanguageDispatcher &languages);

    QString path() const { return m_path; }
    void setPath(const QString &path) { m_path = path; }
    // What a first start stores: the first-start name in the program folder.
    QString firstStartPath() const;

    // The options window's Help: the path is always rebuilt from the program
    // folder. False, with nothing opened, when the file is missing.
    bool openForOptions();
    // The clock menu's Help: the path is rebuilt for the languages with help
    // of their own only; the others open whatever the path holds.
    bool openForClock();
    // A file (not a folder) at path; a name without a folder is looked for in
    // the program folder.
    bool fileExists(const QString &path) const;

    // The box that says the file is missing, with the texts of the window
    // whose command it was.
    static void showMissing(const QString &text, const QString &caption, QWidget *parent);

private:
    bool open();

    QStringList m_folders;
    const LanguageDispatcher &m_languages;
    QString m_path;
};
