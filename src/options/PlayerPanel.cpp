#include "options/PlayerPanel.h"

#include "base/CommandRunner.h"
#include "base/GeneralError.h"
#include "base/Hints.h"
#include "options/OptionsStrings.h"
#include "options/TransportGlyphs.h"

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QStyle>
#include <QTimer>

#include <QToolButton>
#include <algorithm>

namespace {

QLabel *makeLabel(QWidget *parent, const char *name, int left, int top) {
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->move(left, top);
    return label;
}

// Labels size themselves to their text, so a long translation or a long
// duration is never cut off.
void setLabelText(QLabel *label, const QString &text) {
    label->setText(text);
    label->resize(label->sizeHint());
}

QString fileNotFound(const QString &path) {
    return OptionsStrings::text(OptionsStrings::FileNotFound).replace(QLatin1String("%s"), path);
}

} // namespace

PlayerPanel::PlayerPanel(QWidget *parent) : QWidget(parent) {
    setObjectName(QStringLiteral("PlayerPanel"));
    for (const AudioFormatEntry &entry : AudioFormats)
        m_inputs[size_t(entry.format)] = createAudioInput(entry.format);
    m_output = new DSAudioOut(this);
    m_output->setObjectName(QStringLiteral("DSAudioOut"));
    connect(m_output, &DSAudioOut::opened, this, &PlayerPanel::outputOpened);
    connect(m_output, &DSAudioOut::progressed, this, &PlayerPanel::showProgress);
    connect(m_output, &DSAudioOut::done, this, &PlayerPanel::outputDone);

    m_countdownTimer = new QTimer(this);
    m_countdownTimer->setObjectName(QStringLiteral("Timer2"));
    m_countdownTimer->setInterval(1000);
    connect(m_countdownTimer, &QTimer::timeout, this, &PlayerPanel::countDown);

    createActions();
    createControls();
    retranslateUi();
    updateActions();

    // Update handlers run whenever the program falls idle while the panel
    // shows; showing it brings its commands up to date first.
    if (auto *dispatcher = QAbstractEventDispatcher::instance())
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, [this] {
            if (isVisible())
                updateActions();
        });
}

void PlayerPanel::showEvent(QShowEvent *event) {
    updateActions();
    QWidget::showEvent(event);
}

PlayerPanel::~PlayerPanel() {
    // Before the inputs go: the output must be idle while they are destroyed.
    m_output->Stop(false);
}

void PlayerPanel::createActions() {
    struct TransportButton {
        QAction *&action;
        const char *name;
        TransportGlyphs::Glyph glyph;
        void (PlayerPanel::*execute)();
    };
    const TransportButton buttons[] = {
        {m_rewindAction, "ActionRewind", TransportGlyphs::Rewind, &PlayerPanel::rewind},
        {m_playAction, "ActionPlay", TransportGlyphs::Play, &PlayerPanel::play},
        {m_pauseAction, "ActionPause", TransportGlyphs::Pause, &PlayerPanel::pauseOrResume},
        {m_stopAction, "ActionStop", TransportGlyphs::Stop, &PlayerPanel::stop},
        {m_forwardAction, "ActionForward", TransportGlyphs::Forward, &PlayerPanel::fastForward},
    };
    for (const TransportButton &button : buttons) {
        button.action = new QAction(TransportGlyphs::icon(button.glyph), QString(), this);
        button.action->setObjectName(QLatin1String(button.name));
        const auto execute = button.execute;
        connect(button.action, &QAction::triggered, this,
                [this, execute] { CommandRunner::runCommand([&] { (this->*execute)(); }); });
    }

    m_browseAction = new QAction(style()->standardIcon(QStyle::SP_DirOpenIcon), QString(), this);
    m_browseAction->setObjectName(QStringLiteral("browseAction"));
    connect(m_browseAction, &QAction::triggered, this,
            [this] { CommandRunner::runCommand([&] { browseForFile(); }); });
}

void PlayerPanel::createControls() {
    resize(DesignWidth, DesignHeight);

    m_soundCaption = makeLabel(this, "lblSom", 8, 26);

    m_fileEdit = new QLineEdit(this);
    m_fileEdit->setObjectName(QStringLiteral("JvFilenameEdit"));
    m_fileEdit->setGeometry(56, 23, 306, qMax(19, m_fileEdit->minimumSizeHint().height()));
    m_fileEdit->addAction(m_browseAction, QLineEdit::TrailingPosition);

    auto *transport = new QWidget(this);
    transport->setObjectName(QStringLiteral("LMDSimplePanel1"));
    transport->setGeometry(56, 54, 306, 40);
    struct Place {
        const char *name;
        QAction *action;
        QRect geometry;
    };
    const Place places[] = {
        {"sbRewind", m_rewindAction, {3, 8, 25, 24}},     {"sbPlay", m_playAction, {30, 6, 29, 28}},
        {"sbPause", m_pauseAction, {61, 6, 29, 28}},      {"sbStop", m_stopAction, {92, 6, 29, 28}},
        {"sbForward", m_forwardAction, {123, 8, 25, 24}},
    };
    for (const Place &place : places) {
        auto *button = new QToolButton(transport);
        button->setObjectName(QLatin1String(place.name));
        button->setDefaultAction(place.action);
        button->setAutoRaise(true);
        button->setCursor(Qt::PointingHandCursor);
        button->setFocusPolicy(Qt::NoFocus);
        button->setGeometry(place.geometry);
        button->setIconSize({16, 16});
    }

    m_lengthCaption = makeLabel(this, "lblDuracao", 56, 103);
    m_lengthLabel = makeLabel(this, "Label1", 115, 103);
    m_remainingCaption = makeLabel(this, "lblRestam", 168, 104);
    m_remainingLabel = makeLabel(this, "Label2", 218, 104);
    setLabelText(m_lengthLabel, formatDuration(0));
    setLabelText(m_remainingLabel, formatDuration(0));

    m_progressBar = new QProgressBar(this);
    m_progressBar->setObjectName(QStringLiteral("JvProgressBar"));
    m_progressBar->setGeometry(56, 124, 305, 17);
    m_progressBar->setRange(0, 100);
    m_progressBar->setValue(0);
    m_progressBar->setTextVisible(false);
    QPalette teal = m_progressBar->palette();
    teal.setColor(QPalette::Highlight, QColor(0, 128, 128));
    m_progressBar->setPalette(teal);
}

void PlayerPanel::retranslateUi() {
    setLabelText(m_soundCaption, tr("Som: "));
    setLabelText(m_lengthCaption, tr("Duração:"));
    setLabelText(m_remainingCaption, tr("Faltam:"));
    layoutTimes();
    Hints::set(m_fileEdit, tr("|Som: abre um ficheiro de áudio do seu computador"));
    Hints::set(m_progressBar,
               tr("|Barra de progressão: mostra a progressão de leitura de um ficheiro áudio"));
    Hints::set(m_rewindAction, tr("|retroceder a reprodução do ficheiro de áudio"));
    Hints::set(m_playAction, tr("|reproduzir o ficheiro de áudio"));
    Hints::set(m_pauseAction, tr("|interromper a reprodução do ficheiro de áudio"));
    Hints::set(m_stopAction, tr("|parar a reprodução do ficheiro de áudio"));
    Hints::set(m_forwardAction, tr("|avançar a reprodução do ficheiro de áudio"));
    m_browseAction->setText(tr("Abrir ficheiros áudio"));
}

QString PlayerPanel::fileName() const {
    return m_fileEdit->text();
}

void PlayerPanel::setFileName(const QString &path) {
    m_fileEdit->setText(path);
}

void PlayerPanel::clearFileName() {
    m_fileEdit->clear();
}

QString PlayerPanel::formatDuration(int seconds) {
    if (seconds < 0)
        seconds = 0;
    return QStringLiteral("%1:%2")
        .arg(seconds / 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

AudioInput *PlayerPanel::inputFor(const QString &path) {
    const std::optional<AudioFormat> format = audioFormatOf(path);
    return format ? m_inputs[size_t(*format)].get() : nullptr;
}

void PlayerPanel::openAudioFile() {
    // Waits for the worker: nothing of the stopped run reaches the display
    // after this line.
    m_output->Stop(false);
    const QString path = m_fileEdit->text();
    try {
        AudioInput *input = inputFor(path);
        if (!input) {
            resetDisplay();
            emit statusText(OptionsStrings::text(OptionsStrings::UnknownExtension));
            return;
        }
        // A refused file leaves nothing playing, and nothing will report an
        // end: the display must not go on showing the file stopped above.
        if (!QFileInfo::exists(path)) {
            resetDisplay();
            throw GeneralError(fileNotFound(path));
        }
        input->setFileName(path);
        m_output->setInput(input);
        // The file is opened, tried and measured on the output's worker, not
        // here: a file that takes long to read must not hold up the program
        // (its alarms among the rest). outputOpened shows it playing; a file
        // that does not play ends the run, and outputDone clears the display.
        m_output->Run();
    } catch (const AudioError &) {
        resetDisplay();
        throw GeneralError(fileNotFound(path));
    }
}

void PlayerPanel::stop() {
    m_output->Stop(true);
}

void PlayerPanel::play() {
    if (!m_fileEdit->text().isEmpty())
        openAudioFile();
}

void PlayerPanel::pauseOrResume() {
    // Nothing to pause or resume while the output is idle; a countdown
    // started then would tick for no file.
    switch (m_output->status()) {
    case DSAudioOut::Playing:
        m_countdownTimer->stop();
        m_output->Pause();
        break;
    case DSAudioOut::Paused:
        // A countdown that already reached zero stays stopped.
        if (m_remainingSeconds > 0)
            m_countdownTimer->start(1000);
        m_output->Resume();
        break;
    case DSAudioOut::Idle:
        break;
    }
}

void PlayerPanel::rewind() {
    m_output->Jump(-100);
}

void PlayerPanel::fastForward() {
    m_output->Jump(100);
}

void PlayerPanel::outputOpened(int totalSeconds) {
    emit statusText(OptionsStrings::text(OptionsStrings::NowPlaying) + QLatin1Char(' ') +
                    QFileInfo(m_output->input()->fileName()).fileName());
    setLabelText(m_lengthLabel, formatDuration(totalSeconds));
    layoutTimes();
    // A countdown still running keeps its tick phase.
    if (!m_countdownTimer->isActive())
        m_countdownTimer->start(1000);
    m_remainingSeconds = totalSeconds;
}

void PlayerPanel::showProgress() {
    m_progressBar->setValue(m_output->progress());
}

void PlayerPanel::outputDone() {
    m_playAction->setEnabled(true);
    resetDisplay();
}

void PlayerPanel::resetDisplay() {
    emit statusText(QString());
    m_progressBar->setValue(0);
    m_countdownTimer->stop();
    setLabelText(m_lengthLabel, formatDuration(0));
    setLabelText(m_remainingLabel, formatDuration(0));
    layoutTimes();
}

// The two times and their captions in a row under the transport buttons,
// each after the one before as wide as its text (a long translation, a long
// duration or a larger font moves the rest along).
void PlayerPanel::layoutTimes() {
    for (QLabel *label :
         {m_soundCaption, m_lengthCaption, m_lengthLabel, m_remainingCaption, m_remainingLabel})
        label->resize(label->sizeHint());
    m_lengthLabel->move(std::max(115, m_lengthCaption->geometry().right() + 5), 103);
    m_remainingCaption->move(std::max(168, m_lengthLabel->geometry().right() + 13), 104);
    m_remainingLabel->move(std::max(218, m_remainingCaption->geometry().right() + 5), 104);
}

void PlayerPanel::changeEvent(QEvent *event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        layoutTimes();
}

void PlayerPanel::countDown() {
    --m_remainingSeconds;
    setLabelText(m_remainingLabel, formatDuration(m_remainingSeconds));
    layoutTimes();
    if (m_remainingSeconds <= 0)
        m_countdownTimer->stop();
}

// "Name (*.ext)" for each format, in the formats' order, joined as Qt's
// file dialog takes them.
QString PlayerPanel::nameFilters() {
    QStringList filters;
    for (const AudioFormatEntry &entry : AudioFormats)
        filters
            << QStringLiteral("%1 (*%2)").arg(tr(entry.dialogName), QLatin1String(entry.extension));
    return filters.join(QStringLiteral(";;"));
}

void PlayerPanel::browseForFile() {
    QFileDialog dialog(this, tr("Abrir ficheiros áudio"),
                       QFileInfo(m_fileEdit->text()).absolutePath(), nameFilters());
    dialog.setObjectName(QStringLiteral("OpenAudioFileDialog"));
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    // Choosing a file starts nothing by itself.
    m_fileEdit->setText(QDir::toNativeSeparators(dialog.selectedFiles().constFirst()));
}

void PlayerPanel::updateActions() {
    const bool named = !m_fileEdit->text().isEmpty();
    m_playAction->setEnabled(named);
    // The other four follow Play, whatever the output is doing.
    for (QAction *action : {m_pauseAction, m_stopAction, m_rewindAction, m_forwardAction})
        action->setEnabled(m_playAction->isEnabled());
}
