// The simple sound call that rings alarms: plays a file in the background
// through an output of its own (once, or over and over until stopped, as the
// alarm asks), cutting off the sound before it, and rings a built-in sound
// when the file is missing or cannot be decoded.
#pragma once

#include "audio/DSAudioOut.h"

#include <QObject>
#include <QString>
#include <memory>

class AudioInput;

class SimpleSound : public QObject {
    Q_OBJECT
public:
    explicit SimpleSound(QObject *parent = nullptr);
    ~SimpleSound() override;

    // The program-wide instance; created on first use on the calling
    // (user-interface) thread, and destroyed with the application object.
    static SimpleSound &instance();
    // The sound rung when a file cannot be played.
    static QString defaultSoundPath();

    // The decoder libraries are loaded when a sound is first played, which
    // holds up that play by tens of milliseconds (more when they are not in
    // the system's file cache). Loads them now on a background thread and
    // returns at once; call it shortly before a ring is due so that the ring
    // starts on time. Any thread; does nothing once they are loaded or while
    // they are being loaded, and a play meanwhile waits for that load.
    static void prepare();

    // Returns at once, without touching the file: it is opened on the
    // output's worker. Reports nothing: a sound that cannot be played at all
    // (no device) simply stays silent. With options.repeat the sound plays
    // until stop() or a newer play, or until options.repeatLimit has passed,
    // where it ends as a single play ends (finished()); it also ends so when
    // its file no longer plays on a later repetition. options.fadeSeconds
    // raises the sound's own level from silence over the ring's first seconds.
    void play(const QString &path, const RingOptions &options = {});
    void stop();
    bool isPlaying() const;

signals:
    // The sound has ended (not after stop() or after being cut off).
    void finished();
    // A sound started (true), or none plays any more (false): ended, stopped.
    void playingChanged(bool playing);

private:
    DSAudioOut m_output;
    std::unique_ptr<AudioInput> m_input;
    std::unique_ptr<AudioInput> m_default;
};
