#include "help/HelpBook.h"

#include "base/MessageBoxes.h"
#include "help/HelpFiles.h"
#include "help/HelpViewer.h"
#include "i18n/LanguageDispatcher.h"

#include <QDir>
#include <QFileInfo>
#include <QMessageBox>

HelpBook::HelpBook(const QStringList &folders, const LanguageDispatcher &languages)
    : m_folders(folders), m_languages(languages) {}

QString HelpBook::firstStartPath() const {
    return HelpFiles::locate(HelpFiles::firstStartName(), m_folders);
}

bool HelpBook::fileExists(const QString &path) const {
    return !path.isEmpty() && QFileInfo(HelpFiles::resolve(path, m_folders)).isFile();
}

// Opens the path in the viewer; the path keeps what was tried either way, a
// bare name included.
bool HelpBook::open() {
    const QString file = HelpFiles::resolve(m_path, m_folders);
    if (!fileExists(file))
        return false;
    HelpViewer::open(file);
    return true;
}

bool HelpBook::openForOptions() {
    m_path = HelpFiles::locate(HelpFiles::fileNameFor(m_languages.ActiveLanguage()), m_folders);
    return open();
}

bool HelpBook::openForClock() {
    // After a change of language the path holds a bare name, which the
    // languages without help of their own keep using until the options
    // window's command stores the full path; it names the first data folder's file.
    const int language = m_languages.ActiveLanguage();
    if (HelpFiles::hasOwnHelp(language))
        m_path = HelpFiles::locate(HelpFiles::fileNameFor(language), m_folders);
    return open();
}

void HelpBook::showMissing(const QString &text, const QString &caption, QWidget *parent) {
    QMessageBox box(QMessageBox::Warning, caption, text, QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("MissingHelpFile"));
    MessageBoxes::execBox(box);
}
