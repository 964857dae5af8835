// The options window in-process: the alarm editor with its commands and
// update rules, the delete question, the Close question, hints, the Options
// command, and the watch fed from the file.
#include "alarms/AlarmFile.h"
#include "alarms/AlarmLine.h"
#include "alarms/AlarmWatch.h"
#include "base/MessageBoxes.h"
#include "options/AboutPage.h"
#include "options/AlarmsPage.h"
#include "options/LanguagePage.h"
#include "options/PlayerPanel.h"
#include "support/ProgramFixture.h"

#include <QLineEdit>
#include <QtTest>
#include <functional>

class TestOptionsWindow : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void newThenSaveNeedsATimeBoxAndAFile();
    void storeKeepsFileSortedAndWarnsOnce();
    void replaceMovesTheEntry();
    void listClickFillsTheEditor();
    void keyboardSelectionLoadsTheEntry_data();
    void keyboardSelectionLoadsTheEntry();
    void mouseClickLoadsTheEntryOnce();
    void deleteAsksWithTheBoxesNumbers_data();
    void deleteAsksWithTheBoxesNumbers();
    void warningFindsListAndWatchAsStored_data();
    void warningFindsListAndWatchAsStored();
    void deleteThatCannotReachTheFileChangesNothing_data();
    void deleteThatCannotReachTheFileChangesNothing();
    void cancelClearsAndWritesNothing();
    void closeQuestion_data();
    void closeQuestion();
    void closeWithNothingToSaveHidesAndWritesOptions();
    void optionsCommandEnabledOnlyWhileHidden();
    void hintsGoToMemoThenStatusBar();
    void watchHasTheAlarmsWithoutTheWindowShown();
    void unreadableAlarmFileIsReportedAtStart();

private:
    AlarmsPage *page() const { return optionsPart<AlarmsPage *>("LMDtsAlarmes"); }
    void chooseTime(int h, int m, int s);
    QString editorText() const;
    void clickEntry(int row, Qt::MouseButton button = Qt::LeftButton);
    void writeAlarms(const QByteArray &lines);
    QByteArray alarms() const;

    ProgramFixture *program = nullptr;
    QStringList boxes;                        // "caption|text" of every box shown
    std::function<void(QMessageBox &)> onBox; // a test's look at each box before the answer
    QMessageBox::StandardButton answer = QMessageBox::Yes;
};

void TestOptionsWindow::init() {
    program = new ProgramFixture;
    program->writeSettings("[CLOCK]\nSilenciar=0\n");
    boxes.clear();
    answer = QMessageBox::Yes;
    MessageBoxes::setAnswererForTesting([this](QMessageBox &box) {
        boxes << box.windowTitle() + "|" + box.text();
        if (onBox)
            onBox(box);
        return box.standardButtons() & answer ? answer : QMessageBox::Ok;
    });
}

void TestOptionsWindow::cleanup() {
    onBox = nullptr;
    delete program;
    program = nullptr;
    MessageBoxes::setAnswererForTesting(nullptr);
}

void TestOptionsWindow::writeAlarms(const QByteArray &lines) {
    QFile f(program->path("alarm.ran"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("[UserAlarms]\r\n" + lines + "[/UserAlarms]\r\n");
}

QByteArray TestOptionsWindow::alarms() const {
    QFile f(program->path("alarm.ran"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// As the user does: a value picked in each box.
void TestOptionsWindow::chooseTime(int h, int m, int s) {
    const QList<QPair<QComboBox *, int>> picks{
        {page()->ComboBox1, h}, {page()->ComboBox2, m}, {page()->ComboBox3, s}};
    for (const auto &[box, value] : picks) {
        box->setCurrentIndex(value);
        emit box->activated(value);
    }
}

// The editor's fields read as a list entry.
QString TestOptionsWindow::editorText() const {
    return page()->ComboBox1->currentText() + ':' + page()->ComboBox2->currentText() + ':' +
           page()->ComboBox3->currentText() + ' ' + page()->JvFilenameEdit->text();
}

void TestOptionsWindow::clickEntry(int row, Qt::MouseButton button) {
    QListWidget *list = page()->ListBox;
    QTest::mouseClick(list->viewport(), button, {}, list->visualItemRect(list->item(row)).center());
}

void TestOptionsWindow::newThenSaveNeedsATimeBoxAndAFile() {
    program->start();
    page()->ActionNew->trigger();
    page()->updateActions();
    QVERIFY(!page()->ActionSave->isEnabled());
    page()->JvFilenameEdit->setText(program->path("wake up.wav"));
    page()->updateActions();
    QVERIFY2(!page()->ActionSave->isEnabled(), "a file alone enables nothing");
    QVERIFY(!page()->ActionCancel->isEnabled());
    page()->ComboBox2->setCurrentIndex(30);
    emit page()->ComboBox2->activated(30);
    page()->updateActions();
    QVERIFY(page()->ActionSave->isEnabled());
    page()->ActionSave->trigger();
    QCOMPARE(page()->ListBox->count(), 1);
    QCOMPARE(page()->ListBox->item(0)->text(), "00:30:00 " + program->path("wake up.wav"));
    QVERIFY(alarms().contains("00 30 00 " + program->path("wake up.wav").toUtf8()));
    QCOMPARE(page()->GroupBox3->title(), QString("Lista de alarmes activos = 1: "));
    // After Save the three boxes show nothing and the field is empty.
    QCOMPARE(page()->ComboBox1->currentIndex(), -1);
    QCOMPARE(page()->ComboBox3->currentIndex(), -1);
    QVERIFY(page()->JvFilenameEdit->text().isEmpty());
    QVERIFY(page()->ActionNew->isEnabled());
    QCOMPARE(optionsPart<AlarmWatch *>("Timer1")->alarmCount(), 1);
}

void TestOptionsWindow::storeKeepsFileSortedAndWarnsOnce() {
    writeAlarms("07 00 00 /a/seven.wav\r\n05 00 00 /a/five.wav\r\n");
    program->start();
    auto add = [this](int h, const QString &file) {
        page()->ActionNew->trigger();
        chooseTime(h, 0, 0);
        page()->JvFilenameEdit->setText(file);
        page()->updateActions();
        page()->ActionSave->trigger();
    };
    add(6, "/a/six.wav");
    QCOMPARE(alarms(), QByteArray("[UserAlarms]\r\n05 00 00 /a/five.wav\r\n06 00 00 /a/six.wav\r\n"
                                  "07 00 00 /a/seven.wav\r\n[/UserAlarms]\r\n"));
    QVERIFY(boxes.isEmpty());
    add(6, "/a/six again.wav");
    QCOMPARE(boxes, QStringList{"Cuidado...|Definiu alarmes com o mesmo horário.\n"
                                "Deve alterar ou eliminar os alarmes repetidos."});
    QCOMPARE(page()->ListBox->item(1)->text(), QString("06:00:00 /a/six.wav"));
    QCOMPARE(page()->ListBox->item(2)->text(), QString("06:00:00 /a/six again.wav"));
    QCOMPARE(page()->ListBox->count(), 4);
}

void TestOptionsWindow::replaceMovesTheEntry() {
    writeAlarms("05 00 00 /a/five.wav\r\n07 00 00 /a/seven.wav\r\n");
    program->start();
    page()->ListBox->item(0)->setSelected(true);
    chooseTime(8, 0, 0);
    page()->JvFilenameEdit->setText("/a/eight.wav");
    page()->updateActions();
    page()->ActionSave->trigger();
    QCOMPARE(page()->ListBox->item(0)->text(), QString("07:00:00 /a/seven.wav"));
    QCOMPARE(page()->ListBox->item(1)->text(), QString("08:00:00 /a/eight.wav"));
    QCOMPARE(page()->ListBox->count(), 2);
}

void TestOptionsWindow::listClickFillsTheEditor() {
    writeAlarms("07 30 05 /no/such dir/wake up.ogg\r\n");
    program->start();
    optionsWindow()->showOptions();
    QVERIFY(QTest::qWaitForWindowExposed(optionsWindow()));
    clickEntry(0);
    // The fields are filled before the player reports the missing file.
    QCOMPARE(program->errors,
             QStringList{"O ficheiro '/no/such dir/wake up.ogg' não foi encontrado."});
    QCOMPARE(page()->ComboBox1->currentText(), QString("07"));
    QCOMPARE(page()->ComboBox2->currentText(), QString("30"));
    QCOMPARE(page()->ComboBox3->currentText(), QString("05"));
    QCOMPARE(page()->JvFilenameEdit->text(), QString("/no/such dir/wake up.ogg"));
    QVERIFY(!page()->bChange);
}

// The sounds do not exist: the player reports each entry it is given, once.
const QByteArray threeAlarms =
    "07 30 05 /no/a.wav\r\n08 15 00 /no/b c.wav\r\n09 00 45 /no/d.wav\r\n";

void TestOptionsWindow::keyboardSelectionLoadsTheEntry_data() {
    QTest::addColumn<QTestEventList>("keys");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("question");
    QTest::addColumn<int>("loads");
    const auto keys = [](std::initializer_list<Qt::Key> list) {
        QTestEventList events;
        for (Qt::Key key : list)
            events.addKeyClick(key);
        return events;
    };
    QTest::newRow("Home") << keys({Qt::Key_Home}) << 0 << "7h 30m 5s" << 1;
    QTest::newRow("Home, Down") << keys({Qt::Key_Home, Qt::Key_Down}) << 1 << "8h 15m 0s" << 2;
    QTest::newRow("Home, End, Up")
        << keys({Qt::Key_Home, Qt::Key_End, Qt::Key_Up}) << 1 << "8h 15m 0s" << 3;
    QTest::newRow("Home, End") << keys({Qt::Key_Home, Qt::Key_End}) << 2 << "9h 0m 45s" << 2;
}

// The entry chosen with the keys is loaded as by a click, and Delete then
// asks for and removes that alarm; the list reloaded afterwards loads nothing.
void TestOptionsWindow::keyboardSelectionLoadsTheEntry() {
    QFETCH(QTestEventList, keys);
    QFETCH(int, row);
    QFETCH(QString, question);
    QFETCH(int, loads);
    writeAlarms(threeAlarms);
    program->start();
    optionsWindow()->showOptions();
    QVERIFY(QTest::qWaitForWindowExposed(optionsWindow()));
    keys.simulate(page()->ListBox);
    QCOMPARE(page()->SelectedAlarmIndex(), row);
    const QString entry = page()->ListBox->item(row)->text();
    QCOMPARE(editorText(), entry);
    QCOMPARE(program->errors.size(), loads);
    QCOMPARE(program->errors.last(),
             "O ficheiro '" + alarmEntryPath(entry) + "' não foi encontrado.");
    QVERIFY(!page()->bChange);
    page()->updateActions();
    QVERIFY(page()->ActionDelete->isEnabled());

    page()->ActionDelete->trigger();
    QCOMPARE(boxes, QStringList{"Atenção...|Eliminar o alarme de " + question + "?"});
    QCOMPARE(page()->ListBox->count(), 2);
    QVERIFY(!alarms().contains(alarmEntryPath(entry).toUtf8()));
    QCOMPARE(optionsPart<AlarmWatch *>("Timer1")->alarmCount(), 2);
    QCOMPARE(page()->SelectedAlarmIndex(), -1);
    QCOMPARE(editorText(), QString("00:00:00 "));
    QCOMPARE(program->errors.size(), loads);
}

// A click loads the entry once, though it both changes the selection and is a
// click; a click on the entry already selected loads it again, and any button
// that changes the selection loads the entry it selects.
void TestOptionsWindow::mouseClickLoadsTheEntryOnce() {
    writeAlarms(threeAlarms);
    program->start();
    optionsWindow()->showOptions();
    QVERIFY(QTest::qWaitForWindowExposed(optionsWindow()));
    clickEntry(1);
    QCOMPARE(page()->SelectedAlarmIndex(), 1);
    QCOMPARE(editorText(), page()->ListBox->item(1)->text());
    QCOMPARE(program->errors, QStringList{"O ficheiro '/no/b c.wav' não foi encontrado."});

    chooseTime(1, 2, 3);
    clickEntry(1);
    QCOMPARE(editorText(), page()->ListBox->item(1)->text());
    QCOMPARE(program->errors.size(), 2);
    QVERIFY(page()->bChange);

    clickEntry(2);
    QCOMPARE(editorText(), page()->ListBox->item(2)->text());
    QCOMPARE(program->errors.size(), 3);

    // The right button selects too, and loads what it selects.
    clickEntry(0, Qt::RightButton);
    QCOMPARE(page()->SelectedAlarmIndex(), 0);
    QCOMPARE(editorText(), page()->ListBox->item(0)->text());
    QCOMPARE(program->errors.size(), 4);
}

void TestOptionsWindow::deleteAsksWithTheBoxesNumbers_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("remaining");
    QTest::addColumn<int>("boxesAfter");
    QTest::newRow("Yes deletes and shows 00") << int(QMessageBox::Yes) << 1 << 0;
    QTest::newRow("No keeps everything") << int(QMessageBox::No) << 2 << 7;
}

void TestOptionsWindow::deleteAsksWithTheBoxesNumbers() {
    QFETCH(int, answer);
    QFETCH(int, remaining);
    QFETCH(int, boxesAfter);
    writeAlarms("07 30 05 /a/x.wav\r\n08 00 00 /a/y.wav\r\n");
    program->start();
    const QByteArray before = alarms();
    QTest::keyClick(page()->ListBox, Qt::Key_Home);
    page()->ActionNew->setEnabled(false);
    this->answer = QMessageBox::StandardButton(answer);
    page()->ActionDeleteExecute();
    QCOMPARE(boxes, QStringList{"Atenção...|Eliminar o alarme de 7h 30m 5s?"});
    QCOMPARE(page()->ListBox->count(), remaining);
    QCOMPARE(page()->ComboBox1->currentIndex(), boxesAfter);
    QVERIFY(page()->ActionNew->isEnabled());
    if (remaining == 2)
        QCOMPARE(alarms(), before);
    else
        QCOMPARE(alarms(), QByteArray("[UserAlarms]\r\n08 00 00 /a/y.wav\r\n[/UserAlarms]\r\n"));
}

void TestOptionsWindow::warningFindsListAndWatchAsStored_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("count");
    QTest::newRow("new alarm") << "new" << 4;
    QTest::newRow("alarm replaced") << "replace" << 3;
    QTest::newRow("alarm deleted") << "delete" << 2;
}

// While the duplicate warning is open, the list and the watch already hold
// what the file holds.
void TestOptionsWindow::warningFindsListAndWatchAsStored() {
    QFETCH(QString, command);
    QFETCH(int, count);
    writeAlarms("06 00 00 /no/a.wav\r\n07 00 00 /no/b.wav\r\n07 00 00 /no/c.wav\r\n");
    program->start();
    QStringList listShown, fileHeld;
    int watched = -1;
    onBox = [&](QMessageBox &box) {
        if (box.objectName() != "DuplicateWarning")
            return;
        for (int i = 0; i < page()->ListBox->count(); ++i)
            listShown << page()->ListBox->item(i)->text();
        fileHeld = AlarmFile(program->path("alarm.ran")).LoadAlarmList().entries;
        watched = optionsPart<AlarmWatch *>("Timer1")->alarmCount();
    };
    if (command == "new")
        page()->ActionNew->trigger();
    else
        QTest::keyClick(page()->ListBox, Qt::Key_Home);
    program->errors.clear(); // the entry's sound, which does not exist
    if (command == "delete") {
        page()->updateActions();
        page()->ActionDelete->trigger();
    } else {
        chooseTime(7, 0, 0);
        page()->JvFilenameEdit->setText("/no/d.wav");
        page()->updateActions();
        page()->ActionSave->trigger();
    }
    QCOMPARE(program->errors, QStringList());
    QCOMPARE(boxes.filter("Cuidado...|").size(), 1);
    QCOMPARE(fileHeld.size(), count);
    QCOMPARE(listShown, fileHeld);
    QCOMPARE(watched, count);
}

void TestOptionsWindow::deleteThatCannotReachTheFileChangesNothing_data() {
    QTest::addColumn<bool>("whileAsking"); // else before Delete is chosen
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("error"); // empty: the file-open error
    QTest::newRow("file removed") << false << "remove" << QString();
    QTest::newRow("folder in its place") << false << "folder" << QString();
    QTest::newRow("file removed while asking")
        << true << "remove" << QString("Ocorreu um erro ao eliminar.");
    QTest::newRow("file changed while asking")
        << true << "edit" << QString("Ocorreu um erro ao eliminar.");
}

// Whether the file is gone before the question or changes during it, the
// list, the watch and the file stay as they were and agree.
void TestOptionsWindow::deleteThatCannotReachTheFileChangesNothing() {
    QFETCH(bool, whileAsking);
    QFETCH(QString, change);
    QFETCH(QString, error);
    writeAlarms("07 30 05 /no/a.wav\r\n08 00 00 /no/b.wav\r\n");
    program->start();
    const QString path = program->path("alarm.ran");
    const QByteArray edited = "[UserAlarms]\r\n07 30 05 /no/other.wav\r\n[/UserAlarms]\r\n";
    const auto changeFile = [&] {
        QFile::remove(path);
        if (change == "folder")
            QVERIFY(QDir(program->dir.path()).mkdir("alarm.ran"));
        if (change == "edit")
            writeAlarms("07 30 05 /no/other.wav\r\n");
    };
    page()->ActionNew->trigger();
    QTest::keyClick(page()->ListBox, Qt::Key_Home);
    const QString editor = editorText();
    QCOMPARE(editor, QString("07:30:05 /no/a.wav"));
    program->errors.clear();
    if (whileAsking)
        onBox = [&](QMessageBox &) { changeFile(); };
    else
        changeFile();
    page()->updateActions();
    page()->ActionDelete->trigger();

    QCOMPARE(boxes.size(), whileAsking ? 1 : 0);
    QCOMPARE(program->errors.size(), 1);
    if (error.isEmpty())
        QVERIFY2(program->errors[0].startsWith("Não é possível abrir o ficheiro de alarmes " +
                                               path + ": "),
                 qPrintable(program->errors[0]));
    else
        QCOMPARE(program->errors[0], error);
    QCOMPARE(page()->ListBox->count(), 2);
    QCOMPARE(optionsPart<AlarmWatch *>("Timer1")->alarmCount(), 2);
    QCOMPARE(page()->SelectedAlarmIndex(), 0);
    QCOMPARE(editorText(), editor);
    QVERIFY2(!page()->ActionNew->isEnabled(), "the command stopped before New");
    QCOMPARE(QFileInfo(path).isDir(), change == "folder");
    QCOMPARE(alarms(), change == "edit" ? edited : QByteArray());
}

void TestOptionsWindow::cancelClearsAndWritesNothing() {
    writeAlarms("07 30 05 /a/x.wav\r\n");
    program->start();
    const QByteArray before = alarms();
    page()->ActionNew->trigger();
    chooseTime(1, 2, 3);
    page()->updateActions();
    QVERIFY(page()->ActionCancel->isEnabled());
    page()->ActionCancel->trigger();
    page()->updateActions();
    QCOMPARE(page()->ComboBox2->currentIndex(), -1);
    QVERIFY(!page()->ActionCancel->isEnabled());
    QVERIFY(page()->ActionNew->isEnabled());
    QCOMPARE(alarms(), before);
}

void TestOptionsWindow::closeQuestion_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<int>("alarmCount");
    QTest::addColumn<bool>("editKept");
    QTest::newRow("Yes stores and hides") << int(QMessageBox::Yes) << false << 1 << false;
    QTest::newRow("No drops and hides") << int(QMessageBox::No) << false << 0 << false;
    QTest::newRow("Cancel keeps the window") << int(QMessageBox::Cancel) << true << 0 << true;
}

void TestOptionsWindow::closeQuestion() {
    QFETCH(int, answer);
    QFETCH(bool, visible);
    QFETCH(int, alarmCount);
    QFETCH(bool, editKept);
    writeAlarms("");
    program->start();
    optionsWindow()->showOptions();
    page()->ActionNew->trigger();
    chooseTime(6, 15, 0);
    page()->JvFilenameEdit->setText("/a/x.wav");
    page()->updateActions();
    this->answer = QMessageBox::StandardButton(answer);
    optionsAction("ActionClose")->trigger();
    QCOMPARE(boxes, QStringList{"Atenção...|As alterações não foram guardadas. Guardar agora?"});
    QCOMPARE(optionsWindow()->isVisible(), visible);
    QCOMPARE(page()->ListBox->count(), alarmCount);
    QCOMPARE(page()->JvFilenameEdit->text() == "/a/x.wav", editKept);
    QCOMPARE(program->settings().contains("[OPTIONS]"), !visible);
}

void TestOptionsWindow::closeWithNothingToSaveHidesAndWritesOptions() {
    program->start();
    optionsWindow()->showOptions();
    // A time chosen without a file: nothing to save, no question.
    chooseTime(1, 0, 0);
    page()->updateActions();
    optionsAction("ActionClose")->trigger();
    QVERIFY(boxes.isEmpty());
    QVERIFY(!optionsWindow()->isVisible());
    QCOMPARE(page()->ComboBox1->currentIndex(), 1);
    QVERIFY(program->settings().contains("[OPTIONS]\nHeight="));
}

void TestOptionsWindow::optionsCommandEnabledOnlyWhileHidden() {
    program->start();
    clockWindow()->updateActions();
    QVERIFY(clockAction("ActOptions")->isEnabled());
    clockAction("ActOptions")->trigger();
    QVERIFY(optionsWindow()->isVisible());
    clockWindow()->updateActions();
    QVERIFY(!clockAction("ActOptions")->isEnabled());
    optionsAction("ActionClose")->trigger();
    clockWindow()->updateActions();
    QVERIFY(clockAction("ActOptions")->isEnabled());
}

void TestOptionsWindow::hintsGoToMemoThenStatusBar() {
    program->start();
    QStatusTipEvent tip(page()->ActionNew->statusTip());
    QCoreApplication::sendEvent(optionsWindow(), &tip);
    QStatusTipEvent none(QString{});
    QCoreApplication::sendEvent(optionsWindow(), &none);
    QCOMPARE(page()->Memo->toPlainText(), QString("Novo: definir um novo alarme\n"));
    optionsPart<QTabWidget *>("LMDPageControl")
        ->setCurrentWidget(optionsPart<LanguagePage *>("LMDtsIdioma"));
    optionsPart<QTabWidget *>("LMDPageControl")
        ->setCurrentWidget(optionsPart<AboutPage *>("LMDtsAcerca"));
    QStatusTipEvent again(page()->ActionSave->statusTip());
    QCoreApplication::sendEvent(optionsWindow(), &again);
    QCOMPARE(optionsPart<QStatusBar *>("StatusBar")->currentMessage(),
             QString("Guardar: guardar as alterações na lista de alarmes activos"));
}

void TestOptionsWindow::watchHasTheAlarmsWithoutTheWindowShown() {
    writeAlarms("07 30 05 /a/x.wav\r\nnot an alarm\r\n08 00 00 /a/y.wav\r\n");
    program->start();
    QVERIFY(!optionsWindow()->isVisible());
    QCOMPARE(page()->ListBox->count(), 3);
    QCOMPARE(optionsPart<AlarmWatch *>("Timer1")->alarmCount(), 2);
    QVERIFY(optionsPart<AlarmWatch *>("Timer1")->isActive());
}

void TestOptionsWindow::unreadableAlarmFileIsReportedAtStart() {
    QVERIFY(QDir(program->dir.path()).mkdir("alarm.ran"));
    program->start();
    QCOMPARE(program->errors.size(), 1);
    QCOMPARE(page()->ListBox->count(), 0);
    QCOMPARE(page()->GroupBox3->title(), QString("Lista de alarmes activos = 0: "));
    QVERIFY(optionsPart<AlarmWatch *>("Timer1")->isActive());
}

QTEST_MAIN(TestOptionsWindow)
#include "tst_optionswindow.moc"
