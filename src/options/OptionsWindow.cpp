#include "options/OptionsWindow.h"

#include "alarms/AlarmFile.h"
#include "alarms/AlarmWatch.h"
#include "audio/SimpleSound.h"
#include "base/CommandRunner.h"
#include "base/Hints.h"
#include "help/HelpBook.h"
#include "help/HelpFiles.h"
#include "i18n/LanguageDispatcher.h"
#include "i18n/LanguageFonts.h"
#include "options/AboutPage.h"
#include "options/AlarmsPage.h"
#include "options/LanguagePage.h"
#include "options/OptionsStrings.h"
#include "settings/ProgramFiles.h"
#include "settings/SettingsStore.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QStatusTipEvent>
#include <QTimer>
#include <QVBoxLayout>

OptionsWindow::OptionsWindow(const TimeSource &clock, LanguageDispatcher &languages,
                             SettingsStore &settings, HelpBook &help, QWidget *parent)
    // Owned by the clock window: a window of the clock's, with no taskbar
    // entry of its own.
    : QWidget(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinMaxButtonsHint),
      m_languages(languages), m_settings(settings), m_help(help) {
    setObjectName(QStringLiteral("frmOptions"));
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(11);
    setFont(f);
    resize(DesignClientWidth, DesignClientHeight);
    move(206, 59);

    createFrame();
    retranslateUi();

    // The watch rings for the whole run, whether or not the window is shown.
    m_watch = new AlarmWatch(clock, this);
    m_watch->setObjectName(QStringLiteral("Timer1"));
    connect(m_watch, &AlarmWatch::ringing, this, [this](const Alarm &alarm) {
        m_alarmRing = RingOptions();
        m_alarmRing.repeat = alarm.properties.repeatSound;
        m_alarmRing.fadeSeconds = alarm.properties.fadeSeconds;
    });
    connect(m_watch, &AlarmWatch::ring, this, [this](const QString &path) {
        m_alarmSound = path;
        ringAlarm();
    });
    // Told once its sound has been started.
    connect(m_watch, &AlarmWatch::rang, this, &OptionsWindow::alarmRang);
    connect(m_watch, &AlarmWatch::missed, this, &OptionsWindow::alarmsMissed);
    connect(m_alarmsPage, &AlarmsPage::alarmListLoaded, m_watch, &AlarmWatch::setAlarms);
    m_alarmsPage->setClock(&clock);
    // A once alarm that rang, or whose moment passed, switches itself off.
    connect(m_watch, &AlarmWatch::onceAlarmsPassed, this, [this](const QList<Alarm> &alarms) {
        CommandRunner::runCommand([this, alarms] {
            AlarmFile(ProgramFiles::alarmPath()).switchOff(alarms);
            m_alarmsPage->reloadList();
        });
    });
    // Loading the decoders takes tens of milliseconds: do it before the
    // alarm's second, on a background thread, and only when one is near.
    connect(m_watch, &AlarmWatch::dueSoon, this, [] { SimpleSound::prepare(); });

    // The alarms page is the initial page: making it active runs its
    // before-show handler, which loads the list, before the settings are read.
    CommandRunner::runCommand([this] { pageAboutToShow(m_pages->indexOf(m_alarmsPage)); });
    m_watch->start();
    CommandRunner::runCommand([this] { loadSettings(); });

    // Hints of every window reach the handler in force.
    qApp->installEventFilter(this);
    if (auto *dispatcher = QAbstractEventDispatcher::instance())
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, [this] {
            // Nothing to keep up to date while the window is hidden; showing
            // it brings its commands up to date first.
            // (The languages page keeps its own.)
            if (isVisible())
                m_alarmsPage->updateActions();
        });
}

void OptionsWindow::updateActions() {
    m_alarmsPage->updateActions();
    m_languagePage->updateActions();
}

void OptionsWindow::showEvent(QShowEvent *event) {
    updateActions();
    QWidget::showEvent(event);
}

OptionsWindow::~OptionsWindow() {
    qApp->removeEventFilter(this);
    CommandRunner::runCommand([this] { saveSettings(); });
}

void OptionsWindow::createFrame() {
    m_pages = new QTabWidget(this);
    m_pages->setObjectName(QStringLiteral("LMDPageControl"));
    m_alarmsPage = new AlarmsPage(m_pages);
    m_languagePage = new LanguagePage(m_languages, m_help, m_pages);
    connect(m_languagePage, &LanguagePage::restartRequested, this,
            &OptionsWindow::restartRequested);
    m_languagePage->setObjectName(QStringLiteral("LMDtsIdioma"));
    m_aboutPage = new AboutPage(m_languages, m_pages);
    m_aboutPage->setObjectName(QStringLiteral("LMDtsAcerca"));
    m_pages->addTab(m_alarmsPage, QIcon(QStringLiteral(":/menu/0-options.png")), QString());
    m_pages->addTab(m_languagePage, QIcon(QStringLiteral(":/flags/pt.png")), QString());
    m_pages->addTab(m_aboutPage, QIcon(QStringLiteral(":/icons/morvane-16.png")), QString());
    connect(m_pages, &QTabWidget::currentChanged, this, [this](int index) {
        CommandRunner::runCommand([this, index] { pageAboutToShow(index); });
    });

    m_buttonBar = new QWidget(this);
    m_buttonBar->setObjectName(QStringLiteral("Panel1"));
    m_buttonBar->setFixedHeight(39);
    m_helpAction = new QAction(this);
    m_helpAction->setObjectName(QStringLiteral("ActionHelp"));
    m_closeAction = new QAction(this);
    m_closeAction->setObjectName(QStringLiteral("ActionClose"));
    connect(m_closeAction, &QAction::triggered, this,
            [this] { CommandRunner::runCommand([this] { closeWindow(); }); });
    connect(m_helpAction, &QAction::triggered, this,
            [this] { CommandRunner::runCommand([this] { openHelp(); }); });
    m_helpButton = new QPushButton(m_buttonBar);
    m_helpButton->setObjectName(QStringLiteral("btnHelp"));
    m_helpButton->setGeometry(358, 7, 75, 25);
    connect(m_helpButton, &QPushButton::clicked, m_helpAction, &QAction::trigger);
    m_closeButton = new QPushButton(m_buttonBar);
    m_closeButton->setObjectName(QStringLiteral("btnClose"));
    m_closeButton->setGeometry(471, 7, 75, 25);
    connect(m_closeButton, &QPushButton::clicked, m_closeAction, &QAction::trigger);

    m_statusBar = new QStatusBar(this);
    m_statusBar->setObjectName(QStringLiteral("StatusBar"));
    m_statusBar->setSizeGripEnabled(true);
    connect(m_alarmsPage, &AlarmsPage::statusText, this,
            [this](const QString &text) { m_statusBar->showMessage(text); });

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_pages, 1);
    layout->addWidget(m_buttonBar);
    layout->addWidget(m_statusBar);
}

void OptionsWindow::retranslateUi() {
    setWindowTitle(QCoreApplication::translate("TfrmOptions", "Opções..."));
    m_pages->setTabText(m_pages->indexOf(m_alarmsPage),
                        QCoreApplication::translate("TfrmOptions", "Definir alarmes"));
    m_pages->setTabText(m_pages->indexOf(m_languagePage),
                        QCoreApplication::translate("TfrmOptions", "Alterar Idioma"));
    m_pages->setTabText(m_pages->indexOf(m_aboutPage),
                        QCoreApplication::translate("TfrmOptions", "Acerca do Morvane"));
    m_closeAction->setText(QCoreApplication::translate("TfrmOptions", "Fechar"));
    Hints::set(m_closeAction,
               QCoreApplication::translate("TfrmOptions", "|Fechar: fechar a janela de opções"));
    m_closeButton->setText(m_closeAction->text());
    m_closeButton->setStatusTip(m_closeAction->statusTip());
    m_helpAction->setText(QCoreApplication::translate("TfrmOptions", "Ajuda..."));
    Hints::set(m_helpAction,
               QCoreApplication::translate("TfrmOptions", "|Ajuda: abrir a janela de ajuda"));
    m_helpButton->setText(m_helpAction->text());
    m_helpButton->setStatusTip(m_helpAction->statusTip());
    m_alarmsPage->retranslateUi();
    applyLanguageFonts();
}

// Each control keeps its design face in Portuguese and the languages without a
// face of their own; the others draw in theirs.
void OptionsWindow::applyLanguageFonts() {
    const int language = m_languages.ActiveLanguage();
    const QString sansSerif = QStringLiteral("MS Sans Serif");
    const QList<QPair<QWidget *, QString>> designFaces{
        {this, QStringLiteral("Arial")},
        {m_statusBar, QStringLiteral("Segoe UI")},
        {m_closeButton, sansSerif},
        {m_helpButton, sansSerif},
    };
    for (const auto &[widget, face] : designFaces) {
        QFont f = widget->font();
        f.setFamily(LanguageFonts::fontFor(language, face));
        widget->setFont(f);
    }
    m_alarmsPage->applyLanguageFonts(language);
}

void OptionsWindow::changeEvent(QEvent *event) {
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}

// ------------------------------------------------------------ pages and hints

void OptionsWindow::pageAboutToShow(int index) {
    QWidget *page = m_pages->widget(index);
    if (page == m_alarmsPage) {
        m_hintTarget = HintTarget::Memo;
        m_alarmsPage->prepareToShow();
    } else if (page == m_languagePage) {
        m_hintTarget = HintTarget::StatusBar;
    } else if (page == m_aboutPage) {
        m_aboutPage->prepareToShow();
    }
}

void OptionsWindow::showHintInMemo(const QString &hint) {
    m_alarmsPage->showHint(hint);
}

void OptionsWindow::showHintInStatusBar(const QString &hint) {
    m_statusBar->showMessage(hint);
}

void OptionsWindow::applyHint(const QString &hint) {
    // The handler runs each time the hint text changes.
    if (hint == m_lastHint)
        return;
    m_lastHint = hint;
    if (m_hintTarget == HintTarget::Memo)
        showHintInMemo(hint);
    else
        showHintInStatusBar(hint);
}

bool OptionsWindow::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::StatusTip && watched->isWidgetType() &&
        static_cast<QWidget *>(watched)->isWindow()) {
        applyHint(static_cast<QStatusTipEvent *>(event)->tip());
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// ------------------------------------------------------------ show and close

void OptionsWindow::showOptions() {
    // A minimized window comes back as it was before.
    if (isMinimized())
        setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

void OptionsWindow::closeEvent(QCloseEvent *event) {
    // Only the Close command closes this window.
    event->ignore();
}

void OptionsWindow::setRingWarnings(const QStringList &warnings) {
    m_alarmsPage->setRingWarnings(warnings);
}

int OptionsWindow::snoozeMinutes() const {
    return m_alarmsPage->snoozeMinutes();
}

void OptionsWindow::ringAlarm() {
    SimpleSound::instance().play(m_alarmSound, m_alarmRing);
    m_alarmRing = RingOptions();
}

void OptionsWindow::machineResumed() {
    m_watch->machineResumed();
}

// ------------------------------------------------------------ geometry

QSize OptionsWindow::frameExtra() const {
    return frameGeometry().size() - geometry().size();
}

// Until a window manager has framed the window, its frame is unknown: the
// outer size asked for is kept as it is (and given as the outer size), and
// the inner size follows once the frame is known, so that a stored outer
// size stays the same from run to run.
QRect OptionsWindow::outerGeometry() const {
    QRect outer = frameGeometry();
    if (m_pendingOuterSize && m_pendingOuterSize->width() > 0)
        outer.setWidth(m_pendingOuterSize->width());
    if (m_pendingOuterSize && m_pendingOuterSize->height() > 0)
        outer.setHeight(m_pendingOuterSize->height());
    return outer;
}

void OptionsWindow::setOuterHeight(int height) {
    if (!m_frameSettled) {
        m_pendingOuterSize = QSize(m_pendingOuterSize ? m_pendingOuterSize->width() : 0, height);
        resize(width(), qMax(1, height));
        return;
    }
    resize(width(), qMax(1, height - frameExtra().height()));
}

void OptionsWindow::setOuterWidth(int width) {
    if (!m_frameSettled) {
        m_pendingOuterSize = QSize(width, m_pendingOuterSize ? m_pendingOuterSize->height() : 0);
        resize(qMax(1, width), height());
        return;
    }
    resize(qMax(1, width - frameExtra().width()), this->height());
}

// Called as the first showing settles: once the frame is known, the inner
// size becomes the outer size asked for less the frame.
void OptionsWindow::applyPendingOuterSize(bool settled) {
    if (!m_pendingOuterSize)
        return;
    const QSize extra = frameExtra();
    if (extra.isNull() && !settled)
        return; // not framed yet
    const QSize outer = *m_pendingOuterSize;
    m_pendingOuterSize.reset();
    m_frameSettled = true;
    // A side with no outer size asked for keeps its inside.
    resize(outer.width() > 0 ? qMax(1, outer.width() - extra.width()) : width(),
           outer.height() > 0 ? qMax(1, outer.height() - extra.height()) : height());
}

bool OptionsWindow::event(QEvent *event) {
    switch (event->type()) {
    case QEvent::Show:
        if (!m_frameSettled && !m_settleTimerStarted) {
            m_settleTimerStarted = true;
            // Without a window manager no frame ever comes: after this long
            // the window has the frame it will have.
            QTimer::singleShot(FrameSettleMs, this, [this] {
                applyPendingOuterSize(true);
                m_frameSettled = true;
            });
        }
        break;
    case QEvent::Move:
    case QEvent::Resize:
        if (m_settleTimerStarted && !m_frameSettled)
            applyPendingOuterSize(false);
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

void OptionsWindow::setOuterLeft(int left) {
    move(left, pos().y());
}
void OptionsWindow::setOuterTop(int top) {
    move(pos().x(), top);
}

// ------------------------------------------------------------ help

void OptionsWindow::openHelp() {
    if (!m_help.openForOptions())
        HelpBook::showMissing(OptionsStrings::text(OptionsStrings::MissingHelpFile),
                              OptionsStrings::text(OptionsStrings::Attention), this);
}

// ------------------------------------------------------------ settings

void OptionsWindow::loadSettings() {
    if (!m_settings.exists()) {
        setDefaults();
        saveSettings();
        return;
    }
    // An absent size (0 is no size either) keeps the inside the window was
    // drawn for, framed or not; a stored one is the outer size.
    OptionsSection fallback = currentSection();
    fallback.height = fallback.width = 0;
    const OptionsSection stored = m_settings.readOptions(fallback);
    if (stored.height > 0)
        setOuterHeight(stored.height);
    if (stored.width > 0)
        setOuterWidth(stored.width);
    setOuterLeft(stored.left);
    setOuterTop(stored.top);
    m_languages.setActiveLanguage(stored.language);
    m_alarmsPage->setSnoozeMinutes(stored.snoozeMinutes);
    m_keepAwake = stored.keepAwake;
}

void OptionsWindow::setDefaults() {
    setOuterHeight(574);
    setOuterWidth(574);
    setOuterLeft(206);
    setOuterTop(59);
    m_languages.setActiveLanguage(1);
    m_help.setPath(HelpFiles::firstStartName());
}

// The window's OPTIONS section as it stands.
OptionsSection OptionsWindow::currentSection() const {
    const QRect g = outerGeometry();
    OptionsSection s;
    s.height = g.height();
    s.width = g.width();
    s.left = g.left();
    s.top = g.top();
    s.language = m_languages.ActiveLanguage();
    s.helpFile = m_help.path().isEmpty() ? HelpFiles::firstStartName() : m_help.path();
    s.snoozeMinutes = m_alarmsPage->snoozeMinutes();
    s.keepAwake = m_keepAwake;
    return s;
}

void OptionsWindow::saveSettings() {
    m_settings.writeOptions(currentSection());
}
