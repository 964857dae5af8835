// Runs the program's three long-lived objects in-process against a temporary
// program folder, created and destroyed by the program's own App, in its
// order. They run on a clock of the fixture's that stands still at noon until
// a test moves it, so no alarm of a test rings at whatever time the real clock
// shows. Tests reach the windows' parts by their object names.
#pragma once

#include "alarms/TimeSource.h"
#include "app/App.h"
#include "app/DataModule.h"
#include "base/CommandRunner.h"
#include "clock/ClockWindow.h"
#include "help/HelpBook.h"
#include "options/OptionsWindow.h"
#include "settings/ProgramFiles.h"
#include "support/FindPart.h"
#include "support/SinkMute.h"

#include <QAction>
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
    App app{clock};

    ProgramFixture() {
        ProgramFiles::setFolderForTesting(dir.path());
        CommandRunner::setErrorSinkForTesting([this](const QString &text) { errors << text; });
        s_current = this;
    }
    ~ProgramFixture() {
        stop();
        CommandRunner::setErrorSinkForTesting(nullptr);
        ProgramFiles::setFolderForTesting(QString());
        s_current = nullptr;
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
    void start(bool withOptions = true) { app.start(withOptions); }
    void stop() { app.stop(); }
    void restart() {
        stop();
        start();
    }

    // The fixture of the running test, for the helpers below.
    static inline ProgramFixture *s_current = nullptr;
};

// The running program's parts, as a test finds them.
inline ClockWindow *clockWindow() {
    return ProgramFixture::s_current ? ProgramFixture::s_current->app.clockWindow() : nullptr;
}
inline OptionsWindow *optionsWindow() {
    return ProgramFixture::s_current ? ProgramFixture::s_current->app.optionsWindow() : nullptr;
}
inline LanguageDispatcher *languages() {
    DataModule *module =
        ProgramFixture::s_current ? ProgramFixture::s_current->app.dataModule() : nullptr;
    return module ? &module->languages() : nullptr;
}
inline QString helpPath() {
    return ProgramFixture::s_current->app.help()->path();
}
template <typename T> T clockPart(const char *name) {
    return findPart<T>(clockWindow(), name);
}
template <typename T> T optionsPart(const char *name) {
    return findPart<T>(optionsWindow(), name);
}
inline QAction *clockAction(const char *name) {
    return clockPart<QAction *>(name);
}
inline QAction *optionsAction(const char *name) {
    return optionsPart<QAction *>(name);
}
