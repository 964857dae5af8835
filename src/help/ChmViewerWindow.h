// The built-in help viewer: one window that shows a compiled help file,
// starting on its default topic, with working links between its pages, its
// pictures, and back, forward and home.
//
// The file is not trusted. Pages, pictures and style sheets come from inside
// it and nowhere else, within limits for each page shown; a page too heavy to
// lay out in a moment is shown as text. Links to the web and mail go to the
// system's browser or mail program, links to anything else are not followed.
#pragma once

#include "help/ChmArchive.h"

#include <QPointer>
#include <QTextBrowser>
#include <QToolBar>
#include <QWidget>
#include <functional>
#include <memory>

class ChmBrowser : public QTextBrowser {
    Q_OBJECT
public:
    // What one page may take from the file, itself included.
    static constexpr int MaxReadsPerPage = 200;
    static constexpr qint64 MaxBytesPerPage = 32 * 1024 * 1024;
    static constexpr int MaxReadingMsPerPage = 2000;
    static constexpr qint64 MaxPicturePixels = 4096 * 4096;
    static constexpr int MaxPictureSide = 16384;
    static constexpr qint64 MaxPixelsPerPage = 2 * MaxPicturePixels;
    static constexpr qint64 MaxPictureBytes = 8 * 1024 * 1024;
    static constexpr qint64 MaxStyleSheetBytes = 256 * 1024;

    explicit ChmBrowser(QWidget *parent = nullptr);
    void setArchive(std::shared_ptr<const ChmArchive> archive) { m_archive = std::move(archive); }
    // "chm:/index.html" names a page of the open file.
    static QUrl topicUrl(const QString &innerPath);
    QVariant loadResource(int type, const QUrl &name) override;

protected:
    void doSetSource(const QUrl &name, QTextDocument::ResourceType type) override;

private:
    struct PageBudget {
        int reads = 0;
        qint64 bytes = 0;
        qint64 readingMs = 0;
        qint64 pixels = 0;
    };

    std::optional<QByteArray> readEntry(const QString &innerPath, qint64 maxSize);
    QVariant page(const QString &innerPath);
    QVariant picture(const QString &innerPath);

    std::shared_ptr<const ChmArchive> m_archive;
    PageBudget m_budget;
    QHash<QUrl, QString> m_styleSheets; // of the page shown, as its check took them
};

class ChmViewerWindow : public QWidget {
    Q_OBJECT
public:
    // Shows the file in the viewer window, opening the window the first time
    // and bringing it to the front after that.
    static void showFile(const QString &path);
    // The viewer window, when one is open.
    static ChmViewerWindow *current();
    // What hands web and mail links to the system; tests put their own.
    // Without one, QDesktopServices::openUrl.
    using UrlOpener = std::function<bool(const QUrl &)>;
    static void setUrlOpenerForTesting(UrlOpener opener);
    // The page shown in place of what cannot be read.
    static QString unreadablePage(const QString &filePath);

    explicit ChmViewerWindow(QWidget *parent = nullptr);
    ~ChmViewerWindow() override;

    void openFile(const QString &path);
    QString filePath() const { return m_archive ? m_archive->path() : QString(); }
    // An archive path such as "/index.html"; empty when nothing could be shown.
    QString currentTopic() const;
    ChmBrowser *browser() const { return m_browser; }

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();
    void linkActivated(const QUrl &url);
    void goHome();
    void updateTitle();

    ChmBrowser *m_browser = nullptr;
    QToolBar *m_toolBar = nullptr;
    QAction *m_back = nullptr;
    QAction *m_forward = nullptr;
    QAction *m_home = nullptr;
    std::shared_ptr<const ChmArchive> m_archive;
};
