// The clock window's commands: its menu, their captions, images, ticks and
// update rules, and their execute handlers.
#include "base/CommandRunner.h"
#include "base/MessageBoxes.h"
#include "clock/AlarmMenuItems.h"
#include "clock/AnalogClock.h"
#include "clock/ClockStrings.h"
#include "clock/ClockWindow.h"
#include "help/HelpBook.h"
#include "platform/SystemAudio.h"
#include "update/UpdateCommand.h"

#include <QApplication>
#include <QColorDialog>

namespace {
// Maps an image index to one of six menu images in the resources. The callers here pass 0 to 5;
// for example, 3 loads ":/menu/3-close.png".
QIcon menuImage(int index) {
    static const char *const names[] = {"0-options", "1-colours", "2-help",
                                        "3-close",   "4-exit",    "5-updates"};
    return QIcon(QStringLiteral(":/menu/%1.png").arg(QLatin1String(names[index])));
}
} // namespace

// Builds every command action and connects its handler through CommandRunner. Then it makes the
// alarm items and sets the captions. It must run before createMenu, which places these actions and
// the alarm items in the menu.
void ClockWindow::createActions() {
    // Each action is parented to the window, so it is deleted with it. An image of -1 means no
    // icon.
    auto make = [this](const char *name, int image = -1) {
        auto *action = new QAction(this);
        action->setObjectName(QString::fromLatin1(name));
        if (image >= 0)
            action->setIcon(menuImage(image));
        return action;
    };
    m_optionsAction = make("ActOptions", 0);
    m_secondsAction = make("ActPontSegundos");
    m_secondsAction->setCheckable(true);
    // Starts ticked. toggleSeconds reads this tick to choose the face's next state, so the tick
    // must match what the face shows.
    m_secondsAction->setChecked(true);
    m_colourAllAction = make("ActCorTotal");
    m_colourFaceAction = make("ActCorClock");
    m_colourHoursAction = make("ActCorPHours");
    m_colourMinutesAction = make("ActCorPMinutes");
    m_colourSecondsAction = make("ActCorPSeconds");
    m_closeMenuAction = make("ActClosePopup", 3);
    m_muteAction = make("ActMute");
    m_muteAction->setCheckable(true);
    m_updateAction = make("ActCheckUpdate", 5);
    m_helpAction = make("ActHelp", 2);
    m_exitAction = make("ActExit", 4);
    m_hoursHandItem = make("pontHoras1");
    m_minutesHandItem = make("pontMinutos1");
    m_secondsHandItem = make("pontSegundos1");

    // A ticked command flips its own tick only once its work has succeeded,
    // so undo the flip that Qt makes before the handler runs.
    auto tickCommand = [](QAction *action, auto handler) {
        // Qt has already flipped the tick, and checked is the new state, so this puts the old
        // state back. The handler then reads the old tick and sets the new one itself. For
        // example: tick on, click, Qt turns it off, it is restored to on, then toggleSeconds hides
        // the seconds and turns the tick off.
        QObject::connect(action, &QAction::triggered, action, [action, handler](bool checked) {
            action->setChecked(!checked);
            CommandRunner::runCommand(handler);
        });
    };
    tickCommand(m_secondsAction, [this] { toggleSeconds(); });
    tickCommand(m_muteAction, [this] { toggleMute(); });

    auto command = [](QAction *action, std::function<void()> handler) {
        QObject::connect(action, &QAction::triggered, action,
                         [handler] { CommandRunner::runCommand(handler); });
    };
    // Each colour action passes itself, so applyColorCommand can tell which parts to paint.
    for (QAction *colour : {m_colourAllAction, m_colourFaceAction, m_colourHoursAction,
                            m_colourMinutesAction, m_colourSecondsAction})
        command(colour, [this, colour] { runColorCommand(colour); });
    // The menu shows these hand items instead of the hand-colour actions. They run the same colour
    // commands, so applyColorCommand needs only the five actions.
    command(m_hoursHandItem, [this] { runColorCommand(m_colourHoursAction); });
    command(m_minutesHandItem, [this] { runColorCommand(m_colourMinutesAction); });
    command(m_secondsHandItem, [this] { runColorCommand(m_colourSecondsAction); });
    // Close only stops the automatic popup. contextMenuEvent ignores right clicks until
    // facePressed turns it back on.
    command(m_closeMenuAction, [this] { m_autoPopup = false; });
    command(m_exitAction, [this] { exitProgram(); });
    command(m_updateAction, [this] { checkForUpdates(); });
    command(m_optionsAction, [this] { openOptions(); });
    command(m_helpAction, [this] { openHelp(); });
    // Made before createMenu, which adds its items and listens to its changed signal.
    m_alarmItems = new AlarmMenuItems(this);
    retranslateUi();
}

// Needs createActions first, since every action and m_alarmItems are dereferenced here.
void ClockWindow::createMenu() {
    m_menu = new QMenu(this);
    m_menu->setObjectName(QStringLiteral("PopupMenu"));
    m_colourMenu = new QMenu(m_menu);
    m_colourMenu->setObjectName(QStringLiteral("Color"));
    m_colourMenu->setIcon(menuImage(1));
    m_colourMenu->addAction(m_colourAllAction);
    m_colourMenu->addAction(m_colourFaceAction);
    m_colourMenu->addAction(m_hoursHandItem);
    m_colourMenu->addAction(m_minutesHandItem);
    m_colourMenu->addAction(m_secondsHandItem);

    m_menu->addAction(m_optionsAction);
    m_menu->addSeparator();
    m_menu->addAction(m_secondsAction);
    m_menu->addSeparator();
    m_menu->addMenu(m_colourMenu);
    m_menu->addSeparator();
    m_menu->addAction(m_closeMenuAction);
    m_menu->addSeparator();
    m_menu->addAction(m_muteAction);
    m_menu->addAction(m_alarmItems->keepAwakeAction());
    m_menu->addSeparator();
    m_menu->addAction(m_updateAction);
    m_menu->addSeparator();
    m_menu->addAction(m_helpAction);
    m_menu->addSeparator();
    m_menu->addAction(m_exitAction);
    // The alarm items are handed the menu after all the fixed items are in place.
    m_alarmItems->addTo(m_menu);
    connect(m_alarmItems, &AlarmMenuItems::changed, this, &ClockWindow::updateToolTip);
    // Besides the idle-time update, both menus refresh their enabled states just before they show.
    connect(m_menu, &QMenu::aboutToShow, this, &ClockWindow::updateActions);
    connect(m_colourMenu, &QMenu::aboutToShow, this, &ClockWindow::updateActions);
    retranslateUi();
}

// Runs from createActions before the menu exists, from createMenu, and again on each language
// change. That is why each group is checked first. m_optionsAction stands for all twelve main
// actions and the three hand items, since createActions makes them together.
void ClockWindow::retranslateUi() {
    if (m_optionsAction) {
        m_optionsAction->setText(QCoreApplication::translate("TfrmMorvane", "Opções..."));
        m_secondsAction->setText(QCoreApplication::translate("TfrmMorvane", "Segundos"));
        m_colourAllAction->setText(QCoreApplication::translate("TfrmMorvane", "do Relógio..."));
        m_colourFaceAction->setText(QCoreApplication::translate("TfrmMorvane", "do mostrador..."));
        m_colourHoursAction->setText(
            QCoreApplication::translate("TfrmMorvane", "ponteiro das horas..."));
        m_colourMinutesAction->setText(
            QCoreApplication::translate("TfrmMorvane", "ponteiro dos minutos..."));
        m_colourSecondsAction->setText(
            QCoreApplication::translate("TfrmMorvane", "ponteiro dos segundos..."));
        m_closeMenuAction->setText(QCoreApplication::translate("TfrmMorvane", "Fechar"));
        m_muteAction->setText(QCoreApplication::translate("TfrmMorvane", "Silêncio"));
        m_updateAction->setText(QCoreApplication::translate("TfrmMorvane", "Actualizações..."));
        m_helpAction->setText(QCoreApplication::translate("TfrmMorvane", "Ajuda..."));
        m_exitAction->setText(QCoreApplication::translate("TfrmMorvane", "Sair"));
        m_hoursHandItem->setText(QCoreApplication::translate("TfrmMorvane", "pont. Horas..."));
        m_minutesHandItem->setText(QCoreApplication::translate("TfrmMorvane", "pont. Minutos..."));
        m_secondsHandItem->setText(QCoreApplication::translate("TfrmMorvane", "pont. Segundos..."));
    }
    if (m_colourMenu)
        m_colourMenu->setTitle(QCoreApplication::translate("TfrmMorvane", "Cor..."));
    if (m_alarmItems)
        m_alarmItems->retranslateUi();
    updateToolTip();
}

// Each non-empty alarm line is appended after a newline. For example, a next-alarm text "A" with
// no snooze gives the tray the tooltip "Morvane\nA" and the face the tooltip m_dateHint followed
// by "\nA".
void ClockWindow::updateToolTip() {
    QString lines;
    if (m_alarmItems) {
        for (const QString &line : {m_alarmItems->nextAlarmText(), m_alarmItems->snoozedText()})
            if (!line.isEmpty())
                lines += QLatin1Char('\n') + line;
    }
    if (m_trayIcon)
        m_trayIcon->setToolTip(QStringLiteral("Morvane") + lines);
    // The face's hint: the date, then the same.
    if (m_face)
        m_face->setToolTip(m_dateHint + lines);
}

// Runs at every idle moment and before each menu shows, so it does only cheap reads. It returns
// early until createActions has made the actions.
void ClockWindow::updateActions() {
    if (!m_optionsAction)
        return;
    // Greyed while the options window is in sight; a minimized one is
    // brought back by the command.
    m_optionsAction->setEnabled(!m_optionsWindow || !m_optionsWindow->isVisible() ||
                                m_optionsWindow->isMinimized());
    // With the seconds hand hidden, both of its colour commands are greyed.
    const bool seconds = m_face->showSeconds();
    m_colourSecondsAction->setEnabled(seconds);
    m_secondsHandItem->setEnabled(seconds);
}

void ClockWindow::toggleSeconds() {
    // Reads the tick before flipping it: tick on hides the seconds, tick off shows them.
    m_face->setShowSeconds(!m_secondsAction->isChecked());
    m_secondsAction->setChecked(!m_secondsAction->isChecked());
}

void ClockWindow::toggleMute() {
    // When the mixer refuses, the error leaves here and the tick stays.
    setMasterMute(!m_muteAction->isChecked());
    // Reached only when setMasterMute returned normally.
    m_muteAction->setChecked(!m_muteAction->isChecked());
    emit muteChanged();
}

// Runs through CommandRunner, so a mixer failure is reported the same way as the menu command's.
void ClockWindow::unmute() {
    CommandRunner::runCommand([this] {
        if (m_muteAction->isChecked())
            toggleMute();
        else
            setMasterMute(false);
        // When the tick was on, muteChanged is emitted twice: once inside toggleMute and once
        // here.
        emit muteChanged();
    });
}

void ClockWindow::exitProgram() {
    // Pending events are handled before the end-of-life steps run.
    QCoreApplication::processEvents();
    // Whatever the end-of-life steps report, Exit ends the program.
    CommandRunner::runCommand([this] { endOfLife(); });
    // exit(), not quit(): quit() first asks every window to close, and the
    // options window only closes through its own Close command.
    QCoreApplication::exit(0);
}

// Without a sound card the message is only a warning. optionsRequested is still emitted after the
// box closes.
void ClockWindow::openOptions() {
    if (!hasSoundCard()) {
        QMessageBox box(QMessageBox::Critical, ClockStrings::text(ClockStrings::Attention),
                        ClockStrings::text(ClockStrings::NoSoundCard), QMessageBox::Ok);
        box.setObjectName(QStringLiteral("NoSoundCardBox"));
        MessageBoxes::execBox(box);
    }
    emit optionsRequested();
}

void ClockWindow::openHelp() {
    // openForClock reports false when the help cannot be opened, and the message box then gets no
    // parent window.
    if (!m_help.openForClock())
        HelpBook::showMissing(ClockStrings::text(ClockStrings::MissingHelpFile),
                              ClockStrings::text(ClockStrings::Attention), nullptr);
}

void ClockWindow::checkForUpdates() {
    // The three clock texts are fetched in the active language at the moment of the check and
    // handed to runUpdateCheck, with this window as the owner.
    UpdateTexts texts;
    texts.noNewVersion = ClockStrings::text(ClockStrings::NoNewVersion);
    texts.programUpdated = ClockStrings::text(ClockStrings::ProgramUpdated);
    texts.information = ClockStrings::text(ClockStrings::Information);
    runUpdateCheck(this, texts);
}

// Tests can set colorPicker to skip the dialog. Both paths start from the last colour chosen,
// which is white until the first choice.
void ClockWindow::runColorCommand(QAction *command) {
    QColor chosen;
    if (colorPicker)
        chosen = colorPicker(m_dialogColor);
    else
        chosen = QColorDialog::getColor(m_dialogColor, this);
    applyColorCommand(command, chosen);
}

void ClockWindow::applyColorCommand(QAction *command, const QColor &chosen) {
    // An invalid colour means the dialog was cancelled. Nothing is painted and m_dialogColor stays
    // as it was.
    if (!chosen.isValid())
        return; // Cancel
    // Kept as RGB, so the next dialog opens on this colour.
    const QColor c = chosen.toRgb();
    m_dialogColor = c;
    auto paintLabels = [this, &c] {
        // The twelve hour numbers take the colour as their text colour.
        for (QLabel *label : ownedLabels()) {
            QPalette pal = label->palette();
            pal.setColor(QPalette::WindowText, c);
            label->setPalette(pal);
        }
    };
    // Every branch also tests the All action, so All paints the numbers, face, dots and all three
    // hands. The hours item, for example, reaches only setHoursHandColor.
    if (command == m_colourAllAction || command == m_colourFaceAction) {
        paintLabels();
        m_face->setFaceColor(c);
        m_face->setDotsColor(c);
    }
    if (command == m_colourAllAction || command == m_colourHoursAction)
        m_face->setHoursHandColor(c);
    if (command == m_colourAllAction || command == m_colourMinutesAction)
        m_face->setMinutesHandColor(c);
    if (command == m_colourAllAction || command == m_colourSecondsAction)
        m_face->setSecondsHandColor(c);
}
