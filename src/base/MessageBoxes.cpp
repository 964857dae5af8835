#include "base/MessageBoxes.h"

#include "base/Unattended.h"

namespace MessageBoxes {

namespace {
std::function<QMessageBox::StandardButton(QMessageBox &)> g_answerer;
}

void setAnswererForTesting(std::function<QMessageBox::StandardButton(QMessageBox &)> answerer) {
    g_answerer = std::move(answerer);
}

QMessageBox::StandardButton execBox(QMessageBox &box) {
    if (g_answerer)
        return g_answerer(box);
    if (Unattended::active()) {
        // Nobody answers: a question stays unanswered, as when its box is
        // closed; a warning is still told.
        if (box.icon() == QMessageBox::Critical || box.icon() == QMessageBox::Warning)
            Unattended::report(box.text());
        return QMessageBox::NoButton;
    }
    box.exec();
    return box.standardButton(box.clickedButton());
}

} // namespace MessageBoxes
