// Runs the program's three long-lived objects in-process against a temporary
// program folder, created and destroyed in the order the program uses.
#pragma once

#include "app/CommandRunner.h"
#include "app/DataModule.h"
#include "app/ProgramFiles.h"
#include "clock/ClockWindow.h"
#include "options/OptionsWindow.h"
#include "support/SinkMute.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

struct ProgramFixture {
    QTemporaryDir dir;
    QStringList errors;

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
        new TfrmMorvane;
        if (withOptions)
            new TfrmOptions;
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
