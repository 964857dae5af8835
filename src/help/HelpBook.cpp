#include "help/HelpBook.h"

#include "base/MessageBoxes.h"
#include "help/HelpFiles.h"
#include "help/HelpViewer.h"
#include "i18n/LanguageDispatcher.h"

#include <QDir>
#include <QFileInfo>
#include <QMessageBox>

HelpBook::HelpBook(const QString &programFolder, const LanguageDispatcher &languages)
    : m_folder(programFolder), m_languages(languages) {}

QString HelpBook::firstStartPath() const {
    return m_folder + QDir::separator() + HelpFiles::firstStartName();
}

bool HelpBook::fileExists(const QString &path) const {
    return !path.isEmpty() && QFileInfo(HelpFiles::resolve(path, m_folder)).isFile();
}

// Opens the path in the viewer; the path keeps what was tried either way, a
// bare name included.
bool HelpBook::open() {
    const QString file = HelpFiles::resolve(m_path, m_folder);
    if (!fileExists(file))
        return false;
    HelpViewer::open(file);
    return true;
}

bool HelpBook::openForOptions() {
    m_path = HelpFiles::pathFor(m_folder, m_languages.ActiveLanguage());
    return open();
}

bool HelpBook::openForClock() {
    // After a change of language the path holds a bare name, which the
    // languages without help of their own keep using until the options
    // window's command stores the full path; it names the program folder's file.
    const int language = m_languages.ActiveLanguage();
    if (HelpFiles::hasOwnHelp(language))
        m_path = HelpFiles::pathFor(m_folder, language);
    return open();
}

void HelpBook::showMissing(const QString &text, const QString &caption, QWidget *parent) {
    QMessageBox box(QMessageBox::Warning, caption, text, QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("MissingHelpFile"));
    MessageBoxes::execBox(box);
}
