// Downloads the installer named by a verified control file into a fresh folder
// of the temp location, checking size and SHA-256 while the bytes arrive. A
// download that fails or is cancelled leaves nothing behind.
#pragma once

#include "update/Manifest.h"
#include "update/UpdateConfig.h"

#include <QCryptographicHash>
#include <QFile>
#include <QObject>

class GuardedFetch;
class QNetworkAccessManager;

class UpdateDownloader : public QObject {
    Q_OBJECT
public:
    UpdateDownloader(UpdateConfig config, ManifestDownload download, QObject *parent = nullptr);
    // A download still running is cancelled and its folder removed.
    ~UpdateDownloader() override;

    void start();
    void cancel();
    // Removes the folder, also after a success (the user gave up before installing).
    void discard();

    bool isRunning() const { return m_running; }
    bool succeeded() const { return m_succeeded; }
    const UpdateError &error() const { return m_error; }
    // The verified file, once succeeded().
    QString filePath() const { return m_filePath; }
    QString folder() const { return m_folder; }

signals:
    void progress(qint64 received, qint64 total);
    void finished();

private:
    void onFetched();
    void conclude(UpdateError error);

    UpdateConfig m_config;
    ManifestDownload m_download;
    QNetworkAccessManager *m_nam;
    GuardedFetch *m_fetch = nullptr;
    QFile m_file;
    QCryptographicHash m_hash{QCryptographicHash::Sha256};
    QString m_folder;
    QString m_filePath;
    bool m_running = false;
    bool m_succeeded = false;
    UpdateError m_error;
};
