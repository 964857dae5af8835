// The application's general error box. Every command, timer handler and
// creation step runs through runCommand(): an exception it throws is shown in
// one box (caption "Morvane", error icon, OK) and the event loop goes on with
// the rest of that command skipped. Qt itself never sees an exception. Once
// the end was asked from outside (Unattended), the message goes to stderr
// instead of a box.
#pragma once

#include <QString>
#include <functional>

namespace CommandRunner {
// Runs fn; returns false when it threw (the box has been shown by then).
bool runCommand(const std::function<void()> &fn);
// The box's text for a message: a full stop is added unless the message is
// empty or ends in a full stop or a character that sorts before it.
QString boxText(const QString &message);
void showErrorBox(const QString &message);
// The application title, which is the box's caption.
QString applicationTitle();
// Tests take the box's text instead of showing the box; nullptr restores it.
void setErrorSinkForTesting(std::function<void(const QString &)> sink);
} // namespace CommandRunner
