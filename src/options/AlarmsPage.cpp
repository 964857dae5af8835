#include "options/AlarmsPage.h"

#include "alarms/AlarmFile.h"
#include "alarms/AlarmLine.h"
#include "base/CommandRunner.h"
#include "base/GeneralError.h"
#include "base/Hints.h"
#include "base/MessageBoxes.h"
#include "options/OptionsStrings.h"
#include "options/PlayerPanel.h"
#include "settings/ProgramFiles.h"

#include <QEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <exception>

namespace {
QComboBox *timeBox(QWidget *parent, const char *name, int count, const QRect &geometry) {
    auto *box = new QComboBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    for (int i = 0; i < count; ++i)
        box->addItem(QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0')));
    box->setCurrentIndex(-1);
    box->setGeometry(geometry);
    box->setMaxVisibleItems(12);
    return box;
}

// A button that shows and runs an action, as the design binds them.
QPushButton *actionButton(QWidget *parent, const char *name, QAction *action,
                          const QRect &geometry) {
    auto *button = new QPushButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(geometry);
    auto sync = [button, action] {
        button->setText(action->text());
        button->setEnabled(action->isEnabled());
        button->setStatusTip(action->statusTip());
    };
    QObject::connect(action, &QAction::changed, button, sync);
    QObject::connect(button, &QPushButton::clicked, action, &QAction::trigger);
    sync();
    return button;
}
} // namespace

AlarmsPage::AlarmsPage(QWidget *parent) : QWidget(parent) {
    setObjectName(QStringLiteral("LMDtsAlarmes"));
    createTimeAndPlayer();
    createList();
    createHintMemo();
    retranslateUi();
    updateActions();
}

// The three time boxes, and the player beside them.
void AlarmsPage::createTimeAndPlayer() {
    GroupBox1 = new QGroupBox(this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(8, 3, 137, 160);
    lblHoras = new QLabel(GroupBox1);
    lblHoras->setObjectName(QStringLiteral("lblHoras"));
    lblHoras->setGeometry(12, 22, 60, 16);
    lblMinutos = new QLabel(GroupBox1);
    lblMinutos->setObjectName(QStringLiteral("lblMinutos"));
    lblMinutos->setGeometry(12, 66, 60, 16);
    lblSegundos = new QLabel(GroupBox1);
    lblSegundos->setObjectName(QStringLiteral("lblSegundos"));
    lblSegundos->setGeometry(12, 110, 60, 16);
    ComboBox1 = timeBox(GroupBox1, "ComboBox1", 24, QRect(12, 38, 56, 24));
    ComboBox2 = timeBox(GroupBox1, "ComboBox2", 60, QRect(12, 82, 56, 24));
    ComboBox3 = timeBox(GroupBox1, "ComboBox3", 60, QRect(12, 126, 56, 24));
    for (QComboBox *box : {ComboBox1, ComboBox2, ComboBox3})
        connect(box, &QComboBox::activated, this, [this] { ComboBox1Click(); });

    GroupBox2 = new QGroupBox(this);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    GroupBox2->setGeometry(159, 3, 385, 160);
    Player = new PlayerPanel(GroupBox2);
    Player->setGeometry(0, 0, 385, 160);
    JvFilenameEdit = Player->JvFilenameEdit;
}

// The alarm list with its four commands.
void AlarmsPage::createList() {
    GroupBox3 = new QGroupBox(this);
    GroupBox3->setObjectName(QStringLiteral("GroupBox3"));
    GroupBox3->setGeometry(8, 168, 537, 187);
    ListBox = new QListWidget(GroupBox3);
    ListBox->setObjectName(QStringLiteral("ListBox"));
    ListBox->setGeometry(10, 20, 420, 158);
    ListBox->setSelectionMode(QAbstractItemView::SingleSelection);
    ListBox->setUniformItemSizes(true); // lists of thousands of alarms stay quick
    // The user's choice of an entry, with the mouse or the keys, loads it into
    // the editor. A click on another entry both changes the selection and is a
    // click: it loads the entry once. A click on the entry already selected
    // loads it again (the boxes may have been changed since).
    ListBox->viewport()->installEventFilter(this);
    connect(ListBox, &QListWidget::itemSelectionChanged, this, [this] {
        if (m_settingList)
            return;
        m_loadedSincePress = true;
        CommandRunner::runCommand([this] { ListBoxClick(); });
    });
    connect(ListBox, &QListWidget::itemClicked, this, [this] {
        if (m_loadedSincePress)
            return;
        CommandRunner::runCommand([this] { ListBoxClick(); });
    });

    auto makeAction = [this](const char *name, void (AlarmsPage::*handler)()) {
        auto *action = new QAction(this);
        action->setObjectName(QString::fromLatin1(name));
        connect(action, &QAction::triggered, this, [this, handler] {
            CommandRunner::runCommand([this, handler] { (this->*handler)(); });
        });
        return action;
    };
    ActionNew = makeAction("ActionNew", &AlarmsPage::ActionNewExecute);
    ActionSave = makeAction("ActionSave", &AlarmsPage::ActionSaveExecute);
    ActionCancel = makeAction("ActionCancel", &AlarmsPage::ActionCancelExecute);
    ActionDelete = makeAction("ActionDelete", &AlarmsPage::ActionDeleteExecute);
    ActionCancel->setEnabled(false);
    ActionDelete->setEnabled(false);
    btnNew = actionButton(GroupBox3, "btnNew", ActionNew, QRect(448, 19, 75, 25));
    btnSave = actionButton(GroupBox3, "btnSave", ActionSave, QRect(448, 55, 75, 25));
    btCancel = actionButton(GroupBox3, "btCancel", ActionCancel, QRect(448, 91, 75, 25));
    btnDelete = actionButton(GroupBox3, "btnDelete", ActionDelete, QRect(448, 127, 75, 25));
}

// The memo that shows the hints of the alarms page.
void AlarmsPage::createHintMemo() {
    GroupBox4 = new QGroupBox(this);
    GroupBox4->setObjectName(QStringLiteral("GroupBox4"));
    GroupBox4->setGeometry(8, 360, 536, 63);
    Memo = new QPlainTextEdit(GroupBox4);
    Memo->setObjectName(QStringLiteral("Memo"));
    Memo->setGeometry(6, 16, 524, 42);
    Memo->setReadOnly(true);
    Memo->setFocusPolicy(Qt::NoFocus);
    QPalette pal = Memo->palette();
    pal.setColor(QPalette::Text, QColor(0, 0, 128));
    Memo->setPalette(pal);
}

void AlarmsPage::retranslateUi() {
    GroupBox1->setTitle(tr("Tempo: "));
    lblHoras->setText(tr("Horas:"));
    lblMinutos->setText(tr("Minutos:"));
    lblSegundos->setText(tr("Segundos:"));
    GroupBox2->setTitle(tr("Áudio: "));
    GroupBox4->setTitle(tr("Descrição:"));
    ActionNew->setText(tr("Novo"));
    ActionSave->setText(tr("Guardar"));
    ActionCancel->setText(tr("Cancelar"));
    ActionDelete->setText(tr("Eliminar"));
    Hints::set(ActionNew, tr("|Novo: definir um novo alarme"));
    Hints::set(ActionSave, tr("|Guardar: guardar as alterações na lista de alarmes activos"));
    Hints::set(ActionCancel, tr("|Cancelar: cancelar as alterações na lista de alarmes activos"));
    Hints::set(ActionDelete,
               tr("|Eliminar: eliminar o alarme em destaque na lista de alarmes activos"));
    Hints::set(ListBox, tr("|Lista de alarmes: mostra todos os alarmes definidos pelo programa"));
    // The caption holds the count once the list is loaded.
    GroupBox3->setTitle(
        alarmListCaption(OptionsStrings::text(OptionsStrings::ActiveAlarms), ListBox->count()));
    if (Player)
        Player->retranslateUi();
}

QString AlarmsPage::alarmPath() const {
    return ProgramFiles::alarmPath();
}

bool AlarmsPage::eventFilter(QObject *watched, QEvent *event) {
    // Seen before the list handles the press, which may change the selection.
    if (watched == ListBox->viewport() &&
        (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick))
        m_loadedSincePress = false;
    return QWidget::eventFilter(watched, event);
}

void AlarmsPage::updateActions() {
    ActionSave->setEnabled(bChange && !JvFilenameEdit->text().isEmpty());
    ActionCancel->setEnabled(bChange);
    ActionDelete->setEnabled(SelectedAlarmIndex() >= 0);
}

int AlarmsPage::SelectedAlarmIndex() const {
    for (int i = 0; i < ListBox->count(); ++i)
        if (ListBox->item(i)->isSelected())
            return i;
    return -1;
}

void AlarmsPage::LMDtsAlarmesBeforeShowPage() {
    LoadAlarmList();
    bChange = false;
}

void AlarmsPage::LoadAlarmList() {
    AlarmList list;
    // An unreadable file still leaves the caption and an empty list, then
    // reports its error.
    std::exception_ptr failure;
    try {
        list = AlarmFile(alarmPath()).LoadAlarmList();
    } catch (...) {
        failure = std::current_exception();
    }
    {
        const QScopedValueRollback settingList(m_settingList, true);
        ListBox->setUpdatesEnabled(false);
        ListBox->clear();
        ListBox->addItems(list.entries);
        ListBox->setUpdatesEnabled(true);
    }
    GroupBox3->setTitle(
        alarmListCaption(OptionsStrings::text(OptionsStrings::ActiveAlarms), ListBox->count()));
    emit alarmListLoaded(list.entries);
    if (failure)
        std::rethrow_exception(failure);
}

void AlarmsPage::ComboBox1Click() {
    bChange = true;
}

void AlarmsPage::ListBoxClick() {
    const int k = SelectedAlarmIndex();
    if (k < 0)
        return;
    const QString entry = ListBox->item(k)->text();
    ComboBox1->setCurrentIndex(entry.mid(0, 2).toInt());
    ComboBox2->setCurrentIndex(entry.mid(3, 2).toInt());
    ComboBox3->setCurrentIndex(entry.mid(6, 2).toInt());
    JvFilenameEdit->setText(alarmEntryPath(entry));
    Player->OpenAudioFile();
}

void AlarmsPage::clearTimeBoxes(int position) {
    for (QComboBox *box : {ComboBox1, ComboBox2, ComboBox3})
        box->setCurrentIndex(position);
    JvFilenameEdit->clear();
}

void AlarmsPage::clearListSelection() {
    const QScopedValueRollback settingList(m_settingList, true);
    ListBox->clearSelection();
    ListBox->setCurrentItem(nullptr);
}

void AlarmsPage::ActionNewExecute() {
    clearTimeBoxes(0);
    clearListSelection();
    ActionNew->setEnabled(false);
}

void AlarmsPage::StoreAlarm(bool addNew) {
    const int k = SelectedAlarmIndex();
    const AlarmLine alarm = makeAlarm(ComboBox1->currentIndex(), ComboBox2->currentIndex(),
                                      ComboBox3->currentIndex(), JvFilenameEdit->text());
    AlarmFile file(alarmPath());
    AlarmFileResult result;
    // Edit mode with no entry selected stores the alarm as a new one rather
    // than replacing the file's first line.
    if (addNew || k < 0)
        result = file.StoreAlarm(alarm);
    else
        result = file.ReplaceAlarm(k, ListBox->item(k)->text(), alarm);
    // The list and the watch take the file's alarms before the warning, which
    // may stay open for a while.
    LoadAlarmList();
    if (result.duplicateTimes)
        showDuplicateWarning();
    clearTimeBoxes(-1);
}

void AlarmsPage::showDuplicateWarning() {
    QMessageBox box(QMessageBox::Information, OptionsStrings::text(OptionsStrings::Caution),
                    OptionsStrings::text(OptionsStrings::SameTime) + QLatin1Char('\n') +
                        OptionsStrings::text(OptionsStrings::ChangeRepeated),
                    QMessageBox::Ok, window());
    box.setObjectName(QStringLiteral("DuplicateWarning"));
    MessageBoxes::execBox(box);
}

void AlarmsPage::ActionSaveExecute() {
    if (ActionNew->isEnabled()) {
        StoreAlarm(false);
    } else {
        StoreAlarm(true);
        ActionNew->setEnabled(true);
    }
    bChange = false;
}

void AlarmsPage::ActionCancelExecute() {
    clearTimeBoxes(-1);
    clearListSelection();
    bChange = false;
    ActionNew->setEnabled(true);
}

void AlarmsPage::ActionDeleteExecute() {
    AlarmFile file(alarmPath());
    // A missing or unreadable file stops here, before the question.
    file.LoadExistingAlarmList();
    const int k = SelectedAlarmIndex();
    Player->ActionStopExecute();
    const QString caption = OptionsStrings::text(OptionsStrings::Attention);
    QString text = OptionsStrings::text(OptionsStrings::DeleteQuestion);
    for (QComboBox *box : {ComboBox1, ComboBox2, ComboBox3})
        text.replace(text.indexOf(QLatin1String("%d")), 2, QString::number(box->currentIndex()));
    QMessageBox box(QMessageBox::Question, caption, text, QMessageBox::Yes | QMessageBox::No,
                    window());
    box.setObjectName(QStringLiteral("DeleteQuestion"));
    box.setDefaultButton(QMessageBox::No);
    const bool yes = MessageBoxes::execBox(box) == QMessageBox::Yes;
    if (yes && k >= 0 && k < ListBox->count()) {
        // The entry leaves the list with the file's reload only: when the file
        // cannot be changed, list, watch and file keep the alarm alike.
        AlarmFileResult result;
        try {
            result = file.RemoveAlarm(k, ListBox->item(k)->text());
        } catch (...) {
            throw GeneralError(OptionsStrings::text(OptionsStrings::DeleteFailed));
        }
        LoadAlarmList();
        if (result.duplicateTimes)
            showDuplicateWarning();
        clearTimeBoxes(0);
    }
    ActionNew->setEnabled(true);
}
