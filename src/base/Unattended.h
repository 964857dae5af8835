// Once an end is asked from outside (a signal at logout or shutdown, the
// session's end, the display going away), nobody is there to read a box or to
// answer one, and the session waits for the program. From then on no box is
// shown: an error becomes one line on stderr ("morvane: <message>"), and the
// end goes on.
#pragma once

#include <QString>

namespace Unattended {
// For the rest of the run.
void begin();
bool active();
// Writes "morvane: <message>" on stderr, at once, and counts it.
void report(const QString &message);
// Errors reported so far.
int reported();
} // namespace Unattended
