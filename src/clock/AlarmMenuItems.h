// The ringing alarm's commands at the top of the clock's menu: Stop alarm
// while a sound rings, Snooze while it rings or just after, and while a
// snooze is pending, when it comes and Cancel snooze. Each shows only when it
// applies; the menu's leading separator goes with them.
#pragma once

#include <QObject>
#include <QTime>

class QAction;
class QMenu;

class AlarmMenuItems : public QObject {
    Q_OBJECT
public:
    explicit AlarmMenuItems(QObject *parent);

    // Puts the items at the top of menu, before whatever it holds.
    void addTo(QMenu *menu);
    void retranslateUi();

    void setRinging(bool ringing);
    void setSnoozable(bool snoozable);
    // The time of day the pending snooze rings; invalid when none is pending.
    void setSnoozedUntil(const QTime &until);
    QTime snoozedUntil() const { return m_until; }
    // "Snoozed until 07:40", or empty.
    QString snoozedText() const;
    // The next alarm and whether it will be heard, for the hints (tray icon,
    // face): a few lines, or empty.
    void setNextAlarmText(const QString &text);
    QString nextAlarmText() const { return m_next; }
    // Keep the computer awake until the next alarm: ticked, and enabled
    // only where the system can be asked (reason in its hint otherwise).
    QAction *keepAwakeAction() const { return m_keepAwake; }

signals:
    void stopRequested();
    void snoozeRequested();
    void cancelSnoozeRequested();
    // What the items show changed (the snooze's line among them).
    void changed();

private:
    void update();

    QAction *m_stop;
    QAction *m_snooze;
    QAction *m_snoozed;
    QAction *m_cancelSnooze;
    QAction *m_keepAwake;
    QAction *m_separator = nullptr;
    QString m_next;
    bool m_ringing = false;
    bool m_snoozable = false;
    QTime m_until;
};
