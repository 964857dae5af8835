// The clock window's commands: its menu, their captions, images, ticks and
// update rules, and their execute handlers.
#include "base/CommandRunner.h"
#include "base/MessageBoxes.h"
#include "clock/AnalogClock.h"
#include "clock/ClockWindow.h"
#include "options/OptionsWindow.h"
#include "platform/SystemAudio.h"
#include "clock/ClockStrings.h"
#include "update/UpdateCommand.h"
#include "help/HelpCommands.h"

#include <QApplication>
#include <QColorDialog>

namespace {
QIcon menuImage(int index) {
    static const char *const names[] = {"0-options", "1-colours", "2-help",
                                        "3-close",   "4-exit",    "5-updates"};
    return QIcon(QStringLiteral(":/menu/%1.png").arg(QLatin1String(names[index])));
}
} // namespace

void TfrmMorvane::createActions() {
    auto make = [this](const char *name, int image = -1) {
        auto *action = new QAction(this);
        action->setObjectName(QString::fromLatin1(name));
        if (image >= 0)
            action->setIcon(menuImage(image));
        return action;
    };
    ActOptions = make("ActOptions", 0);
    ActPontSegundos = make("ActPontSegundos");
    ActPontSegundos->setCheckable(true);
    ActPontSegundos->setChecked(true);
    ActCorTotal = make("ActCorTotal");
    ActCorClock = make("ActCorClock");
    ActCorPHours = make("ActCorPHours");
    ActCorPMinutes = make("ActCorPMinutes");
    ActCorPSeconds = make("ActCorPSeconds");
    ActClosePopup = make("ActClosePopup", 3);
    ActMute = make("ActMute");
    ActMute->setCheckable(true);
    ActCheckUpdate = make("ActCheckUpdate", 5);
    ActHelp = make("ActHelp", 2);
    ActExit = make("ActExit", 4);
    pontHoras1 = make("pontHoras1");
    pontMinutos1 = make("pontMinutos1");
    pontSegundos1 = make("pontSegundos1");

    // A ticked command flips its own tick only once its work has succeeded,
    // so undo the flip that Qt makes before the handler runs.
    auto tickCommand = [](QAction *action, auto handler) {
        QObject::connect(action, &QAction::triggered, action, [action, handler](bool checked) {
            action->setChecked(!checked);
            CommandRunner::runCommand(handler);
        });
    };
    tickCommand(ActPontSegundos, [this] { ActPontSegundosExecute(); });
    tickCommand(ActMute, [this] { ActMuteExecute(); });

    auto command = [](QAction *action, std::function<void()> handler) {
        QObject::connect(action, &QAction::triggered, action,
                         [handler] { CommandRunner::runCommand(handler); });
    };
    for (QAction *colour : {ActCorTotal, ActCorClock, ActCorPHours, ActCorPMinutes, ActCorPSeconds})
        command(colour, [this, colour] { runColorCommand(colour); });
    command(pontHoras1, [this] { runColorCommand(ActCorPHours); });
    command(pontMinutos1, [this] { runColorCommand(ActCorPMinutes); });
    command(pontSegundos1, [this] { runColorCommand(ActCorPSeconds); });
    command(ActClosePopup, [this] { m_autoPopup = false; });
    command(ActExit, [this] { ActExitExecute(); });
    command(ActCheckUpdate, [this] { ActCheckUpdateExecute(); });
    command(ActOptions, [this] { ActOptionsExecute(); });
    command(ActHelp, [] { HelpCommands::ActHelpExecute(); });
    retranslateUi();
}

void TfrmMorvane::createMenu() {
    PopupMenu = new QMenu(this);
    PopupMenu->setObjectName(QStringLiteral("PopupMenu"));
    Color = new QMenu(PopupMenu);
    Color->setObjectName(QStringLiteral("Color"));
    Color->setIcon(menuImage(1));
    Color->addAction(ActCorTotal);
    Color->addAction(ActCorClock);
    Color->addAction(pontHoras1);
    Color->addAction(pontMinutos1);
    Color->addAction(pontSegundos1);

    PopupMenu->addAction(ActOptions);
    PopupMenu->addSeparator();
    PopupMenu->addAction(ActPontSegundos);
    PopupMenu->addSeparator();
    PopupMenu->addMenu(Color);
    PopupMenu->addSeparator();
    PopupMenu->addAction(ActClosePopup);
    PopupMenu->addSeparator();
    PopupMenu->addAction(ActMute);
    PopupMenu->addSeparator();
    PopupMenu->addAction(ActCheckUpdate);
    PopupMenu->addSeparator();
    PopupMenu->addAction(ActHelp);
    PopupMenu->addSeparator();
    PopupMenu->addAction(ActExit);
    connect(PopupMenu, &QMenu::aboutToShow, this, &TfrmMorvane::updateActions);
    connect(Color, &QMenu::aboutToShow, this, &TfrmMorvane::updateActions);
    retranslateUi();
}

void TfrmMorvane::retranslateUi() {
    if (ActOptions) {
        ActOptions->setText(tr("Opções..."));
        ActPontSegundos->setText(tr("Segundos"));
        ActCorTotal->setText(tr("do Relógio..."));
        ActCorClock->setText(tr("do mostrador..."));
        ActCorPHours->setText(tr("ponteiro das horas..."));
        ActCorPMinutes->setText(tr("ponteiro dos minutos..."));
        ActCorPSeconds->setText(tr("ponteiro dos segundos..."));
        ActClosePopup->setText(tr("Fechar"));
        ActMute->setText(tr("Silêncio"));
        ActCheckUpdate->setText(tr("Actualizações..."));
        ActHelp->setText(tr("Ajuda..."));
        ActExit->setText(tr("Sair"));
        pontHoras1->setText(tr("pont. Horas..."));
        pontMinutos1->setText(tr("pont. Minutos..."));
        pontSegundos1->setText(tr("pont. Segundos..."));
    }
    if (Color)
        Color->setTitle(tr("Cor..."));
}

void TfrmMorvane::updateActions() {
    if (!ActOptions)
        return;
    ActOptions->setEnabled(!frmOptions || !frmOptions->isVisible());
    const bool seconds = JvClock->showSeconds();
    ActCorPSeconds->setEnabled(seconds);
    pontSegundos1->setEnabled(seconds);
}

void TfrmMorvane::ActPontSegundosExecute() {
    JvClock->setShowSeconds(!ActPontSegundos->isChecked());
    ActPontSegundos->setChecked(!ActPontSegundos->isChecked());
}

void TfrmMorvane::ActMuteExecute() {
    // When the mixer refuses, the error leaves here and the tick stays.
    SetMasterMuteValue(!ActMute->isChecked());
    ActMute->setChecked(!ActMute->isChecked());
}

void TfrmMorvane::ActExitExecute() {
    QCoreApplication::processEvents();
    // Whatever the end-of-life steps report, Exit ends the program.
    CommandRunner::runCommand([this] { endOfLife(); });
    // exit(), not quit(): quit() first asks every window to close, and the
    // options window only closes through its own Close command.
    QCoreApplication::exit(0);
}

void TfrmMorvane::ActOptionsExecute() {
    if (!HasSoundCard()) {
        QMessageBox box(QMessageBox::Critical, ClockStrings::text(ClockStrings::Attention),
                        ClockStrings::text(ClockStrings::NoSoundCard), QMessageBox::Ok);
        box.setObjectName(QStringLiteral("NoSoundCardBox"));
        MessageBoxes::execBox(box);
    }
    if (frmOptions)
        frmOptions->showOptions();
}

void TfrmMorvane::ActCheckUpdateExecute() {
    UpdateTexts texts;
    texts.noNewVersion = ClockStrings::text(ClockStrings::NoNewVersion);
    texts.programUpdated = ClockStrings::text(ClockStrings::ProgramUpdated);
    texts.information = ClockStrings::text(ClockStrings::Information);
    runUpdateCheck(this, texts);
}

void TfrmMorvane::runColorCommand(QAction *command) {
    QColor chosen;
    if (colorPicker)
        chosen = colorPicker(m_dialogColor);
    else
        chosen = QColorDialog::getColor(m_dialogColor, this);
    applyColorCommand(command, chosen);
}

void TfrmMorvane::applyColorCommand(QAction *command, const QColor &chosen) {
    if (!chosen.isValid())
        return; // Cancel
    const QColor c = chosen.toRgb();
    m_dialogColor = c;
    auto paintLabels = [this, &c] {
        for (QLabel *label : ownedLabels()) {
            QPalette pal = label->palette();
            pal.setColor(QPalette::WindowText, c);
            label->setPalette(pal);
        }
    };
    if (command == ActCorTotal || command == ActCorClock) {
        paintLabels();
        JvClock->setFaceColor(c);
        JvClock->setDotsColor(c);
    }
    if (command == ActCorTotal || command == ActCorPHours)
        JvClock->setHoursHandColor(c);
    if (command == ActCorTotal || command == ActCorPMinutes)
        JvClock->setMinutesHandColor(c);
    if (command == ActCorTotal || command == ActCorPSeconds)
        JvClock->setSecondsHandColor(c);
}
