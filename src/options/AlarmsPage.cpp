#include "options/AlarmsPage.h"

#include "alarms/AlarmFile.h"
#include "alarms/AlarmLine.h"
#include "alarms/TimeSource.h"
#include "base/CommandRunner.h"
#include "base/GeneralError.h"
#include "base/Hints.h"
#include "base/MessageBoxes.h"
#include "i18n/LanguageFonts.h"
#include "i18n/Languages.h"
#include "options/AlarmDetailsBox.h"
#include "options/OptionsStrings.h"
#include "options/PlayerPanel.h"
#include "settings/ProgramFiles.h"
#include "settings/SettingsStore.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QSpinBox>
#include <algorithm>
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
    createDetails();
    createList();
    createHintMemo();
    createSnoozeBox();
    retranslateUi();
    updateActions();
}

// The three time boxes, and the player beside them.
void AlarmsPage::createTimeAndPlayer() {
    m_timeGroup = new QGroupBox(this);
    m_timeGroup->setObjectName(QStringLiteral("GroupBox1"));
    m_timeGroup->setGeometry(8, 3, 137, 160);
    m_hourLabel = new QLabel(m_timeGroup);
    m_hourLabel->setObjectName(QStringLiteral("lblHoras"));
    m_hourLabel->setGeometry(12, 22, 60, 16);
    m_minuteLabel = new QLabel(m_timeGroup);
    m_minuteLabel->setObjectName(QStringLiteral("lblMinutos"));
    m_minuteLabel->setGeometry(12, 66, 60, 16);
    m_secondLabel = new QLabel(m_timeGroup);
    m_secondLabel->setObjectName(QStringLiteral("lblSegundos"));
    m_secondLabel->setGeometry(12, 110, 60, 16);
    m_hourBox = timeBox(m_timeGroup, "ComboBox1", 24, QRect(12, 38, 56, 24));
    m_minuteBox = timeBox(m_timeGroup, "ComboBox2", 60, QRect(12, 82, 56, 24));
    m_secondBox = timeBox(m_timeGroup, "ComboBox3", 60, QRect(12, 126, 56, 24));
    for (QComboBox *box : {m_hourBox, m_minuteBox, m_secondBox})
        connect(box, &QComboBox::activated, this, [this] { timeChosen(); });

    m_audioGroup = new QGroupBox(this);
    m_audioGroup->setObjectName(QStringLiteral("GroupBox2"));
    m_audioGroup->setGeometry(159, 3, 385, 160);
    m_player = new PlayerPanel(m_audioGroup);
    m_player->setGeometry(0, 0, 385, 160);
    connect(m_player, &PlayerPanel::statusText, this, &AlarmsPage::statusText);
}

// Under the time and the sound: when the alarm repeats, its label, and how
// its sound plays.
void AlarmsPage::createDetails() {
    m_details = new AlarmDetailsBox(this);
    m_details->setGeometry(8, 165, 537, 72);
    m_details->setDateSuggestion([this] { return suggestedOnceDate(); });
    connect(m_details, &AlarmDetailsBox::edited, this, [this] { timeChosen(); });
}

// The alarm list with its four commands.
void AlarmsPage::createList() {
    m_listGroup = new QGroupBox(this);
    m_listGroup->setObjectName(QStringLiteral("GroupBox3"));
    m_listGroup->setGeometry(8, 240, 537, 90);
    m_list = new QListWidget(m_listGroup);
    m_list->setObjectName(QStringLiteral("ListBox"));
    m_list->setGeometry(10, 17, 334, 66);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setUniformItemSizes(true); // lists of thousands of alarms stay quick
    // The user's choice of an entry, with the mouse or the keys, loads it into
    // the editor. A click on another entry both changes the selection and is a
    // click: it loads the entry once. A click on the entry already selected
    // loads it again (the boxes may have been changed since).
    m_list->viewport()->installEventFilter(this);
    connect(m_list, &QListWidget::itemSelectionChanged, this, [this] {
        if (m_settingList)
            return;
        m_loadedSincePress = true;
        CommandRunner::runCommand([this] { loadSelectedAlarm(); });
    });
    connect(m_list, &QListWidget::itemChanged, this, [this](QListWidgetItem *item) {
        if (m_settingList || !(item->flags() & Qt::ItemIsUserCheckable))
            return;
        const int k = m_list->row(item);
        const bool on = item->checkState() == Qt::Checked;
        CommandRunner::runCommand([this, k, on] { switchAlarm(k, on); });
    });
    connect(m_list, &QListWidget::itemClicked, this, [this] {
        if (m_loadedSincePress)
            return;
        CommandRunner::runCommand([this] { loadSelectedAlarm(); });
    });

    auto makeAction = [this](const char *name, void (AlarmsPage::*handler)()) {
        auto *action = new QAction(this);
        action->setObjectName(QString::fromLatin1(name));
        connect(action, &QAction::triggered, this, [this, handler] {
            CommandRunner::runCommand([this, handler] { (this->*handler)(); });
        });
        return action;
    };
    m_newAction = makeAction("ActionNew", &AlarmsPage::newAlarm);
    m_saveAction = makeAction("ActionSave", &AlarmsPage::saveAlarm);
    m_cancelAction = makeAction("ActionCancel", &AlarmsPage::cancelEdit);
    m_deleteAction = makeAction("ActionDelete", &AlarmsPage::deleteAlarm);
    m_cancelAction->setEnabled(false);
    m_deleteAction->setEnabled(false);
    // Two by two beside the list, under the alarm's details.
    actionButton(m_listGroup, "btnNew", m_newAction, QRect(352, 17, 86, 25));
    actionButton(m_listGroup, "btnSave", m_saveAction, QRect(442, 17, 86, 25));
    actionButton(m_listGroup, "btCancel", m_cancelAction, QRect(352, 55, 86, 25));
    actionButton(m_listGroup, "btnDelete", m_deleteAction, QRect(442, 55, 86, 25));
}

// The memo that shows the hints of the alarms page.
void AlarmsPage::createHintMemo() {
    m_hintGroup = new QGroupBox(this);
    m_hintGroup->setObjectName(QStringLiteral("GroupBox4"));
    m_hintGroup->setGeometry(8, 333, 536, 63);
    m_hintMemo = new QPlainTextEdit(m_hintGroup);
    m_hintMemo->setObjectName(QStringLiteral("Memo"));
    m_hintMemo->setGeometry(6, 16, 524, 42);
    m_hintMemo->setReadOnly(true);
    m_hintMemo->setFocusPolicy(Qt::NoFocus);
    QPalette pal = m_hintMemo->palette();
    pal.setColor(QPalette::Text, QColor(0, 0, 128));
    m_hintMemo->setPalette(pal);
}

// How long Snooze puts a ringing alarm off, under the hints.
void AlarmsPage::createSnoozeBox() {
    auto *row = new QWidget(this);
    row->setGeometry(8, 400, 536, 40);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(2, 0, 0, 0);
    m_snoozeLabel = new QLabel(row);
    m_snoozeLabel->setObjectName(QStringLiteral("lblSnooze"));
    m_snoozeBox = new QSpinBox(row);
    m_snoozeBox->setObjectName(QStringLiteral("seSnoozeMinutes"));
    m_snoozeBox->setRange(1, OptionsSection::MaxSnoozeMinutes);
    m_snoozeBox->setValue(OptionsSection::DefaultSnoozeMinutes);
    m_snoozeLabel->setBuddy(m_snoozeBox);
    layout->addWidget(m_snoozeLabel);
    layout->addWidget(m_snoozeBox);
    layout->addSpacing(12);
    m_warningLabel = new QLabel(row);
    m_warningLabel->setObjectName(QStringLiteral("lblRingWarning"));
    m_warningLabel->setWordWrap(true);
    QPalette pal = m_warningLabel->palette();
    pal.setColor(QPalette::WindowText, QColor(160, 0, 0));
    m_warningLabel->setPalette(pal);
    layout->addWidget(m_warningLabel, 1);
}

void AlarmsPage::setRingWarnings(const QStringList &warnings) {
    // One line shows; the whole list is in its hint.
    m_warningLabel->setText(warnings.value(0));
    m_warningLabel->setToolTip(warnings.join(QLatin1Char('\n')));
}

int AlarmsPage::snoozeMinutes() const {
    return m_snoozeBox->value();
}

void AlarmsPage::setSnoozeMinutes(int minutes) {
    m_snoozeBox->setValue(minutes);
}

// The time boxes' captions keep their design size, or more when a language
// or a font needs it.
void AlarmsPage::fitCaptions() {
    for (QLabel *label : {m_hourLabel, m_minuteLabel, m_secondLabel}) {
        const QSize hint = label->sizeHint();
        label->resize(std::max(60, hint.width()), std::max(16, hint.height()));
    }
}

void AlarmsPage::changeEvent(QEvent *event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        fitCaptions();
}

void AlarmsPage::retranslateUi() {
    m_snoozeLabel->setText(tr("Adiar o alarme por:"));
    m_snoozeBox->setSuffix(tr(" min"));
    m_timeGroup->setTitle(tr("Tempo: "));
    m_hourLabel->setText(tr("Horas:"));
    m_minuteLabel->setText(tr("Minutos:"));
    m_secondLabel->setText(tr("Segundos:"));
    fitCaptions();
    m_audioGroup->setTitle(tr("Áudio: "));
    m_details->retranslateUi();
    m_hintGroup->setTitle(tr("Descrição:"));
    m_newAction->setText(tr("Novo"));
    m_saveAction->setText(tr("Guardar"));
    m_cancelAction->setText(tr("Cancelar"));
    m_deleteAction->setText(tr("Eliminar"));
    Hints::set(m_newAction, tr("|Novo: definir um novo alarme"));
    Hints::set(m_saveAction, tr("|Guardar: guardar as alterações na lista de alarmes activos"));
    Hints::set(m_cancelAction, tr("|Cancelar: cancelar as alterações na lista de alarmes activos"));
    Hints::set(m_deleteAction,
               tr("|Eliminar: eliminar o alarme em destaque na lista de alarmes activos"));
    Hints::set(m_list, tr("|Lista de alarmes: mostra todos os alarmes definidos pelo programa"));
    // The caption holds the count once the list is loaded.
    m_listGroup->setTitle(
        alarmListCaption(OptionsStrings::text(OptionsStrings::ActiveAlarms), m_list->count()));
    if (m_player)
        m_player->retranslateUi();
}

// The group boxes and the memo keep their design face in Portuguese and the
// languages without a face of their own; the others draw in theirs.
void AlarmsPage::applyLanguageFonts(int language) {
    if (Languages::isValid(language)) {
        m_localeName = Languages::code(language);
        m_details->setLanguage(m_localeName);
    }
    const QString family = LanguageFonts::fontFor(language, QStringLiteral("MS Sans Serif"));
    for (QWidget *widget : std::initializer_list<QWidget *>{m_timeGroup, m_audioGroup, m_details,
                                                            m_listGroup, m_hintMemo}) {
        QFont f = widget->font();
        f.setFamily(family);
        widget->setFont(f);
    }
}

void AlarmsPage::showHint(const QString &hint) {
    m_hintMemo->appendPlainText(hint);
    m_hintMemo->verticalScrollBar()->setValue(m_hintMemo->verticalScrollBar()->maximum());
}

QString AlarmsPage::alarmPath() const {
    return ProgramFiles::alarmPath();
}

bool AlarmsPage::eventFilter(QObject *watched, QEvent *event) {
    // Seen before the list handles the press, which may change the selection.
    if (watched == m_list->viewport() &&
        (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick))
        m_loadedSincePress = false;
    return QWidget::eventFilter(watched, event);
}

void AlarmsPage::updateActions() {
    m_saveAction->setEnabled(m_editPending && !m_player->fileName().isEmpty());
    m_cancelAction->setEnabled(m_editPending);
    m_deleteAction->setEnabled(selectedAlarmIndex() >= 0);
}

bool AlarmsPage::canSave() const {
    return m_saveAction->isEnabled();
}

void AlarmsPage::stopPlaying() {
    m_player->stop();
}

int AlarmsPage::selectedAlarmIndex() const {
    for (int i = 0; i < m_list->count(); ++i)
        if (m_list->item(i)->isSelected())
            return i;
    return -1;
}

void AlarmsPage::prepareToShow() {
    loadAlarmList();
    m_editPending = false;
}

void AlarmsPage::loadAlarmList() {
    AlarmList list;
    // An unreadable file still leaves the caption and an empty list, then
    // reports its error.
    std::exception_ptr failure;
    try {
        list = AlarmFile(alarmPath()).loadAlarmList();
    } catch (...) {
        failure = std::current_exception();
    }
    {
        const QScopedValueRollback settingList(m_settingList, true);
        const QLocale locale(m_localeName);
        m_alarms = list.alarms;
        m_list->setUpdatesEnabled(false);
        m_list->clear();
        for (const Alarm &alarm : std::as_const(m_alarms)) {
            auto *item = new QListWidgetItem(alarmDisplayText(alarm, locale), m_list);
            // The box switches a well-formed alarm on and off.
            if (alarm.isWellFormed()) {
                item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
                item->setCheckState(alarm.properties.enabled ? Qt::Checked : Qt::Unchecked);
            }
        }
        m_list->setUpdatesEnabled(true);
    }
    m_listGroup->setTitle(
        alarmListCaption(OptionsStrings::text(OptionsStrings::ActiveAlarms), m_list->count()));
    emit alarmListLoaded(m_alarms);
    if (failure)
        std::rethrow_exception(failure);
    // A damaged alarms.json is told once; the alarms ring as plain daily ones.
    if (!list.propertiesError.isEmpty() && list.propertiesError != m_propertiesErrorShown) {
        m_propertiesErrorShown = list.propertiesError;
        throw GeneralError(list.propertiesError);
    }
}

void AlarmsPage::reloadList() {
    const int k = selectedAlarmIndex();
    const QString entry = k >= 0 && k < m_alarms.size() ? m_alarms.at(k).entry() : QString();
    loadAlarmList();
    if (k >= 0 && k < m_alarms.size() && m_alarms.at(k).entry() == entry) {
        const QScopedValueRollback settingList(m_settingList, true);
        m_list->item(k)->setSelected(true);
    }
}

// The user ticked or cleared an alarm's box in the list.
void AlarmsPage::switchAlarm(int index, bool on) {
    if (index < 0 || index >= m_alarms.size())
        return;
    const Alarm &alarm = m_alarms.at(index);
    if (alarm.properties.enabled == on)
        return;
    AlarmProperties properties = alarm.properties;
    properties.enabled = on;
    std::exception_ptr failure;
    try {
        AlarmFile(alarmPath()).setProperties(index, alarm.entry(), properties);
    } catch (...) {
        failure = std::current_exception();
    }
    // The list shows the files as they are, written or not.
    loadAlarmList();
    if (failure)
        std::rethrow_exception(failure);
}

// The day a once alarm set to the time boxes' time would ring next: today
// while that time is still to come, else tomorrow.
QDate AlarmsPage::suggestedOnceDate() const {
    const QDateTime now = m_clock ? m_clock->now() : QDateTime::currentDateTime();
    const QTime chosen(qMax(0, m_hourBox->currentIndex()), qMax(0, m_minuteBox->currentIndex()),
                       qMax(0, m_secondBox->currentIndex()));
    return chosen > now.time() ? now.date() : now.date().addDays(1);
}

void AlarmsPage::timeChosen() {
    m_editPending = true;
}

void AlarmsPage::loadSelectedAlarm() {
    const int k = selectedAlarmIndex();
    if (k < 0 || k >= m_alarms.size())
        return;
    const Alarm &alarm = m_alarms.at(k);
    const QTime time = alarm.isWellFormed() ? alarm.time() : QTime(0, 0);
    m_hourBox->setCurrentIndex(time.hour());
    m_minuteBox->setCurrentIndex(time.minute());
    m_secondBox->setCurrentIndex(time.second());
    m_details->setProperties(alarm.properties);
    m_player->setFileName(alarm.isWellFormed() ? alarm.sound : alarmEntryPath(alarm.entry()));
    m_player->openAudioFile();
}

void AlarmsPage::clearTimeBoxes(int position) {
    for (QComboBox *box : {m_hourBox, m_minuteBox, m_secondBox})
        box->setCurrentIndex(position);
    m_details->setProperties(AlarmProperties());
    m_player->clearFileName();
}

void AlarmsPage::clearListSelection() {
    const QScopedValueRollback settingList(m_settingList, true);
    m_list->clearSelection();
    m_list->setCurrentItem(nullptr);
}

void AlarmsPage::newAlarm() {
    clearTimeBoxes(0);
    clearListSelection();
    m_newAction->setEnabled(false);
}

void AlarmsPage::storeAlarm(bool addNew) {
    const int k = selectedAlarmIndex();
    const AlarmLine alarm = makeAlarm(m_hourBox->currentIndex(), m_minuteBox->currentIndex(),
                                      m_secondBox->currentIndex(), m_player->fileName());
    AlarmFile file(alarmPath());
    AlarmFileResult result;
    // Edit mode with no entry selected stores the alarm as a new one rather
    // than replacing the file's first line. A replaced alarm keeps its on/off.
    if (addNew || k < 0) {
        result = file.storeAlarm(alarm, m_details->properties());
    } else {
        const Alarm &shown = m_alarms.at(k);
        result =
            file.replaceAlarm(k, shown.entry(), alarm, m_details->properties(shown.properties));
    }
    // The list and the watch take the file's alarms before the warning, which
    // may stay open for a while.
    loadAlarmList();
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

void AlarmsPage::saveAlarm() {
    if (m_newAction->isEnabled()) {
        storeAlarm(false);
    } else {
        storeAlarm(true);
        m_newAction->setEnabled(true);
    }
    m_editPending = false;
}

void AlarmsPage::cancelEdit() {
    clearTimeBoxes(-1);
    clearListSelection();
    m_editPending = false;
    m_newAction->setEnabled(true);
}

void AlarmsPage::deleteAlarm() {
    AlarmFile file(alarmPath());
    // A missing or unreadable file stops here, before the question.
    file.loadExistingAlarmList();
    const int k = selectedAlarmIndex();
    m_player->stop();
    const QString caption = OptionsStrings::text(OptionsStrings::Attention);
    QString text = OptionsStrings::text(OptionsStrings::DeleteQuestion);
    for (QComboBox *box : {m_hourBox, m_minuteBox, m_secondBox})
        text.replace(text.indexOf(QLatin1String("%d")), 2, QString::number(box->currentIndex()));
    QMessageBox box(QMessageBox::Question, caption, text, QMessageBox::Yes | QMessageBox::No,
                    window());
    box.setObjectName(QStringLiteral("DeleteQuestion"));
    box.setDefaultButton(QMessageBox::No);
    const bool yes = MessageBoxes::execBox(box) == QMessageBox::Yes;
    if (yes && k >= 0 && k < m_list->count()) {
        // The entry leaves the list with the file's reload only: when the file
        // cannot be changed, list, watch and file keep the alarm alike.
        AlarmFileResult result;
        try {
            result = file.removeAlarm(k, m_alarms.at(k).entry());
        } catch (...) {
            throw GeneralError(OptionsStrings::text(OptionsStrings::DeleteFailed));
        }
        loadAlarmList();
        if (result.duplicateTimes)
            showDuplicateWarning();
        clearTimeBoxes(0);
    }
    m_newAction->setEnabled(true);
}
