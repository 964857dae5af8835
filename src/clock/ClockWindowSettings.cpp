// The clock window's section of the settings file: read at creation, written
// at the end of the program.
#include "base/CommandRunner.h"
#include "base/GeneralError.h"
#include "clock/AnalogClock.h"
#include "clock/ClockWindow.h"
#include "help/HelpBook.h"
#include "i18n/LanguageDispatcher.h"
#include "platform/SystemAudio.h"
#include "settings/SettingsStore.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace {
QColor labelColor(const QLabel *label) {
    return label->palette().color(QPalette::WindowText);
}
void setLabelColor(QLabel *label, const QColor &c) {
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, c);
    label->setPalette(pal);
}
const QString kColourSuffix = QStringLiteral("FontColor");

// The numbers in the order their colours are written: by name.
QList<QLabel *> labelsByName(QLabel *const (&labels)[12]) {
    QList<QLabel *> sorted(std::begin(labels), std::end(labels));
    std::sort(sorted.begin(), sorted.end(),
              [](const QLabel *a, const QLabel *b) { return a->objectName() < b->objectName(); });
    return sorted;
}
} // namespace

ClockSection ClockWindow::currentSection() const {
    ClockSection s;
    s.seconds = m_face->showSeconds() ? 1 : 0;
    s.mute = m_muteAction->isChecked() ? 1 : 0;
    s.language = m_languages.ActiveLanguage();
    s.left = x();
    s.top = y();
    s.colours = {{QStringLiteral("ClockFontColor"), m_face->faceColor()},
                 {QStringLiteral("ClockDotsColor"), m_face->dotsColor()},
                 {QStringLiteral("ClockHoursHandColor"), m_face->hoursHandColor()},
                 {QStringLiteral("ClockMinutesHandColor"), m_face->minutesHandColor()},
                 {QStringLiteral("ClockSecondsHandColor"), m_face->secondsHandColor()}};
    for (const QLabel *label : labelsByName(m_labels))
        s.colours.append({label->objectName() + kColourSuffix, labelColor(label)});
    s.helpFile = m_help.path();
    return s;
}

void ClockWindow::applyColours(const ClockSection &section) {
    const QList<QColor> colours = [&] {
        QList<QColor> list;
        for (const auto &entry : section.colours)
            list << entry.second;
        return list;
    }();
    m_face->setFaceColor(colours.at(0));
    m_face->setDotsColor(colours.at(1));
    m_face->setHoursHandColor(colours.at(2));
    m_face->setMinutesHandColor(colours.at(3));
    m_face->setSecondsHandColor(colours.at(4));
    const QList<QLabel *> labels = labelsByName(m_labels);
    for (qsizetype n = 0; n < labels.size(); ++n)
        setLabelColor(labels[n], colours.at(5 + n));
}

void ClockWindow::loadSettings() {
    if (!m_settings.exists()) {
        setDefaults();
        saveSettings();
        return;
    }
    QString refusal;
    if (m_settings.refused(&refusal)) {
        // A file that is there but cannot be taken in is left as it is: the
        // clock starts as on a first start, and says now that it will not
        // write the file.
        setDefaults();
        throw GeneralError(refusal);
    }
    ClockSection fallback = currentSection();
    fallback.seconds = 1;
    fallback.mute = 1;
    const ClockSection stored = m_settings.readClock(fallback);
    // The stored states are reached by running the commands once, which sets
    // their ticks too.
    if (stored.seconds == 0)
        toggleSeconds();
    // A mixer that cannot be reached is reported as the command reports it,
    // and its tick stays off; the rest of the clock's look is read all the
    // same, or the exit would store the defaults over it.
    if (stored.mute == 1)
        CommandRunner::runCommand([this] { toggleMute(); });
    move(stored.left, stored.top);
    m_languages.setActiveLanguage(stored.language);
    applyColours(stored);
    m_help.setPath(stored.helpFile);
}

void ClockWindow::setDefaults() {
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QSize screenSize = screen ? screen->size() : QSize(0, 0);
    move(screenSize.width() / 2 - width() / 2, screenSize.height() / 2 - height() / 2);
    m_languages.setActiveLanguage(1);
    m_face->setShowSeconds(m_secondsAction->isChecked());
    // The tick shows the speakers as they are, and that is what is stored:
    // a first start never changes them, nor makes the next start do so.
    // Without a mixer to read, they count as not muted.
    bool muted = false;
    try {
        muted = masterMute();
    } catch (const GeneralError &) {
    }
    m_muteAction->setChecked(muted);
    ClockSection black = currentSection();
    for (auto &entry : black.colours)
        entry.second = QColor(Qt::black);
    applyColours(black);
    m_help.setPath(m_help.firstStartPath());
}

void ClockWindow::saveSettings() {
    m_settings.writeClock(currentSection());
}
