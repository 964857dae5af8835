/*
 * Shows one help archive at a time in a single top-level window reached through showFile(). A
 * QTextBrowser subclass answers every resource the text document asks for from the archive. Pages
 * are decoded, passed through the page check and shown as HTML or plain text. Pictures are decoded
 * only in a few formats and within size limits, and style sheets come only from what the page
 * check gathered. Each new source resets a per-page budget of reads, bytes, reading time and
 * pixels that every entry read counts against, and the window follows clicked links itself.
 */
#include "help/ChmViewerWindow.h"

#include "help/HelpLinks.h"
#include "help/HelpPageCheck.h"

#include <QBuffer>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QScreen>
#include <QStringDecoder>
#include <QStyle>
#include <QTextDocument>
#include <QVBoxLayout>

namespace {
// A guarded pointer: it becomes null when the window, deleted on close, goes away, so the next
// showFile() builds a new one.
QPointer<ChmViewerWindow> g_window;
// Empty unless a test sets it; then desktop links go to it instead of the system.
ChmViewerWindow::UrlOpener g_urlOpener;

// The picture formats of help files, told by their first bytes. Nothing
// else is decoded: other formats can name files of their own to load.
QByteArray pictureFormat(const QByteArray &data) {
    if (data.startsWith("\x89PNG\r\n\x1a\n"))
        return "png";
    if (data.startsWith("\xff\xd8\xff"))
        return "jpeg";
    if (data.startsWith("GIF87a") || data.startsWith("GIF89a"))
        return "gif";
    if (data.startsWith("BM"))
        return "bmp";
    // An empty format makes picture() give an empty image.
    return QByteArray();
}
} // namespace

ChmBrowser::ChmBrowser(QWidget *parent) : QTextBrowser(parent) {
    // Links are followed by the window: the file's own pages in place, the
    // web and mail outside, nothing else.
    setOpenLinks(false);
    setOpenExternalLinks(false);
}

QUrl ChmBrowser::topicUrl(const QString &innerPath) {
    QUrl url;
    url.setScheme(QLatin1String(HelpLinks::PageScheme));
    url.setPath(innerPath.startsWith(QLatin1Char('/')) ? innerPath : QLatin1Char('/') + innerPath);
    return url;
}

void ChmBrowser::doSetSource(const QUrl &name, QTextDocument::ResourceType type) {
    // A fresh budget for each new source, so the limits count per shown page, including the
    // pictures and sheets it loads.
    m_budget = PageBudget();
    QTextBrowser::doSetSource(name, type);
}

// Never an empty answer: the document would then read the name as a file
// of the disk. What is not given is an empty value of the right kind.
QVariant ChmBrowser::loadResource(int type, const QUrl &name) {
    // Relative names resolve against the current page, so "pic.png" on /docs/a.htm is looked up as
    // /docs/pic.png.
    const QUrl url = name.isRelative() ? source().resolved(name) : name;
    // Without an archive, or for a URL that is not an archive page, nothing is read.
    const bool inside = m_archive && HelpLinks::classify(url) == HelpLinks::Target::Page;
    switch (type) {
    case QTextDocument::HtmlResource:
        return inside ? page(url.path())
                      : QVariant(ChmViewerWindow::unreadablePage(m_archive ? m_archive->path()
                                                                           : QString()));
    case QTextDocument::ImageResource:
        return inside ? picture(url.path()) : QVariant(QImage());
    case QTextDocument::StyleSheetResource:
        // Only the sheets the page's check took, as it took them.
        return inside ? m_styleSheets.value(url) : QString();
    default:
        return QVariant(QByteArray());
    }
}

// The budget is checked and charged with the listed size before reading, so a failed read still
// uses up its share; e.g. with 10 bytes left of MaxBytesPerPage, an 11-byte entry is refused.
std::optional<QByteArray> ChmBrowser::readEntry(const QString &innerPath, qint64 maxSize) {
    const qint64 size = m_archive->size(innerPath);
    if (size < 0 || size > maxSize || m_budget.reads >= MaxReadsPerPage ||
        m_budget.bytes + size > MaxBytesPerPage || m_budget.readingMs >= MaxReadingMsPerPage)
        return std::nullopt;
    ++m_budget.reads;
    m_budget.bytes += size;
    QElapsedTimer timer;
    timer.start();
    auto data = m_archive->read(
        innerPath,
        int(qMin<qint64>(ChmArchive::ReadTimeoutMs, MaxReadingMsPerPage - m_budget.readingMs)));
    // Elapsed time is charged even when the read fails; once it reaches the limit, every further
    // read for this page is refused.
    m_budget.readingMs += timer.elapsed();
    return data;
}

QVariant ChmBrowser::page(const QString &innerPath) {
    const auto bytes = readEntry(innerPath, HelpPageCheck::MaxPageBytes);
    if (!bytes)
        return ChmViewerWindow::unreadablePage(m_archive->path());
    // As the browser itself would decode it: by its own charset declaration,
    // else as UTF-8.
    QStringDecoder decoder = QStringDecoder::decoderForHtml(*bytes);
    if (!decoder.isValid())
        decoder = QStringDecoder(QStringDecoder::Utf8);
    const QString text = decoder.decode(*bytes);
    const HelpPageCheck::Result check =
        HelpPageCheck::check(text, topicUrl(innerPath), [this](const QUrl &url) {
            if (HelpLinks::classify(url) != HelpLinks::Target::Page)
                return QString();
            const auto css = readEntry(url.path(), MaxStyleSheetBytes);
            return css ? QString::fromUtf8(*css) : QString();
        });
    // Replaced on every page, so loadResource serves only the sheets of the latest checked page.
    m_styleSheets = check.styleSheets;
    switch (check.verdict) {
    case HelpPageCheck::Verdict::Html:
        // Never first thing in the text: a page that begins with
        // <qt type="detail"> would be shown in a pop-up of its own.
        return QString(QLatin1Char('\n') + text);
    case HelpPageCheck::Verdict::PlainText:
        return HelpPageCheck::asPlainText(text);
    case HelpPageCheck::Verdict::Refused:
        break;
    }
    // Refused pages show the unreadable notice.
    return ChmViewerWindow::unreadablePage(m_archive->path());
}

QVariant ChmBrowser::picture(const QString &innerPath) {
    const auto bytes = readEntry(innerPath, MaxPictureBytes);
    // A read refused by the budget or failed gives no format and so an empty image.
    const QByteArray format = bytes ? pictureFormat(*bytes) : QByteArray();
    if (format.isEmpty())
        return QImage();
    QBuffer buffer;
    buffer.setData(*bytes);
    buffer.open(QIODevice::ReadOnly);
    // The format is fixed to the one told by the leading bytes; the reader may not pick another
    // from the content.
    QImageReader reader(&buffer, format);
    reader.setAutoDetectImageFormat(false);
    reader.setDecideFormatFromContent(false);
    // Only the header is read for the size, before any decoding; the pixel count is computed in 64
    // bits so two large sides cannot overflow.
    const QSize size = reader.size();
    const qint64 pixels = qint64(size.width()) * size.height();
    if (!size.isValid() || size.width() > MaxPictureSide || size.height() > MaxPictureSide ||
        pixels > MaxPicturePixels || m_budget.pixels + pixels > MaxPixelsPerPage)
        return QImage();
    m_budget.pixels += pixels;
    // The limit is in megabytes: four bytes per pixel of the largest allowed picture, plus one.
    reader.setAllocationLimit(int(MaxPicturePixels * 4 / (1024 * 1024)) + 1);
    return reader.read();
}

ChmViewerWindow *ChmViewerWindow::current() {
    return g_window;
}

void ChmViewerWindow::setUrlOpenerForTesting(UrlOpener opener) {
    g_urlOpener = std::move(opener);
}

// Both texts are escaped, so a file name cannot add markup.
QString ChmViewerWindow::unreadablePage(const QString &filePath) {
    return QStringLiteral("<p>%1</p><p><code>%2</code></p>")
        .arg(tr("Não foi possível ler este ficheiro de ajuda.").toHtmlEscaped(),
             QFileInfo(filePath).fileName().toHtmlEscaped());
}

void ChmViewerWindow::showFile(const QString &path) {
    if (!g_window) {
        g_window = new ChmViewerWindow;
        g_window->setAttribute(Qt::WA_DeleteOnClose);
    }
    // The same file again returns to its start page instead of opening the archive anew, which
    // would fork another child.
    if (g_window->filePath() != path)
        g_window->openFile(path);
    else
        g_window->goHome();
    g_window->show();
    g_window->raise();
    g_window->activateWindow();
}

ChmViewerWindow::ChmViewerWindow(QWidget *parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("HelpViewer"));
    m_toolBar = new QToolBar(this);
    m_back = m_toolBar->addAction(style()->standardIcon(QStyle::SP_ArrowBack), QString());
    m_forward = m_toolBar->addAction(style()->standardIcon(QStyle::SP_ArrowForward), QString());
    m_home = m_toolBar->addAction(style()->standardIcon(QStyle::SP_DirHomeIcon), QString());
    m_back->setShortcut(QKeySequence::Back);
    m_forward->setShortcut(QKeySequence::Forward);
    m_back->setEnabled(false);
    m_forward->setEnabled(false);

    m_browser = new ChmBrowser(this);
    m_browser->setObjectName(QStringLiteral("HelpBrowser"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_toolBar);
    layout->addWidget(m_browser);

    connect(m_back, &QAction::triggered, m_browser, &QTextBrowser::backward);
    connect(m_forward, &QAction::triggered, m_browser, &QTextBrowser::forward);
    connect(m_home, &QAction::triggered, this, &ChmViewerWindow::goHome);
    connect(m_browser, &QTextBrowser::backwardAvailable, m_back, &QAction::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, m_forward, &QAction::setEnabled);
    connect(m_browser, &QTextBrowser::anchorClicked, this, &ChmViewerWindow::linkActivated);
    connect(m_browser, &QTextBrowser::sourceChanged, this, &ChmViewerWindow::updateTitle);

    // Without a primary screen a fixed area is assumed; the window takes three quarters of it, at
    // most 760 by 600, e.g. an 800x600 screen gives 600x450.
    const QRect screen = QGuiApplication::primaryScreen()
                             ? QGuiApplication::primaryScreen()->availableGeometry()
                             : QRect(0, 0, 1024, 768);
    resize(qMin(760, screen.width() * 3 / 4), qMin(600, screen.height() * 3 / 4));
    retranslateUi();
}

ChmViewerWindow::~ChmViewerWindow() = default;

void ChmViewerWindow::openFile(const QString &path) {
    // A new archive each time, shared with the browser, which reads every page from it.
    auto archive = std::make_shared<const ChmArchive>(path);
    m_archive = archive;
    m_browser->setArchive(archive);
    // History is cleared so back and forward cannot return to pages of the previous file.
    m_browser->clearHistory();
    // An archive that did not open, or has no page to start on, shows the notice with an empty
    // source.
    if (!archive->isOpen() || archive->defaultTopic().isEmpty()) {
        m_browser->setSource(QUrl());
        m_browser->setHtml(unreadablePage(path));
        updateTitle();
        return;
    }
    goHome();
}

void ChmViewerWindow::goHome() {
    // Does nothing without an open archive that has a topic.
    if (m_archive && m_archive->isOpen() && !m_archive->defaultTopic().isEmpty())
        m_browser->setSource(ChmBrowser::topicUrl(m_archive->defaultTopic()),
                             QTextDocument::HtmlResource);
}

QString ChmViewerWindow::currentTopic() const {
    const QUrl source = m_browser->source();
    // Only archive pages have a topic; any other source gives an empty one.
    return source.scheme() == QLatin1String(HelpLinks::PageScheme) ? source.path() : QString();
}

void ChmViewerWindow::linkActivated(const QUrl &url) {
    // Links resolve against the present page, as loadResource does.
    const QUrl target = url.isRelative() ? m_browser->source().resolved(url) : url;
    switch (HelpLinks::classify(target)) {
    case HelpLinks::Target::Page:
        // A link to a page that is not there keeps the present page.
        if (m_archive && m_archive->contains(target.path()))
            m_browser->setSource(target, QTextDocument::HtmlResource);
        else if (target.path() == m_browser->source().path() && target.hasFragment())
            m_browser->scrollToAnchor(target.fragment());
        break;
    case HelpLinks::Target::Desktop:
        if (g_urlOpener)
            g_urlOpener(target);
        else
            QDesktopServices::openUrl(target);
        break;
    case HelpLinks::Target::Refused:
        break;
    }
}

void ChmViewerWindow::updateTitle() {
    // The page's own title first, then the archive's, then the file name without its last suffix.
    QString title = m_browser->documentTitle();
    if (title.isEmpty() && m_archive)
        title = m_archive->title();
    if (title.isEmpty() && m_archive)
        title = QFileInfo(m_archive->path()).completeBaseName();
    setWindowTitle(title);
}

void ChmViewerWindow::retranslateUi() {
    m_back->setText(tr("Recuar"));
    m_forward->setText(tr("Avançar"));
    m_home->setText(tr("Início"));
}

void ChmViewerWindow::changeEvent(QEvent *event) {
    // The texts are set again when the application's language changes.
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}
