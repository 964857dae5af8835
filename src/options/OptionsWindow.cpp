#include "options/OptionsWindow.h"

#include "app/CommandRunner.h"
#include "settings/SettingsUnit.h"

#include <QEvent>

TfrmOptions *frmOptions = nullptr;

TfrmOptions::TfrmOptions(QWidget *parent) : QWidget(parent, Qt::Window) {
    frmOptions = this;
    setObjectName(QStringLiteral("frmOptions"));
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(11);
    setFont(f);
    resize(DesignClientWidth, DesignClientHeight);
    move(206, 59);
    retranslateUi();
    CommandRunner::runCommand([] { SettingsUnit::LoadOptionsSettings(); });
}

TfrmOptions::~TfrmOptions() {
    CommandRunner::runCommand([] { SettingsUnit::SaveOptionsSettings(); });
    if (frmOptions == this)
        frmOptions = nullptr;
}

void TfrmOptions::retranslateUi() { setWindowTitle(tr("Opções...")); }

void TfrmOptions::changeEvent(QEvent *event) {
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}

QSize TfrmOptions::frameExtra() const { return frameGeometry().size() - geometry().size(); }

QRect TfrmOptions::outerGeometry() const { return frameGeometry(); }

void TfrmOptions::setOuterHeight(int height) {
    resize(width(), qMax(1, height - frameExtra().height()));
}
void TfrmOptions::setOuterWidth(int width) {
    resize(qMax(1, width - frameExtra().width()), height());
}
void TfrmOptions::setOuterLeft(int left) { move(left, pos().y()); }
void TfrmOptions::setOuterTop(int top) { move(pos().x(), top); }
