#include "options/PlayerPanel.h"

#include "base/CommandRunner.h"
#include "base/GeneralError.h"
#include "base/Hints.h"
#include "options/OptionsStrings.h"
#include "options/TransportGlyphs.h"

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QStyle>
#include <QTimer>
#include <QToolButton>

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
    label->adjustSize();
}

QString fileNotFound(const QString &path) {
    return OptionsStrings::text(OptionsStrings::FileNotFound).replace(QLatin1String("%s"), path);
}

} // namespace

PlayerPanel::PlayerPanel(QWidget *parent) : QWidget(parent) {
    setObjectName(QStringLiteral("PlayerPanel"));
    for (const AudioFormatEntry &entry : AudioFormats)
        m_inputs[size_t(entry.format)] = createAudioInput(entry.format);
    DSAudioOut = new ::DSAudioOut(this);
    DSAudioOut->setObjectName(QStringLiteral("DSAudioOut"));
    connect(DSAudioOut, &::DSAudioOut::OnOpened, this, &PlayerPanel::DSAudioOutOpened);
    connect(DSAudioOut, &::DSAudioOut::OnProgress, this, &PlayerPanel::DSAudioOutProgress);
    connect(DSAudioOut, &::DSAudioOut::OnDone, this, &PlayerPanel::DSAudioOutDone);

    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setInterval(1000);
    connect(Timer2, &QTimer::timeout, this, &PlayerPanel::Timer2Timer);

    createActions();
    createControls();
    retranslateUi();
    updateActions();

    // Update handlers run whenever the program falls idle.
    if (auto *dispatcher = QAbstractEventDispatcher::instance())
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this,
                &PlayerPanel::updateActions);
}

PlayerPanel::~PlayerPanel() {
    // Before the inputs go: the output must be idle while they are destroyed.
    DSAudioOut->Stop(false);
}

void PlayerPanel::createActions() {
    struct TransportButton {
        QAction *&action;
        const char *name;
        TransportGlyphs::Glyph glyph;
        void (PlayerPanel::*execute)();
    };
    const TransportButton buttons[] = {
        {ActionRewind, "ActionRewind", TransportGlyphs::Rewind, &PlayerPanel::ActionRewindExecute},
        {ActionPlay, "ActionPlay", TransportGlyphs::Play, &PlayerPanel::ActionPlayExecute},
        {ActionPause, "ActionPause", TransportGlyphs::Pause, &PlayerPanel::ActionPauseExecute},
        {ActionStop, "ActionStop", TransportGlyphs::Stop, &PlayerPanel::ActionStopExecute},
        {ActionForward, "ActionForward", TransportGlyphs::Forward,
         &PlayerPanel::ActionForwardExecute},
    };
    for (const TransportButton &button : buttons) {
        button.action = new QAction(TransportGlyphs::icon(button.glyph), QString(), this);
        button.action->setObjectName(QLatin1String(button.name));
        const auto execute = button.execute;
        connect(button.action, &QAction::triggered, this,
                [this, execute] { CommandRunner::runCommand([&] { (this->*execute)(); }); });
    }

    browseAction = new QAction(style()->standardIcon(QStyle::SP_DirOpenIcon), QString(), this);
    browseAction->setObjectName(QStringLiteral("browseAction"));
    connect(browseAction, &QAction::triggered, this,
            [this] { CommandRunner::runCommand([&] { browseForFile(); }); });
}

void PlayerPanel::createControls() {
    resize(DesignWidth, DesignHeight);

    lblSom = makeLabel(this, "lblSom", 8, 26);

    JvFilenameEdit = new QLineEdit(this);
    JvFilenameEdit->setObjectName(QStringLiteral("JvFilenameEdit"));
    JvFilenameEdit->setGeometry(56, 23, 306, qMax(19, JvFilenameEdit->minimumSizeHint().height()));
    JvFilenameEdit->addAction(browseAction, QLineEdit::TrailingPosition);

    LMDSimplePanel1 = new QWidget(this);
    LMDSimplePanel1->setObjectName(QStringLiteral("LMDSimplePanel1"));
    LMDSimplePanel1->setGeometry(56, 54, 306, 40);
    struct Place {
        QToolButton *&button;
        const char *name;
        QAction *action;
        QRect geometry;
    };
    const Place places[] = {
        {sbRewind, "sbRewind", ActionRewind, {3, 8, 25, 24}},
        {sbPlay, "sbPlay", ActionPlay, {30, 6, 29, 28}},
        {sbPause, "sbPause", ActionPause, {61, 6, 29, 28}},
        {sbStop, "sbStop", ActionStop, {92, 6, 29, 28}},
        {sbForward, "sbForward", ActionForward, {123, 8, 25, 24}},
    };
    for (const Place &place : places) {
        place.button = new QToolButton(LMDSimplePanel1);
        place.button->setObjectName(QLatin1String(place.name));
        place.button->setDefaultAction(place.action);
        place.button->setAutoRaise(true);
        place.button->setCursor(Qt::PointingHandCursor);
        place.button->setFocusPolicy(Qt::NoFocus);
        place.button->setGeometry(place.geometry);
        place.button->setIconSize({16, 16});
    }

    lblDuracao = makeLabel(this, "lblDuracao", 56, 103);
    Label1 = makeLabel(this, "Label1", 115, 103);
    lblRestam = makeLabel(this, "lblRestam", 168, 104);
    Label2 = makeLabel(this, "Label2", 218, 104);
    setLabelText(Label1, FormatDuration(0));
    setLabelText(Label2, FormatDuration(0));

    JvProgressBar = new QProgressBar(this);
    JvProgressBar->setObjectName(QStringLiteral("JvProgressBar"));
    JvProgressBar->setGeometry(56, 124, 305, 17);
    JvProgressBar->setRange(0, 100);
    JvProgressBar->setValue(0);
    JvProgressBar->setTextVisible(false);
    QPalette teal = JvProgressBar->palette();
    teal.setColor(QPalette::Highlight, QColor(0, 128, 128));
    JvProgressBar->setPalette(teal);
}

void PlayerPanel::retranslateUi() {
    setLabelText(lblSom, tr("Som: "));
    setLabelText(lblDuracao, tr("Duração:"));
    setLabelText(lblRestam, tr("Faltam:"));
    Hints::set(JvFilenameEdit, tr("|Som: abre um ficheiro de áudio do seu computador"));
    Hints::set(JvProgressBar,
               tr("|Barra de progressão: mostra a progressão de leitura de um ficheiro áudio"));
    Hints::set(ActionRewind, tr("|retroceder a reprodução do ficheiro de áudio"));
    Hints::set(ActionPlay, tr("|reproduzir o ficheiro de áudio"));
    Hints::set(ActionPause, tr("|interromper a reprodução do ficheiro de áudio"));
    Hints::set(ActionStop, tr("|parar a reprodução do ficheiro de áudio"));
    Hints::set(ActionForward, tr("|avançar a reprodução do ficheiro de áudio"));
    browseAction->setText(tr("Abrir ficheiros áudio"));
}

QString PlayerPanel::FormatDuration(int seconds) {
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

void PlayerPanel::OpenAudioFile() {
    // Waits for the worker: nothing of the stopped run reaches the display
    // after this line.
    DSAudioOut->Stop(false);
    const QString path = JvFilenameEdit->text();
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
        DSAudioOut->setInput(input);
        // The file is opened, tried and measured on the output's worker, not
        // here: a file that takes long to read must not hold up the program
        // (its alarms among the rest). DSAudioOutOpened shows it playing; a
        // file that does not play ends the run, and DSAudioOutDone clears
        // the display.
        DSAudioOut->Run();
    } catch (const EAuException &) {
        resetDisplay();
        throw GeneralError(fileNotFound(path));
    }
}

void PlayerPanel::ActionStopExecute() {
    DSAudioOut->Stop(true);
}

void PlayerPanel::ActionPlayExecute() {
    if (!JvFilenameEdit->text().isEmpty())
        OpenAudioFile();
}

void PlayerPanel::ActionPauseExecute() {
    // Nothing to pause or resume while the output is idle; a countdown
    // started then would tick for no file.
    switch (DSAudioOut->Status()) {
    case ::DSAudioOut::tosPlaying:
        Timer2->stop();
        DSAudioOut->Pause();
        break;
    case ::DSAudioOut::tosPaused:
        // A countdown that already reached zero stays stopped.
        if (iFinal > 0)
            Timer2->start(1000);
        DSAudioOut->Resume();
        break;
    case ::DSAudioOut::tosIdle:
        break;
    }
}

void PlayerPanel::ActionRewindExecute() {
    DSAudioOut->Jump(-100);
}

void PlayerPanel::ActionForwardExecute() {
    DSAudioOut->Jump(100);
}

void PlayerPanel::DSAudioOutOpened(int totalSeconds) {
    emit statusText(OptionsStrings::text(OptionsStrings::NowPlaying) + QLatin1Char(' ') +
                    QFileInfo(DSAudioOut->Input()->FileName()).fileName());
    setLabelText(Label1, FormatDuration(totalSeconds));
    // A countdown still running keeps its tick phase.
    if (!Timer2->isActive())
        Timer2->start(1000);
    iFinal = totalSeconds;
}

void PlayerPanel::DSAudioOutProgress() {
    JvProgressBar->setValue(DSAudioOut->Progress());
}

void PlayerPanel::DSAudioOutDone() {
    ActionPlay->setEnabled(true);
    resetDisplay();
}

void PlayerPanel::resetDisplay() {
    emit statusText(QString());
    JvProgressBar->setValue(0);
    Timer2->stop();
    setLabelText(Label1, FormatDuration(0));
    setLabelText(Label2, FormatDuration(0));
}

void PlayerPanel::Timer2Timer() {
    --iFinal;
    setLabelText(Label2, FormatDuration(iFinal));
    if (iFinal <= 0)
        Timer2->stop();
}

// "Name (*.ext)" for each format, in the formats' order, joined as Qt's
// file dialog takes them.
QString PlayerPanel::nameFilters() {
    QStringList filters;
    for (const AudioFormatEntry &entry : AudioFormats) {
        const char *name = "";
        switch (entry.format) {
        case AudioFormat::Vorbis:
            name = QT_TR_NOOP("Ficheiros Ogg Vorbis");
            break;
        case AudioFormat::Mp3:
            name = QT_TR_NOOP("Ficheiros MP3");
            break;
        case AudioFormat::Flac:
            name = QT_TR_NOOP("Ficheiros FLAC");
            break;
        case AudioFormat::MonkeysAudio:
            name = QT_TR_NOOP("Monkey Audio");
            break;
        case AudioFormat::WavPack:
            name = QT_TR_NOOP("Wavpack");
            break;
        case AudioFormat::Wave:
            name = QT_TR_NOOP("Ficheiros Wave");
            break;
        case AudioFormat::Mpeg4:
            name = QT_TR_NOOP("Ficheiros Audio MPEG 4");
            break;
        }
        filters << QStringLiteral("%1 (*%2)").arg(tr(name), QLatin1String(entry.extension));
    }
    return filters.join(QStringLiteral(";;"));
}

void PlayerPanel::browseForFile() {
    QFileDialog dialog(this, tr("Abrir ficheiros áudio"),
                       QFileInfo(JvFilenameEdit->text()).absolutePath(), nameFilters());
    dialog.setObjectName(QStringLiteral("OpenAudioFileDialog"));
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    // Choosing a file starts nothing by itself.
    JvFilenameEdit->setText(QDir::toNativeSeparators(dialog.selectedFiles().constFirst()));
}

void PlayerPanel::updateActions() {
    const bool named = !JvFilenameEdit->text().isEmpty();
    ActionPlay->setEnabled(named);
    // The other four follow Play, whatever the output is doing.
    for (QAction *action : {ActionPause, ActionStop, ActionRewind, ActionForward})
        action->setEnabled(ActionPlay->isEnabled());
}
