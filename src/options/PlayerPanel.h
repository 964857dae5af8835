// The small audio player of the alarms page: the file field with its browse
// button, five transport buttons, the progress bar and the length and
// countdown labels, steering one audio output over seven format inputs.
#pragma once

#include "audio/AudioInput.h"
#include "audio/DSAudioOut.h"

#include <QWidget>

#include <array>
#include <memory>

class QAction;
class QLabel;
class QLineEdit;
class QProgressBar;
class QTimer;
class QToolButton;

class PlayerPanel : public QWidget {
    Q_OBJECT
public:
    // The panel fills its group box; children sit at fixed places within it.
    static constexpr int DesignWidth = 385;
    static constexpr int DesignHeight = 160;

    explicit PlayerPanel(QWidget *parent = nullptr);
    // Stops a play synchronously; no end of play is reported.
    ~PlayerPanel() override;

    QSize sizeHint() const override { return {DesignWidth, DesignHeight}; }

    // Plays the file named in the file field from its start, after stopping
    // whatever plays. Throws GeneralError when the file is missing or the
    // output refuses it.
    void OpenAudioFile();
    // Stops without waiting; the display is reset when the output reports its
    // end. Nothing happens when nothing plays.
    void ActionStopExecute();
    // Seconds as minutes and seconds of at least two digits each ("61:05");
    // a negative count shows as "00:00".
    static QString FormatDuration(int seconds);
    void retranslateUi();

    // The sound file of the alarm being edited: shared with the alarm editor.
    QLineEdit *JvFilenameEdit = nullptr;

    QLabel *lblSom = nullptr;
    QWidget *LMDSimplePanel1 = nullptr;
    QToolButton *sbRewind = nullptr;
    QToolButton *sbPlay = nullptr;
    QToolButton *sbPause = nullptr;
    QToolButton *sbStop = nullptr;
    QToolButton *sbForward = nullptr;
    QLabel *lblDuracao = nullptr;
    QLabel *Label1 = nullptr; // total length
    QLabel *lblRestam = nullptr;
    QLabel *Label2 = nullptr; // remaining time
    QProgressBar *JvProgressBar = nullptr;

    QAction *ActionRewind = nullptr;
    QAction *ActionPlay = nullptr;
    QAction *ActionPause = nullptr;
    QAction *ActionStop = nullptr;
    QAction *ActionForward = nullptr;
    QAction *browseAction = nullptr;

    QTimer *Timer2 = nullptr;

    // One input per format, by AudioFormat's order; declared before the
    // output, so that they outlive it.
    std::array<std::unique_ptr<AudioInput>, std::size(AudioFormats)> m_inputs;
    ::DSAudioOut *DSAudioOut = nullptr;

    // Remaining seconds of the countdown.
    int iFinal = 0;

signals:
    // The text of the options window's first status panel.
    void statusText(const QString &text);

private:
    void createControls();
    void createActions();
    // The format's input for path; nullptr for an unknown extension.
    AudioInput *inputFor(const QString &path);
    void resetDisplay();
    void browseForFile();
    static QString nameFilters();
    void updateActions();

    void ActionPlayExecute();
    void ActionPauseExecute();
    void ActionRewindExecute();
    void ActionForwardExecute();
    void DSAudioOutOpened(int totalSeconds);
    void DSAudioOutProgress();
    void DSAudioOutDone();
    void Timer2Timer();
};
