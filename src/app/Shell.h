// The process from launch to end: the single-instance check, the three
// long-lived objects created in order and destroyed in reverse, and the
// restart after a change of language.
#pragma once

namespace Shell {
int run(int &argc, char **argv);
} // namespace Shell
