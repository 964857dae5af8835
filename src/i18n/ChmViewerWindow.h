// The built-in help viewer: one window that shows a compiled help file,
// starting on its default topic, with working links between its pages, its
// pictures, and back, forward and home. Links that leave the file go to the
// system's browser or mail program.
#pragma once

#include "i18n/ChmArchive.h"

#include <QPointer>
#include <QTextBrowser>
#include <QToolBar>
#include <QWidget>
#include <memory>

class ChmBrowser : public QTextBrowser {
    Q_OBJECT
public:
    explicit ChmBrowser(QWidget *parent = nullptr);
    void setArchive(std::shared_ptr<const ChmArchive> archive) { m_archive = std::move(archive); }
    // "chm:/index.html" names a page of the open file.
    static QUrl topicUrl(const QString &innerPath);
    QVariant loadResource(int type, const QUrl &name) override;

private:
    std::shared_ptr<const ChmArchive> m_archive;
};

class ChmViewerWindow : public QWidget {
    Q_OBJECT
public:
    // Shows the file in the viewer window, opening the window the first time
    // and bringing it to the front after that.
    static void showFile(const QString &path);
    // The viewer window, when one is open.
    static ChmViewerWindow *current();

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
