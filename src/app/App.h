// The long-lived objects of a run, and their order: the data module first,
// then the clock window, then the options window; ended in reverse, so the
// options window writes its section before the clock window writes its own.
// Each part is handed what it needs (the time, the language dispatcher, the
// settings file, the help book) and none reaches for another.
#pragma once

#include "clock/ClockWindow.h"
#include "options/OptionsWindow.h"

#include <QDBusConnection>
#include <QDateTime>
#include <QPointer>
#include <memory>
#include <optional>

class DataModule;
class RingNotifier;
class SleepMonitor;
class SnoozeKeeper;
class RingCheck;
class SleepInhibitor;
class HelpBook;
class SettingsStore;
class TimeSource;

class App {
public:
    // clock gives the time to the face and the alarm watch; it must outlive
    // the App. The files are those of ProgramFiles.
    explicit App(const TimeSource &clock);
    ~App();

    // The buses that the ring notifications and the news of the machine's
    // sleep come from: the session and system buses unless tests give
    // others. Before start().
    void setBuses(const QDBusConnection &notifications, const QDBusConnection &sleep);

    // Creates the three objects in order, then the ring notifier beside the
    // options window. Tests may leave out the options window.
    void start(bool withOptions = true);
    // Ends them in reverse order.
    void stop();
    // Writes what the end of the program writes (OPTIONS, then CLOCK)
    // without ending anything; a section that fails is reported as any
    // command's error, and the other is still written.
    void saveState();
    // A change of language asked for the program to start again.
    bool restartRequested() const { return m_restart; }

    DataModule *dataModule() const { return m_dataModule; }
    ClockWindow *clockWindow() const { return m_clockWindow; }
    OptionsWindow *optionsWindow() const { return m_optionsWindow; }
    HelpBook *help() const { return m_help.get(); }
    RingNotifier *ringNotifier() const { return m_ringNotifier.get(); }
    SnoozeKeeper *snooze() const { return m_snooze.get(); }
    RingCheck *ringCheck() const { return m_ringCheck.get(); }
    SleepInhibitor *sleepInhibitor() const { return m_inhibitor.get(); }

private:
    void connectNotifications();
    void connectRingCommands();
    void connectNextAlarm();
    // The watch looked at the clock (or its list changed): the hints' next
    // alarm, the check whether it will be heard, the sleep inhibitor.
    void nextAlarmLooked(bool listChanged);
    void updateNextAlarmText(const std::optional<AlarmWatch::Next> &next);

    const TimeSource &m_clock;
    std::unique_ptr<SettingsStore> m_settings;
    std::unique_ptr<HelpBook> m_help;
    DataModule *m_dataModule = nullptr;
    QPointer<ClockWindow> m_clockWindow;
    QPointer<OptionsWindow> m_optionsWindow;
    std::unique_ptr<RingNotifier> m_ringNotifier;
    std::unique_ptr<SleepMonitor> m_sleepMonitor;
    std::unique_ptr<SnoozeKeeper> m_snooze;
    std::unique_ptr<RingCheck> m_ringCheck;
    std::unique_ptr<SleepInhibitor> m_inhibitor;
    // The next alarm's lines for the hints, and when it was last checked.
    QString m_nextAlarmPath;
    QDateTime m_lastCheck;
    bool m_rangThisTick = false;
    std::optional<QDBusConnection> m_notificationBus, m_sleepBus;
    bool m_restart = false;
};
