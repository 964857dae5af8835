#include "clock/ClockWindow.h"

#include "base/CommandRunner.h"
#include "app/DataModule.h"
#include "app/ProcessResources.h"
#include "clock/AnalogClock.h"
#include "clock/FaceLabel.h"
#include "clock/QuietMask.h"
#include "i18n/LanguageFonts.h"
#include "settings/SettingsUnit.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QDate>
#include <QGuiApplication>
#include <QImage>
#include <QLocale>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>
#include <QWindow>

TfrmMorvane *frmMorvane = nullptr;
const QColor TfrmMorvane::TransparentColor = QColor(240, 251, 255);

namespace {
struct LabelPlace {
    QLabel *TfrmMorvane::*member;
    const char *name;
    const char *text;
    int left, top, width, height;
};
const LabelPlace kLabels[] = {
    {&TfrmMorvane::lblTwelve, "lblTwelve", "12", 55, 7, 12, 13},
    {&TfrmMorvane::lblOne, "lblOne", "1", 83, 14, 6, 13},
    {&TfrmMorvane::lblTwo, "lblTwo", "2", 103, 33, 6, 13},
    {&TfrmMorvane::lblThree, "lblThree", "3", 111, 55, 6, 13},
    {&TfrmMorvane::lblFour, "lblFour", "4", 102, 82, 6, 13},
    {&TfrmMorvane::lblFive, "lblFive", "5", 83, 97, 6, 13},
    {&TfrmMorvane::lblSix, "lblSix", "6", 58, 104, 6, 13},
    {&TfrmMorvane::lblSeven, "lblSeven", "7", 30, 97, 6, 13},
    {&TfrmMorvane::lblEight, "lblEight", "8", 13, 82, 6, 13},
    {&TfrmMorvane::lblNine, "lblNine", "9", 5, 55, 6, 13},
    {&TfrmMorvane::lblTen, "lblTen", "10", 12, 33, 12, 13},
    {&TfrmMorvane::lblEleven, "lblEleven", "11", 33, 14, 12, 13},
};

// Labels keep the centre of their design box; their size follows the text, as
// the substitute face may be wider than the design face.
void placeLabel(QLabel *label, const LabelPlace &place) {
    const QSize hint = label->sizeHint();
    const int w = qMax(place.width, hint.width());
    const int h = qMax(place.height, hint.height());
    const int cx = place.left * 2 + place.width;
    const int cy = place.top * 2 + place.height;
    label->setGeometry((cx - w) / 2, (cy - h) / 2, w, h);
}
} // namespace

TfrmMorvane::TfrmMorvane(const TimeSource &clock, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint) {
    frmMorvane = this;
    setObjectName(QStringLiteral("frmMorvane"));
    setWindowTitle(QStringLiteral("frmMorvane"));
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedSize(DesignWidth, DesignHeight);
    QFont windowFont(QStringLiteral("Tahoma"));
    windowFont.setPixelSize(11);
    setFont(windowFont);
    setWindowIcon(QIcon(QStringLiteral(":/icons/morvane-32.png")));

    createFace();
    JvClock->setTimeSource(clock);
    createActions();
    createMenu();

    // Creation steps, each on its own: a failure is shown and the next one
    // still runs, so the clock always ends up with its notification icon.
    CommandRunner::runCommand([] { SettingsUnit::LoadClockSettings(); });
    if (ProcessResources::AddPrivateFont())
        fontChanged();
    ProcessResources::LoadCursors();
    JvClock->setToolTip(
        QLocale::system().toString(clock.now().date(), QStringLiteral("dddd d MMMM yyyy")));
    createTrayIcon();
    update();

    // Update handlers run whenever the program falls idle.
    if (auto *dispatcher = QAbstractEventDispatcher::instance())
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this,
                &TfrmMorvane::updateActions);
}

TfrmMorvane::~TfrmMorvane() {
    CommandRunner::runCommand([this] { endOfLife(); });
    if (frmMorvane == this)
        frmMorvane = nullptr;
}

void TfrmMorvane::createFace() {
    JvClock = new AnalogClock(this);
    JvClock->setObjectName(QStringLiteral("JvClock"));
    JvClock->setGeometry(0, 0, 123, 123);
    QFont clockFont(QStringLiteral("Arial"));
    clockFont.setPixelSize(11);
    JvClock->setFont(clockFont);
    connect(JvClock, &AnalogClock::pressed, this, &TfrmMorvane::JvClockMouseDown);
    connect(JvClock, &AnalogClock::doubleClicked, this, &TfrmMorvane::JvClockDblClick);
    // The face repaints everything that changed, in this same turn of the
    // loop, so the server need not expose the pixels the new mask takes in.
    connect(JvClock, &AnalogClock::lookChanged, this,
            [this] { scheduleMaskRebuild(MaskChange::RepaintedByFace); });
    JvClock->installEventFilter(this);

    QFont labelFont(QStringLiteral("@Batang"));
    labelFont.setPixelSize(11);
    for (const LabelPlace &place : kLabels) {
        auto *label = new FaceLabel(QString::fromLatin1(place.text), JvClock);
        label->setObjectName(QString::fromLatin1(place.name));
        label->setAlignment(Qt::AlignCenter);
        label->setFont(labelFont);
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        label->setAutoFillBackground(false);
        label->setPalette(QPalette(Qt::black));
        QPalette pal = label->palette();
        pal.setColor(QPalette::WindowText, Qt::black);
        label->setPalette(pal);
        this->*(place.member) = label;
        placeLabel(label, place);
    }
}

QList<QLabel *> TfrmMorvane::ownedLabels() const {
    return findChildren<QLabel *>();
}

void TfrmMorvane::fontChanged() {
    const int language = DM1 ? DM1->siLangDispatcher1->ActiveLanguage() : 1;
    for (const LabelPlace &place : kLabels) {
        QLabel *label = this->*(place.member);
        QFont f = label->font();
        // The face of the active language; a font registered since is taken up.
        f.setFamily(LanguageFonts::fontFor(language, QStringLiteral("@Batang")));
        label->setFont(f);
        placeLabel(label, place);
    }
    m_labelsMask = QRegion();
    scheduleMaskRebuild();
}

void TfrmMorvane::changeEvent(QEvent *event) {
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi();
        fontChanged();
    }
    QWidget::changeEvent(event);
}

// ---------------------------------------------------------------- placement

void TfrmMorvane::showClock() {
    if (!m_shownOnce) {
        m_shownOnce = true;
        // Centre on the work area of the monitor nearest the stored position.
        const QPoint stored = pos();
        QScreen *nearest = QGuiApplication::primaryScreen();
        qint64 best = -1;
        for (QScreen *screen : QGuiApplication::screens()) {
            const QRect g = screen->geometry();
            const int dx = stored.x() < g.left()    ? g.left() - stored.x()
                           : stored.x() > g.right() ? stored.x() - g.right()
                                                    : 0;
            const int dy = stored.y() < g.top()      ? g.top() - stored.y()
                           : stored.y() > g.bottom() ? stored.y() - g.bottom()
                                                     : 0;
            const qint64 d = qint64(dx) * dx + qint64(dy) * dy;
            if (best < 0 || d < best) {
                best = d;
                nearest = screen;
            }
        }
        if (nearest) {
            const QRect work = nearest->availableGeometry();
            const int left = qMax(work.left(), work.left() + (work.width() - width()) / 2);
            const int top = qMax(work.top(), work.top() + (work.height() - height()) / 2);
            move(left, top);
        }
    }
    rebuildMask();
    show();
    raise();
    activateWindow();
}

// ---------------------------------------------------------------- the mask

void TfrmMorvane::scheduleMaskRebuild(MaskChange change) {
    // While shown, the mask changes with the hands: it goes with the same
    // repaint, not one loop later.
    if (isVisible()) {
        rebuildMask(change);
        return;
    }
    if (m_maskPending)
        return;
    m_maskPending = true;
    QTimer::singleShot(0, this, [this] {
        m_maskPending = false;
        rebuildMask();
    });
}

// Only drawn pixels take the mouse: the mask is made from what the face and
// its labels paint, so a press between the marks reaches the window below,
// with or without a compositor.
void TfrmMorvane::rebuildMask(MaskChange change) {
    if (m_labelsMask.isNull()) {
        // The numbers only change shape with their font; their mask is kept.
        QRegion labels;
        for (QLabel *label : ownedLabels()) {
            QImage image(label->size(), QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            label->render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
            labels += AnalogClock::regionOfDrawnPixels(image).translated(
                label->mapTo(this, QPoint(0, 0)));
        }
        m_labelsMask = labels.isEmpty() ? QRegion(0, 0, 1, 1) : labels;
    }
    const QRegion region = JvClock->drawnRegion().translated(JvClock->pos()) + m_labelsMask;
    if (region == m_mask)
        return;
    m_mask = region;
    if (change == MaskChange::RepaintedByFace)
        setMaskUnexposed(this, region);
    else
        setMask(region);
}

// ---------------------------------------------------------------- mouse

bool TfrmMorvane::eventFilter(QObject *watched, QEvent *event) {
    if (watched == JvClock) {
        switch (event->type()) {
        case QEvent::MouseMove:
            mouseMoveEvent(static_cast<QMouseEvent *>(event));
            break;
        case QEvent::MouseButtonRelease:
            mouseReleaseEvent(static_cast<QMouseEvent *>(event));
            break;
        case QEvent::Enter:
            // A move run by the window manager ends without a release here.
            if (m_grabbing && !QGuiApplication::mouseButtons())
                showOpenHand();
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TfrmMorvane::showOpenHand() {
    m_grabbing = false;
    // From the first drag on, the face shows the open hand.
    JvClock->setCursor(ProcessResources::cursor(ProcessResources::OpenHand));
}

void TfrmMorvane::JvClockMouseDown(QMouseEvent *event) {
    m_autoPopup = true;
    if (event->button() != Qt::LeftButton)
        return; // a right press opens the menu instead of dragging
    m_grabbing = true;
    JvClock->setCursor(ProcessResources::cursor(ProcessResources::ClosedHand));
    QWindow *handle = windowHandle();
    if (handle && handle->startSystemMove())
        return; // the window manager moves the window
    // No window manager to drive the move: follow the mouse ourselves.
    m_dragging = true;
    m_dragOffset = event->globalPosition().toPoint() - frameGeometry().topLeft();
    JvClock->grabMouse();
}

void TfrmMorvane::mouseMoveEvent(QMouseEvent *event) {
    if (m_dragging && (event->buttons() & Qt::LeftButton))
        move(event->globalPosition().toPoint() - m_dragOffset);
    else if (m_grabbing && !event->buttons())
        showOpenHand();
}

void TfrmMorvane::mouseReleaseEvent(QMouseEvent *) {
    if (m_dragging) {
        m_dragging = false;
        JvClock->releaseMouse();
    }
    showOpenHand();
}

void TfrmMorvane::JvClockDblClick() {
    hide();
}

void TfrmMorvane::contextMenuEvent(QContextMenuEvent *event) {
    // With the automatic popup off, only a press on the face brings it back.
    if (m_autoPopup)
        PopupMenu->popup(event->globalPos());
    event->accept();
}

void TfrmMorvane::closeEvent(QCloseEvent *event) {
    event->accept();
    // The main window: closing it ends the program.
    QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
}

// ---------------------------------------------------------------- tray icon

void TfrmMorvane::createTrayIcon() {
    TrayIcon = new QSystemTrayIcon(this);
    QIcon icon;
    for (int size : {16, 22, 32, 48, 64})
        icon.addFile(QStringLiteral(":/icons/morvane-%1.png").arg(size), QSize(size, size));
    TrayIcon->setIcon(icon);
    TrayIcon->setToolTip(QStringLiteral("Morvane"));
    connect(TrayIcon, &QSystemTrayIcon::activated, this, &TfrmMorvane::TrayIconActivated);
    TrayIcon->show();
}

void TfrmMorvane::TrayIconActivated(QSystemTrayIcon::ActivationReason reason) {
    CommandRunner::runCommand([&] {
        switch (reason) {
        case QSystemTrayIcon::Trigger:
            showClock();
            break;
        case QSystemTrayIcon::DoubleClick:
            showClock();
            close();
            break;
        case QSystemTrayIcon::Context:
            PopupMenu->popup(QCursor::pos());
            break;
        default:
            break;
        }
    });
}

// ---------------------------------------------------------------- end of life

void TfrmMorvane::endOfLife() {
    if (TrayIcon)
        TrayIcon->hide();
    SettingsUnit::SaveClockSettings();
    if (ProcessResources::RemovePrivateFont())
        fontChanged();
    JvClock->setEnabled(false);
}
