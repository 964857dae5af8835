/*
 * Runs a command and turns an exception it throws into one error message, which goes to the test
 * hook when one is set, else to stderr once the run is unattended, else to a modal critical box
 * over the active window.
 */
#include "base/CommandRunner.h"

#include "base/GeneralError.h"
#include "base/Unattended.h"

#include <QApplication>
#include <QMessageBox>
#include <exception>

namespace CommandRunner {

namespace {
// Set only by tests; while it holds a function, no box is shown and nothing is reported.
std::function<void(const QString &)> g_sink;
}

void setErrorSinkForTesting(std::function<void(const QString &)> sink) {
    g_sink = std::move(sink);
}

QString applicationTitle() {
    return QStringLiteral("Morvane");
}

QString boxText(const QString &message) {
    // back() is read only after the empty check; "Disk full" gets a full stop, while "Done!" stays
    // as it is, since '!' sorts before '.'.
    if (message.isEmpty() || message.back() <= QLatin1Char('.'))
        return message;
    return message + QLatin1Char('.');
}

void showErrorBox(const QString &message) {
    if (g_sink) {
        g_sink(boxText(message));
        return;
    }
    if (Unattended::active()) {
        // Takes the raw message, without the full stop boxText() would add.
        Unattended::report(message);
        return;
    }
    QMessageBox box(QMessageBox::Critical, applicationTitle(), boxText(message), QMessageBox::Ok,
                    QApplication::activeWindow());
    box.setObjectName(QStringLiteral("GeneralErrorBox"));
    box.exec();
}

bool runCommand(const std::function<void()> &fn) {
    try {
        fn();
        return true;
    } catch (const GeneralError &e) {
        showErrorBox(e.message());
    } catch (const std::exception &e) {
        showErrorBox(QString::fromLocal8Bit(e.what()));
    }
    return false;
}

} // namespace CommandRunner
