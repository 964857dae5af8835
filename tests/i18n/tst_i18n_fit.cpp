// Every text of the options window whole, in every language: each visible
// label and button of each page is at least as large as its text needs.
#include "support/ProgramFixture.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QToolButton>
#include <QtTest>

class TestI18nFit : public QObject {
    Q_OBJECT
private slots:
    void textsFit_data();
    void textsFit();
};

void TestI18nFit::textsFit_data() {
    QTest::addColumn<int>("language");
    for (int language = 1; language <= 12; ++language)
        QTest::newRow(qPrintable(QString::number(language))) << language;
}

void TestI18nFit::textsFit() {
    QFETCH(int, language);
    ProgramFixture program;
    program.writeSettings(QStringLiteral("[CLOCK]\nDMActiveLang=%1\n").arg(language).toUtf8());
    program.start();
    optionsWindow()->show();
    auto *pages = optionsPart<QTabWidget *>("LMDPageControl");
    QStringList cut;
    // The window's inside is the one it was laid out for, framed or not, so
    // that nothing at its bottom (the description box) is cut by its edge.
    QTest::qWait(1200); // a window manager frames it within a second
    QCOMPARE(optionsWindow()->size(), QSize(558, 535));
    auto *memo = optionsPart<QPlainTextEdit *>("Memo");
    const QRect memoInWindow(memo->mapTo(optionsWindow(), QPoint()), memo->size());
    if (!optionsWindow()->rect().contains(memoInWindow) ||
        memo->viewport()->height() < 2 * QFontMetrics(memo->font()).lineSpacing())
        cut << QStringLiteral("Memo: two lines need %1 high, it has %2 at %3,%4")
                   .arg(2 * QFontMetrics(memo->font()).lineSpacing())
                   .arg(memo->viewport()->height())
                   .arg(memoInWindow.x())
                   .arg(memoInWindow.y());
    auto *repeat = optionsPart<QComboBox *>("cbRepeat");
    // Each page; the alarms page with each of its repeat choices, whose
    // days and date take the place of one another.
    for (int view = 0; view < pages->count() + repeat->count() - 1; ++view) {
        const int page = qMax(0, view - repeat->count() + 1);
        pages->setCurrentIndex(page);
        repeat->setCurrentIndex(qMin(view, repeat->count() - 1));
        QCoreApplication::processEvents();
        // To look at the pages: MORVANE_FIT_SHOTS=<folder> gets a picture of each.
        if (const QString shots = qEnvironmentVariable("MORVANE_FIT_SHOTS"); !shots.isEmpty())
            optionsWindow()->grab().save(
                QStringLiteral("%1/language%2-view%3.png").arg(shots).arg(language).arg(view));
        QList<QWidget *> widgets = pages->widget(page)->findChildren<QWidget *>();
        widgets += optionsPart<QWidget *>("Panel1")->findChildren<QWidget *>();
        for (QWidget *w : widgets) {
            if (!w->isVisible())
                continue;
            QString text;
            QSize need;
            if (auto *label = qobject_cast<QLabel *>(w)) {
                if (label->text().isEmpty() || !label->pixmap().isNull())
                    continue;
                text = label->text();
                need = label->sizeHint();
                if (label->wordWrap())
                    need = QSize(0, label->heightForWidth(label->width()));
            } else if (auto *button = qobject_cast<QAbstractButton *>(w)) {
                auto *tool = qobject_cast<QToolButton *>(w);
                if (button->text().isEmpty() ||
                    (tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly))
                    continue;
                // The text and its icon with a little room around them; the
                // style's least button width says nothing of the text.
                text = button->text();
                const QFontMetrics metrics(button->font());
                const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
                need = QSize(metrics.horizontalAdvance(QString(text).remove('&')) + icon + 8,
                             metrics.height());
            } else {
                continue;
            }
            // Nor cut by the edge of what holds it (a page, a group box).
            const QRect own(w->mapTo(optionsWindow(), QPoint()), w->size());
            for (QWidget *holder = w->parentWidget(); holder && holder != optionsWindow();
                 holder = holder->parentWidget()) {
                const QRect room(holder->mapTo(optionsWindow(), QPoint()), holder->size());
                if (!room.contains(own)) {
                    cut << QStringLiteral("%1 \"%2\": at %3,%4 %5x%6, cut by %7 (%8,%9 %10x%11)")
                               .arg(w->objectName(), text)
                               .arg(own.x())
                               .arg(own.y())
                               .arg(own.width())
                               .arg(own.height())
                               .arg(holder->objectName())
                               .arg(room.x())
                               .arg(room.y())
                               .arg(room.width())
                               .arg(room.height());
                    break;
                }
            }
            if (need.width() > w->width() || need.height() > w->height())
                cut << QStringLiteral("%1 \"%2\": needs %3x%4, has %5x%6")
                           .arg(w->objectName(), text)
                           .arg(need.width())
                           .arg(need.height())
                           .arg(w->width())
                           .arg(w->height());
        }
    }
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join('\n')));
}

QTEST_MAIN(TestI18nFit)
#include "tst_i18n_fit.moc"
