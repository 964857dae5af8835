// Whether a help page can be laid out in a moment. The toolkit's rich-text
// layout is fast for ordinary pages but not for every page a hostile help
// file can hold: each level of tables inside tables doubles the work, long
// unbroken lines grow with the square, and so, while the page is read, do
// long lists, deep nesting and many style rules over many elements.
//
// The page is checked in two steps. First its markup is looked over in time
// proportional to its length, the way the toolkit's HTML reader takes it
// apart, for what makes reading it slow. Then it is read into a document of
// its own, without laying it out and without loading anything it names, and
// the document's own tables and lines are weighed: how the toolkit builds
// tables from broken markup is not foreseen, it is looked at. A page over the
// limits is shown as its text; a page too large even for that is refused.
//
// Needs a QGuiApplication (the document uses fonts).
#pragma once

#include <QHash>
#include <QString>
#include <QUrl>
#include <functional>

namespace HelpPageCheck {
enum class Verdict { Html, PlainText, Refused };

// Larger pages (bytes) are refused.
constexpr qsizetype MaxPageBytes = 1024 * 1024;
// Beyond these the page is shown as plain text.
constexpr qsizetype MaxHtmlLength = 512 * 1024; // characters
constexpr int MaxElements = 20000;
constexpr int MaxDepth = 100;      // elements open inside one another
constexpr int MaxListItems = 1000; // items in one list
constexpr int MaxLineText = 20000; // characters of a paragraph between line breaks
// The work of laying out: every paragraph counts 1 and 1 more for every 64
// characters, every table cell 1, doubled for each table they lie in.
constexpr double MaxLayoutWork = 25000;
// Style rules times elements, each rule tried on each element and again on
// each element it lies in.
constexpr qint64 MaxStyleWork = 4000000;
// Fonts: places that set a font family (a "face" attribute, "font" in a
// style), fonts asked for, and their sizes; each font is looked up and
// loaded, and its letters drawn at their size.
constexpr int MaxFontSettings = 200;
constexpr int MaxFonts = 64;
constexpr double MaxFontPoints = 144;
constexpr int MaxFontPixels = 192;
// The width or height a picture may be shown at.
constexpr double MaxPictureExtent = 8192;

struct Result {
    Verdict verdict = Verdict::Html;
    int elements = 0;
    int tableDepth = 0;        // tables in tables, as the toolkit builds them
    qint64 styledElements = 0; // elements, each counted once more per element it lies in
    int styleRules = 0;        // in the page's own style elements
    int fontSettings = 0;      // in the page itself
    // The style sheets the page links to, by their full name as the page's
    // document asks for them: those taken, and empty those left out because
    // they would make the page too slow.
    QHash<QUrl, QString> styleSheets;
};

// The text of a style sheet a page links to, by its full name; empty when
// there is none.
using StyleSheetSource = std::function<QString(const QUrl &)>;

// page: the page's text, already decoded; pageUrl: its name, against which
// it names its style sheets. The markup is read no further than the first
// limit it passes; style sheets are taken from styleSheets, none without.
Result check(const QString &page, const QUrl &pageUrl = QUrl(),
             const StyleSheetSource &styleSheets = StyleSheetSource());
// The number of rules in a style sheet: its blocks in braces.
int countStyleRules(const QString &css);
// The places in a style (sheet or attribute) that may set a font.
int countFontSettings(const QString &css);
// A page that shows text as it is, in lines short enough to lay out fast.
QString asPlainText(const QString &text);
} // namespace HelpPageCheck
