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

#include <QString>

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

struct Result {
    Verdict verdict = Verdict::Html;
    int elements = 0;
    int tableDepth = 0;        // tables in tables, as the toolkit builds them
    qint64 styledElements = 0; // elements, each counted once more per element it lies in
    int styleRules = 0;        // in the page's own style elements
    // How many rules the style sheets the page links to may add.
    int styleRuleAllowance() const;
};

// page: the page's text, already decoded. The markup is read no further
// than the first limit it passes.
Result check(const QString &page);
// The number of rules in a style sheet: its blocks in braces.
int countStyleRules(const QString &css);
// A page that shows text as it is, in lines short enough to lay out fast.
QString asPlainText(const QString &text);
} // namespace HelpPageCheck
