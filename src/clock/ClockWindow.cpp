#include "clock/ClockWindow.h"

#include "base/CommandRunner.h"
#include "clock/AnalogClock.h"
#include "clock/FaceLabel.h"
#include "clock/ProcessResources.h"
#include "i18n/LanguageDispatcher.h"
#include "i18n/LanguageFonts.h"
#include "platform/CompositorWatch.h"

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

const QColor ClockWindow::TransparentColor = QColor(240, 251, 255);

namespace {
struct LabelPlace {
    const char *name;
    const char *text;
    int left, top, width, height;
};
const LabelPlace kLabels[] = {
    {"lblTwelve", "12", 55, 7, 12, 13}, {"lblOne", "1", 83, 14, 6, 13},
    {"lblTwo", "2", 103, 33, 6, 13},    {"lblThree", "3", 111, 55, 6, 13},
    {"lblFour", "4", 102, 82, 6, 13},   {"lblFive", "5", 83, 97, 6, 13},
    {"lblSix", "6", 58, 104, 6, 13},    {"lblSeven", "7", 30, 97, 6, 13},
    {"lblEight", "8", 13, 82, 6, 13},   {"lblNine", "9", 5, 55, 6, 13},
    {"lblTen", "10", 12, 33, 12, 13},   {"lblEleven", "11", 33, 14, 12, 13},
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

ClockWindow::ClockWindow(const TimeSource &clock, LanguageDispatcher &languages,
                         SettingsStore &settings, HelpBook &help, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), m_clock(clock), m_languages(languages),
      m_settings(settings), m_help(help) {
    setObjectName(QStringLiteral("frmMorvane"));
    setWindowTitle(QStringLiteral("frmMorvane"));
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedSize(DesignWidth, DesignHeight);
    QFont windowFont(QStringLiteral("Tahoma"));
    windowFont.setPixelSize(11);
    setFont(windowFont);
    setWindowIcon(QIcon(QStringLiteral(":/icons/morvane-32.png")));

    m_compositor = new CompositorWatch(this);
    connect(m_compositor, &CompositorWatch::activeChanged, this, [this] {
        update();
        rebuildMask();
    });
    createFace();
    m_face->setTimeSource(clock);
    createActions();
    createMenu();

    // Creation steps, each on its own: a failure is shown and the next one
    // still runs, so the clock always ends up with its notification icon.
    CommandRunner::runCommand([this] { loadSettings(); });
    if (ProcessResources::addPrivateFont())
        fontChanged();
    ProcessResources::loadCursors();
    m_dateHint = QLocale::system().toString(clock.now().date(), QStringLiteral("dddd d MMMM yyyy"));
    updateToolTip();
    createTrayIcon();
    update();

    // Update handlers run whenever the program falls idle.
    if (auto *dispatcher = QAbstractEventDispatcher::instance())
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this,
                &ClockWindow::updateActions);
}

ClockWindow::~ClockWindow() {
    CommandRunner::runCommand([this] { endOfLife(); });
}

void ClockWindow::createFace() {
    m_face = new AnalogClock(this);
    m_face->setObjectName(QStringLiteral("JvClock"));
    m_face->setGeometry(0, 0, 123, 123);
    QFont clockFont(QStringLiteral("Arial"));
    clockFont.setPixelSize(11);
    m_face->setFont(clockFont);
    connect(m_face, &AnalogClock::pressed, this, &ClockWindow::facePressed);
    connect(m_face, &AnalogClock::doubleClicked, this, &ClockWindow::faceDoubleClicked);
    // The face repaints everything that changed, in this same turn of the
    // loop, so the server need not expose the pixels the new mask takes in.
    connect(m_face, &AnalogClock::lookChanged, this,
            [this] { scheduleMaskRebuild(NativeWindow::Change::RepaintedByCaller); });
    m_face->installEventFilter(this);

    QFont labelFont(QStringLiteral("@Batang"));
    labelFont.setPixelSize(11);
    for (size_t n = 0; n < std::size(kLabels); ++n) {
        const LabelPlace &place = kLabels[n];
        auto *label = new FaceLabel(QString::fromLatin1(place.text), m_face);
        label->setObjectName(QString::fromLatin1(place.name));
        label->setAlignment(Qt::AlignCenter);
        label->setFont(labelFont);
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        label->setAutoFillBackground(false);
        label->setPalette(QPalette(Qt::black));
        QPalette pal = label->palette();
        pal.setColor(QPalette::WindowText, Qt::black);
        label->setPalette(pal);
        m_labels[n] = label;
        placeLabel(label, place);
    }
}

QList<QLabel *> ClockWindow::ownedLabels() const {
    return QList<QLabel *>(std::begin(m_labels), std::end(m_labels));
}

void ClockWindow::fontChanged() {
    const int language = m_languages.ActiveLanguage();
    for (size_t n = 0; n < std::size(kLabels); ++n) {
        const LabelPlace &place = kLabels[n];
        QLabel *label = m_labels[n];
        QFont f = label->font();
        // The face of the active language; a font registered since is taken up.
        f.setFamily(LanguageFonts::fontFor(language, QStringLiteral("@Batang")));
        label->setFont(f);
        placeLabel(label, place);
    }
    m_labelsMask = QRegion();
    m_maskSet = false;
    scheduleMaskRebuild();
}

void ClockWindow::changeEvent(QEvent *event) {
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi();
        fontChanged();
    }
    QWidget::changeEvent(event);
}

bool ClockWindow::event(QEvent *event) {
    if (event->type() == QEvent::WinIdChange && internalWinId()) {
        // A new native window starts without a shape: it is sent again, once
        // the window is done being made.
        m_maskSet = false;
        m_blended = false;
        if (m_face)
            m_face->nativeWindow().keepContents();
        QMetaObject::invokeMethod(
            this, [this] { rebuildMask(); }, Qt::QueuedConnection);
    }
    return QWidget::event(event);
}

// ---------------------------------------------------------------- placement

void ClockWindow::showClock(Activation activation) {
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
    if (activation == Activation::Quiet) {
        // Shown by the program itself: the window the user works in keeps
        // the focus.
        setAttribute(Qt::WA_ShowWithoutActivating);
        show();
        setAttribute(Qt::WA_ShowWithoutActivating, false);
        return;
    }
    show();
    raise();
    activateWindow();
}

// ---------------------------------------------------------------- the mask

void ClockWindow::scheduleMaskRebuild(NativeWindow::Change change) {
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
// with or without a compositor. The choice follows a compositor starting or
// ending while the program runs.
void ClockWindow::rebuildMask(NativeWindow::Change change) {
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
    const FaceRenderer::DrawnParts parts = m_face->drawnParts();
    const QRegion moving = parts.moving.translated(m_face->pos());
    const bool blended = m_compositor->active();
    if (m_maskSet && blended == m_blended && parts.steady == m_steadyFace) {
        // Only the seconds hand moved: the same steady part goes with it.
        if (moving == m_movingMask)
            return;
        m_movingMask = moving;
    } else {
        m_steadyFace = parts.steady;
        m_steadyMask = parts.steady.translated(m_face->pos()) + m_labelsMask;
        m_movingMask = moving;
        m_maskSet = true;
    }
    if (blended) {
        // A compositor blends the see-through pixels, smooth edges included:
        // the window shows them all and only takes the mouse where it draws.
        if (!m_blended) {
            m_blended = true;
            m_face->nativeWindow().setShape(QRegion(), NativeWindow::Change::Plain);
        }
        m_face->nativeWindow().setInputShape(m_steadyMask + m_movingMask, change);
        return;
    }
    if (m_blended) {
        m_blended = false;
        m_face->nativeWindow().resetInputShape();
    }
    // Without one, the window's shape is what it draws.
    m_face->nativeWindow().setShape(m_steadyMask + m_movingMask, change);
}

// ---------------------------------------------------------------- mouse

bool ClockWindow::eventFilter(QObject *watched, QEvent *event) {
    if (watched == m_face) {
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

void ClockWindow::showOpenHand() {
    m_grabbing = false;
    // From the first drag on, the face shows the open hand.
    m_face->setCursor(ProcessResources::cursor(ProcessResources::OpenHand));
}

void ClockWindow::facePressed(QMouseEvent *event) {
    m_autoPopup = true;
    if (event->button() != Qt::LeftButton)
        return; // a right press opens the menu instead of dragging
    m_grabbing = true;
    m_face->setCursor(ProcessResources::cursor(ProcessResources::ClosedHand));
    // The move starts once the mouse moves, so that a double-click still
    // reaches the face.
    m_movePending = true;
    m_pressPos = event->globalPosition().toPoint();
}

// The mouse has moved far enough with the button held: the window follows
// it. The program moves the window itself rather than handing the move to
// the window manager, which would take the next click of a double-click for
// itself and start from where the mouse is by then.
void ClockWindow::startMove() {
    m_movePending = false;
    m_dragging = true;
    m_dragOffset = m_pressPos - frameGeometry().topLeft();
    m_face->grabMouse();
}

void ClockWindow::mouseMoveEvent(QMouseEvent *event) {
    const bool held = event->buttons() & Qt::LeftButton;
    if (m_movePending && held &&
        (event->globalPosition().toPoint() - m_pressPos).manhattanLength() >=
            QApplication::startDragDistance())
        startMove();
    if (m_dragging && held)
        move(event->globalPosition().toPoint() - m_dragOffset);
    else if (m_grabbing && !event->buttons())
        showOpenHand();
}

void ClockWindow::mouseReleaseEvent(QMouseEvent *) {
    m_movePending = false;
    if (m_dragging) {
        m_dragging = false;
        m_face->releaseMouse();
    }
    showOpenHand();
}

void ClockWindow::faceDoubleClicked() {
    hide();
}

void ClockWindow::contextMenuEvent(QContextMenuEvent *event) {
    // With the automatic popup off, only a press on the face brings it back.
    if (m_autoPopup)
        m_menu->popup(event->globalPos());
    event->accept();
}

void ClockWindow::closeEvent(QCloseEvent *event) {
    event->accept();
    // The main window: closing it ends the program.
    QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
}

// ---------------------------------------------------------------- tray icon

void ClockWindow::createTrayIcon() {
    m_trayIcon = new QSystemTrayIcon(this);
    m_trayIcon->setObjectName(QStringLiteral("TrayIcon"));
    QIcon icon;
    for (int size : {16, 22, 32, 48, 64})
        icon.addFile(QStringLiteral(":/icons/morvane-%1.png").arg(size), QSize(size, size));
    m_trayIcon->setIcon(icon);
    updateToolTip();
    connect(m_trayIcon, &QSystemTrayIcon::activated, this, &ClockWindow::trayIconActivated);
    // Where the desktop's tray is a StatusNotifier host, the toolkit's icon
    // speaks D-Bus and can publish the menu there: the host shows it itself,
    // and the published copy follows every change of the menu (items shown or
    // hidden, enabled, ticked, renamed). The toolkit makes that copy only
    // for such a tray, so the copy tells which tray this is. An XEmbed tray
    // is given no menu: it reports the right press, and the menu pops up
    // where the mouse is, as on the face.
    m_trayIcon->setContextMenu(m_menu);
    m_trayShowsMenu = m_menu->platformMenu() != nullptr;
    if (!m_trayShowsMenu)
        m_trayIcon->setContextMenu(nullptr);
    m_trayIcon->show();
}

void ClockWindow::trayIconActivated(QSystemTrayIcon::ActivationReason reason) {
    CommandRunner::runCommand([&] {
        switch (reason) {
        case QSystemTrayIcon::Trigger:
            // Such a host reports no double-click: there a click hides the
            // clock as it shows it.
            if (m_trayShowsMenu && isVisible())
                hide();
            else
                showClock();
            break;
        case QSystemTrayIcon::DoubleClick:
            showClock();
            close();
            break;
        case QSystemTrayIcon::Context:
            m_menu->popup(QCursor::pos());
            break;
        default:
            break;
        }
    });
}

// ---------------------------------------------------------------- end of life

void ClockWindow::endOfLife() {
    if (m_trayIcon)
        m_trayIcon->hide();
    saveSettings();
    if (ProcessResources::removePrivateFont())
        fontChanged();
    m_face->setEnabled(false);
}
