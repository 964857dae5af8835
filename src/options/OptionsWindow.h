// The options window, created hidden at start-up and alive until
// the program ends. It holds the alarms, language and about pages, the bottom
// bar, the status bar, the hint display and the alarm watch.
#pragma once

#include "alarms/AlarmWatch.h"

#include "audio/RingOptions.h"
#include <QAction>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>

#include <QWidget>

#include <optional>

class AboutPage;
class AlarmsPage;
class HelpBook;
class LanguageDispatcher;
class SettingsStore;
struct OptionsSection;
class TimeSource;
class LanguagePage;

class OptionsWindow : public QWidget {
    Q_OBJECT
public:
    // All four must outlive the window. The alarm watch reads the time from
    // clock.
    OptionsWindow(const TimeSource &clock, LanguageDispatcher &languages, SettingsStore &settings,
                  HelpBook &help, QWidget *parent = nullptr);
    ~OptionsWindow() override;

    static constexpr int DesignClientWidth = 558;
    static constexpr int DesignClientHeight = 535;

    // Shows the window without waiting for it.
    void showOptions();
    // The alarm watch, which rings for the whole run.
    AlarmWatch *watch() const { return m_watch; }
    // How long Snooze puts a ringing alarm off (the alarms page's choice).
    int snoozeMinutes() const;
    // Keep the computer awake until the next alarm: kept with the OPTIONS
    // section (the clock's menu shows and changes it).
    bool keepAwake() const { return m_keepAwake; }
    void setKeepAwake(bool on) { m_keepAwake = on; }
    // Why the next alarm would not be heard, one line each; shown on the
    // alarms page.
    void setRingWarnings(const QStringList &warnings);
    // Writes the OPTIONS section.
    void saveSettings();

    // Outer size and place, as stored in the settings file.
    QRect outerGeometry() const;
    void setOuterHeight(int height);
    void setOuterWidth(int width);
    void setOuterLeft(int left);
    void setOuterTop(int top);

    // The machine has just woken from sleep: the alarm watch looks at once,
    // and takes the time since its last look as slept through.
    void machineResumed();

signals:
    // A new language was chosen: the program ends and starts again in it.
    void restartRequested();
    // The alarms of one tick have rung; the last one's sound plays on.
    void alarmRang(const QList<AlarmTime> &alarms);
    // Alarms whose seconds passed without ringing (AlarmWatch::missed).
    void alarmsMissed(const QList<AlarmTime> &first, qint64 total, MissedReason reason);

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool event(QEvent *event) override;

private:
    // How long the first showing may take to get its frame.
    static constexpr int FrameSettleMs = 1000;
    void applyPendingOuterSize(bool settled);
    enum class HintTarget { Memo, StatusBar };
    void showHintInMemo(const QString &hint);
    void showHintInStatusBar(const QString &hint);
    // The Close and Help commands' execute handlers.
    void closeWindow();
    void openHelp();
    void ringAlarm();
    // The update handlers of the pages.
    void updateActions();
    void createFrame();
    void pageAboutToShow(int index);
    void applyHint(const QString &hint);
    QSize frameExtra() const;
    void retranslateUi();
    void applyLanguageFonts();
    // The OPTIONS section, read at creation.
    void loadSettings();
    void setDefaults();
    OptionsSection currentSection() const;

    LanguageDispatcher &m_languages;
    SettingsStore &m_settings;
    HelpBook &m_help;

    QTabWidget *m_pages = nullptr;
    AlarmsPage *m_alarmsPage = nullptr;
    LanguagePage *m_languagePage = nullptr;
    AboutPage *m_aboutPage = nullptr;
    QWidget *m_buttonBar = nullptr;
    QPushButton *m_helpButton = nullptr;
    QPushButton *m_closeButton = nullptr;
    QStatusBar *m_statusBar = nullptr;
    QAction *m_closeAction = nullptr;
    QAction *m_helpAction = nullptr;
    // The alarm watch: ticks every second for the whole life of the program.
    AlarmWatch *m_watch = nullptr;
    // The path of the alarm sound being started.
    QString m_alarmSound;
    RingOptions m_alarmRing; // how the ringing alarm's sound plays

    // The outer size asked for before the frame was known (see outerGeometry).
    std::optional<QSize> m_pendingOuterSize;
    bool m_settleTimerStarted = false;
    bool m_frameSettled = false;

    HintTarget m_hintTarget = HintTarget::Memo;
    QString m_lastHint;
    bool m_keepAwake = false;
};
