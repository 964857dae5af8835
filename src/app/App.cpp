/*
 * Builds the program's objects in start(), connects their signals and ends them in stop(). With
 * the options window present, connectNotifications() adds the ring notifier and the sleep monitor.
 * connectRingCommands() then adds the snooze keeper and the Stop and Snooze commands, and
 * connectNextAlarm() adds the ring check and the sleep inhibitor, reading the options window's
 * alarm watch. nextAlarmLooked() runs on every look of the watch and decides when to repeat the
 * ring check. updateNextAlarmText() composes the menu's text from the next alarm and the check's
 * warnings.
 */
#include "app/App.h"

#include "alarms/AlarmWatch.h"
#include "alarms/SnoozeKeeper.h"
#include "app/DataModule.h"
#include "audio/SimpleSound.h"
#include "base/CommandRunner.h"
#include "clock/AlarmMenuItems.h"
#include "clock/ClockWindow.h"
#include "help/HelpBook.h"
#include "notify/RingCheck.h"
#include "notify/RingNotifier.h"
#include "notify/SleepInhibitor.h"
#include "notify/SleepMonitor.h"
#include "options/OptionsWindow.h"
#include "settings/ProgramFiles.h"
#include "settings/SettingsStore.h"

#include <QAction>
#include <QCoreApplication>
#include <utility>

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
    // Built before the optional part, so a start without options still has a clock window.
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
    // Every connection made from here needs the options window, so it runs only when that window
    // exists.
    connectNotifications();
}

void App::setBuses(const QDBusConnection &notifications, const QDBusConnection &sleep) {
    m_notificationBus = notifications;
    m_sleepBus = sleep;
}

void App::connectNotifications() {
    // Without setBuses() these fall back to the session and system buses; buses set later do not
    // reach objects already made.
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
    connectNextAlarm();
}

void App::connectNextAlarm() {
    m_ringCheck =
        std::make_unique<RingCheck>(m_notificationBus.value_or(QDBusConnection::sessionBus()));
    m_inhibitor = std::make_unique<SleepInhibitor>(
        m_sleepBus.value_or(QDBusConnection::systemBus()), m_clock);
    AlarmWatch *watch = m_optionsWindow->watch();
    QObject::connect(watch, &AlarmWatch::looked, m_ringCheck.get(),
                     [this] { nextAlarmLooked(false); });
    QObject::connect(watch, &AlarmWatch::entriesChanged, m_ringCheck.get(),
                     [this] { nextAlarmLooked(true); });
    // Marks the ring so the next nextAlarmLooked() skips the check in the alarm's own second.
    QObject::connect(m_optionsWindow, &OptionsWindow::alarmRang, m_ringCheck.get(), [this] {
        m_rangThisTick = true;
        m_inhibitor->alarmRang();
    });
    QObject::connect(m_clockWindow, &ClockWindow::muteChanged, m_ringCheck.get(),
                     [this] { nextAlarmLooked(true); });
    // When a check finishes, the hint text is redrawn with the new warnings and the options window
    // receives them too.
    QObject::connect(m_ringCheck.get(), &RingCheck::checked, m_ringCheck.get(), [this] {
        updateNextAlarmText(m_optionsWindow->watch()->nextAlarm());
        m_optionsWindow->setRingWarnings(m_ringCheck->warnings());
    });

    // Keep the computer awake: the menu's tick is kept with OPTIONS.
    QAction *keepAwake = m_clockWindow->alarmItems()->keepAwakeAction();
    // Disables the item and shows the inhibitor's reason as a tooltip when it cannot work; this
    // runs on each availability change and once right away.
    auto showAvailability = [this, keepAwake] {
        keepAwake->setEnabled(m_inhibitor->available());
        keepAwake->setToolTip(m_inhibitor->available() ? QString()
                                                       : m_inhibitor->unavailableReason());
    };
    QObject::connect(m_inhibitor.get(), &SleepInhibitor::availabilityChanged, keepAwake,
                     showAvailability);
    showAvailability();
    // The saved choice is applied before the toggled connection exists, so applying it does not
    // write it back.
    keepAwake->setChecked(m_optionsWindow->keepAwake());
    m_inhibitor->setWanted(m_optionsWindow->keepAwake());
    QObject::connect(keepAwake, &QAction::toggled, m_inhibitor.get(), [this](bool on) {
        m_optionsWindow->setKeepAwake(on);
        m_inhibitor->setWanted(on);
    });
    // A first look, counted as a list change, so the text, the check and the inhibitor start out
    // current.
    nextAlarmLooked(true);
}

void App::nextAlarmLooked(bool listChanged) {
    const auto next = m_optionsWindow->watch()->nextAlarm();
    // The inhibitor is told on every look, even when no check runs.
    m_inhibitor->setNextAlarm(next ? std::optional<QDateTime>(next->at) : std::nullopt);
    // Read and cleared in one step, so one ring suppresses the check of only one look.
    const bool rang = std::exchange(m_rangThisTick, false);
    const QString path = next ? next->alarm.path : QString();
    const QDateTime now = m_clock.now();
    // The check costs a look at the mixer: when the list or the mute
    // changed, and once a minute while the alarm is within the hour; never
    // in an alarm's own second.
    const bool near = next && now.secsTo(next->at) <= 3600;
    const bool minutePassed = !m_lastCheck.isValid() || m_lastCheck.secsTo(now) >= 60;
    if (next && !rang && (listChanged || path != m_nextAlarmPath || (near && minutePassed))) {
        m_lastCheck = now;
        m_ringCheck->check(path);
    }
    // Recorded after the comparison, so a new path triggers one check; updateNextAlarmText() shows
    // warnings only for this path.
    m_nextAlarmPath = path;
    updateNextAlarmText(next);
}

void App::updateNextAlarmText(const std::optional<AlarmWatch::Next> &next) {
    AlarmMenuItems *items = m_clockWindow->alarmItems();
    if (!next) {
        items->setNextAlarmText(QString());
        return;
    }
    // Rounded up to whole minutes: 61 s gives 2 min, and 3599 s gives 60, shown as 1 h 0 min.
    const qint64 minutes = (m_clock.now().secsTo(next->at) + 59) / 60;
    const QString in = minutes >= 60
                           ? QCoreApplication::translate("TfrmMorvane", "%1 h %2 min")
                                 .arg(minutes / 60)
                                 .arg(minutes % 60)
                           : QCoreApplication::translate("TfrmMorvane", "%1 min").arg(minutes);
    QStringList lines{QCoreApplication::translate("TfrmMorvane", "Próximo alarme %1 (daqui a %2)")
                          .arg(next->alarm.time.toString(QStringLiteral("HH:mm:ss")), in)};
    if (!next->alarm.label.isEmpty())
        lines.first() += QStringLiteral(" — ") + next->alarm.label;
    // Warnings are added only when this alarm is the one nextAlarmLooked() last recorded.
    if (m_ringCheck && next->alarm.path == m_nextAlarmPath)
        lines << m_ringCheck->warnings();
    items->setNextAlarmText(lines.join(QLatin1Char('\n')));
}

// Stop and Snooze from the clock's menus and the ring's notification, and the
// snooze that rings the alarm again.
void App::connectRingCommands() {
    // Created and connected before load() at the end, so a snooze found in the file can already
    // ring or be reported as missed.
    m_snooze = std::make_unique<SnoozeKeeper>(m_clock, ProgramFiles::snoozePath());
    AlarmMenuItems *items = m_clockWindow->alarmItems();
    RingNotifier *notifier = m_ringNotifier.get();
    SnoozeKeeper *snooze = m_snooze.get();
    SimpleSound &sound = SimpleSound::instance();
    // Set once now, then kept current through playingChanged.
    items->setRinging(sound.isPlaying());
    QObject::connect(&sound, &SimpleSound::playingChanged, items, &AlarmMenuItems::setRinging);
    QObject::connect(notifier, &RingNotifier::snoozableChanged, items,
                     &AlarmMenuItems::setSnoozable);
    QObject::connect(items, &AlarmMenuItems::stopRequested, notifier, [notifier, &sound] {
        sound.stop();
        notifier->ringHandled();
    });
    // Shared by the menu and the notification, and does nothing unless the notifier holds a
    // snoozable ring. The alarm is read before the ring is marked handled.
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
        // An empty QTime tells the menu that no snooze is pending.
        items->setSnoozedUntil(snooze->pending() ? snooze->dueAt().time() : QTime());
    });
    // The same sound and notification as the alarm's own ring.
    QObject::connect(snooze, &SnoozeKeeper::due, notifier,
                     [notifier, &sound](const AlarmTime &alarm) {
                         RingOptions ring;
                         ring.repeat = alarm.repeatSound;
                         ring.fadeSeconds = alarm.fadeSeconds;
                         sound.play(alarm.path, ring);
                         notifier->alarmRang({alarm});
                     });
    QObject::connect(snooze, &SnoozeKeeper::missed, notifier, [notifier](const AlarmTime &alarm) {
        // Reported as one missed alarm, missed because the program was not running.
        notifier->alarmsMissed({alarm}, 1, MissedReason::NotRunning);
    });
    snooze->load();
}

void App::stop() {
    // Helpers go before the windows their connections point at, the options window before the
    // clock window, and the settings last because both windows were handed them.
    m_inhibitor.reset();
    m_ringCheck.reset();
    m_snooze.reset();
    m_sleepMonitor.reset();
    m_ringNotifier.reset();
    // QPointer reads null for a window already deleted, so it is not deleted twice.
    delete m_optionsWindow;
    delete m_clockWindow;
    m_help.reset();
    delete m_dataModule;
    // Reset so dataModule() returns null afterwards and a second stop(), as from the destructor,
    // deletes nothing twice.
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
