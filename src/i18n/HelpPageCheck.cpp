/*
 * Estimates in one pass over the markup how costly a help page will be to lay out, and decides
 * between showing it as HTML and falling back to plain text. Scanner walks the characters and
 * splits tags roughly as the toolkit's reader does. It keeps a stack of open elements that mirrors
 * where the reader would place each one, and adds up layout work, depth, list length, text per
 * block and style rules. The first limit passed changes the verdict and stops the loop. check
 * turns away over-long pages before any scan, and asPlainText builds the fallback page.
 */
#include "i18n/HelpPageCheck.h"

#include <QList>

#include <algorithm>
#include <cmath>

namespace HelpPageCheck {

namespace {
// A linear comparison, which is enough for the short name lists passed here.
bool isOneOf(const QString &name, std::initializer_list<const char *> names) {
    for (const char *n : names)
        if (name == QLatin1String(n))
            return true;
    return false;
}

// Elements that start a new block: the text of one block is laid out as one
// paragraph.
bool startsBlock(const QString &name) {
    // Each of these resets the run of text counted for one paragraph; inline tags such as b or a
    // leave the run going.
    return isOneOf(name,
                   {"p",    "div",   "br",    "li",    "td",      "th",     "tr",         "table",
                    "ul",   "ol",    "dl",    "dt",    "dd",      "h1",     "h2",         "h3",
                    "h4",   "h5",    "h6",    "pre",   "hr",      "center", "blockquote", "body",
                    "html", "thead", "tbody", "tfoot", "caption", "address"});
}

// Elements whose text is never laid out.
bool hidden(const QString &name) {
    // Text inside these adds no layout work; inside style, each brace is counted as a rule
    // instead.
    return isOneOf(name, {"head", "title", "style", "script"});
}

struct Open {
    QString name;
    // Counted on the ul or ol entry itself, so the count ends when that list is popped.
    int items = 0; // of a list
};

// Reads the page as the toolkit's HTML reader does (where a tag begins and
// ends, how attributes are quoted, which element an element lands in) and
// adds up what laying it out will cost, stopping as soon as a limit is
// passed.
class Scanner {
public:
    explicit Scanner(const QString &page) : m_s(page), m_n(page.size()) {}

    // Stops at the end of the page or as soon as any check sets a verdict other than Html, so the
    // page is read at most once.
    Result run() {
        while (m_pos < m_n && m_result.verdict == Verdict::Html) {
            const QChar c = m_s.at(m_pos++);
            if (c == QLatin1Char('<'))
                tag();
            else
                text(c);
        }
        // Style work is checked only at the end, once both counts are known. For example, 500
        // rules over 10000 elements gives 5,000,000, which is over 4,000,000, so the page goes to
        // plain text. A page with no elements counts as one.
        if (m_result.verdict == Verdict::Html &&
            qint64(m_result.styleRules) * qint64(std::max(m_result.elements, 1)) > MaxStyleWork)
            m_result.verdict = Verdict::PlainText;
        return m_result;
    }

private:
    bool at(QChar c, qsizetype offset = 0) const {
        return m_pos + offset < m_n && m_s.at(m_pos + offset) == c;
    }
    void eatSpace() {
        while (m_pos < m_n && m_s.at(m_pos).isSpace())
            ++m_pos;
    }
    // A word of a tag: quoted with " or ' (where \' does not end it), or up
    // to a space, "<", ">", "=" or "/>".
    QString word() {
        const qsizetype start = m_pos;
        if (at(QLatin1Char('"'))) {
            ++m_pos;
            // Runs past the closing quote; an unclosed quote runs to the end of the page, and the
            // length is clamped at zero when the page ends right after the opening quote.
            while (m_pos < m_n && m_s.at(m_pos++) != QLatin1Char('"')) {
            }
            return m_s.mid(start + 1, std::max<qsizetype>(0, m_pos - start - 2));
        }
        if (at(QLatin1Char('\''))) {
            ++m_pos;
            while (m_pos < m_n) {
                const QChar c = m_s.at(m_pos++);
                // A quote preceded by a backslash does not end the word; m_pos - 2 is at least the
                // opening quote, so the index stays in range.
                if (c == QLatin1Char('\'') && m_s.at(m_pos - 2) != QLatin1Char('\\'))
                    break;
            }
            return m_s.mid(start + 1, std::max<qsizetype>(0, m_pos - start - 2));
        }
        // An unquoted word ends at a space or a tag character; "/" ends it only before ">", so
        // "a/b" stays one word.
        while (m_pos < m_n) {
            const QChar c = m_s.at(m_pos);
            if (c == QLatin1Char('>') || c == QLatin1Char('<') || c == QLatin1Char('=') ||
                c.isSpace() || (c == QLatin1Char('/') && at(QLatin1Char('>'), 1)))
                break;
            ++m_pos;
        }
        return m_s.mid(start, m_pos - start);
    }
    // Names and values are skipped, not kept. An empty name, as at a stray "=" or "<", ends the
    // loop so that it cannot spin without moving forward.
    void attributes() {
        while (m_pos < m_n) {
            eatSpace();
            if (m_pos >= m_n || at(QLatin1Char('>')) || at(QLatin1Char('/')))
                break;
            if (word().isEmpty())
                break;
            eatSpace();
            if (at(QLatin1Char('='))) {
                ++m_pos;
                eatSpace();
                word();
            }
        }
    }
    // To the ">" that ends the tag; a "/" on the way closes it at once.
    bool toTagEnd() {
        bool closed = false;
        while (m_pos < m_n && m_s.at(m_pos) != QLatin1Char('>')) {
            if (m_s.at(m_pos) == QLatin1Char('/'))
                closed = true;
            ++m_pos;
        }
        // Steps past the ">", or one past the end when there is none, which every loop reads as
        // the end of the page.
        ++m_pos;
        return closed;
    }

    void tag() {
        eatSpace();
        if (at(QLatin1Char('!'))) {
            ++m_pos;
            // A comment "<!--" skips to its "-->", or to the end of the page when it has none;
            // other "<!" declarations, such as a doctype, skip to the next ">".
            if (at(QLatin1Char('-')) && at(QLatin1Char('-'), 1)) {
                const qsizetype end = m_s.indexOf(QLatin1String("-->"), m_pos + 2);
                m_pos = end >= 0 ? end + 3 : m_n;
            } else {
                toTagEnd();
            }
            return;
        }
        if (at(QLatin1Char('/'))) {
            ++m_pos;
            const QString name = word().toLower().trimmed();
            toTagEnd();
            close(name);
            return;
        }
        const QString name = word().toLower();
        attributes();
        const bool closed = toTagEnd();
        // img, hr, br and meta are never pushed, so they need no closing tag.
        open(name, closed || isOneOf(name, {"img", "hr", "br", "meta"}));
    }

    // Searches from the top, so the index is that of the innermost match.
    int indexOf(std::initializer_list<const char *> names) const {
        for (qsizetype i = m_stack.size() - 1; i >= 0; --i)
            if (isOneOf(m_stack.at(i).name, names))
                return int(i);
        return -1;
    }
    void popTo(qsizetype size) {
        while (m_stack.size() > size)
            pop();
    }
    // Every push and pop goes through these two, which keeps m_tables and m_hidden in step with
    // the stack.
    void pop() {
        if (m_stack.last().name == QLatin1String("table"))
            --m_tables;
        if (hidden(m_stack.last().name))
            --m_hidden;
        m_stack.removeLast();
    }
    void push(const QString &name) {
        if (name == QLatin1String("table"))
            ++m_tables;
        if (hidden(name))
            ++m_hidden;
        m_stack.append(Open{name});
        if (m_stack.size() > MaxDepth)
            m_result.verdict = Verdict::PlainText;
    }
    // Where the element lands: some elements are placed only inside certain
    // others, and close whatever lies between.
    void placeFor(const QString &name) {
        // A cell outside any row gets an implied table and row, so stray cells still raise the
        // table depth. Inside a row, whatever lies above the row, such as an earlier cell, is
        // closed.
        if (name == QLatin1String("td") || name == QLatin1String("th")) {
            const int row = indexOf({"tr"});
            if (row < 0) {
                push(QStringLiteral("table"));
                push(QStringLiteral("tr"));
            } else {
                popTo(row + 1);
            }
        } else if (name == QLatin1String("tr")) {
            // A row needs a table or a section, and also a table somewhere on the stack; otherwise
            // a table is implied and the row goes on top of it.
            const int table = indexOf({"table", "thead", "tbody", "tfoot"});
            if (table < 0 || indexOf({"table"}) < 0)
                push(QStringLiteral("table"));
            else
                popTo(table + 1);
        } else if (isOneOf(name, {"thead", "tbody", "tfoot", "caption"})) {
            // With no table open, indexOf gives -1 and popTo(0) closes everything; dd and dt below
            // behave the same way without a dl.
            popTo(indexOf({"table"}) + 1);
        } else if (name == QLatin1String("dd")) {
            popTo(indexOf({"dt", "dl"}) + 1);
        } else if (name == QLatin1String("dt")) {
            popTo(indexOf({"dl"}) + 1);
        } else if (name == QLatin1String("body")) {
            // A body closes an open head, which also ends the hidden count the head started.
            while (!m_stack.isEmpty() && m_stack.last().name == QLatin1String("head"))
                pop();
        } else if ((name == QLatin1String("p") || name == QLatin1String("li")) &&
                   !m_stack.isEmpty() && m_stack.last().name == name) {
            // A p or li opened directly inside one of the same kind closes the first, so
            // "<li>a<li>b" gives two siblings rather than nesting.
            pop();
        }
    }

    void open(const QString &name, bool empty) {
        placeFor(name);
        ++m_result.elements;
        // Cells weigh 4 and other elements 1, before doubling per table: a td inside one table
        // adds 4 × 2 = 8.
        const double weight =
            name == QLatin1String("td") || name == QLatin1String("th") ? 4.0 : 1.0;
        addWork(weight);
        if (name == QLatin1String("li")) {
            const int list = indexOf({"ul", "ol"});
            // Items outside any list all share m_looseItems for the whole page.
            int &items = list < 0 ? m_looseItems : m_stack[list].items;
            if (++items > MaxListItems)
                m_result.verdict = Verdict::PlainText;
        }
        if (startsBlock(name))
            m_blockText = 0;
        // Empty elements are counted as elements and as work, but they are never pushed.
        if (!empty)
            push(name);
    }

    void close(const QString &name) {
        // "</>" closes nothing: the reader matches it to the text it is in.
        if (name.isEmpty())
            return;
        // Closes the innermost open element of that name and everything above it; an unmatched
        // closing tag leaves the stack alone but still ends the block's run of text.
        for (qsizetype i = m_stack.size() - 1; i >= 0; --i)
            if (m_stack.at(i).name == name) {
                popTo(i);
                break;
            }
        if (startsBlock(name))
            m_blockText = 0;
    }

    void text(QChar c) {
        if (m_hidden > 0) {
            // Inside a style element each "{" counts as one rule; text in head, title or script
            // counts for nothing.
            if (c == QLatin1Char('{') && !m_stack.isEmpty() && indexOf({"style"}) >= 0)
                ++m_result.styleRules;
            return;
        }
        if (++m_blockText > MaxBlockText)
            m_result.verdict = Verdict::PlainText;
        // Each visible character adds 1/64 of a unit, so 64 characters of a plain paragraph weigh
        // as much as one element.
        addWork(1.0 / 64);
    }

    void addWork(double units) {
        // Work doubles for each table around it: one character at table depth 3 adds 8/64. The
        // exponent is capped at 60 so that ldexp stays finite.
        m_work += units * std::ldexp(1.0, std::min(m_tables, 60));
        if (m_work > MaxLayoutWork)
            m_result.verdict = Verdict::PlainText;
    }

    // A reference: the page must outlive the Scanner, which check ensures by holding it for the
    // whole call.
    const QString &m_s;
    const qsizetype m_n;
    qsizetype m_pos = 0;
    QList<Open> m_stack;
    int m_tables = 0;
    int m_hidden = 0;
    int m_looseItems = 0;
    int m_blockText = 0;
    double m_work = 0;
    Result m_result;
};
} // namespace

int Result::styleRuleAllowance() const {
    const qint64 total = MaxStyleWork / std::max(elements, 1) - styleRules;
    return int(std::clamp<qint64>(total, 0, MaxStyleWork));
}

Result check(const QString &page) {
    // Pages longer than MaxHtmlLength characters go straight to plain text with zero counts,
    // without any scan.
    if (page.size() > MaxHtmlLength)
        return Result{Verdict::PlainText, 0, 0};
    return Scanner(page).run();
}

int countStyleRules(const QString &css) {
    // Each "{" is taken as one rule; the cap at MaxStyleWork keeps the result within an int.
    return int(std::min<qsizetype>(css.count(QLatin1Char('{')), MaxStyleWork));
}

QString asPlainText(const QString &text) {
    // Lines are cut every 160 characters so no paragraph of the fallback page grows long enough to
    // slow layout. A 400-character line becomes 160, 160 and 80; existing newlines reset the count
    // and "\r" is dropped.
    constexpr qsizetype LineLength = 160;
    QString cut;
    cut.reserve(text.size() + text.size() / LineLength + 16);
    qsizetype column = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\r'))
            continue;
        if (c == QLatin1Char('\n')) {
            cut += c;
            column = 0;
            continue;
        }
        // Never between the two halves of a character outside the BMP.
        if (column >= LineLength && !c.isLowSurrogate()) {
            cut += QLatin1Char('\n');
            column = 0;
        }
        cut += c;
        ++column;
    }
    // Escaping comes after cutting, so markup in the text shows literally inside the pre element
    // while the inserted newlines stay plain.
    return QStringLiteral("<pre>") + cut.toHtmlEscaped() + QStringLiteral("</pre>");
}

} // namespace HelpPageCheck
