// PrivateFolder's checks on an open handle, for the Linux parts that go on to
// use the folder through that handle, so that nothing can be swapped in
// between (SingleInstance_linux).
#pragma once

#include "platform/PrivateFolder.h"

namespace PrivateFolder {
// The folder's handle (a directory, opened without following a link, closed on
// exec) when it is Private; -1 otherwise, with the reason in *state.
int open(const QString &path, bool create, State *state = nullptr);
} // namespace PrivateFolder
