#include "app/App.h"

#include "alarms/SnoozeKeeper.h"
#include "app/DataModule.h"
#include "audio/SimpleSound.h"
#include "base/CommandRunner.h"
#include "clock/AlarmMenuItems.h"
#include "clock/ClockWindow.h"
#include "help/HelpBook.h"
#include "notify/RingNotifier.h"
#include "notify/SleepMonitor.h"
#include "options/OptionsWindow.h"
#include "settings/ProgramFiles.h"
#include "settings/SettingsStore.h"

App::App(const TimeSource &clock) : m_clock(clock) {}

App::~App() {
    stop();
}

void App::start(bool withOptions) {
    // Nothing of the program's writes yet: whatever temporary file lies beside
    // its files was left by a run that was killed while writing.
    ProgramFiles::removeStaleTemporaryFiles();
    m_settings = std::make_unique<SettingsStore>(ProgramFiles::settingsPath());
    m_dataModule = new DataModule;
    m_help = std::make_unique<HelpBook>(ProgramFiles::dataFolders(), m_dataModule->languages());
    m_clockWindow = new ClockWindow(m_clock, m_dataModule->languages(), *m_settings, *m_help);
    if (!withOptions)
        return;
    m_optionsWindow =
        new OptionsWindow(m_clock, m_dataModule->languages(), *m_settings, *m_help, m_clockWindow);
    m_clockWindow->setOptionsWindow(m_optionsWindow);
    QObject::connect(m_clockWindow, &ClockWindow::optionsRequested, m_optionsWindow,
                     &OptionsWindow::showOptions);
    QObject::connect(m_optionsWindow, &OptionsWindow::restartRequested, m_optionsWindow,
                     [this] { m_restart = true; });
    connectNotifications();
}

void App::setBuses(const QDBusConnection &notifications, const QDBusConnection &sleep) {
    m_notificationBus = notifications;
    m_sleepBus = sleep;
}

void App::connectNotifications() {
    m_ringNotifier =
        std::make_unique<RingNotifier>(m_notificationBus.value_or(QDBusConnection::sessionBus()));
    m_sleepMonitor =
        std::make_unique<SleepMonitor>(m_sleepBus.value_or(QDBusConnection::systemBus()));
    QObject::connect(m_optionsWindow, &OptionsWindow::alarmRang, m_ringNotifier.get(),
                     &RingNotifier::alarmRang);
    QObject::connect(m_optionsWindow, &OptionsWindow::alarmsMissed, m_ringNotifier.get(),
                     &RingNotifier::alarmsMissed);
    QObject::connect(m_ringNotifier.get(), &RingNotifier::unmuteRequested, m_clockWindow,
                     &ClockWindow::unmute);
    QObject::connect(m_sleepMonitor.get(), &SleepMonitor::resumed, m_optionsWindow,
                     &OptionsWindow::machineResumed);
    connectRingCommands();
}

// Stop and Snooze from the clock's menus and the ring's notification, and the
// snooze that rings the alarm again.
void App::connectRingCommands() {
    m_snooze = std::make_unique<SnoozeKeeper>(m_clock, ProgramFiles::snoozePath());
    AlarmMenuItems *items = m_clockWindow->alarmItems();
    RingNotifier *notifier = m_ringNotifier.get();
    SnoozeKeeper *snooze = m_snooze.get();
    SimpleSound &sound = SimpleSound::instance();
    items->setRinging(sound.isPlaying());
    QObject::connect(&sound, &SimpleSound::playingChanged, items, &AlarmMenuItems::setRinging);
    QObject::connect(notifier, &RingNotifier::snoozableChanged, items,
                     &AlarmMenuItems::setSnoozable);
    QObject::connect(items, &AlarmMenuItems::stopRequested, notifier, [notifier, &sound] {
        sound.stop();
        notifier->ringHandled();
    });
    auto snoozeNow = [this, notifier, snooze, &sound] {
        if (!notifier->snoozable())
            return;
        const AlarmTime alarm = notifier->snoozableAlarm();
        sound.stop();
        notifier->ringHandled();
        snooze->snooze(alarm, m_optionsWindow->snoozeMinutes());
    };
    QObject::connect(items, &AlarmMenuItems::snoozeRequested, notifier, snoozeNow);
    QObject::connect(notifier, &RingNotifier::snoozeRequested, notifier, snoozeNow);
    QObject::connect(items, &AlarmMenuItems::cancelSnoozeRequested, snooze, &SnoozeKeeper::cancel);
    QObject::connect(snooze, &SnoozeKeeper::changed, items, [items, snooze] {
        items->setSnoozedUntil(snooze->pending() ? snooze->dueAt().time() : QTime());
    });
    // The same sound and notification as the alarm's own ring.
    QObject::connect(snooze, &SnoozeKeeper::due, notifier,
                     [notifier, &sound](const AlarmTime &alarm) {
                         sound.play(alarm.path);
                         notifier->alarmRang({alarm});
                     });
    QObject::connect(snooze, &SnoozeKeeper::missed, notifier,
                     [notifier](const AlarmTime &alarm) { notifier->alarmsMissed({alarm}, 1); });
    snooze->load();
}

void App::stop() {
    m_snooze.reset();
    m_sleepMonitor.reset();
    m_ringNotifier.reset();
    delete m_optionsWindow;
    delete m_clockWindow;
    m_help.reset();
    delete m_dataModule;
    m_dataModule = nullptr;
    m_settings.reset();
}

void App::saveState() {
    // Each section on its own: one that cannot be written is reported, and
    // the other is still written.
    if (m_optionsWindow)
        CommandRunner::runCommand([this] { m_optionsWindow->saveSettings(); });
    if (m_clockWindow)
        CommandRunner::runCommand([this] { m_clockWindow->saveSettings(); });
}
