#include "help/HelpCommands.h"

#include "app/DataModule.h"
#include "base/MessageBoxes.h"
#include "settings/ProgramFiles.h"
#include "clock/ClockStrings.h"
#include "clock/ClockWindow.h"
#include "help/HelpFiles.h"
#include "help/HelpViewer.h"
#include "options/OptionsStrings.h"
#include "options/OptionsWindow.h"

#include <QFileInfo>
#include <QMessageBox>

namespace HelpCommands {

namespace {
int activeLanguage() {
    return DM1 ? DM1->siLangDispatcher1->ActiveLanguage() : 1;
}

void missingFile(const QString &text, const QString &caption, QWidget *parent) {
    QMessageBox box(QMessageBox::Warning, caption, text, QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("MissingHelpFile"));
    MessageBoxes::execBox(box);
}

// Opens sHelp in the viewer, or reports the file missing; sHelp keeps the
// path that was tried either way, a bare name included.
template <typename Report> void openHelp(Report &&report) {
    if (!frmMorvane)
        return;
    const QString file = HelpFiles::resolve(frmMorvane->sHelp, ProgramFiles::folder());
    if (helpFileExists(file))
        HelpViewer::open(file);
    else
        report();
}
} // namespace

bool helpFileExists(const QString &path) {
    return !path.isEmpty() && QFileInfo(HelpFiles::resolve(path, ProgramFiles::folder())).isFile();
}

void ActionHelpExecute() {
    if (!frmMorvane)
        return;
    frmMorvane->sHelp = HelpFiles::pathFor(ProgramFiles::folder(), activeLanguage());
    openHelp([] {
        missingFile(OptionsStrings::text(OptionsStrings::MissingHelpFile),
                    OptionsStrings::text(OptionsStrings::Attention), frmOptions);
    });
}

void ActHelpExecute() {
    if (!frmMorvane)
        return;
    // After a change of language sHelp holds a bare name, which the languages
    // without help of their own keep using until the options window's command
    // stores the full path; it names the program folder's file.
    const int language = activeLanguage();
    if (HelpFiles::hasOwnHelp(language))
        frmMorvane->sHelp = HelpFiles::pathFor(ProgramFiles::folder(), language);
    openHelp([] {
        missingFile(ClockStrings::text(ClockStrings::MissingHelpFile),
                    ClockStrings::text(ClockStrings::Attention), nullptr);
    });
}

} // namespace HelpCommands
