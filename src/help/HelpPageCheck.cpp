#include "help/HelpPageCheck.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFormat>
#include <QTextFrame>
#include <QTextTable>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace HelpPageCheck {

namespace {
bool isOneOf(const QString &name, std::initializer_list<const char *> names) {
    for (const char *n : names)
        if (name == QLatin1String(n))
            return true;
    return false;
}

// Elements whose text is never laid out.
bool hidden(const QString &name) {
    return isOneOf(name, {"head", "title", "style", "script"});
}

struct Open {
    QString name;
    int items = 0; // of a list
};

// Reads the page as the toolkit's HTML reader does (where a tag begins and
// ends, how attributes are quoted, which element an element lands in) and
// adds up what reading it will cost, stopping as soon as a limit is passed.
class Scanner {
public:
    explicit Scanner(const QString &page) : m_s(page), m_n(page.size()) {}

    Result run() {
        while (m_pos < m_n && m_result.verdict == Verdict::Html) {
            const QChar c = m_s.at(m_pos++);
            if (c == QLatin1Char('<'))
                tag();
            else
                text(c);
        }
        m_result.styledElements = m_styledElements;
        if (m_result.verdict == Verdict::Html &&
            qint64(m_result.styleRules) * std::max<qint64>(m_styledElements, 1) > MaxStyleWork)
            m_result.verdict = Verdict::PlainText;
        return m_result;
    }

private:
    bool at(QChar c, qsizetype offset = 0) const {
        return m_pos + offset < m_n && m_s.at(m_pos + offset) == c;
    }
    // As the reader does, never past a paragraph separator.
    void eatSpace() {
        while (m_pos < m_n && m_s.at(m_pos).isSpace() && m_s.at(m_pos) != QChar::ParagraphSeparator)
            ++m_pos;
    }
    // A word of a tag: quoted with " or ' (where \' does not end it), or up
    // to a space, "<", ">", "=" or "/>".
    QString word() {
        const qsizetype start = m_pos;
        if (at(QLatin1Char('"'))) {
            ++m_pos;
            while (m_pos < m_n && m_s.at(m_pos++) != QLatin1Char('"')) {
            }
            return m_s.mid(start + 1, std::max<qsizetype>(0, m_pos - start - 2));
        }
        if (at(QLatin1Char('\''))) {
            ++m_pos;
            while (m_pos < m_n) {
                const QChar c = m_s.at(m_pos++);
                if (c == QLatin1Char('\'') && m_s.at(m_pos - 2) != QLatin1Char('\\'))
                    break;
            }
            return m_s.mid(start + 1, std::max<qsizetype>(0, m_pos - start - 2));
        }
        while (m_pos < m_n) {
            const QChar c = m_s.at(m_pos);
            if (c == QLatin1Char('>') || c == QLatin1Char('<') || c == QLatin1Char('=') ||
                c.isSpace() || (c == QLatin1Char('/') && at(QLatin1Char('>'), 1)))
                break;
            ++m_pos;
        }
        return m_s.mid(start, m_pos - start);
    }
    void attributes() {
        while (m_pos < m_n) {
            eatSpace();
            if (m_pos >= m_n || at(QLatin1Char('>')) || at(QLatin1Char('/')))
                break;
            const QString key = word().toLower();
            if (key.isEmpty())
                break;
            eatSpace();
            QString value;
            if (at(QLatin1Char('='))) {
                ++m_pos;
                eatSpace();
                value = word();
            }
            if (key == QLatin1String("face"))
                ++m_result.fontSettings;
            else if (key == QLatin1String("style"))
                m_result.fontSettings += countFontSettings(value);
            if (m_result.fontSettings > MaxFontSettings)
                m_result.verdict = Verdict::PlainText;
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
        ++m_pos;
        return closed;
    }

    void tag() {
        eatSpace();
        if (at(QLatin1Char('!'))) {
            ++m_pos;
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
        // Attributes only after a space; else the tag ends at the next ">",
        // quotes or not.
        if (m_pos < m_n && m_s.at(m_pos).isSpace())
            attributes();
        const bool closed = toTagEnd();
        open(name, closed || isOneOf(name, {"img", "hr", "br", "meta"}));
    }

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
    void pop() {
        if (hidden(m_stack.last().name))
            --m_hidden;
        m_stack.removeLast();
    }
    void push(const QString &name) {
        if (hidden(name))
            ++m_hidden;
        m_stack.append(Open{name});
        if (m_stack.size() > MaxDepth)
            m_result.verdict = Verdict::PlainText;
    }
    // Where the element lands: some elements are placed only inside certain
    // others, and close whatever lies between.
    void placeFor(const QString &name) {
        if (name == QLatin1String("td") || name == QLatin1String("th")) {
            const int row = indexOf({"tr"});
            if (row < 0) {
                push(QStringLiteral("table"));
                push(QStringLiteral("tr"));
            } else {
                popTo(row + 1);
            }
        } else if (name == QLatin1String("tr")) {
            const int table = indexOf({"table", "thead", "tbody", "tfoot"});
            if (table < 0 || indexOf({"table"}) < 0)
                push(QStringLiteral("table"));
            else
                popTo(table + 1);
        } else if (isOneOf(name, {"thead", "tbody", "tfoot", "caption"})) {
            popTo(indexOf({"table"}) + 1);
        } else if (name == QLatin1String("dd")) {
            popTo(indexOf({"dt", "dl"}) + 1);
        } else if (name == QLatin1String("dt")) {
            popTo(indexOf({"dl"}) + 1);
        } else if (name == QLatin1String("body")) {
            while (!m_stack.isEmpty() && m_stack.last().name == QLatin1String("head"))
                pop();
        } else if ((name == QLatin1String("p") || name == QLatin1String("li")) &&
                   !m_stack.isEmpty() && m_stack.last().name == name) {
            pop();
        }
    }

    void open(const QString &name, bool empty) {
        placeFor(name);
        if (++m_result.elements > MaxElements)
            m_result.verdict = Verdict::PlainText;
        // Style rules are matched against the element and each element it
        // lies in.
        m_styledElements += m_stack.size() + 1;
        if (name == QLatin1String("li")) {
            const int list = indexOf({"ul", "ol"});
            int &items = list < 0 ? m_looseItems : m_stack[list].items;
            if (++items > MaxListItems)
                m_result.verdict = Verdict::PlainText;
        }
        if (!empty)
            push(name);
    }

    void close(const QString &name) {
        // "</>" closes nothing: the reader matches it to the text it is in.
        if (name.isEmpty())
            return;
        for (qsizetype i = m_stack.size() - 1; i >= 0; --i)
            if (m_stack.at(i).name == name) {
                popTo(i);
                break;
            }
    }

    // Style rules and font settings in style elements.
    void text(QChar c) {
        if (m_hidden == 0 || indexOf({"style"}) < 0)
            return;
        if (c == QLatin1Char('{'))
            ++m_result.styleRules;
        m_lastFour = m_lastFour.right(3) + c.toLower();
        if (m_lastFour == QLatin1String("font") && ++m_result.fontSettings > MaxFontSettings)
            m_result.verdict = Verdict::PlainText;
    }

    const QString &m_s;
    const qsizetype m_n;
    qsizetype m_pos = 0;
    QList<Open> m_stack;
    int m_hidden = 0;
    int m_looseItems = 0;
    qint64 m_styledElements = 0;
    QString m_lastFour;
    Result m_result;
};

// A document that loads nothing a page names (a background picture is
// loaded while the page is read) but the style sheets it links to, from the
// given source, as long as they keep within what the page leaves them. The
// sheets it took are kept in the result.
class SealedDocument : public QTextDocument {
public:
    SealedDocument(const StyleSheetSource &source, Result &result)
        : m_source(source), m_result(result),
          m_rulesLeft(int(std::clamp<qint64>(
              MaxStyleWork / std::max<qint64>(result.styledElements, 1) - result.styleRules, 0,
              MaxStyleWork))),
          m_fontsLeft(MaxFontSettings - result.fontSettings) {}

protected:
    QVariant loadResource(int type, const QUrl &name) override {
        if (type != QTextDocument::StyleSheetResource || !m_source)
            return QVariant(QByteArray());
        if (const auto known = m_result.styleSheets.constFind(name);
            known != m_result.styleSheets.constEnd())
            return *known;
        QString css = m_source(name);
        const int rules = countStyleRules(css);
        const int fonts = countFontSettings(css);
        if (rules > m_rulesLeft || fonts > m_fontsLeft) {
            css.clear();
        } else {
            m_rulesLeft -= rules;
            m_fontsLeft -= fonts;
        }
        m_result.styleSheets.insert(name, css);
        return css;
    }

private:
    const StyleSheetSource &m_source;
    Result &m_result;
    int m_rulesLeft;
    int m_fontsLeft;
};

// A font the page asks for: family, size, weight and slant.
QString fontKey(const QTextCharFormat &f) {
    return f.fontFamilies().toStringList().join(QLatin1Char(',')) + QLatin1Char('/') +
           QString::number(f.fontPointSize()) + QLatin1Char('/') +
           QString::number(f.intProperty(QTextFormat::FontPixelSize)) + QLatin1Char('/') +
           QString::number(f.intProperty(QTextFormat::FontSizeAdjustment)) + QLatin1Char('/') +
           QString::number(f.fontWeight()) + QLatin1Char('/') +
           QString::number(int(f.fontItalic()));
}

// Within the sizes and the number of fonts a page may ask for: each font is
// loaded and its letters drawn at their size.
bool fontsWithinLimits(const QTextCharFormat &f, QSet<QString> &fonts) {
    if (f.fontPointSize() > MaxFontPoints ||
        f.intProperty(QTextFormat::FontPixelSize) > MaxFontPixels)
        return false;
    if (f.isImageFormat()) {
        const QTextImageFormat image = f.toImageFormat();
        if (image.width() > MaxPictureExtent || image.height() > MaxPictureExtent)
            return false;
    }
    fonts.insert(fontKey(f));
    return fonts.size() <= MaxFonts;
}

// Weighs the document the toolkit built from the page: its table nesting,
// its fonts and pictures, and the work of laying out its paragraphs and
// cells; false when over a limit.
bool weigh(const QTextDocument &doc, Result &result) {
    QHash<const QTextFrame *, int> tablesAround;
    double work = 0;
    std::vector<std::pair<QTextFrame *, int>> frames{{doc.rootFrame(), 0}};
    while (!frames.empty()) {
        const auto [frame, outer] = frames.back();
        frames.pop_back();
        const auto *table = qobject_cast<const QTextTable *>(frame);
        const int depth = outer + (table ? 1 : 0);
        tablesAround.insert(frame, depth);
        result.tableDepth = std::max(result.tableDepth, depth);
        if (table)
            work += double(table->rows()) * table->columns() * std::ldexp(1.0, std::min(depth, 60));
        for (QTextFrame *child : frame->childFrames())
            frames.emplace_back(child, depth);
    }
    QSet<QString> fonts;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        if (!fontsWithinLimits(block.charFormat(), fonts))
            return false;
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (!fontsWithinLimits(it.fragment().charFormat(), fonts))
                return false;
        const QString text = block.text();
        qsizetype line = 0;
        for (const QChar c : text) {
            line = c == QChar::LineSeparator ? 0 : line + 1;
            if (line > MaxLineText)
                return false;
        }
        const int depth = tablesAround.value(QTextCursor(block).currentFrame(), 0);
        work += (1 + text.size() / 64.0) * std::ldexp(1.0, std::min(depth, 60));
        if (work > MaxLayoutWork)
            return false;
    }
    return work <= MaxLayoutWork;
}
} // namespace

Result check(const QString &page, const QUrl &pageUrl, const StyleSheetSource &styleSheets) {
    if (page.size() > MaxHtmlLength) {
        Result tooLong;
        tooLong.verdict = Verdict::PlainText;
        return tooLong;
    }
    Result result = Scanner(page).run();
    if (result.verdict != Verdict::Html)
        return result;
    SealedDocument doc(styleSheets, result);
    doc.setBaseUrl(pageUrl);
    doc.setHtml(page);
    if (!weigh(doc, result))
        result.verdict = Verdict::PlainText;
    return result;
}

int countStyleRules(const QString &css) {
    return int(std::min<qsizetype>(css.count(QLatin1Char('{')), MaxStyleWork));
}

int countFontSettings(const QString &css) {
    return int(
        std::min<qsizetype>(css.count(QLatin1String("font"), Qt::CaseInsensitive), MaxStyleWork));
}

QString asPlainText(const QString &text) {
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
    return QStringLiteral("<pre>") + cut.toHtmlEscaped() + QStringLiteral("</pre>");
}

} // namespace HelpPageCheck
