// The sound-card test, the same on every system.
#include "platform/SystemAudio.h"

#include <QAudioDevice>
#include <QMediaDevices>

bool hasSoundCard() {
    return !QMediaDevices::audioOutputs().isEmpty();
}
