#include "app/Shell.h"

#include "alarms/TimeSource.h"
#include "app/App.h"
#include "app/ProgramEnd.h"
#include "audio/DSAudioOut.h"
#include "audio/SimpleSound.h"
#include "base/CommandRunner.h"
#include "clock/ClockWindow.h"
#include "options/OptionsWindow.h"
#include "platform/SingleInstance.h"
#include "settings/ProgramFiles.h"

#include <QApplication>
#include <QMessageBox>
#include <QProcess>
#include <QSystemTrayIcon>
#include <QThreadPool>

#include <cstdio>
#include <cstdlib>

namespace Shell {

namespace {
void showAlreadyRunning(const QString &title) {
    QMessageBox box(QMessageBox::NoIcon, title, QStringLiteral("Morvane is running already!"),
                    QMessageBox::Ok);
    box.setObjectName(QStringLiteral("AlreadyRunningBox"));
    box.exec();
}

// 7 to 10: the end after the loop. Returns the exit code, or does not return
// when the rest of an ordinary exit could wait on a sound.
int endRun(int rc, App &objects, SingleInstance &instance) {
    // Whatever still plays is cut off first: the end never waits on a sound.
    SimpleSound::instance().stop();
    // The decoder libraries may still be loading in the background; the
    // application object would wait for that without a bound.
    const bool backgroundDone = QThreadPool::globalInstance()->waitForDone(DSAudioOut::StopWaitMs);

    // 8. Reverse order: the options window writes OPTIONS before the clock
    // window writes CLOCK. After an end asked from outside, a section that
    // could not be written shows in the exit code.
    objects.stop();
    rc = ProgramEnd::exitCode(rc);

    // 9. Release the lock before the new copy looks for it.
    instance.release();

    // 10. A language change starts the program again; its outcome is not
    // waited for.
    if (objects.restartRequested())
        QProcess::startDetached(QCoreApplication::applicationFilePath(), {});

    // A sound's worker that did not stop in time, or a load that did not
    // finish, may still be inside the audio libraries, which the rest of an
    // ordinary exit would unload.
    if (DSAudioOut::workersStillEnding() > 0 || !backgroundDone) {
        std::fflush(nullptr);
        std::_Exit(rc);
    }
    return rc;
}
} // namespace

int run(int &argc, char **argv) {
    // Our windows are small: sending their pixels over the X connection costs
    // less than a shared-memory image, which needs a round trip to the server
    // before each repaint (the clock's face repaints every second).
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");
    // Under Wayland the program runs through Xwayland where it can: a native
    // Wayland window cannot place itself (the clock keeps its place) nor set
    // its input shape. Without Xwayland it still runs natively.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb;wayland");
    QApplication app(argc, argv);
    // Hiding the clock or the options window must not end the program.
    app.setQuitOnLastWindowClosed(false);

    // 1. Before anything else exists: a second copy says so and ends without
    // touching any file, so two copies never write the same files. The claim
    // is on the path of the folder of the files: each user of an installed
    // copy has their own.
    SingleInstance instance(ProgramFiles::folder());
    if (!instance.tryAcquire()) {
        showAlreadyRunning(
            SingleInstance::defaultTitleFromProgramFile(QCoreApplication::applicationFilePath()));
        return 0;
    }
    // The folder now at that path is the one this copy writes to, if it may:
    // an installed copy's must be the user's own. Otherwise the error box
    // says why, and the program ends before anything is written.
    if (!CommandRunner::runCommand(ProgramFiles::holdFolder))
        return 1;

    // 2. The application object.
    QCoreApplication::setApplicationName(CommandRunner::applicationTitle());
    app.setWindowIcon(QIcon(QStringLiteral(":/icons/morvane-32.png")));

    // 3 to 5. The three long-lived objects, in their order.
    App objects(TimeSource::system());
    objects.start();

    // Signals, the session's end and the display going away end the program
    // as Exit does.
    ProgramEnd outsideEnd([&instance, &objects] {
        SimpleSound::instance().stop();
        objects.saveState();
        instance.release();
    });

    // Without a notification area the clock is the only way in.
    if (!QSystemTrayIcon::isSystemTrayAvailable())
        objects.clockWindow()->showClock(ClockWindow::Activation::Quiet);

    // 6. The loop.
    const int rc = app.exec();
    outsideEnd.loopEnded();

    return endRun(rc, objects, instance);
}

} // namespace Shell
