/*
 * Builds the options window's about page from labels and pictures placed at fixed design
 * coordinates, then fills in their texts. The constructor creates every widget and ends with
 * retranslateUi(), which sets each label's font for the active language, sets the translated
 * captions, and then sizes the labels. The version line stays empty until prepareToShow() writes
 * it. The two link labels do nothing by themselves: the page filters their mouse events and opens
 * the matching address through the desktop's URL handler. A language change re-runs
 * retranslateUi() through changeEvent().
 */
#include "options/AboutPage.h"

#include "i18n/LanguageDispatcher.h"
#include "i18n/LanguageFonts.h"
#include "i18n/VersionInfo.h"
#include "options/OptionsStrings.h"

#include <QDesktopServices>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QUrl>

namespace {
// The addresses the links open; the labels only show them.
QUrl webAddress() {
    return QUrl(QStringLiteral("https://morvane.app"));
}
QUrl mailAddress() {
    return QUrl(QStringLiteral("mailto:support@morvane.app"));
}

QString copyrightLine() {
    return QStringLiteral("Copyright © 2026 Morvane");
}

// Every design font is 11 pixels, whatever the screen. LanguageFonts may then swap the face for
// the active language.
QFont designFont(const char *family) {
    QFont font(QString::fromLatin1(family));
    font.setPixelSize(11);
    return font;
}

QLabel *makeLabel(QWidget *parent, const char *name, const QColor &colour) {
    auto *label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, colour);
    label->setPalette(pal);
    return label;
}

// A picture in its design box, scaled to fit within fit and kept sharp on
// high-density screens.
QLabel *makePicture(QWidget *parent, const char *name, const QString &resource, const QRect &box,
                    const QSize &fit) {
    auto *label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    // Scaled in physical pixels and then tagged with the ratio, so the picture draws at fit's
    // logical size. For example, ratio 2 and fit 171x38 give a 342x76 pixmap. KeepAspectRatio lets
    // the smaller side bound it, so it may come out narrower or shorter than fit.
    const qreal ratio = parent->devicePixelRatioF();
    QPixmap pixmap(resource);
    pixmap = pixmap.scaled(fit * ratio, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    pixmap.setDevicePixelRatio(ratio);
    label->setPixmap(pixmap);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setGeometry(box);
    return label;
}
} // namespace

AboutPage::AboutPage(const LanguageDispatcher &languages, QWidget *parent)
    : QWidget(parent), m_languages(languages) {
    setObjectName(QStringLiteral("AboutPage"));
    const QColor windowText = palette().color(QPalette::WindowText);

    // The version line starts at 128, inside the logo's box: the logo keeps
    // to the box's upper part.
    makePicture(this, "imgMorvix", QStringLiteral(":/about/logo.png"), QRect(182, 89, 171, 43),
                QSize(171, 38));
    m_versionLabel = makeLabel(this, "Version", windowText);
    m_versionLabel->move(182, 128);
    m_copyrightLabel = makeLabel(this, "Copyright", windowText);
    m_copyrightLabel->setGeometry(182, 168, 243, 13);
    m_copyrightLabel->setText(copyrightLine());

    m_webLink = makeLabel(this, "lblWeb", Qt::blue);
    m_webLink->move(182, 187);
    // Only the host is shown. The click opens the full address from webAddress().
    m_webLink->setText(webAddress().host());
    m_mailLink = makeLabel(this, "lblMail", Qt::blue);
    m_mailLink->move(182, 206);
    // The path of a mail address is the address without its scheme.
    m_mailLink->setText(mailAddress().path());
    for (QLabel *link : {m_webLink, m_mailLink}) {
        link->setCursor(Qt::PointingHandCursor);
        // The page filters the links' events; see eventFilter().
        link->installEventFilter(this);
    }

    m_translationsLabel = makeLabel(this, "lblTranslate", QColor(0, 0, 128));
    m_translationsLabel->setGeometry(182, 256, 259, 13);
    makePicture(this, "imgTranslations", QStringLiteral(":/about/translations.png"),
                QRect(182, 276, 211, 38), QSize(211, 38));
    m_commentsLabel = makeLabel(this, "Comments", Qt::black);
    m_commentsLabel->setGeometry(182, 328, 259, 13);

    // Run last, so that every label it touches already exists.
    retranslateUi();
}

void AboutPage::retranslateUi() {
    const int language = m_languages.ActiveLanguage();
    auto fontFor = [language](const char *design, bool underline = false) {
        QFont font = LanguageFonts::fontFor(language, designFont(design));
        font.setUnderline(underline);
        return font;
    };
    for (QLabel *label : {m_versionLabel, m_copyrightLabel, m_translationsLabel, m_commentsLabel})
        label->setFont(fontFor("MS Sans Serif"));
    for (QLabel *link : {m_webLink, m_mailLink})
        link->setFont(fontFor("Arial", true));

    m_translationsLabel->setText(tr("Traduções obtidas pelo"));
    m_commentsLabel->setText(tr("Comentários e sugestões são bem vindos."));
    // The version line keeps its words until the page is next shown.
    for (QLabel *label : {m_versionLabel, m_webLink, m_mailLink})
        label->adjustSize();
    // A translation or a substitute face may need more room than the design
    // box: the box grows, the text is never cut off.
    for (QLabel *label : {m_copyrightLabel, m_translationsLabel, m_commentsLabel}) {
        // The label only ever grows from its design box and never shrinks below it. For example, a
        // design width of 243 with a hint of 260 gives 260, and a hint of 200 keeps 243.
        const QSize hint = label->sizeHint();
        label->resize(qMax(label->width(), hint.width()), qMax(label->height(), hint.height()));
    }
}

void AboutPage::prepareToShow() {
    // Built here rather than in retranslateUi(), so the version line takes its words from
    // OptionsStrings each time the page is shown.
    m_versionLabel->setText(OptionsStrings::text(OptionsStrings::Version) + QLatin1Char(' ') +
                            VersionInfo::versionText());
    m_versionLabel->adjustSize();
}

void AboutPage::openWebAddress() {
    QDesktopServices::openUrl(webAddress());
}

void AboutPage::openMailAddress() {
    QDesktopServices::openUrl(mailAddress());
}

void AboutPage::changeEvent(QEvent *event) {
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    // The base handler still gets every change event, including language changes.
    QWidget::changeEvent(event);
}

bool AboutPage::eventFilter(QObject *watched, QEvent *event) {
    // Counted only when the left button is released inside the label, so a press that is dragged
    // off the label opens nothing.
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton &&
        static_cast<QWidget *>(watched)->rect().contains(
            static_cast<QMouseEvent *>(event)->position().toPoint())) {
        if (watched == m_webLink)
            openWebAddress();
        else if (watched == m_mailLink)
            openMailAddress();
    }
    // The event is never consumed here, so the labels still receive their mouse events.
    return QWidget::eventFilter(watched, event);
}
