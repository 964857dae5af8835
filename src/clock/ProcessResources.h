// Resources that belong to the process and serve the clock window: the private
// font of the hour numbers and the two hand cursors.
#pragma once

#include <QCursor>

namespace ProcessResources {
// Registers the font file beside the program for this process only. Returns
// true when it was registered (the caller then refreshes its fonts).
bool addPrivateFont();
// Undoes addPrivateFont; false when nothing was registered.
bool removePrivateFont();

enum CursorSlot { OpenHand = 2, ClosedHand = 3 };
void loadCursors();
QCursor cursor(CursorSlot slot);
} // namespace ProcessResources
