/*
 * Carries out the Updates command from start to end. A guard refuses a second run, and the check
 * runs under a busy cursor. The answer is shown in a message box or, for a newer version in a
 * portable copy, in the download wizard. A chosen installer goes to the handOver hook, and the
 * requestExit hook may then end the program; both hooks can be replaced by tests. Each step that
 * reaches outside the program is logged.
 */
#include "update/UpdateCommand.h"

#include "base/GeneralError.h"
#include "update/InstallerHandoff.h"
#include "update/UpdateChecker.h"
#include "update/UpdateLog.h"
#include "update/WebUpdateWizard.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>

#include <optional>

namespace {

// A hidden clock window makes a poor parent: the box would have no place to
// centre on. Such a box then belongs to the application, like the others.
QWidget *dialogParent(QWidget *owner) {
    return owner && owner->isVisible() ? owner : nullptr;
}

// Marks a run in progress with one static flag. The first guard sets the flag and clears it when
// destroyed, even when an exception leaves the command. A guard made meanwhile finds the flag set,
// reports not entered and leaves it alone.
class ReentryGuard {
public:
    ReentryGuard() : m_entered(!s_running) { s_running = true; }
    ~ReentryGuard() {
        if (m_entered)
            s_running = false;
    }
    bool entered() const { return m_entered; }

private:
    static inline bool s_running = false;
    bool m_entered;
};

// The program answers while it waits: the cursor says "working", not "wait".
class BusyCursor {
public:
    BusyCursor() { QApplication::setOverrideCursor(Qt::BusyCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
};

} // namespace

UpdateCommandHooks UpdateCommandHooks::system() {
    UpdateCommandHooks hooks;
    hooks.handOver = handOverInstaller;
    // The quit is queued on the application, so it runs from the event loop after the command has
    // returned, not inside it.
    hooks.requestExit = [] {
        QMetaObject::invokeMethod(
            qApp, [] { QCoreApplication::quit(); }, Qt::QueuedConnection);
    };
    return hooks;
}

QString newerVersionMessage(const QVersionNumber &version) {
    // The two sentences are joined by two carriage returns, shown as an empty line like the
    // up-to-date text.
    return UpdateMessages::tr("Está disponível uma nova versão: %1.").arg(version.toString()) +
           QStringLiteral("\r\r") +
           UpdateMessages::tr(
               "Esta cópia foi instalada por um pacote do sistema: actualize-a com o "
               "gestor de pacotes do sistema.");
}

QString upToDateMessage(const UpdateTexts &texts) {
    return texts.noNewVersion + QStringLiteral("\r\r") + texts.programUpdated;
}

UpdateCheckResult runUpdateCheck(QWidget *owner, const UpdateTexts &texts) {
    return runUpdateCheck(owner, texts, UpdateConfig::production(), UpdateCommandHooks::system());
}

namespace {

// The answer of a check that found no newer version, or a newer one that an
// installed copy only names; nullopt when the wizard comes next.
std::optional<UpdateCheckResult> showAnswer(const CheckOutcome &outcome, const UpdateTexts &texts,
                                            const UpdateConfig &config, QWidget *parent) {
    switch (outcome.kind) {
    // Interrupted shows nothing, since the program is ending.
    case CheckOutcome::Interrupted:
        return UpdateCheckResult::Interrupted;
    case CheckOutcome::UpToDate: {
        QMessageBox box(QMessageBox::Information, texts.information, upToDateMessage(texts),
                        QMessageBox::Ok, parent);
        box.exec();
        return UpdateCheckResult::UpToDate;
    }
    case CheckOutcome::Failed: {
        QMessageBox box(QMessageBox::Warning, UpdateMessages::tr("Actualizações"),
                        UpdateMessages::checkFailed() + QStringLiteral("\r\r") +
                            outcome.error.userMessage(),
                        QMessageBox::Ok, parent);
        box.exec();
        return UpdateCheckResult::CheckFailed;
    }
    case CheckOutcome::Newer:
        break;
    }
    // Only a Newer outcome reaches this point; a portable copy returns nullopt so that the wizard
    // opens.
    if (!config.installedCopy)
        return std::nullopt;
    QMessageBox box(QMessageBox::Information, texts.information,
                    newerVersionMessage(outcome.manifest.version), QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("NewerVersionBox"));
    box.exec();
    UpdateLog(config.logPath())
        .write(QStringLiteral("result: %1 is available; installed copy, nothing downloaded")
                   .arg(outcome.manifest.version.toString()));
    return UpdateCheckResult::NewerAnnounced;
}

} // namespace

UpdateCheckResult runUpdateCheck(QWidget *owner, const UpdateTexts &texts,
                                 const UpdateConfig &config, const UpdateCommandHooks &hooks) {
    const ReentryGuard guard;
    if (!guard.entered())
        return UpdateCheckResult::AlreadyRunning;

    // The owner may be destroyed while the local event loop runs. The guarded pointer then becomes
    // null, and the boxes get no parent instead of a dangling one.
    const QPointer<QWidget> ownerWindow = owner;
    CheckOutcome outcome;
    {
        // Scoped so that the normal cursor is back before any box or the wizard is shown.
        const BusyCursor busy;
        outcome = checkForUpdate(config);
    }

    const QPointer<QWidget> parent = dialogParent(ownerWindow);
    if (const auto answered = showAnswer(outcome, texts, config, parent))
        return *answered;

    WebUpdateWizard wizard(outcome.manifest, config, parent);
    // Closing the wizard, or accepting it without an installer path, both count as declined.
    if (wizard.exec() != QDialog::Accepted || wizard.installerPath().isEmpty())
        return UpdateCheckResult::Declined;

    const QString file = wizard.installerPath();
    // The wizard's exit choice is acted on only after the installer was handed over; a failed
    // hand-over throws before the choice is used.
    const bool exit = wizard.exitRequested();
    const UpdateLog log(config.logPath());
    QString why;
    if (!hooks.handOver(file, &why)) {
        log.write(QStringLiteral("install: hand-over failed: %1").arg(why));
        // The reason is logged before the error is raised, so the log keeps it whatever the caller
        // does with the exception.
        throw GeneralError(UpdateMessages::tr("Não foi possível abrir a nova versão: %1").arg(why));
    }
    log.write(QStringLiteral("install: handed to the system: %1").arg(file));
    if (!exit)
        return UpdateCheckResult::InstallerOpened;
    hooks.requestExit();
    return UpdateCheckResult::ExitRequested;
}
