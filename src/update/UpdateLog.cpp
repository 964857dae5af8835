#include "update/UpdateLog.h"

#include "platform/LineEndings.h"
#include "settings/ProgramFiles.h"

#include <QDateTime>
#include <QFile>
#include <QSaveFile>

UpdateLog::UpdateLog(QString path) : m_path(std::move(path)) {}

void UpdateLog::write(const QString &line) const {
    // A folder the program may not write to now is left alone, as one that
    // cannot be written is; whatever else the update step writes says why.
    if (!ProgramFiles::writeRefusal(m_path).isEmpty())
        return;
    QFile file(m_path);
    // Keep the newer half once the log grows past its cap; it is never read
    // by the program, only by people, and a year of checks fits easily.
    if (file.size() > MaxBytes && file.open(QIODevice::ReadOnly)) {
        QByteArray keep = file.readAll();
        file.close();
        keep = keep.right(MaxBytes / 2);
        const qsizetype nl = keep.indexOf('\n');
        keep = nl >= 0 ? keep.mid(nl + 1) : QByteArray();
        QSaveFile save(m_path);
        if (save.open(QIODevice::WriteOnly)) {
            save.write(keep);
            save.commit();
        }
    }
    const bool made = !file.exists();
    if (!file.open(QIODevice::Append))
        return;
    // As the other files: no one else may write to it.
    if (made)
        file.setPermissions(file.permissions() &
                            ~(QFileDevice::WriteGroup | QFileDevice::WriteOther));
    const QString stamp =
        QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
    QString text = line;
    text.replace(u'\r', u' ').replace(u'\n', u' ');
    file.write((stamp + u' ' + text).toUtf8());
    file.write(LineEndings::native());
}
