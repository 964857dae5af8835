#include "options/OptionsWindow.h"

#include "alarms/AlarmWatch.h"
#include "base/CommandRunner.h"
#include "audio/SimpleSound.h"
#include "options/AboutPage.h"
#include "help/HelpCommands.h"
#include "i18n/LanguageFonts.h"
#include "options/LanguagePage.h"
#include "app/DataModule.h"
#include "options/AlarmsPage.h"
#include "base/Hints.h"
#include "player/PlayerPanel.h"
#include "settings/SettingsUnit.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStatusTipEvent>
#include <QVBoxLayout>

TfrmOptions *frmOptions = nullptr;

TfrmOptions::TfrmOptions(const TimeSource &clock, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinMaxButtonsHint) {
    frmOptions = this;
    setObjectName(QStringLiteral("frmOptions"));
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(11);
    setFont(f);
    resize(DesignClientWidth, DesignClientHeight);
    move(206, 59);

    createFrame();
    retranslateUi();

    // The watch rings for the whole run, whether or not the window is shown.
    Timer1 = new AlarmWatch(clock, this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    connect(Timer1, &AlarmWatch::ring, this, [this](const QString &path) {
        som1 = path;
        JvClockAlarm();
    });
    connect(LMDtsAlarmes, &AlarmsPage::alarmListLoaded, Timer1, &AlarmWatch::setEntries);
    // Loading the decoders takes tens of milliseconds: do it before the
    // alarm's second, on a background thread, and only when one is near.
    connect(Timer1, &AlarmWatch::dueSoon, this, [] { SimpleSound::prepare(); });

    // The alarms page is the initial page: making it active runs its
    // before-show handler, which loads the list, before the settings are read.
    CommandRunner::runCommand(
        [this] { pageAboutToShow(LMDPageControl->indexOf(LMDtsAlarmes)); });
    Timer1->start();
    CommandRunner::runCommand([] { SettingsUnit::LoadOptionsSettings(); });

    // Hints of every window reach the handler in force.
    qApp->installEventFilter(this);
    if (auto *dispatcher = QAbstractEventDispatcher::instance())
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, [this] {
            // Nothing to keep up to date while the window is hidden; showing
            // it brings its commands up to date first.
            // (The languages page keeps its own.)
            if (isVisible())
                LMDtsAlarmes->updateActions();
        });
}

void TfrmOptions::updateActions() {
    LMDtsAlarmes->updateActions();
    LMDtsIdioma->updateActions();
}

void TfrmOptions::showEvent(QShowEvent *event) {
    updateActions();
    QWidget::showEvent(event);
}

TfrmOptions::~TfrmOptions() {
    qApp->removeEventFilter(this);
    CommandRunner::runCommand([] { SettingsUnit::SaveOptionsSettings(); });
    if (frmOptions == this)
        frmOptions = nullptr;
}

void TfrmOptions::createFrame() {
    LMDPageControl = new QTabWidget(this);
    LMDPageControl->setObjectName(QStringLiteral("LMDPageControl"));
    LMDtsAlarmes = new AlarmsPage(LMDPageControl);
    LMDtsIdioma = new LanguagePage(LMDPageControl);
    LMDtsIdioma->setObjectName(QStringLiteral("LMDtsIdioma"));
    LMDtsAcerca = new AboutPage(LMDPageControl);
    LMDtsAcerca->setObjectName(QStringLiteral("LMDtsAcerca"));
    LMDPageControl->addTab(LMDtsAlarmes, QIcon(QStringLiteral(":/menu/0-options.png")), QString());
    LMDPageControl->addTab(LMDtsIdioma, QIcon(QStringLiteral(":/flags/pt.png")), QString());
    LMDPageControl->addTab(LMDtsAcerca, QIcon(QStringLiteral(":/icons/morvane-16.png")), QString());
    connect(LMDPageControl, &QTabWidget::currentChanged, this,
            [this](int index) { CommandRunner::runCommand([this, index] { pageAboutToShow(index); }); });

    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFixedHeight(39);
    ActionHelp = new QAction(this);
    ActionHelp->setObjectName(QStringLiteral("ActionHelp"));
    ActionClose = new QAction(this);
    ActionClose->setObjectName(QStringLiteral("ActionClose"));
    connect(ActionClose, &QAction::triggered, this,
            [this] { CommandRunner::runCommand([this] { ActionCloseExecute(); }); });
    connect(ActionHelp, &QAction::triggered, this,
            [] { CommandRunner::runCommand([] { HelpCommands::ActionHelpExecute(); }); });
    btnHelp = new QPushButton(Panel1);
    btnHelp->setObjectName(QStringLiteral("btnHelp"));
    btnHelp->setGeometry(358, 7, 75, 25);
    connect(btnHelp, &QPushButton::clicked, ActionHelp, &QAction::trigger);
    btnClose = new QPushButton(Panel1);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    btnClose->setGeometry(471, 7, 75, 25);
    connect(btnClose, &QPushButton::clicked, ActionClose, &QAction::trigger);

    StatusBar = new QStatusBar(this);
    StatusBar->setObjectName(QStringLiteral("StatusBar"));
    StatusBar->setSizeGripEnabled(true);
    connect(LMDtsAlarmes->Player, &PlayerPanel::statusText, this,
            [this](const QString &text) { StatusBar->showMessage(text); });

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(LMDPageControl, 1);
    layout->addWidget(Panel1);
    layout->addWidget(StatusBar);
}

void TfrmOptions::retranslateUi() {
    setWindowTitle(tr("Opções..."));
    LMDPageControl->setTabText(LMDPageControl->indexOf(LMDtsAlarmes), tr("Definir alarmes"));
    LMDPageControl->setTabText(LMDPageControl->indexOf(LMDtsIdioma), tr("Alterar Idioma"));
    LMDPageControl->setTabText(LMDPageControl->indexOf(LMDtsAcerca), tr("Acerca do Morvane"));
    ActionClose->setText(tr("Fechar"));
    Hints::set(ActionClose, tr("|Fechar: fechar a janela de opções"));
    btnClose->setText(ActionClose->text());
    btnClose->setStatusTip(ActionClose->statusTip());
    ActionHelp->setText(tr("Ajuda..."));
    Hints::set(ActionHelp, tr("|Ajuda: abrir a janela de ajuda"));
    btnHelp->setText(ActionHelp->text());
    btnHelp->setStatusTip(ActionHelp->statusTip());
    LMDtsAlarmes->retranslateUi();
    applyLanguageFonts();
}

// Each control keeps its design face in Portuguese and the languages without a
// face of their own; the others draw in theirs.
void TfrmOptions::applyLanguageFonts() {
    const int language = DM1 ? DM1->siLangDispatcher1->ActiveLanguage() : 1;
    const QString sansSerif = QStringLiteral("MS Sans Serif");
    const QList<QPair<QWidget *, QString>> designFaces{
        {this, QStringLiteral("Arial")},
        {StatusBar, QStringLiteral("Segoe UI")},
        {btnClose, sansSerif},
        {btnHelp, sansSerif},
        {LMDtsAlarmes->GroupBox1, sansSerif},
        {LMDtsAlarmes->GroupBox2, sansSerif},
        {LMDtsAlarmes->GroupBox3, sansSerif},
        {LMDtsAlarmes->Memo, sansSerif},
    };
    for (const auto &[widget, face] : designFaces) {
        QFont f = widget->font();
        f.setFamily(LanguageFonts::fontFor(language, face));
        widget->setFont(f);
    }
}

void TfrmOptions::changeEvent(QEvent *event) {
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}

// ------------------------------------------------------------ pages and hints

void TfrmOptions::pageAboutToShow(int index) {
    QWidget *page = LMDPageControl->widget(index);
    if (page == LMDtsAlarmes) {
        m_hintTarget = HintTarget::Memo;
        LMDtsAlarmes->LMDtsAlarmesBeforeShowPage();
    } else if (page == LMDtsIdioma) {
        m_hintTarget = HintTarget::StatusBar;
    } else if (page == LMDtsAcerca) {
        LMDtsAcerca->LMDtsAcercaBeforeShowPage();
    }
}

void TfrmOptions::ShowHintInMemo(const QString &hint) {
    QPlainTextEdit *memo = LMDtsAlarmes->Memo;
    memo->appendPlainText(hint);
    memo->verticalScrollBar()->setValue(memo->verticalScrollBar()->maximum());
}

void TfrmOptions::ShowHintInStatusBar(const QString &hint) { StatusBar->showMessage(hint); }

void TfrmOptions::applyHint(const QString &hint) {
    // The handler runs each time the hint text changes.
    if (hint == m_lastHint)
        return;
    m_lastHint = hint;
    if (m_hintTarget == HintTarget::Memo)
        ShowHintInMemo(hint);
    else
        ShowHintInStatusBar(hint);
}

bool TfrmOptions::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::StatusTip && watched->isWidgetType() &&
        static_cast<QWidget *>(watched)->isWindow()) {
        applyHint(static_cast<QStatusTipEvent *>(event)->tip());
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// ------------------------------------------------------------ show and close

void TfrmOptions::showOptions() {
    show();
    raise();
    activateWindow();
}

void TfrmOptions::closeEvent(QCloseEvent *event) {
    // Only the Close command closes this window.
    event->ignore();
}



void TfrmOptions::JvClockAlarm() { SimpleSound::instance().play(som1); }

// ------------------------------------------------------------ geometry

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
