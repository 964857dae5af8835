#include "clock/ProcessResources.h"

#include "settings/ProgramFiles.h"

#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QPixmap>

namespace ProcessResources {

namespace {
int g_fontId = -1;
QCursor g_cursors[2];
} // namespace

bool addPrivateFont() {
    const QString path = ProgramFiles::privateFontPath();
    if (g_fontId >= 0 || !QFile::exists(path))
        return false;
    g_fontId = QFontDatabase::addApplicationFont(path);
    if (g_fontId < 0)
        return false;
    // The hour labels name the face as "@Batang" (its vertical variant on the
    // system it was designed on); here the file's own family stands for it.
    const QStringList families = QFontDatabase::applicationFontFamilies(g_fontId);
    if (!families.isEmpty())
        QFont::insertSubstitution(QStringLiteral("@Batang"), families.first());
    return true;
}

bool removePrivateFont() {
    if (g_fontId < 0 || !QFile::exists(ProgramFiles::privateFontPath()))
        return false;
    const bool removed = QFontDatabase::removeApplicationFont(g_fontId);
    g_fontId = -1;
    QFont::removeSubstitutions(QStringLiteral("@Batang"));
    return removed;
}

void loadCursors() {
    // Hot spot at the top-left corner, where the hand's fingertips are.
    g_cursors[0] = QCursor(QPixmap(QStringLiteral(":/cursors/point1.png")), 0, 0);
    g_cursors[1] = QCursor(QPixmap(QStringLiteral(":/cursors/point2.png")), 0, 0);
}

QCursor cursor(CursorSlot slot) {
    const QCursor &c = g_cursors[slot == OpenHand ? 0 : 1];
    if (c.pixmap().isNull())
        return QCursor(slot == OpenHand ? Qt::OpenHandCursor : Qt::ClosedHandCursor);
    return c;
}

} // namespace ProcessResources
