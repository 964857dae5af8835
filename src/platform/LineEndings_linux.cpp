/*
 * Linux build of native(): text files written for the system's editor end each line with a line
 * feed alone.
 */
#include "platform/LineEndings.h"

namespace LineEndings {

const char *native() {
    return "\n";
}

} // namespace LineEndings
