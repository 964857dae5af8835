// The program's main window: a borderless see-through analog clock with twelve
// hour labels, its notification-area icon and its menu. Its look, place and
// mute state live in the settings file's CLOCK section.
#pragma once

#include "platform/NativeWindow.h"

#include <QAction>
#include <QColor>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QSystemTrayIcon>
#include <QWidget>
#include <functional>

class AnalogClock;
class CompositorWatch;
class HelpBook;
class AlarmMenuItems;
class LanguageDispatcher;
class SettingsStore;
class TimeSource;
struct ClockSection;

class ClockWindow : public QWidget {
    Q_OBJECT
public:
    // All four must outlive the window. The face and its date hint read the
    // time from clock.
    ClockWindow(const TimeSource &clock, LanguageDispatcher &languages, SettingsStore &settings,
                HelpBook &help, QWidget *parent = nullptr);
    ~ClockWindow() override;

    static constexpr int DesignWidth = 125;
    static constexpr int DesignHeight = 124;
    static const QColor TransparentColor; // 16776176, the colour key of the face

    // The options window, whose showing disables the Options command.
    void setOptionsWindow(QWidget *options) { m_optionsWindow = options; }

    bool autoPopup() const { return m_autoPopup; }
    // The colour commands, with the dialog's answer given (invalid = Cancel).
    void applyColorCommand(QAction *command, const QColor &chosen);
    // Runs the update handlers, as when the program falls idle.
    void updateActions();
    // Writes the CLOCK section.
    void saveSettings();
    // End-of-life steps; run by Exit and once more at destruction.
    void endOfLife();
    // Shows the window (first time centred on the work area of the monitor
    // nearest its position). Asked for by the user it comes to the front with
    // the focus; shown by the program itself it leaves the focus where it is.
    enum class Activation { Active, Quiet };
    void showClock(Activation activation = Activation::Active);
    // The see-through parts of the window are outside this region (brought
    // up to date with the face first).
    QRegion inputMask() {
        rebuildMask();
        return m_steadyMask + m_movingMask;
    }
    // Sets a font-change notice going to every control.
    void fontChanged();
    // A hook for tests: replaces the colour dialog.
    std::function<QColor(const QColor &initial)> colorPicker;

    // The Mute command's way back to sound: the same command as the menu's
    // when its tick is on; otherwise (muted by someone else) the speakers
    // are unmuted and the tick stays off. A failure is shown as the menu's.
    void unmute();

    // The ringing alarm's commands at the top of the menu (Stop alarm,
    // Snooze, Cancel snooze), and the tooltip's line on a pending snooze.
    AlarmMenuItems *alarmItems() const { return m_alarmItems; }

signals:
    // The Options command, once the sound card has been checked.
    void optionsRequested();
    // The Mute command changed the speakers' mute (or unmute() did).
    void muteChanged();

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createFace();
    void createActions();
    void createMenu();
    void createTrayIcon();
    void retranslateUi();
    void facePressed(QMouseEvent *event);
    void startMove();
    void faceDoubleClicked();
    void showOpenHand();
    void trayIconActivated(QSystemTrayIcon::ActivationReason reason);
    void updateToolTip();
    void runColorCommand(QAction *command);
    void scheduleMaskRebuild(NativeWindow::Change change = NativeWindow::Change::Plain);
    void rebuildMask(NativeWindow::Change change = NativeWindow::Change::Plain);
    QList<QLabel *> ownedLabels() const;

    // The commands' execute handlers (the first two also run by the settings
    // reading).
    void toggleSeconds();
    void toggleMute();
    void exitProgram();
    void checkForUpdates();
    void openOptions();
    void openHelp();

    // The CLOCK section: read at creation, written at the end.
    void loadSettings();
    void setDefaults();
    ClockSection currentSection() const;
    void applyColours(const ClockSection &section);

    const TimeSource &m_clock;
    LanguageDispatcher &m_languages;
    SettingsStore &m_settings;
    HelpBook &m_help;
    QPointer<QWidget> m_optionsWindow;

    AnalogClock *m_face = nullptr;
    QLabel *m_labels[12] = {};
    QMenu *m_menu = nullptr;
    AlarmMenuItems *m_alarmItems = nullptr;
    QString m_dateHint;
    QMenu *m_colourMenu = nullptr;
    QAction *m_optionsAction = nullptr, *m_secondsAction = nullptr, *m_colourAllAction = nullptr,
            *m_colourFaceAction = nullptr, *m_colourHoursAction = nullptr,
            *m_colourMinutesAction = nullptr, *m_colourSecondsAction = nullptr,
            *m_closeMenuAction = nullptr, *m_muteAction = nullptr, *m_updateAction = nullptr,
            *m_helpAction = nullptr, *m_exitAction = nullptr;
    // The hand-colour items carry captions of their own.
    QAction *m_hoursHandItem = nullptr, *m_minutesHandItem = nullptr, *m_secondsHandItem = nullptr;
    QSystemTrayIcon *m_trayIcon = nullptr;
    bool m_trayShowsMenu = false; // a StatusNotifier host shows the menu itself

    bool m_autoPopup = true;
    bool m_shownOnce = false;
    bool m_movePending = false; // pressed, not moved far enough yet
    QPoint m_pressPos;
    bool m_dragging = false; // our own move, without a window manager
    bool m_grabbing = false; // the closed hand shows
    QPoint m_dragOffset;
    QColor m_dialogColor{Qt::white};
    // The mask as last set, in the face's two parts: the steady one with the
    // numbers, and the moving one; the shape sent is their union.
    QRegion m_steadyFace; // the face's steady part it was made from
    QRegion m_steadyMask;
    QRegion m_movingMask;
    bool m_maskSet = false;
    CompositorWatch *m_compositor = nullptr;
    bool m_blended = false; // the mask is the input shape only
    QRegion m_labelsMask;   // empty until the numbers are measured
    bool m_maskPending = false;
};
