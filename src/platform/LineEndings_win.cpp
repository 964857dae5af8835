/*
 * Windows build of native(): text files written for the system's editor end each line with a
 * carriage return and a line feed.
 */
#include "platform/LineEndings.h"

namespace LineEndings {

const char *native() {
    return "\r\n";
}

} // namespace LineEndings
