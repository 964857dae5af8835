// Hints written as "short|long": the short part is the tooltip (empty for the
// options window, so nothing pops up), the long part becomes the status tip
// that the window's hint handler shows in its memo or status bar.
#pragma once

#include <QAction>
#include <QString>
#include <QWidget>

namespace Hints {
inline QString shortPart(const QString &hint) {
    return hint.section(QLatin1Char('|'), 0, 0);
}
inline QString longPart(const QString &hint) {
    const int bar = hint.indexOf(QLatin1Char('|'));
    return bar < 0 ? hint : hint.mid(bar + 1);
}
template <typename T> void set(T *target, const QString &hint) {
    target->setToolTip(shortPart(hint));
    target->setStatusTip(longPart(hint));
}
} // namespace Hints
