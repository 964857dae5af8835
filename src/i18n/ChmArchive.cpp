#include "i18n/ChmArchive.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <chm_lib.h>

namespace {
// The archive header that every compiled help file starts with. Checking it
// before handing the file to the reader keeps foreign files away from it.
bool looksLikeChm(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = file.read(0x60);
    if (head.size() < 0x38 || !head.startsWith("ITSF"))
        return false;
    const quint32 version = qFromLittleEndian<quint32>(head.constData() + 4);
    const quint32 headerLength = qFromLittleEndian<quint32>(head.constData() + 8);
    return (version == 2 || version == 3) && headerLength >= 0x58 &&
           headerLength <= quint32(file.size());
}

QString normalise(const QString &innerPath) {
    QString p = innerPath;
    if (!p.startsWith(QLatin1Char('/')))
        p.prepend(QLatin1Char('/'));
    return p;
}

// A string inside the system data: Windows code page text ending in a NUL.
QString systemString(const QByteArray &data) {
    const int end = data.indexOf('\0');
    const QByteArray bytes = end < 0 ? data : data.left(end);
    // Files compiled here hold UTF-8; older ones hold the code page of their
    // language, which for the names of topics is plain ASCII.
    const QString text = QString::fromUtf8(bytes);
    return text.contains(QChar::ReplacementCharacter) ? QString::fromLatin1(bytes) : text;
}

int collectFile(chmFile *, chmUnitInfo *ui, void *context) {
    auto *list = static_cast<QStringList *>(context);
    const QString path = QString::fromUtf8(ui->path);
    // Names beginning with "#" or "$" and "::" streams are the archive's own.
    if (path.startsWith(QLatin1Char('/')) && path.size() > 1 && path.at(1) != QLatin1Char('#') &&
        path.at(1) != QLatin1Char('$') && !path.endsWith(QLatin1Char('/')))
        list->append(path);
    return list->size() < 100000 ? CHM_ENUMERATOR_CONTINUE : CHM_ENUMERATOR_SUCCESS;
}
} // namespace

ChmArchive::ChmArchive(const QString &path) : m_path(path) {
    if (!QFileInfo(path).isFile() || !looksLikeChm(path))
        return;
    m_file = chm_open(QFile::encodeName(path).constData());
    if (m_file)
        readSystemData();
}

ChmArchive::~ChmArchive() {
    if (m_file)
        chm_close(m_file);
}

bool ChmArchive::contains(const QString &innerPath) const {
    if (!m_file)
        return false;
    chmUnitInfo ui;
    return chm_resolve_object(m_file, QFile::encodeName(normalise(innerPath)).constData(), &ui) ==
           CHM_RESOLVE_SUCCESS;
}

std::optional<QByteArray> ChmArchive::read(const QString &innerPath) const {
    if (!m_file)
        return std::nullopt;
    const QByteArray name = normalise(innerPath).toUtf8();
    if (name.size() > CHM_MAX_PATHLEN)
        return std::nullopt;
    chmUnitInfo ui;
    if (chm_resolve_object(m_file, name.constData(), &ui) != CHM_RESOLVE_SUCCESS)
        return std::nullopt;
    if (ui.length > LONGUINT64(MaxObjectSize))
        return std::nullopt;
    QByteArray data(qsizetype(ui.length), Qt::Uninitialized);
    if (ui.length == 0)
        return data;
    const LONGINT64 got = chm_retrieve_object(
        m_file, &ui, reinterpret_cast<unsigned char *>(data.data()), 0, LONGINT64(ui.length));
    if (got != LONGINT64(ui.length))
        return std::nullopt;
    return data;
}

QStringList ChmArchive::files() const {
    QStringList list;
    if (m_file)
        chm_enumerate(m_file, CHM_ENUMERATE_NORMAL | CHM_ENUMERATE_FILES, collectFile, &list);
    return list;
}

// "/#SYSTEM": a 32-bit version, then records of a 16-bit code, a 16-bit length
// and that many bytes. Code 2 names the default topic, code 3 the title.
void ChmArchive::readSystemData() {
    if (const auto system = read(QStringLiteral("/#SYSTEM"))) {
        const QByteArray &d = *system;
        qsizetype at = 4;
        while (at + 4 <= d.size()) {
            const quint16 code = qFromLittleEndian<quint16>(d.constData() + at);
            const quint16 length = qFromLittleEndian<quint16>(d.constData() + at + 2);
            at += 4;
            if (at + length > d.size())
                break;
            const QByteArray value = d.mid(at, length);
            if (code == 2 && m_defaultTopic.isEmpty())
                m_defaultTopic = systemString(value);
            else if (code == 3 && m_title.isEmpty())
                m_title = systemString(value);
            at += length;
        }
    }
    if (!m_defaultTopic.isEmpty()) {
        m_defaultTopic = normalise(m_defaultTopic);
        if (contains(m_defaultTopic))
            return;
    }
    m_defaultTopic.clear();
    const QStringList all = files();
    auto isPage = [](const QString &p) {
        return p.endsWith(QLatin1String(".htm"), Qt::CaseInsensitive) ||
               p.endsWith(QLatin1String(".html"), Qt::CaseInsensitive);
    };
    for (const QString &p : all) {
        const QString name = p.section(QLatin1Char('/'), -1).toLower();
        if (name == QLatin1String("index.html") || name == QLatin1String("index.htm")) {
            m_defaultTopic = p;
            return;
        }
    }
    for (const QString &p : all)
        if (isPage(p)) {
            m_defaultTopic = p;
            return;
        }
}
