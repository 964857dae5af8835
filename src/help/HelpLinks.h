// Where a link in a help page may lead. The help file is not trusted: its
// pages may name anything, and only pages of the file itself, the web and
// mail are let through.
#pragma once

#include <QUrl>

namespace HelpLinks {
// The scheme of the file's own pages: "chm:/index.html".
inline constexpr char PageScheme[] = "chm";

enum class Target {
    Page,    // a page of the open help file ("chm:" without a host)
    Desktop, // http and https with a host, mailto: for the browser or mail program
    Refused, // anything else: files, shares, scripts, other help files
};

// url is the link already resolved against the page it is on.
Target classify(const QUrl &url);
} // namespace HelpLinks
