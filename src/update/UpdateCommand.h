// The clock window's Updates command: checks for a newer version and shows the
// answer (information box, failure message or the download wizard) itself.
#pragma once

#include "update/UpdateConfig.h"

#include <QString>

#include <functional>

class QWidget;

// Texts of the clock window's string holder, in the language it shows.
struct UpdateTexts {
    QString noNewVersion;   // "Não há nova versão disponível."
    QString programUpdated; // "O programa está actualizado."
    QString information;    // "Informação": caption of the box
};

enum class UpdateCheckResult {
    UpToDate,
    CheckFailed,
    NewerAnnounced,  // a newer version exists; an installed copy only says so
    Declined,        // a newer version exists; the user closed the wizard
    InstallerOpened, // the installer (or its folder) was handed to the system
    ExitRequested,   // ... and the program was asked to end so it can be replaced
    AlreadyRunning,  // a check was already in progress
    Interrupted,     // the program was asked to end during the check; nothing shown
};

// What happens outside the program once the wizard is done; tests replace both.
struct UpdateCommandHooks {
    std::function<bool(const QString &file, QString *error)> handOver;
    // Asks the application to end after the command returns, so that its
    // normal end sequence (settings written, icon removed) runs.
    std::function<void()> requestExit;

    static UpdateCommandHooks system();
};

// The text of the information box: the two sentences with two carriage returns
// between them, which the message box shows as an empty line.
QString upToDateMessage(const UpdateTexts &texts);

// The text that tells an installed copy's user of a newer version, which the
// system's package manager brings.
QString newerVersionMessage(const QVersionNumber &version);

// Waits for the server's answer in a local event loop, then shows what it found.
// A newer version opens the download wizard in a portable copy; an installed
// copy (config.installedCopy) only names it and downloads nothing.
// The program stays in use while it waits: a second call meanwhile returns
// AlreadyRunning at once, and the program's end cuts the wait short
// (Interrupted). Raises GeneralError when the installer cannot be handed to the
// system.
UpdateCheckResult runUpdateCheck(QWidget *owner, const UpdateTexts &texts);
UpdateCheckResult runUpdateCheck(QWidget *owner, const UpdateTexts &texts,
                                 const UpdateConfig &config, const UpdateCommandHooks &hooks);
