// How text files end their lines on this system: what the program writes in
// the files people may open in the system's own editor. Reading accepts
// either ending everywhere.
#pragma once

namespace LineEndings {
// "\r\n" on Windows, "\n" elsewhere.
const char *native();
} // namespace LineEndings
