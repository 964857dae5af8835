// The wizard shown when a newer version exists: release notes, a verified
// download with a progress bar, then the hand-over to the system's installer.
#pragma once

#include "update/Manifest.h"
#include "update/UpdateConfig.h"

#include <QWizard>

class QCheckBox;
class UpdateDownloader;

class WebUpdateWizard : public QWizard {
    Q_OBJECT
public:
    enum PageId { NotesPageId, DownloadPageId, FinishPageId };
    static constexpr int BillboardHeight = 220;

    WebUpdateWizard(const Manifest &manifest, const UpdateConfig &config,
                    QWidget *parent = nullptr);
    ~WebUpdateWizard() override;

    // The verified installer, once the download page has completed.
    QString installerPath() const;
    // The user left the box "exit to install" ticked on the last page.
    bool exitRequested() const;
    UpdateDownloader *downloader() const { return m_downloader; }

    void reject() override;

private:
    UpdateDownloader *m_downloader;
    QCheckBox *m_exitCheck;
};
