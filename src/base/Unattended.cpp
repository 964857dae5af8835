/*
 * Keeps two process-wide atomic values: a flag that stays set once begin() sets it, and a count of
 * lines written to stderr.
 */
#include "base/Unattended.h"

#include <atomic>
#include <cstdio>

namespace Unattended {

namespace {
std::atomic<bool> g_active{false};
std::atomic<int> g_reported{0};
} // namespace

void begin() {
    g_active = true;
}

bool active() {
    return g_active;
}

void report(const QString &message) {
    std::fprintf(stderr, "morvane: %s\n", message.toLocal8Bit().constData());
    std::fflush(stderr);
    ++g_reported;
}

int reported() {
    return g_reported;
}

} // namespace Unattended
