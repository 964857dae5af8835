// The alarms page of the options window: the alarm list editor (time boxes,
// list, New/Save/Cancel/Delete with their update rules), the player panel and
// the description memo that shows hints.
#pragma once

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>

class PlayerPanel;
class QLineEdit;

class AlarmsPage : public QWidget {
    Q_OBJECT
public:
    explicit AlarmsPage(QWidget *parent = nullptr);

    QGroupBox *GroupBox1, *GroupBox2, *GroupBox3, *GroupBox4;
    QLabel *lblHoras, *lblMinutos, *lblSegundos;
    QComboBox *ComboBox1, *ComboBox2, *ComboBox3;
    PlayerPanel *Player;
    QLineEdit *JvFilenameEdit;
    QListWidget *ListBox;
    QPushButton *btnNew, *btnSave, *btCancel, *btnDelete;
    QPlainTextEdit *Memo;
    QAction *ActionNew, *ActionSave, *ActionCancel, *ActionDelete;

    // An alarm edit not yet saved: a time box was chosen.
    bool bChange = false;

    void LMDtsAlarmesBeforeShowPage();
    void LoadAlarmList();
    int SelectedAlarmIndex() const;
    void ComboBox1Click();
    void ListBoxClick();
    void ActionNewExecute();
    void ActionSaveExecute();
    void ActionCancelExecute();
    void ActionDeleteExecute();
    // The update handlers of Save, Cancel and Delete.
    void updateActions();
    void retranslateUi();

signals:
    // The list was rebuilt from the file: the watch takes these entries.
    void alarmListLoaded(const QStringList &entries);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createTimeAndPlayer();
    void createList();
    void createHintMemo();
    void StoreAlarm(bool addNew);
    void showDuplicateWarning();
    void clearTimeBoxes(int position);
    void clearListSelection();
    QString alarmPath() const;

    // Set while the page itself changes the list or its selection: only the
    // user's choice of an entry loads it into the editor.
    bool m_settingList = false;
    // An entry was loaded since the last mouse press on the list.
    bool m_loadedSincePress = false;
};
