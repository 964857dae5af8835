// The sound-card test, the same on every system.
#include "platform/SystemAudio.h"

#include <QAudioDevice>
#include <QMediaDevices>

bool HasSoundCard() {
    return !QMediaDevices::audioOutputs().isEmpty();
}
