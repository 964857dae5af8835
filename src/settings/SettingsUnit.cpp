#include "settings/SettingsUnit.h"

#include "base/CommandRunner.h"
#include "app/DataModule.h"
#include "base/GeneralError.h"
#include "settings/ProgramFiles.h"
#include "clock/AnalogClock.h"
#include "clock/ClockWindow.h"
#include "options/OptionsWindow.h"
#include "settings/IniFile.h"

#include <QDir>
#include <QGuiApplication>
#include <QScreen>

namespace SettingsUnit {

namespace {
const QString kClock = QStringLiteral("CLOCK");
const QString kOptions = QStringLiteral("OPTIONS");
const QString kHelpDefault = QStringLiteral("Morvix-Portuguese.chm");

struct ColourKey {
    const char *key;
    QColor (*get)();
    void (*set)(const QColor &);
};

QColor labelColor(QLabel *label) { return label->palette().color(QPalette::WindowText); }
void setLabelColor(QLabel *label, const QColor &c) {
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, c);
    label->setPalette(pal);
}

#define MORVANE_CLOCK_COLOUR(key, getter, setter)                                                  \
    {key, [] { return frmMorvane->JvClock->getter(); },                                            \
     [](const QColor &c) { frmMorvane->JvClock->setter(c); }}
#define MORVANE_LABEL_COLOUR(name)                                                                 \
    {#name "FontColor", [] { return labelColor(frmMorvane->name); },                              \
     [](const QColor &c) { setLabelColor(frmMorvane->name, c); }}

// In the order of writing.
const ColourKey kColours[] = {
    MORVANE_CLOCK_COLOUR("ClockFontColor", faceColor, setFaceColor),
    MORVANE_CLOCK_COLOUR("ClockDotsColor", dotsColor, setDotsColor),
    MORVANE_CLOCK_COLOUR("ClockHoursHandColor", hoursHandColor, setHoursHandColor),
    MORVANE_CLOCK_COLOUR("ClockMinutesHandColor", minutesHandColor, setMinutesHandColor),
    MORVANE_CLOCK_COLOUR("ClockSecondsHandColor", secondsHandColor, setSecondsHandColor),
    MORVANE_LABEL_COLOUR(lblEight),
    MORVANE_LABEL_COLOUR(lblEleven),
    MORVANE_LABEL_COLOUR(lblFive),
    MORVANE_LABEL_COLOUR(lblFour),
    MORVANE_LABEL_COLOUR(lblNine),
    MORVANE_LABEL_COLOUR(lblOne),
    MORVANE_LABEL_COLOUR(lblSeven),
    MORVANE_LABEL_COLOUR(lblSix),
    MORVANE_LABEL_COLOUR(lblTen),
    MORVANE_LABEL_COLOUR(lblThree),
    MORVANE_LABEL_COLOUR(lblTwelve),
    MORVANE_LABEL_COLOUR(lblTwo),
};
#undef MORVANE_CLOCK_COLOUR
#undef MORVANE_LABEL_COLOUR

LanguageDispatcher *dispatcher() { return DM1->siLangDispatcher1; }
} // namespace

int colorToInt(const QColor &color) {
    const QColor c = color.toRgb();
    return c.red() + 256 * c.green() + 65536 * c.blue();
}

QColor intToColor(int value) {
    const quint32 v = quint32(value);
    return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

void LoadClockSettings() {
    // Nothing of the program's writes yet: whatever temporary file lies beside
    // its files was left by a run that was killed while writing.
    ProgramFiles::removeStaleTemporaryFiles();
    IniFile ini(ProgramFiles::settingsPath());
    if (!ini.exists()) {
        SetClockDefaults();
        SaveClockSettings();
        return;
    }
    if (ini.refused()) {
        // A file that is there but cannot be taken in (unreadable, or far too
        // large to be this program's) is left as it is: the clock starts as on
        // a first start, and says now that it will not write the file.
        SetClockDefaults();
        throw GeneralError(ini.writeFailure());
    }
    TfrmMorvane *w = frmMorvane;
    // The stored states are reached by running the commands once, which sets
    // their ticks too.
    if (ini.ReadInteger(kClock, QStringLiteral("Segundos"), 1) == 0)
        w->ActPontSegundosExecute();
    // A mixer that cannot be reached is reported as the command reports it,
    // and its tick stays off; the rest of the clock's look is read all the
    // same, or the exit would store the defaults over it.
    if (ini.ReadInteger(kClock, QStringLiteral("Silenciar"), 1) == 1)
        CommandRunner::runCommand([w] { w->ActMuteExecute(); });
    w->move(ini.ReadInteger(kClock, QStringLiteral("Left"), w->x()), w->y());
    w->move(w->x(), ini.ReadInteger(kClock, QStringLiteral("Top"), w->y()));
    dispatcher()->setActiveLanguage(
        ini.ReadInteger(kClock, QStringLiteral("DMActiveLang"), dispatcher()->ActiveLanguage()));
    for (const ColourKey &c : kColours)
        c.set(intToColor(ini.ReadInteger(kClock, QString::fromLatin1(c.key), colorToInt(c.get()))));
    w->sHelp = ini.ReadString(kClock, QStringLiteral("sHelpFile"), w->sHelp);
}

void SetClockDefaults() {
    TfrmMorvane *w = frmMorvane;
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QSize screenSize = screen ? screen->size() : QSize(0, 0);
    w->move(screenSize.width() / 2 - w->width() / 2, screenSize.height() / 2 - w->height() / 2);
    dispatcher()->setActiveLanguage(1);
    w->JvClock->setShowSeconds(w->ActPontSegundos->isChecked());
    // Only the tick: the speakers are left alone until the next start.
    w->ActMute->setChecked(!w->ActMute->isChecked());
    for (const ColourKey &c : kColours)
        c.set(QColor(Qt::black));
    w->sHelp = ProgramFiles::file(kHelpDefault);
}

void SaveClockSettings() {
    IniFile ini(ProgramFiles::settingsPath());
    TfrmMorvane *w = frmMorvane;
    ini.WriteInteger(kClock, QStringLiteral("Segundos"), w->JvClock->showSeconds() ? 1 : 0);
    ini.WriteInteger(kClock, QStringLiteral("Silenciar"), w->ActMute->isChecked() ? 1 : 0);
    ini.WriteInteger(kClock, QStringLiteral("DMActiveLang"), dispatcher()->ActiveLanguage());
    ini.WriteInteger(kClock, QStringLiteral("Left"), w->x());
    ini.WriteInteger(kClock, QStringLiteral("Top"), w->y());
    for (const ColourKey &c : kColours)
        ini.WriteInteger(kClock, QString::fromLatin1(c.key), colorToInt(c.get()));
    ini.WriteString(kClock, QStringLiteral("sHelpFile"), w->sHelp);
}

void LoadOptionsSettings() {
    IniFile ini(ProgramFiles::settingsPath());
    if (!ini.exists()) {
        SetOptionsDefaults();
        SaveOptionsSettings();
        return;
    }
    TfrmOptions *o = frmOptions;
    const QRect g = o->outerGeometry();
    o->setOuterHeight(ini.ReadInteger(kOptions, QStringLiteral("Height"), g.height()));
    o->setOuterWidth(ini.ReadInteger(kOptions, QStringLiteral("Width"), o->outerGeometry().width()));
    o->setOuterLeft(ini.ReadInteger(kOptions, QStringLiteral("Left"), o->outerGeometry().left()));
    o->setOuterTop(ini.ReadInteger(kOptions, QStringLiteral("Top"), o->outerGeometry().top()));
    dispatcher()->setActiveLanguage(
        ini.ReadInteger(kOptions, QStringLiteral("DMActiveLang"), dispatcher()->ActiveLanguage()));
    // HelpFile is written for the record only; the clock's sHelpFile rules.
    ini.ReadString(kOptions, QStringLiteral("HelpFile"), QString());
}

void SetOptionsDefaults() {
    TfrmOptions *o = frmOptions;
    o->setOuterHeight(574);
    o->setOuterWidth(574);
    o->setOuterLeft(206);
    o->setOuterTop(59);
    dispatcher()->setActiveLanguage(1);
    if (frmMorvane)
        frmMorvane->sHelp = kHelpDefault;
}

void SaveOptionsSettings() {
    IniFile ini(ProgramFiles::settingsPath());
    const QRect g = frmOptions->outerGeometry();
    ini.WriteInteger(kOptions, QStringLiteral("Height"), g.height());
    ini.WriteInteger(kOptions, QStringLiteral("Width"), g.width());
    ini.WriteInteger(kOptions, QStringLiteral("Left"), g.left());
    ini.WriteInteger(kOptions, QStringLiteral("Top"), g.top());
    ini.WriteInteger(kOptions, QStringLiteral("DMActiveLang"), dispatcher()->ActiveLanguage());
    const QString help = frmMorvane ? frmMorvane->sHelp : QString();
    ini.WriteString(kOptions, QStringLiteral("HelpFile"), help.isEmpty() ? kHelpDefault : help);
}

} // namespace SettingsUnit
