// The editor's part for what an alarm is beyond its time and sound: when it
// repeats (every day, on chosen days of the week, or once on a date), its
// label, whether its sound goes on until stopped, and how long it fades in.
#pragma once

#include "alarms/Alarm.h"

#include <QDate>
#include <QGroupBox>
#include <QString>
#include <functional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QSpinBox;
class QToolButton;

class AlarmDetailsBox : public QGroupBox {
    Q_OBJECT
public:
    static constexpr int MaxLabelLength = 200;

    explicit AlarmDetailsBox(QWidget *parent = nullptr);

    // base with what the editor shows in place of its repeat, label, sound
    // and fade (its on/off is the list's).
    AlarmProperties properties(const AlarmProperties &base = AlarmProperties()) const;
    // Shows properties without telling edited().
    void setProperties(const AlarmProperties &properties);
    // Gives the date Once offers when no date is chosen yet.
    void setDateSuggestion(std::function<QDate()> suggest) { m_suggest = std::move(suggest); }
    // Day buttons in the order of the week of QLocale(), named in the
    // language's words.
    void setLanguage(const QString &localeName);
    void retranslateUi();

signals:
    // The user changed one of the values.
    void edited();

private:
    void showRepeat();
    void userChanged();

    QComboBox *m_repeatBox = nullptr;
    QToolButton *m_dayButtons[7] = {};
    QDateEdit *m_dateEdit = nullptr;
    QLabel *m_labelCaption = nullptr;
    QLineEdit *m_labelEdit = nullptr;
    QCheckBox *m_repeatSoundBox = nullptr;
    QLabel *m_fadeCaption = nullptr;
    QSpinBox *m_fadeBox = nullptr;
    std::function<QDate()> m_suggest;
    bool m_setting = false;
};
