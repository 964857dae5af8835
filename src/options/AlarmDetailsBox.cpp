/*
 * Edits one alarm's repeat rule, its weekdays or one-off date, its label, and how its sound plays.
 * setProperties() fills the widgets, and properties() reads them back into a copy of a base value,
 * normalized. Both run with m_setting raised, as does setLanguage(): while it is up, widget
 * signals do not emit edited(), so only the user's own changes report. Each weekday button carries
 * its day in a "day" property, which setLanguage() assigns in week order. The date edit's "chosen"
 * property records whether the user picked the date. Until they do, choosing the one-off repeat
 * fills it in from m_suggest.
 */
#include "options/AlarmDetailsBox.h"

#include "base/Hints.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QScopedValueRollback>
#include <QSpinBox>
#include <QToolButton>

AlarmDetailsBox::AlarmDetailsBox(QWidget *parent) : QGroupBox(parent) {
    setObjectName(QStringLiteral("AlarmDetails"));
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(8, 4, 8, 4);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(4);

    // First row: the repeat, its days or its date, and the label.
    auto *when = new QHBoxLayout;
    when->setSpacing(2);
    m_repeatBox = new QComboBox(this);
    m_repeatBox->setObjectName(QStringLiteral("cbRepeat"));
    // Three blank items whose indexes are the AlarmRepeat values. retranslateUi() gives them their
    // text.
    m_repeatBox->addItems({QString(), QString(), QString()});
    when->addWidget(m_repeatBox);
    when->addSpacing(4);
    for (int i = 0; i < 7; ++i) {
        auto *day = new QToolButton(this);
        day->setCheckable(true);
        day->setAutoRaise(false);
        day->setMinimumWidth(26);
        connect(day, &QToolButton::toggled, this, &AlarmDetailsBox::userChanged);
        // The button has no "day" property until setLanguage() runs, at the end of the
        // constructor.
        m_dayButtons[i] = day;
        when->addWidget(day);
    }
    m_dateEdit = new QDateEdit(this);
    m_dateEdit->setObjectName(QStringLiteral("deOnceDate"));
    m_dateEdit->setCalendarPopup(true);
    when->addWidget(m_dateEdit);
    when->addStretch(1);
    grid->addLayout(when, 0, 0, 1, 2);

    m_labelCaption = new QLabel(this);
    m_labelCaption->setObjectName(QStringLiteral("lblAlarmLabel"));
    m_labelEdit = new QLineEdit(this);
    m_labelEdit->setObjectName(QStringLiteral("edAlarmLabel"));
    m_labelEdit->setMaxLength(MaxLabelLength);
    m_labelCaption->setBuddy(m_labelEdit);
    grid->addWidget(m_labelCaption, 0, 2);
    grid->addWidget(m_labelEdit, 0, 3);

    // Second row: how the sound plays.
    m_repeatSoundBox = new QCheckBox(this);
    m_repeatSoundBox->setObjectName(QStringLiteral("chkRepeatSound"));
    grid->addWidget(m_repeatSoundBox, 1, 0);
    auto *fade = new QHBoxLayout;
    m_fadeCaption = new QLabel(this);
    m_fadeCaption->setObjectName(QStringLiteral("lblFadeIn"));
    m_fadeBox = new QSpinBox(this);
    m_fadeBox->setObjectName(QStringLiteral("seFadeSeconds"));
    m_fadeBox->setRange(0, AlarmProperties::MaxFadeSeconds);
    m_fadeCaption->setBuddy(m_fadeBox);
    fade->addWidget(m_fadeCaption);
    fade->addWidget(m_fadeBox);
    fade->addStretch(1);
    grid->addLayout(fade, 1, 1, 1, 3);
    grid->setColumnStretch(3, 1);

    // activated comes only from the user, not from setCurrentIndex(). The suggested date is set
    // with m_setting raised, so it neither marks the date as chosen nor reports an edit of its
    // own. A single edited() then follows.
    connect(m_repeatBox, &QComboBox::activated, this, [this] {
        if (m_repeatBox->currentIndex() == int(AlarmRepeat::Once) && m_suggest &&
            !m_dateEdit->property("chosen").toBool()) {
            const QScopedValueRollback setting(m_setting, true);
            m_dateEdit->setDate(m_suggest());
        }
        userChanged();
    });
    // currentIndexChanged also fires on programmatic changes, so the visible widgets follow
    // setProperties() as well.
    connect(m_repeatBox, &QComboBox::currentIndexChanged, this, &AlarmDetailsBox::showRepeat);
    connect(m_dateEdit, &QDateEdit::dateChanged, this, [this] {
        // Once the user has picked a date, switching back to the one-off repeat keeps it instead
        // of suggesting a new one.
        if (!m_setting)
            m_dateEdit->setProperty("chosen", true);
        userChanged();
    });
    connect(m_labelEdit, &QLineEdit::textEdited, this, &AlarmDetailsBox::userChanged);
    connect(m_repeatSoundBox, &QCheckBox::toggled, this, &AlarmDetailsBox::userChanged);
    connect(m_fadeBox, &QSpinBox::valueChanged, this, &AlarmDetailsBox::userChanged);

    setLanguage(QStringLiteral("pt"));
    retranslateUi();
    setProperties({});
}

void AlarmDetailsBox::userChanged() {
    if (!m_setting)
        emit edited();
}

void AlarmDetailsBox::showRepeat() {
    // An index of -1 (no current item) is read as index 0.
    const auto repeat = AlarmRepeat(qMax(0, m_repeatBox->currentIndex()));
    for (QToolButton *day : m_dayButtons)
        day->setVisible(repeat == AlarmRepeat::Weekdays);
    m_dateEdit->setVisible(repeat == AlarmRepeat::Once);
}

AlarmProperties AlarmDetailsBox::properties(const AlarmProperties &base) const {
    AlarmProperties p = base;
    p.repeat = AlarmRepeat(qMax(0, m_repeatBox->currentIndex()));
    // The days are rebuilt from the checked buttons alone; whatever days base held are dropped.
    p.days = 0;
    for (QToolButton *day : m_dayButtons)
        if (day->isChecked())
            p.days |= weekdayBit(Qt::DayOfWeek(day->property("day").toInt()));
    p.date = m_dateEdit->date();
    // The label is trimmed, so a label of only spaces comes back empty.
    p.label = m_labelEdit->text().trimmed();
    p.repeatSound = m_repeatSoundBox->isChecked();
    p.fadeSeconds = m_fadeBox->value();
    return p.normalized();
}

void AlarmDetailsBox::setProperties(const AlarmProperties &p) {
    // The rollback puts m_setting back as it was on return, on every path out.
    const QScopedValueRollback setting(m_setting, true);
    m_repeatBox->setCurrentIndex(int(p.repeat));
    for (QToolButton *day : m_dayButtons)
        day->setChecked(p.days & weekdayBit(Qt::DayOfWeek(day->property("day").toInt())));
    const bool dated = p.repeat == AlarmRepeat::Once && p.date.isValid();
    // The stored date is used only for a one-off alarm that has a valid date. Otherwise the date
    // comes from the suggestion, or from a fixed date when there is none. Either way, "chosen"
    // stays false.
    m_dateEdit->setDate(dated ? p.date : m_suggest ? m_suggest() : QDate(2000, 1, 1));
    m_dateEdit->setProperty("chosen", dated);
    m_labelEdit->setText(p.label);
    m_repeatSoundBox->setChecked(p.repeatSound);
    // Clamped to the spin box's range, so for example -3 shows as 0.
    m_fadeBox->setValue(qBound(0, p.fadeSeconds, AlarmProperties::MaxFadeSeconds));
    // Called directly because setCurrentIndex() to the index already current emits no
    // currentIndexChanged.
    showRepeat();
}

void AlarmDetailsBox::setLanguage(const QString &localeName) {
    const QLocale names(localeName);
    // The order of the buttons follows the default locale; their names come from localeName.
    const QList<Qt::DayOfWeek> week = weekdaysInOrder(QLocale());
    const QScopedValueRollback setting(m_setting, true);
    // Checked days are collected by day before the buttons are relabelled, then checked again by
    // day. A selection therefore follows its day, not the button's position, when the week's first
    // day moves.
    WeekdaySet chosen = 0;
    for (QToolButton *button : m_dayButtons)
        if (button->isChecked())
            chosen |= weekdayBit(Qt::DayOfWeek(button->property("day").toInt()));
    for (int i = 0; i < 7; ++i) {
        const int day = week.value(i);
        QToolButton *button = m_dayButtons[i];
        button->setProperty("day", day);
        button->setObjectName(QStringLiteral("btnDay%1").arg(day));
        button->setText(names.dayName(day, QLocale::ShortFormat));
        button->setToolTip(names.dayName(day, QLocale::LongFormat));
        button->setChecked(chosen & weekdayBit(Qt::DayOfWeek(day)));
    }
    m_dateEdit->setLocale(names);
    // The date edit shows dates in that locale's short format.
    m_dateEdit->setDisplayFormat(names.dateFormat(QLocale::ShortFormat));
}

void AlarmDetailsBox::retranslateUi() {
    setTitle(tr("Repetição: "));
    m_repeatBox->setItemText(int(AlarmRepeat::Daily), tr("Todos os dias"));
    m_repeatBox->setItemText(int(AlarmRepeat::Weekdays), tr("Nestes dias"));
    m_repeatBox->setItemText(int(AlarmRepeat::Once), tr("Uma vez, em"));
    m_labelCaption->setText(tr("Etiqueta:"));
    m_repeatSoundBox->setText(tr("Repetir o som até ser parado"));
    m_fadeCaption->setText(tr("Aumentar o volume durante:"));
    m_fadeBox->setSuffix(tr(" s"));
    // The repeat items' own captions are set by index here, in the same order as the AlarmRepeat
    // values.
    Hints::set(m_repeatBox, tr("|Repetição: todos os dias, só nos dias escolhidos, ou uma vez"));
    Hints::set(m_labelEdit, tr("|Etiqueta: o texto que o aviso do alarme mostra"));
    Hints::set(
        m_repeatSoundBox,
        tr("|Repetir o som: o som volta ao início até o parar, durante 10 minutos no máximo"));
    Hints::set(m_fadeBox, tr("|Aumentar o volume: o som começa baixo e chega ao volume "
                             "total nestes segundos"));
}
