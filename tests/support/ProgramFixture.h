// Runs the program's three long-lived objects in-process against a temporary
// program folder, created and destroyed in the order the program uses. They
// run on a clock of the fixture's that stands still at noon until a test moves
// it, so no alarm of a test rings at whatever time the real clock shows.
#pragma once

#include "base/CommandRunner.h"
#include "app/DataModule.h"
#include "alarms/TimeSource.h"
#include "settings/ProgramFiles.h"
#include "clock/ClockWindow.h"
#include "options/OptionsWindow.h"
#include "support/SinkMute.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

struct ProgramFixture {
    // A start applies the stored mute to the real sink: put back as found.
    SinkMuteKeeper keepSinkMute;
    QTemporaryDir dir;
    QStringList errors;
    ManualTimeSource clock{QDateTime(QDate(2026, 3, 14), QTime(12, 0, 0))};

    ProgramFixture() {
        ProgramFiles::setFolderForTesting(dir.path());
        CommandRunner::setErrorSinkForTesting([this](const QString &text) { errors << text; });
    }
    ~ProgramFixture() {
        stop();
        CommandRunner::setErrorSinkForTesting(nullptr);
        ProgramFiles::setFolderForTesting(QString());
    }
    QString path(const QString &name) const { return dir.filePath(name); }
    void writeSettings(const QByteArray &bytes) {
        QFile f(path(QStringLiteral("settings.ini")));
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
    }
    QByteArray settings() const {
        QFile f(path(QStringLiteral("settings.ini")));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void start(bool withOptions = true) {
        DM1 = new TDM1;
        new TfrmMorvane(clock);
        if (withOptions)
            new TfrmOptions(clock);
    }
    void stop() {
        delete frmOptions;
        delete frmMorvane;
        delete DM1;
        DM1 = nullptr;
    }
    void restart() {
        stop();
        start();
    }
};
