/*
 * Sorts a link, already resolved, into a page of the open file, one for the system's browser or
 * mail program, or one refused; only the shapes checked below get through.
 */
#include "help/HelpLinks.h"

#include <QUrlQuery>

namespace HelpLinks {

namespace {
// A mail link may fill in the message, never attach a file to it: some mail
// programs take "attach=/home/..." from the link.
bool harmlessMail(const QUrl &url) {
    // A mail link needs an address; every query key, in any letter case, must be one of the
    // message fields.
    if (url.path().isEmpty() || url.hasFragment())
        return false;
    static const QStringList fields{QStringLiteral("subject"), QStringLiteral("body"),
                                    QStringLiteral("cc"), QStringLiteral("bcc"),
                                    QStringLiteral("to")};
    const auto items = QUrlQuery(url).queryItems();
    for (const auto &item : items)
        if (!fields.contains(item.first.toLower()))
            return false;
    return true;
}
} // namespace

Target classify(const QUrl &url) {
    if (!url.isValid() || url.isRelative())
        return Target::Refused;
    const QString scheme = url.scheme();
    if (scheme == QLatin1String(PageScheme))
        return url.host().isEmpty() && url.userInfo().isEmpty() && url.port() < 0 ? Target::Page
                                                                                  : Target::Refused;
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        return url.host().isEmpty() ? Target::Refused : Target::Desktop;
    if (scheme == QLatin1String("mailto"))
        return harmlessMail(url) ? Target::Desktop : Target::Refused;
    return Target::Refused;
}

} // namespace HelpLinks
