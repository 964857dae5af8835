// The options window's Close command: stop the player, offer to save an
// unsaved alarm edit, write the window's settings, hide the window.
#include "base/MessageBoxes.h"
#include "options/AlarmsPage.h"
#include "options/OptionsStrings.h"
#include "options/OptionsWindow.h"

void OptionsWindow::closeWindow() {
    m_alarmsPage->stopPlaying();
    // The state the update rule gave Save when the program last fell idle.
    if (m_alarmsPage->canSave()) {
        QMessageBox box(QMessageBox::Question, OptionsStrings::text(OptionsStrings::Attention),
                        OptionsStrings::text(OptionsStrings::UnsavedChanges),
                        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, this);
        box.setObjectName(QStringLiteral("UnsavedChangesQuestion"));
        box.setDefaultButton(QMessageBox::Yes);
        switch (MessageBoxes::execBox(box)) {
        case QMessageBox::Yes:
            m_alarmsPage->saveAlarm();
            break;
        case QMessageBox::No:
            m_alarmsPage->cancelEdit();
            break;
        default:
            return; // Cancel: the window stays open, nothing changes
        }
    }
    saveSettings();
    hide();
}
