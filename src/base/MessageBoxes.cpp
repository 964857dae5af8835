#include "base/MessageBoxes.h"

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
    box.exec();
    return box.standardButton(box.clickedButton());
}

} // namespace MessageBoxes
