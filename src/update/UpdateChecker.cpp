#include "update/UpdateChecker.h"

#include "update/GuardedFetch.h"
#include "update/SerialStore.h"
#include "update/UpdateLog.h"

#include <QEventLoop>

UpdateChecker::UpdateChecker(UpdateConfig config, QObject *parent)
    : QObject(parent), m_config(std::move(config)), m_nam(makeUpdateNetworkAccess(m_config, this)) {
}

UpdateChecker::~UpdateChecker() = default;

void UpdateChecker::start() {
    UpdateLog(m_config.logPath())
        .write(QStringLiteral("check: %1 (our version %2)")
                   .arg(m_config.controlUrl().toString(), m_config.currentVersion.toString()));
    m_control = new GuardedFetch(
        m_nam, m_config, m_config.controlUrl(),
        {m_config.maxControlBytes, m_config.idleTimeoutMs, m_config.controlDeadlineMs}, this);
    connect(m_control, &GuardedFetch::finished, this, &UpdateChecker::onControlFetched);
    m_control->start();
}

void UpdateChecker::onControlFetched() {
    if (m_control->error().isError()) {
        done({CheckOutcome::Failed, {}, m_control->error()});
        return;
    }
    m_signature = new GuardedFetch(
        m_nam, m_config, m_config.signatureUrl(),
        {m_config.maxSignatureBytes, m_config.idleTimeoutMs, m_config.controlDeadlineMs}, this);
    connect(m_signature, &GuardedFetch::finished, this, &UpdateChecker::onSignatureFetched);
    m_signature->start();
}

void UpdateChecker::onSignatureFetched() {
    const UpdateError &fetchError = m_signature->error();
    const bool absent =
        fetchError.kind == UpdateFailure::HttpStatus &&
        (fetchError.detail == QLatin1String("404") || fetchError.detail == QLatin1String("410"));
    if (fetchError.isError() && !absent) {
        done({CheckOutcome::Failed, {}, fetchError});
        return;
    }

    const UpdateLog log(m_config.logPath());
    const SerialStore serials(m_config.settingsPath());
    ManifestPolicy policy;
    policy.product = m_config.product;
    policy.channel = m_config.channel;
    policy.platform = m_config.platform;
    policy.highestSerial = serials.highest();
    policy.now = m_config.now();
    policy.currentVersion = m_config.currentVersion;
    policy.maxDownloadBytes = m_config.maxDownloadBytes;

    const ManifestVerdict verdict = verifyManifest(
        m_control->body(), absent ? QByteArray() : m_signature->body(), m_config.publicKey, policy);
    for (const QString &line : verdict.log)
        log.write(line);
    if (verdict.trusted) {
        QString why;
        if (!serials.raise(verdict.manifest.serial, &why))
            log.write(QStringLiteral("serial not remembered: %1").arg(why));
    }
    switch (verdict.kind) {
    case ManifestVerdictKind::Newer:
        done({CheckOutcome::Newer, verdict.manifest, {}});
        break;
    case ManifestVerdictKind::UpToDate:
        done({CheckOutcome::UpToDate, verdict.manifest, {}});
        break;
    case ManifestVerdictKind::Rejected:
        done({CheckOutcome::Failed, {}, verdict.error});
        break;
    }
}

void UpdateChecker::done(CheckOutcome outcome) {
    m_outcome = std::move(outcome);
    const UpdateLog log(m_config.logPath());
    switch (m_outcome.kind) {
    case CheckOutcome::Newer:
        log.write(QStringLiteral("result: version %1 available")
                      .arg(m_outcome.manifest.version.toString()));
        break;
    case CheckOutcome::UpToDate:
        log.write(QStringLiteral("result: up to date"));
        break;
    case CheckOutcome::Failed:
        log.write(QStringLiteral("result: check failed: %1").arg(m_outcome.error.logMessage()));
        break;
    }
    emit finished();
}

CheckOutcome checkForUpdate(const UpdateConfig &config) {
    UpdateChecker checker(config);
    QEventLoop loop;
    bool finished = false;
    QObject::connect(&checker, &UpdateChecker::finished, &loop, [&] {
        finished = true;
        loop.quit();
    });
    checker.start();
    if (!finished)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    return checker.outcome();
}
