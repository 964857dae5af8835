// Every question and notice box of the program runs through execBox(), so
// that tests can read a box and answer it without a modal loop.
#pragma once

#include <QMessageBox>
#include <functional>

namespace MessageBoxes {
// Shows box modally and returns the button chosen. Once the end was asked
// from outside (Unattended), shows nothing and returns NoButton, as for a box
// closed unanswered; a warning's text goes to stderr.
QMessageBox::StandardButton execBox(QMessageBox &box);
// Tests: the hook sees each box instead and returns its answer; nullptr
// restores the real boxes.
void setAnswererForTesting(std::function<QMessageBox::StandardButton(QMessageBox &)> answerer);
} // namespace MessageBoxes
