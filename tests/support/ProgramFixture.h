// Runs the program's three long-lived objects in-process against a temporary
// program folder, created and destroyed in the order the program uses.
#pragma once

#include "app/CommandRunner.h"
#include "app/DataModule.h"
#include "app/ProgramFiles.h"
#include "clock/ClockWindow.h"
#include "options/OptionsWindow.h"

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

// The PulseAudio test sink's mute, as the sound server reports it.
inline QString sinkMute() {
    QProcess p;
    p.start(QStringLiteral("pactl"),
            {QStringLiteral("get-sink-mute"), QStringLiteral("@DEFAULT_SINK@")});
    p.waitForFinished(3000);
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}
inline void setSinkMute(bool on) {
    QProcess::execute(QStringLiteral("pactl"), {QStringLiteral("set-sink-mute"),
                                                QStringLiteral("@DEFAULT_SINK@"),
                                                on ? QStringLiteral("1") : QStringLiteral("0")});
}
