// Whether a help page can be laid out in a moment. The toolkit's rich-text
// layout is fast for ordinary pages but not for every page a hostile help
// file can hold: each level of tables nested in tables doubles the work,
// very long words and unbroken lines, very long lists and many style rules
// over many elements grow with the square. The page is looked over, in time
// proportional to its length, the way the toolkit's HTML reader takes it
// apart; a page over the limits is shown as its text, a page too large even
// for that is refused.
#pragma once

#include <QString>

namespace HelpPageCheck {
enum class Verdict { Html, PlainText, Refused };

// Larger pages (bytes) are refused.
constexpr qsizetype MaxPageBytes = 1024 * 1024;
// Beyond these the page is shown as plain text.
constexpr qsizetype MaxHtmlLength = 512 * 1024; // characters
constexpr int MaxDepth = 100;                   // elements open inside one another
constexpr int MaxListItems = 1000;              // items in one list
constexpr int MaxBlockText = 20000;             // characters in one block (paragraph, cell, ...)
// The work of laying out: every element counts 1 (a table cell 4) and every
// 64 characters of text 1, doubled for each table they lie in.
constexpr double MaxLayoutWork = 40000;
// Style rules times elements, each rule tried on each element.
constexpr qint64 MaxStyleWork = 1000000;

struct Result {
    Verdict verdict = Verdict::Html;
    int elements = 0;
    int styleRules = 0; // in the page's own style elements
    // How many rules the style sheets the page links to may add.
    int styleRuleAllowance() const;
};

// page: the page's text, already decoded.
Result check(const QString &page);
// The number of rules in a style sheet: its blocks in braces.
int countStyleRules(const QString &css);
// A page that shows text as it is, in lines short enough to lay out fast.
QString asPlainText(const QString &text);
} // namespace HelpPageCheck
