// The alarms page of the options window: the alarm list editor (time boxes,
// list, New/Save/Cancel/Delete with their update rules), the player panel and
// the description memo that shows hints.
#pragma once

#include "alarms/Alarm.h"

#include <QStringList>
#include <QWidget>

class AlarmDetailsBox;
class TimeSource;
class PlayerPanel;
class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QSpinBox;

class AlarmsPage : public QWidget {
    Q_OBJECT
public:
    explicit AlarmsPage(QWidget *parent = nullptr);

    // Run before the page is shown: reloads the list from the file; no edit
    // is pending after it.
    void prepareToShow();
    // Reloads the list from the files (an alarm switched itself off); the
    // alarm being edited stays selected when it is still in its place.
    void reloadList();
    // Where the editor's suggestions take today's date and the time from.
    void setClock(const TimeSource *clock) { m_clock = clock; }
    // The update handlers of Save, Cancel and Delete.
    void updateActions();
    void retranslateUi();

    // How long Snooze puts a ringing alarm off, in minutes (1..60).
    int snoozeMinutes() const;
    void setSnoozeMinutes(int minutes);
    // Why the next alarm would not be heard, beside the snooze time.
    void setRingWarnings(const QStringList &warnings);
    // The group boxes and the hint memo draw in the face that language uses
    // in place of their design face.
    void applyLanguageFonts(int language);
    // Adds a hint to the memo, scrolled to show it.
    void showHint(const QString &hint);

    // For the window's Close command: whether Save is enabled, as the update
    // handlers last left it; Save's and Cancel's handlers; stopping the player.
    bool canSave() const;
    void saveAlarm();
    void cancelEdit();
    void stopPlaying();

signals:
    // The list was rebuilt from the files: the watch takes these alarms.
    void alarmListLoaded(const QList<Alarm> &alarms);
    // The player's text for the options window's status bar.
    void statusText(const QString &text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

protected:
    void changeEvent(QEvent *event) override;

private:
    void createTimeAndPlayer();
    void createDetails();
    void createList();
    void createHintMemo();
    void createSnoozeBox();
    void fitCaptions();
    void loadAlarmList();
    int selectedAlarmIndex() const;
    // The handlers of the time boxes, of the list, and of New and Delete.
    void timeChosen();
    void loadSelectedAlarm();
    void newAlarm();
    void deleteAlarm();
    void storeAlarm(bool addNew);
    void showDuplicateWarning();
    void clearTimeBoxes(int position);
    void clearListSelection();
    QString alarmPath() const;
    // The alarm the list shows at index, as loaded.
    const Alarm &listedAlarm(int index) const { return m_alarms.at(index); }
    void switchAlarm(int index, bool on);
    QDate suggestedOnceDate() const;

    QGroupBox *m_timeGroup = nullptr;
    QGroupBox *m_audioGroup = nullptr;
    QGroupBox *m_listGroup = nullptr;
    QGroupBox *m_hintGroup = nullptr;
    QLabel *m_hourLabel = nullptr;
    QLabel *m_minuteLabel = nullptr;
    QLabel *m_secondLabel = nullptr;
    QComboBox *m_hourBox = nullptr;
    QComboBox *m_minuteBox = nullptr;
    QComboBox *m_secondBox = nullptr;
    PlayerPanel *m_player = nullptr;
    AlarmDetailsBox *m_details = nullptr;
    QList<Alarm> m_alarms; // as the list shows them
    QString m_localeName = QStringLiteral("pt");
    QString m_propertiesErrorShown;
    const TimeSource *m_clock = nullptr;
    QListWidget *m_list = nullptr;
    QPlainTextEdit *m_hintMemo = nullptr;
    QLabel *m_snoozeLabel = nullptr;
    QSpinBox *m_snoozeBox = nullptr;
    QLabel *m_warningLabel = nullptr;
    QAction *m_newAction = nullptr;
    QAction *m_saveAction = nullptr;
    QAction *m_cancelAction = nullptr;
    QAction *m_deleteAction = nullptr;

    // An alarm edit not yet saved: a time box was chosen.
    bool m_editPending = false;
    // Set while the page itself changes the list or its selection: only the
    // user's choice of an entry loads it into the editor.
    bool m_settingList = false;
    // An entry was loaded since the last mouse press on the list.
    bool m_loadedSincePress = false;
};
