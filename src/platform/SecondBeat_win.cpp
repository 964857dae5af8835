#include "platform/SecondBeat.h"

// The event loop's own timers wake the clock here.
struct SecondBeat::Private {};

SecondBeat::SecondBeat(std::function<void()>) : d(new Private) {}
SecondBeat::~SecondBeat() = default;
bool SecondBeat::start(qint64) {
    return false;
}
void SecondBeat::stop() {}
bool SecondBeat::running() const {
    return false;
}
