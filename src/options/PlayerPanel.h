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

    // The sound file named in the file field: the alarm editor's sound.
    QString fileName() const;
    void setFileName(const QString &path);
    void clearFileName();
    // Plays the file named in the file field from its start, after stopping
    // whatever plays. Throws GeneralError when the file is missing or the
    // output refuses it.
    void openAudioFile();
    // Stops without waiting; the display is reset when the output reports its
    // end. Nothing happens when nothing plays.
    void stop();
    // Seconds left on the countdown; the countdown's label shows them from
    // its first tick on.
    int remainingSeconds() const { return m_remainingSeconds; }
    // Seconds as minutes and seconds of at least two digits each ("61:05");
    // a negative count shows as "00:00".
    static QString formatDuration(int seconds);
    void retranslateUi();

signals:
    // The text of the options window's first status panel.
    void statusText(const QString &text);

protected:
    void showEvent(QShowEvent *event) override;

protected:
    void changeEvent(QEvent *event) override;

private:
    void layoutTimes();
    void createControls();
    void createActions();
    // The format's input for path; nullptr for an unknown extension.
    AudioInput *inputFor(const QString &path);
    void resetDisplay();
    void browseForFile();
    static QString nameFilters();
    void updateActions();

    // The transport commands' handlers (Stop's is stop() above).
    void play();
    void pauseOrResume();
    void rewind();
    void fastForward();
    // What the output reports.
    void outputOpened(int totalSeconds);
    void showProgress();
    void outputDone();
    // The countdown's tick, once a second.
    void countDown();

    QLineEdit *m_fileEdit = nullptr;
    QLabel *m_soundCaption = nullptr;
    QLabel *m_lengthCaption = nullptr;
    QLabel *m_lengthLabel = nullptr; // total length
    QLabel *m_remainingCaption = nullptr;
    QLabel *m_remainingLabel = nullptr; // the countdown
    QProgressBar *m_progressBar = nullptr;

    QAction *m_rewindAction = nullptr;
    QAction *m_playAction = nullptr;
    QAction *m_pauseAction = nullptr;
    QAction *m_stopAction = nullptr;
    QAction *m_forwardAction = nullptr;
    QAction *m_browseAction = nullptr;

    QTimer *m_countdownTimer = nullptr;

    // One input per format, by AudioFormat's order; declared before the
    // output, so that they outlive it.
    std::array<std::unique_ptr<AudioInput>, std::size(AudioFormats)> m_inputs;
    DSAudioOut *m_output = nullptr;

    int m_remainingSeconds = 0;
};
