#include "options/LanguagePage.h"

#include "base/CommandRunner.h"
#include "base/Hints.h"
#include "base/MessageBoxes.h"
#include "help/HelpBook.h"
#include "help/HelpFiles.h"
#include "i18n/LanguageDispatcher.h"
#include "i18n/Languages.h"
#include "options/OptionsStrings.h"

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QActionEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QMessageBox>
#include <QStyleOptionToolButton>
#include <QStylePainter>
#include <QToolButton>

namespace {
// A flat button showing its action's flag at its left, centred vertically,
// and the caption 20 pixels after it. Disabled, it draws the flag's pale copy.
class FlagButton : public QToolButton {
public:
    using QToolButton::QToolButton;
    static constexpr int Spacing = 20;
    static constexpr int MinSpacing = 6;
    static constexpr int Margin = 4;

protected:
    // The hints' short part is empty, so no tooltip: QToolButton would copy
    // the action's caption in its place.
    void actionEvent(QActionEvent *event) override {
        QToolButton::actionEvent(event);
        setToolTip(QString());
    }
    void paintEvent(QPaintEvent *) override {
        QStylePainter p(this);
        QStyleOptionToolButton opt;
        initStyleOption(&opt);
        // The frame only; glyph and caption are placed below.
        opt.text.clear();
        opt.icon = QIcon();
        p.drawComplexControl(QStyle::CC_ToolButton, opt);

        const QSize glyph = iconSize();
        const QRect glyphRect(Margin, (height() - glyph.height()) / 2, glyph.width(),
                              glyph.height());
        const QIcon::Mode mode = !isEnabled()   ? QIcon::Disabled
                                 : underMouse() ? QIcon::Active
                                                : QIcon::Normal;
        icon().paint(&p, glyphRect, Qt::AlignCenter, mode);
        // The caption keeps its distance from the glyph when it fits; a
        // wide substitute face takes from the gap before the text is cut.
        const int room = width() - glyphRect.right() - 1 - Margin;
        const int spacing =
            qBound(MinSpacing, room - fontMetrics().horizontalAdvance(text()), int(Spacing));
        const QRect textRect(glyphRect.right() + 1 + spacing, 0,
                             width() - glyphRect.right() - 1 - spacing, height());
        p.drawItemText(textRect, Qt::AlignLeft | Qt::AlignVCenter, palette(), isEnabled(), text(),
                       QPalette::ButtonText);
    }
};

} // namespace

LanguagePage::LanguagePage(LanguageDispatcher &languages, HelpBook &help, QWidget *parent)
    : QWidget(parent), m_languages(languages), m_help(help) {
    setObjectName(QStringLiteral("LanguagePage"));

    auto *bevel = new QFrame(this);
    bevel->setObjectName(QStringLiteral("Bevel1"));
    bevel->setFrameShape(QFrame::Box);
    bevel->setFrameShadow(QFrame::Sunken);
    bevel->setGeometry(73, 57, 356, 267);

    for (int n = 1; n <= Languages::Count; ++n) {
        const Languages::Language &language = Languages::at(n);
        auto *action = new QAction(this);
        action->setObjectName(QString::fromLatin1(language.actionName));
        // Captions and hints are each language's own words, whatever language
        // the program shows.
        action->setText(Languages::ownName(n));
        Hints::set(action, Languages::hint(n));
        action->setIcon(QIcon(Languages::flagResource(n)));
        connect(action, &QAction::triggered, this,
                [this, n] { CommandRunner::runCommand([this, n] { switchTo(n); }); });
        addAction(action);
        m_actions[n - 1] = action;
    }
    for (const int n : Languages::byPagePlace()) {
        const Languages::Language &language = Languages::at(n);
        auto *button = new FlagButton(this);
        button->setObjectName(QString::fromLatin1(language.buttonName));
        button->setDefaultAction(m_actions[n - 1]);
        button->setToolTip(QString());
        button->setAutoRaise(true);
        button->setCursor(Qt::PointingHandCursor);
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        button->setIconSize(QSize(32, 24));
        button->setGeometry(language.pageLeft, language.pageTop, 130, 32);
    }

    updateActions();
    if (auto *dispatcher = QAbstractEventDispatcher::instance())
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, [this] {
            // A hidden page is brought up to date when its window is shown.
            if (window()->isVisible())
                updateActions();
        });
    connect(&m_languages, &LanguageDispatcher::languageChanged, this, &LanguagePage::updateActions);
}

void LanguagePage::updateActions() {
    const int active = m_languages.ActiveLanguage();
    for (int n = 1; n <= Languages::Count; ++n)
        m_actions[n - 1]->setEnabled(n != active);
}

void LanguagePage::retranslateUi() {
    updateActions();
}

void LanguagePage::changeEvent(QEvent *event) {
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}

QString LanguagePage::question(int language) {
    // The quoted part is the hint without its bar: always the target
    // language's own words.
    return OptionsStrings::text(OptionsStrings::ChangeLanguageQuestion) + QStringLiteral(" '") +
           Languages::hint(language).mid(1) + QStringLiteral("'?");
}

void LanguagePage::switchTo(int language) {
    if (!Languages::isValid(language))
        return;
    QMessageBox box(QMessageBox::Question, OptionsStrings::text(OptionsStrings::Attention),
                    question(language), QMessageBox::Yes | QMessageBox::No, window());
    box.setObjectName(QStringLiteral("LanguageQuestion"));
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    box.setWindowModality(Qt::ApplicationModal);
    if (MessageBoxes::execBox(box) != QMessageBox::Yes)
        return;

    // Every window takes the new language's texts at once.
    m_languages.setActiveLanguage(language);
    m_help.setPath(HelpFiles::fileNameFor(language));
    // Ends the message loop once this command returns. exit() rather than
    // quit(): quit() first asks every window to close, and the options window
    // refuses to be closed other than by its Close button, which would cancel
    // the end of the program.
    QCoreApplication::exit(0);
    // Let the windows repaint in the new language before they go.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    // The windows write the settings, the new language with them, when they
    // are destroyed; the program starts again after that.
    emit restartRequested();
}
