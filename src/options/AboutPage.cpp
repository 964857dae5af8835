#include "options/AboutPage.h"

#include "i18n/LanguageDispatcher.h"
#include "i18n/LanguageFonts.h"
#include "i18n/VersionInfo.h"
#include "options/OptionsStrings.h"

#include <QDesktopServices>
#include <QEvent>
#include <QMouseEvent>
#include <QPixmap>

const QUrl AboutPage::WebAddress(QStringLiteral("https://morvane.app"));
const QUrl AboutPage::MailAddress(QStringLiteral("mailto:support@morvane.app"));

QString AboutPage::copyrightLine() {
    return QStringLiteral("Copyright © 2026 Morvane");
}

namespace {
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
    imgMorvix = makePicture(this, "imgMorvix", QStringLiteral(":/about/logo.png"),
                            QRect(182, 89, 171, 43), QSize(171, 38));
    Version = makeLabel(this, "Version", windowText);
    Version->move(182, 128);
    Copyright = makeLabel(this, "Copyright", windowText);
    Copyright->setGeometry(182, 168, 243, 13);
    Copyright->setText(copyrightLine());

    lblWeb = makeLabel(this, "lblWeb", Qt::blue);
    lblWeb->move(182, 187);
    lblWeb->setText(WebAddress.host());
    lblMail = makeLabel(this, "lblMail", Qt::blue);
    lblMail->move(182, 206);
    lblMail->setText(MailAddress.path());
    for (QLabel *link : {lblWeb, lblMail}) {
        link->setCursor(Qt::PointingHandCursor);
        link->installEventFilter(this);
    }

    lblTranslate = makeLabel(this, "lblTranslate", QColor(0, 0, 128));
    lblTranslate->setGeometry(182, 256, 259, 13);
    imgTranslations =
        makePicture(this, "imgTranslations", QStringLiteral(":/about/translations.png"),
                    QRect(182, 276, 211, 38), QSize(211, 38));
    Comments = makeLabel(this, "Comments", Qt::black);
    Comments->setGeometry(182, 328, 259, 13);

    retranslateUi();
}

void AboutPage::retranslateUi() {
    const int language = m_languages.ActiveLanguage();
    auto fontFor = [language](const char *design, bool underline = false) {
        QFont font = LanguageFonts::fontFor(language, designFont(design));
        font.setUnderline(underline);
        return font;
    };
    for (QLabel *label : {Version, Copyright, lblTranslate, Comments})
        label->setFont(fontFor("MS Sans Serif"));
    for (QLabel *link : {lblWeb, lblMail})
        link->setFont(fontFor("Arial", true));

    lblTranslate->setText(tr("Traduções obtidas pelo"));
    Comments->setText(tr("Comentários e sugestões são bem vindos."));
    // The version line keeps its words until the page is next shown.
    for (QLabel *label : {Version, lblWeb, lblMail})
        label->adjustSize();
    // A translation or a substitute face may need more room than the design
    // box: the box grows, the text is never cut off.
    for (QLabel *label : {Copyright, lblTranslate, Comments}) {
        const QSize hint = label->sizeHint();
        label->resize(qMax(label->width(), hint.width()), qMax(label->height(), hint.height()));
    }
}

void AboutPage::LMDtsAcercaBeforeShowPage() {
    Version->setText(OptionsStrings::text(OptionsStrings::Version) + QLatin1Char(' ') +
                     VersionInfo::GetVersionText());
    Version->adjustSize();
}

void AboutPage::lblWebClick() {
    QDesktopServices::openUrl(WebAddress);
}

void AboutPage::lblMailClick() {
    QDesktopServices::openUrl(MailAddress);
}

void AboutPage::changeEvent(QEvent *event) {
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}

bool AboutPage::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton &&
        static_cast<QWidget *>(watched)->rect().contains(
            static_cast<QMouseEvent *>(event)->position().toPoint())) {
        if (watched == lblWeb)
            lblWebClick();
        else if (watched == lblMail)
            lblMailClick();
    }
    return QWidget::eventFilter(watched, event);
}
