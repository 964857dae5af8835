/*
 * Owns five actions as its children and puts four of them, with a separator, at the top of a menu;
 * the keep-awake action is left for callers to place. update() derives every placed item's
 * visibility from three pieces of state (ringing, snoozable, the pending snooze's time) and always
 * emits changed(), so each setter ends in one refresh.
 */
#include "clock/AlarmMenuItems.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>

AlarmMenuItems::AlarmMenuItems(QObject *parent)
    : QObject(parent), m_stop(new QAction(this)), m_snooze(new QAction(this)),
      m_snoozed(new QAction(this)), m_cancelSnooze(new QAction(this)),
      m_keepAwake(new QAction(this)) {
    m_keepAwake->setObjectName(QStringLiteral("ActKeepAwake"));
    m_keepAwake->setCheckable(true);
    m_stop->setObjectName(QStringLiteral("ActStopAlarm"));
    m_snooze->setObjectName(QStringLiteral("ActSnooze"));
    m_snoozed->setObjectName(QStringLiteral("ActSnoozedUntil"));
    m_cancelSnooze->setObjectName(QStringLiteral("ActCancelSnooze"));
    m_snoozed->setEnabled(false); // a line of information
    connect(m_stop, &QAction::triggered, this, &AlarmMenuItems::stopRequested);
    connect(m_snooze, &QAction::triggered, this, &AlarmMenuItems::snoozeRequested);
    connect(m_cancelSnooze, &QAction::triggered, this, &AlarmMenuItems::cancelSnoozeRequested);
    // Texts first, then visibility; no menu exists yet, so update() skips the separator.
    retranslateUi();
    update();
}

void AlarmMenuItems::addTo(QMenu *menu) {
    // value(0) gives null on an empty menu, and the insertions below then append at the end
    // instead.
    QAction *first = menu->actions().value(0);
    menu->insertActions(first, {m_stop, m_snooze, m_snoozed, m_cancelSnooze});
    // Kept so that update() can hide it when none of the items shows.
    m_separator = menu->insertSeparator(first);
    update();
}

void AlarmMenuItems::retranslateUi() {
    m_stop->setText(QCoreApplication::translate("TfrmMorvane", "Parar o alarme"));
    m_snooze->setText(QCoreApplication::translate("TfrmMorvane", "Adiar"));
    m_cancelSnooze->setText(QCoreApplication::translate("TfrmMorvane", "Cancelar o adiamento"));
    m_keepAwake->setText(
        QCoreApplication::translate("TfrmMorvane", "Manter o computador acordado"));
    // Rebuilt here too, so a pending snooze's line follows a language change.
    m_snoozed->setText(snoozedText());
}

QString AlarmMenuItems::snoozedText() const {
    // An invalid time means no snooze is pending; the line then has no text.
    if (!m_until.isValid())
        return QString();
    return QCoreApplication::translate("TfrmMorvane", "Adiado até %1")
        .arg(m_until.toString(QStringLiteral("HH:mm")));
}

void AlarmMenuItems::setNextAlarmText(const QString &text) {
    // Equal text emits nothing, so the hints are rebuilt only on a real change.
    if (text == m_next)
        return;
    m_next = text;
    emit changed();
}

void AlarmMenuItems::setRinging(bool ringing) {
    m_ringing = ringing;
    update();
}

void AlarmMenuItems::setSnoozable(bool snoozable) {
    m_snoozable = snoozable;
    update();
}

void AlarmMenuItems::setSnoozedUntil(const QTime &until) {
    m_until = until;
    // The text is set before visibility, so a line that shows never carries an older time.
    m_snoozed->setText(snoozedText());
    update();
}

void AlarmMenuItems::update() {
    m_stop->setVisible(m_ringing);
    m_snooze->setVisible(m_snoozable);
    m_snoozed->setVisible(m_until.isValid());
    // Example: not ringing, snoozable, no snooze pending: only Snooze shows, and the separator
    // shows with it.
    m_cancelSnooze->setVisible(m_until.isValid());
    // The menu folds a leading separator away by itself; a tray that shows
    // the menu from its published copy would not.
    if (m_separator)
        m_separator->setVisible(m_ringing || m_snoozable || m_until.isValid());
    emit changed();
}
