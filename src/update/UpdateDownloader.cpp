/*
 * Runs one download of the installer a verified manifest names. start() makes a fresh folder under
 * the temp location and opens a ".part" file there. It hands a GuardedFetch a sink that writes
 * each chunk to the file and feeds it to a SHA-256 hash. When the fetch finishes, onFetched()
 * checks the byte count and the hash against the manifest. conclude() then either gives the file
 * its real name or removes the whole folder, records the result and emits finished. start() resets
 * the running, succeeded and error state, and only conclude() sets it again.
 */
#include "update/UpdateDownloader.h"

#include "update/GuardedFetch.h"
#include "update/UpdateLog.h"

#include <QDir>
#include <QTemporaryDir>

UpdateDownloader::UpdateDownloader(UpdateConfig config, ManifestDownload download, QObject *parent)
    : QObject(parent), m_config(std::move(config)), m_download(std::move(download)),
      m_nam(makeUpdateNetworkAccess(m_config, this)) {}

UpdateDownloader::~UpdateDownloader() {
    // Whoever listens is going away with us: clean up without telling them.
    disconnect(this, nullptr, nullptr, nullptr);
    if (m_running)
        cancel();
}

void UpdateDownloader::start() {
    if (m_running)
        return;
    // Removes the folder of any earlier run, failed or verified, so each start writes into a new
    // folder.
    discard();
    m_error = {};
    m_succeeded = false;
    m_hash.reset();
    m_running = true;
    UpdateLog(m_config.logPath())
        .write(QStringLiteral("download: %1 (%2 bytes)")
                   .arg(m_download.url.toString(), QString::number(m_download.size)));

    QDir().mkpath(m_config.tempLocation);
    QTemporaryDir dir(
        QDir(m_config.tempLocation).filePath(QStringLiteral("morvane-update-XXXXXX")));
    if (!dir.isValid()) {
        const QString why = dir.errorString();
        // Queued, so finished is never emitted from inside start(); listeners see it later from
        // the event loop, as they do when a fetch fails.
        QMetaObject::invokeMethod(
            this, [this, why] { conclude(UpdateError(UpdateFailure::WriteFailed, why)); },
            Qt::QueuedConnection);
        return;
    }
    // The folder must outlive this local QTemporaryDir; discard() and conclude() remove it
    // themselves.
    dir.setAutoRemove(false);
    m_folder = dir.path();
    // The file keeps a ".part" name until it is verified, so that nothing can
    // open a half-downloaded or unverified installer by its real name.
    m_file.setFileName(QDir(m_folder).filePath(m_download.fileName + QStringLiteral(".part")));
    if (!m_file.open(QIODevice::WriteOnly)) {
        const QString why = m_file.errorString();
        QMetaObject::invokeMethod(
            this, [this, why] { conclude(UpdateError(UpdateFailure::WriteFailed, why)); },
            Qt::QueuedConnection);
        return;
    }

    m_fetch = new GuardedFetch(
        m_nam, m_config, m_download.url,
        {m_download.size, m_config.idleTimeoutMs, m_config.downloadDeadlineMs}, this);
    m_fetch->setSink([this](QByteArrayView chunk, QString *error) {
        // A short write makes the sink return false with the file's reason in *error; the chunk is
        // then not hashed either.
        if (m_file.write(chunk.data(), chunk.size()) != chunk.size()) {
            *error = m_file.errorString();
            return false;
        }
        m_hash.addData(chunk);
        return true;
    });
    connect(m_fetch, &GuardedFetch::progress, this, &UpdateDownloader::progress);
    connect(m_fetch, &GuardedFetch::finished, this, &UpdateDownloader::onFetched);
    m_fetch->start();
}

void UpdateDownloader::cancel() {
    if (m_fetch && !m_fetch->isDone())
        m_fetch->cancel();
}

void UpdateDownloader::discard() {
    m_file.close();
    if (!m_folder.isEmpty())
        QDir(m_folder).removeRecursively();
    m_folder.clear();
    m_filePath.clear();
    m_succeeded = false;
}

void UpdateDownloader::onFetched() {
    UpdateError error = m_fetch->error();
    const qint64 received = m_fetch->received();
    // deleteLater, not delete, because onFetched runs from the fetch's own finished signal.
    m_fetch->deleteLater();
    m_fetch = nullptr;
    if (!error.isError()) {
        // The size is checked first, so a truncated or overlong file is reported as a size
        // mismatch rather than a hash mismatch. For example, 900 bytes received against 1000
        // announced gives the details "900" and "1000".
        if (received != m_download.size)
            error = UpdateError(UpdateFailure::SizeMismatch, QString::number(received),
                                QString::number(m_download.size));
        else if (m_hash.result() != m_download.sha256)
            error = UpdateError(UpdateFailure::HashMismatch);
        else if (!m_file.flush())
            error = UpdateError(UpdateFailure::WriteFailed, m_file.errorString());
    }
    conclude(error);
}

void UpdateDownloader::conclude(UpdateError error) {
    m_file.close();
    if (!error.isError()) {
        const QString target = QDir(m_folder).filePath(m_download.fileName);
        // The ".part" name is dropped only here, after size and hash matched and the flush
        // succeeded; a failed rename is still a refusal.
        if (!m_file.rename(target))
            error = UpdateError(UpdateFailure::WriteFailed, m_file.errorString());
        else
            m_filePath = target;
    }
    m_running = false;
    m_error = error;
    const UpdateLog log(m_config.logPath());
    if (error.isError()) {
        // discard() clears the folder and m_succeeded, but m_error stays set, so error() still
        // tells why after finished.
        discard();
        log.write(QStringLiteral("download refused: %1").arg(error.logMessage()));
    } else {
        m_succeeded = true;
        log.write(QStringLiteral("download verified: %1 (sha256 %2)")
                      .arg(m_filePath, QString::fromLatin1(m_download.sha256.toHex())));
    }
    emit finished();
}
