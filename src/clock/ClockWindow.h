// TfrmMorvane: the program's main window, a borderless see-through analog
// clock with twelve hour labels, its notification-area icon and its menu.
#pragma once

#include <QAction>
#include <QColor>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QSystemTrayIcon>
#include <QWidget>
#include <functional>

class AnalogClock;
class TimeSource;

class TfrmMorvane : public QWidget {
    Q_OBJECT
public:
    // The face and its date hint read the time from clock, which must outlive
    // the window.
    explicit TfrmMorvane(const TimeSource &clock, QWidget *parent = nullptr);
    ~TfrmMorvane() override;

    // Design values.
    static constexpr int DesignWidth = 125;
    static constexpr int DesignHeight = 124;
    static const QColor TransparentColor; // 16776176, the colour key of the face

    AnalogClock *JvClock = nullptr;
    QLabel *lblOne = nullptr, *lblTwo = nullptr, *lblThree = nullptr, *lblFour = nullptr,
           *lblFive = nullptr, *lblSix = nullptr, *lblSeven = nullptr, *lblEight = nullptr,
           *lblNine = nullptr, *lblTen = nullptr, *lblEleven = nullptr, *lblTwelve = nullptr;
    QMenu *PopupMenu = nullptr;
    QMenu *Color = nullptr;
    QAction *ActOptions = nullptr, *ActPontSegundos = nullptr, *ActCorTotal = nullptr,
            *ActCorClock = nullptr, *ActCorPHours = nullptr, *ActCorPMinutes = nullptr,
            *ActCorPSeconds = nullptr, *ActClosePopup = nullptr, *ActMute = nullptr,
            *ActCheckUpdate = nullptr, *ActHelp = nullptr, *ActExit = nullptr;
    // The hand-colour items carry captions of their own.
    QAction *pontHoras1 = nullptr, *pontMinutos1 = nullptr, *pontSegundos1 = nullptr;
    QSystemTrayIcon *TrayIcon = nullptr;

    // The help file: a full path or a bare file name.
    QString sHelp;
    bool autoPopup() const { return m_autoPopup; }
    QColor colorDialogColor() const { return m_dialogColor; }

    // Execute handlers (also run by the settings reading).
    void ActPontSegundosExecute();
    void ActMuteExecute();
    void ActExitExecute();
    void ActCheckUpdateExecute();
    void ActOptionsExecute();
    // The colour commands, with the dialog's answer given (invalid = Cancel).
    void applyColorCommand(QAction *command, const QColor &chosen);
    // Runs the update handlers, as when the program falls idle.
    void updateActions();

    // End-of-life steps; run by Exit and once more at destruction.
    void endOfLife();
    // Shows the window (first time centred on the work area of the monitor
    // nearest its position) and brings it to the front.
    void showClock();
    // The see-through parts of the window are outside this region.
    QRegion inputMask() const { return m_mask; }
    // Sets a font-change notice going to every control.
    void fontChanged();
    // A hook for tests: replaces the colour dialog.
    std::function<QColor(const QColor &initial)> colorPicker;

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createFace();
    void createActions();
    void createMenu();
    void createTrayIcon();
    void retranslateUi();
    void JvClockMouseDown(QMouseEvent *event);
    void JvClockDblClick();
    void showOpenHand();
    void TrayIconActivated(QSystemTrayIcon::ActivationReason reason);
    void runColorCommand(QAction *command);
    enum class MaskChange { Exposed, RepaintedByFace };
    void scheduleMaskRebuild(MaskChange change = MaskChange::Exposed);
    void rebuildMask(MaskChange change = MaskChange::Exposed);
    QList<QLabel *> ownedLabels() const;

    bool m_autoPopup = true;
    bool m_shownOnce = false;
    bool m_dragging = false; // our own move, without a window manager
    bool m_grabbing = false; // the closed hand shows
    QPoint m_dragOffset;
    QColor m_dialogColor{Qt::white};
    QRegion m_mask;
    QRegion m_labelsMask; // empty until the numbers are measured
    bool m_maskPending = false;
};

extern TfrmMorvane *frmMorvane;
