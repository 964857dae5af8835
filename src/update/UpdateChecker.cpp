/*
 * Runs one update check as a chain of two fetches driven by signals. start() fetches the control
 * file, and its finished handler fetches the signature. The second handler verifies both,
 * remembers the serial and ends through done(). Both fetches share one deadline, and each gets
 * only the time left of it. done() stores the outcome, logs one result line and emits finished;
 * checkForUpdate wraps all this in a local event loop for callers that want a plain return value.
 */
#include "update/UpdateChecker.h"

#include "update/GuardedFetch.h"
#include "update/SerialStore.h"
#include "update/UpdateLog.h"

#include <QEventLoop>

#include <algorithm>
#include <limits>

// m_config is declared before m_nam, so it is already set when the network access is made from it.
UpdateChecker::UpdateChecker(UpdateConfig config, QObject *parent)
    : QObject(parent), m_config(std::move(config)), m_nam(makeUpdateNetworkAccess(m_config, this)) {
}

UpdateChecker::~UpdateChecker() = default;

namespace {
// What is left of the check's time for its next fetch; a spent deadline still
// lets the fetch report its timeout from the event loop.
int remainingMs(const QDeadlineTimer &deadline) {
    // Clamped into int range: a deadline already past gives 0 rather than a negative number, and a
    // very long one is capped at the int maximum.
    return int(std::clamp<qint64>(deadline.remainingTime(), 0, std::numeric_limits<int>::max()));
}
} // namespace

void UpdateChecker::start() {
    // The deadline starts here, so the signature fetch gets what the control fetch left over: with
    // 10000 ms and a control fetch taking 3000, the signature gets about 7000.
    m_deadline.setRemainingTime(m_config.checkDeadlineMs);
    UpdateLog(m_config.logPath())
        .write(QStringLiteral("check: %1 (our version %2)")
                   .arg(m_config.controlUrl().toString(), m_config.currentVersion.toString()));
    m_control = new GuardedFetch(
        m_nam, m_config, m_config.controlUrl(),
        {m_config.maxControlBytes, m_config.idleTimeoutMs, remainingMs(m_deadline)}, this);
    connect(m_control, &GuardedFetch::finished, this, &UpdateChecker::onControlFetched);
    m_control->start();
}

void UpdateChecker::onControlFetched() {
    // A failed control fetch ends the check without asking for the signature.
    if (m_control->error().isError()) {
        done({CheckOutcome::Failed, {}, m_control->error()});
        return;
    }
    m_signature = new GuardedFetch(
        m_nam, m_config, m_config.signatureUrl(),
        {m_config.maxSignatureBytes, m_config.idleTimeoutMs, remainingMs(m_deadline)}, this);
    connect(m_signature, &GuardedFetch::finished, this, &UpdateChecker::onSignatureFetched);
    m_signature->start();
}

void UpdateChecker::onSignatureFetched() {
    const UpdateError &fetchError = m_signature->error();
    // A 404 or 410 for the signature counts as no signature. Verification then runs with an empty
    // file and rejects it as missing, which is reported differently from a network failure.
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
    // The remembered serial is read fresh for each check, so a file older than the last accepted
    // one is refused.
    policy.highestSerial = serials.highest();
    policy.now = m_config.now();
    policy.currentVersion = m_config.currentVersion;
    policy.maxDownloadBytes = m_config.maxDownloadBytes;

    const ManifestVerdict verdict = verifyManifest(
        m_control->body(), absent ? QByteArray() : m_signature->body(), m_config.publicKey, policy);
    for (const QString &line : verdict.log)
        log.write(line);
    // The serial is remembered whenever identity, serial and expiry passed, even for an UpToDate
    // verdict or one a later check rejected. A failure to store it is only logged and leaves the
    // outcome unchanged.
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
    // m_done is set before finished is emitted, so a caller woken by the signal already sees the
    // outcome.
    m_done = true;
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
    // Nothing is logged for Interrupted here; checkForUpdate writes that line itself.
    case CheckOutcome::Interrupted:
        break;
    }
    emit finished();
}

CheckOutcome checkForUpdate(const UpdateConfig &config) {
    UpdateChecker checker(config);
    QEventLoop loop;
    QObject::connect(&checker, &UpdateChecker::finished, &loop, &QEventLoop::quit);
    checker.start();
    // The loop also ends when the program is asked to end (exit() ends every
    // loop); the check is then dropped with its connections.
    if (!checker.isDone())
        loop.exec();
    if (checker.isDone())
        return checker.outcome();
    UpdateLog(config.logPath())
        .write(QStringLiteral("result: check stopped, the program is ending"));
    return {CheckOutcome::Interrupted, {}, {}};
}
