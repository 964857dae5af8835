/*
 * Implements the built-in help viewer: a single window, kept in a guarded global pointer, whose
 * browser fetches every "chm:" page and picture straight from an archive held in memory. showFile
 * creates the window on first use, then either opens a new file or returns to the home topic of
 * the file already shown. openFile builds the archive, shares it with the browser and starts at
 * the default topic. Clicked links are resolved against the current page, so pages inside the file
 * open here and all other links go to the system.
 */
#include "i18n/ChmViewerWindow.h"

#include <QDesktopServices>
#include <QEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QTextDocument>
#include <QVBoxLayout>

namespace {
// Guarded pointer: it turns null when the window, deleted on close, is destroyed, so the next
// showFile builds a fresh window.
QPointer<ChmViewerWindow> g_window;
const QString kScheme = QStringLiteral("chm");
} // namespace

ChmBrowser::ChmBrowser(QWidget *parent) : QTextBrowser(parent) {
    // Links are followed here: the file's own pages in place, anything else
    // outside. QTextBrowser would hand "chm:" links to the system as well.
    setOpenLinks(false);
    setOpenExternalLinks(false);
}

QUrl ChmBrowser::topicUrl(const QString &innerPath) {
    QUrl url;
    url.setScheme(kScheme);
    // The leading "/" is added when missing, so "index.html" and "/index.html" both give
    // "chm:/index.html" and match the archive's paths.
    url.setPath(innerPath.startsWith(QLatin1Char('/')) ? innerPath : QLatin1Char('/') + innerPath);
    return url;
}

QVariant ChmBrowser::loadResource(int type, const QUrl &name) {
    Q_UNUSED(type);
    // Non-"chm:" names, and any request before an archive is set, get an empty QVariant, which the
    // document takes as nothing to load; a path missing from the archive ends the same way below.
    if (name.scheme() != kScheme || !m_archive)
        return QVariant();
    // HTML is handed over as bytes, so that its own charset declaration is
    // honoured; pictures are decoded from the bytes by the document.
    if (const auto data = m_archive->read(name.path()))
        return *data;
    return QVariant();
}

ChmViewerWindow *ChmViewerWindow::current() {
    return g_window;
}

void ChmViewerWindow::showFile(const QString &path) {
    if (!g_window) {
        g_window = new ChmViewerWindow;
        g_window->setAttribute(Qt::WA_DeleteOnClose);
    }
    // Asking for the file already shown does not read the archive again; it only goes back to the
    // default topic.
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

    // Without a primary screen, a 1024 by 768 area is assumed. On a 1920 by 1080 screen the window
    // is min(760, 1440) by min(600, 810), which is 760 by 600.
    const QRect screen = QGuiApplication::primaryScreen()
                             ? QGuiApplication::primaryScreen()->availableGeometry()
                             : QRect(0, 0, 1024, 768);
    resize(qMin(760, screen.width() * 3 / 4), qMin(600, screen.height() * 3 / 4));
    // Must come after the actions are created, because retranslateUi sets their texts.
    retranslateUi();
}

ChmViewerWindow::~ChmViewerWindow() = default;

void ChmViewerWindow::openFile(const QString &path) {
    // A new archive for each file; the window and the browser hold the same shared pointer, so the
    // previous archive is released only once both have been replaced.
    auto archive = std::make_shared<const ChmArchive>(path);
    m_archive = archive;
    m_browser->setArchive(archive);
    // The old history held chm: URLs of the previous file, which loadResource would now look up in
    // the new archive.
    m_browser->clearHistory();
    if (!archive->isOpen() || archive->defaultTopic().isEmpty()) {
        // Clearing the source first makes currentTopic empty and leaves relative links with no
        // chm: page to resolve against.
        m_browser->setSource(QUrl());
        m_browser->setHtml(
            QStringLiteral("<p>%1</p><p><code>%2</code></p>")
                .arg(tr("Não foi possível ler este ficheiro de ajuda.").toHtmlEscaped(),
                     QFileInfo(path).fileName().toHtmlEscaped()));
        // The error page has no title of its own, so the window title falls back to the archive's
        // title, or else to the file name.
        updateTitle();
        return;
    }
    goHome();
}

void ChmViewerWindow::goHome() {
    // Does nothing when the archive could not be read, which leaves the error page in place.
    if (m_archive && m_archive->isOpen() && !m_archive->defaultTopic().isEmpty())
        m_browser->setSource(ChmBrowser::topicUrl(m_archive->defaultTopic()),
                             QTextDocument::HtmlResource);
}

QString ChmViewerWindow::currentTopic() const {
    const QUrl source = m_browser->source();
    return source.scheme() == kScheme ? source.path() : QString();
}

void ChmViewerWindow::linkActivated(const QUrl &url) {
    // Relative links are resolved against the page shown: "b.html" clicked on "chm:/docs/a.html"
    // gives "chm:/docs/b.html".
    const QUrl target = url.isRelative() ? m_browser->source().resolved(url) : url;
    // A chm: link never leaves the viewer. A target the archive holds is loaded, together with its
    // anchor; any other chm: target keeps the present page.
    if (target.scheme() == kScheme) {
        // A link to a page that is not there keeps the present page.
        if (m_archive && m_archive->contains(target.path()))
            m_browser->setSource(target, QTextDocument::HtmlResource);
        else if (target.path() == m_browser->source().path() && target.hasFragment())
            m_browser->scrollToAnchor(target.fragment());
        return;
    }
    // Every other scheme, such as http or mailto, goes to the system's default handler.
    QDesktopServices::openUrl(target);
}

void ChmViewerWindow::updateTitle() {
    // Order of preference: the page's own title, then the archive's title, then the file name with
    // only its last suffix removed ("guide.en.chm" gives "guide.en").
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

// LanguageChange arrives when a translator is installed; the toolbar is relabelled before the base
// class sees the event.
void ChmViewerWindow::changeEvent(QEvent *event) {
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}
