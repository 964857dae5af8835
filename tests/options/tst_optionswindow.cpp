// The options window in-process: the alarm editor with its commands and
// update rules, the delete question, the Close question, hints, the Options
// command, and the watch fed from the file.
#include "alarms/Alarm.h"
#include "alarms/AlarmFile.h"
#include "alarms/AlarmLine.h"
#include "alarms/AlarmWatch.h"
#include "base/MessageBoxes.h"
#include "options/AboutPage.h"
#include "options/AlarmsPage.h"
#include "options/LanguagePage.h"
#include "support/ProgramFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QtTest>
#include <functional>

namespace {
// The alarm editor's parts, as the user sees them.
QComboBox *hourBox() {
    // optionsPart looks each part up by object name on every call, so these helpers find the parts
    // of whichever program is running. init makes a new program for each test.
    return optionsPart<QComboBox *>("ComboBox1");
}
QComboBox *minuteBox() {
    return optionsPart<QComboBox *>("ComboBox2");
}
QComboBox *secondBox() {
    return optionsPart<QComboBox *>("ComboBox3");
}
QListWidget *alarmList() {
    return optionsPart<QListWidget *>("ListBox");
}
QLineEdit *soundField() {
    return optionsPart<QLineEdit *>("JvFilenameEdit");
}
// An empty array when the file cannot be opened, so a missing file reads the same as an empty one.
QByteArray readFile(const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
// The row selected in the list; -1 for none.
int selectedRow() {
    // Takes the first selected item.
    const QList<QListWidgetItem *> selected = alarmList()->selectedItems();
    return selected.isEmpty() ? -1 : alarmList()->row(selected.first());
}
} // namespace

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
    void detailsAreSavedShownAndSwitched();
    void damagedDetailsFileIsToldOnce();

private:
    AlarmsPage *page() const { return optionsPart<AlarmsPage *>("LMDtsAlarmes"); }
    // Whether an edit is pending: Cancel is enabled exactly then, once the
    // update handlers have run.
    bool editPending() const;
    // Picks h, m and s as indexes in the three boxes; every value tested shows as its two-digit
    // text, e.g. 7 as "07".
    void chooseTime(int h, int m, int s);
    QString editorText() const;
    // Clicks in the middle of the given row with the given button.
    void clickEntry(int row, Qt::MouseButton button = Qt::LeftButton);
    // The lines given must end in "\r\n" themselves. An empty argument leaves only the two section
    // markers.
    void writeAlarms(const QByteArray &lines);
    QByteArray alarms() const;

    // Created in init and deleted in cleanup.
    ProgramFixture *program = nullptr;
    QStringList boxes;                        // "caption|text" of every box shown
    std::function<void(QMessageBox &)> onBox; // a test's look at each box before the answer
    // The button every box is answered with if it offers it. init resets it to Yes.
    QMessageBox::StandardButton answer = QMessageBox::Yes;
};

// The settings are written before any test calls start.
void TestOptionsWindow::init() {
    program = new ProgramFixture;
    program->writeSettings("[CLOCK]\nSilenciar=0\n");
    boxes.clear();
    answer = QMessageBox::Yes;
    // The answerer records "caption|text" for each box and lets the test's onBox look at it. It
    // answers with the chosen button when the box offers it, and with Ok otherwise. For example,
    // answer No on a box with only Ok gives Ok.
    MessageBoxes::setAnswererForTesting([this](QMessageBox &box) {
        boxes << box.windowTitle() + "|" + box.text();
        if (onBox)
            onBox(box);
        return box.standardButtons() & answer ? answer : QMessageBox::Ok;
    });
}

// onBox is cleared first, because its captures refer to locals of the finished test.
void TestOptionsWindow::cleanup() {
    onBox = nullptr;
    delete program;
    program = nullptr;
    MessageBoxes::setAnswererForTesting(nullptr);
}

// The file is closed when f goes out of scope, before the caller goes on.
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
    // setCurrentIndex alone does not emit activated, which Qt emits only for a user's pick. It is
    // emitted by hand so that handlers listening for a pick run.
    const QList<QPair<QComboBox *, int>> picks{{hourBox(), h}, {minuteBox(), m}, {secondBox(), s}};
    for (const auto &[box, value] : picks) {
        box->setCurrentIndex(value);
        emit box->activated(value);
    }
}

// Cancel's enabled state is refreshed by updateActions, so it is run first.
bool TestOptionsWindow::editPending() const {
    page()->updateActions();
    return optionsAction("ActionCancel")->isEnabled();
}

// The editor's fields read as a list entry.
QString TestOptionsWindow::editorText() const {
    return hourBox()->currentText() + ':' + minuteBox()->currentText() + ':' +
           secondBox()->currentText() + ' ' + soundField()->text();
}

// Mouse events go to the list's viewport, where the items are drawn, at the centre of the row's
// rectangle.
void TestOptionsWindow::clickEntry(int row, Qt::MouseButton button) {
    QListWidget *list = alarmList();
    QTest::mouseClick(list->viewport(), button, {}, list->visualItemRect(list->item(row)).center());
}

// Save needs both a picked time box and a file. A file alone enables neither Save nor Cancel.
void TestOptionsWindow::newThenSaveNeedsATimeBoxAndAFile() {
    program->start();
    optionsAction("ActionNew")->trigger();
    page()->updateActions();
    QVERIFY(!optionsAction("ActionSave")->isEnabled());
    soundField()->setText(program->path("wake up.wav"));
    page()->updateActions();
    QVERIFY2(!optionsAction("ActionSave")->isEnabled(), "a file alone enables nothing");
    QVERIFY(!optionsAction("ActionCancel")->isEnabled());
    // Only the minute is picked, at index 30, so the entry is stored as 00:30:00 with the hour and
    // second at 00.
    minuteBox()->setCurrentIndex(30);
    emit minuteBox()->activated(30);
    page()->updateActions();
    QVERIFY(optionsAction("ActionSave")->isEnabled());
    optionsAction("ActionSave")->trigger();
    QCOMPARE(alarmList()->count(), 1);
    QCOMPARE(alarmList()->item(0)->text(), "00:30:00 " + program->path("wake up.wav"));
    QVERIFY(alarms().contains("00 30 00 " + program->path("wake up.wav").toUtf8()));
    // The group's title carries the number of entries in the list.
    QCOMPARE(optionsPart<QGroupBox *>("GroupBox3")->title(),
             QString("Lista de alarmes activos = 1: "));
    // After Save the three boxes show nothing and the field is empty.
    QCOMPARE(hourBox()->currentIndex(), -1);
    QCOMPARE(secondBox()->currentIndex(), -1);
    QVERIFY(soundField()->text().isEmpty());
    QVERIFY(optionsAction("ActionNew")->isEnabled());
    // The watch counts the new alarm right after Save, with no reload.
    QCOMPARE(optionsPart<AlarmWatch *>("Timer1")->alarmCount(), 1);
}

// The file starts out of order (07 before 05). Storing an alarm rewrites it sorted, and a second
// 06:00:00 entry brings exactly one warning.
void TestOptionsWindow::storeKeepsFileSortedAndWarnsOnce() {
    writeAlarms("07 00 00 /a/seven.wav\r\n05 00 00 /a/five.wav\r\n");
    program->start();
    // One alarm added as a user would: New, a time, a file, Save.
    auto add = [this](int h, const QString &file) {
        optionsAction("ActionNew")->trigger();
        chooseTime(h, 0, 0);
        soundField()->setText(file);
        page()->updateActions();
        optionsAction("ActionSave")->trigger();
    };
    add(6, "/a/six.wav");
    QCOMPARE(alarms(), QByteArray("[UserAlarms]\r\n05 00 00 /a/five.wav\r\n06 00 00 /a/six.wav\r\n"
                                  "07 00 00 /a/seven.wav\r\n[/UserAlarms]\r\n"));
    QVERIFY(boxes.isEmpty());
    add(6, "/a/six again.wav");
    QCOMPARE(boxes, QStringList{"Cuidado...|Definiu alarmes com o mesmo horário.\n"
                                "Deve alterar ou eliminar os alarmes repetidos."});
    // The later 06:00:00 entry is placed after the existing one.
    QCOMPARE(alarmList()->item(1)->text(), QString("06:00:00 /a/six.wav"));
    QCOMPARE(alarmList()->item(2)->text(), QString("06:00:00 /a/six again.wav"));
    QCOMPARE(alarmList()->count(), 4);
}

// Selecting row 0 and saving replaces 05:00:00 with 08:00:00, which sorts after 07:00:00; the
// count stays 2.
void TestOptionsWindow::replaceMovesTheEntry() {
    writeAlarms("05 00 00 /a/five.wav\r\n07 00 00 /a/seven.wav\r\n");
    program->start();
    alarmList()->item(0)->setSelected(true);
    chooseTime(8, 0, 0);
    soundField()->setText("/a/eight.wav");
    page()->updateActions();
    optionsAction("ActionSave")->trigger();
    QCOMPARE(alarmList()->item(0)->text(), QString("07:00:00 /a/seven.wav"));
    QCOMPARE(alarmList()->item(1)->text(), QString("08:00:00 /a/eight.wav"));
    QCOMPARE(alarmList()->count(), 2);
}

// Clicking an entry whose sound is missing loads it into the editor and reports the file once. An
// editor that matches the entry leaves nothing pending.
void TestOptionsWindow::listClickFillsTheEditor() {
    writeAlarms("07 30 05 /no/such dir/wake up.ogg\r\n");
    program->start();
    optionsWindow()->showOptions();
    QVERIFY(QTest::qWaitForWindowExposed(optionsWindow()));
    clickEntry(0);
    // The fields are filled before the player reports the missing file.
    QCOMPARE(program->errors,
             QStringList{"O ficheiro '/no/such dir/wake up.ogg' não foi encontrado."});
    QCOMPARE(hourBox()->currentText(), QString("07"));
    QCOMPARE(minuteBox()->currentText(), QString("30"));
    QCOMPARE(secondBox()->currentText(), QString("05"));
    QCOMPARE(soundField()->text(), QString("/no/such dir/wake up.ogg"));
    QVERIFY(!editPending());
}

// The sounds do not exist: the player reports each entry it is given, once.
const QByteArray threeAlarms =
    "07 30 05 /no/a.wav\r\n08 15 00 /no/b c.wav\r\n09 00 45 /no/d.wav\r\n";

// loads counts the entries the keys pass through, each loaded once. Home, End, Up visits rows 0, 2
// and 1, giving 3. question is the delete box's time with leading zeros dropped, e.g. 08:15:00 as
// "8h 15m 0s".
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
    keys.simulate(alarmList());
    QCOMPARE(selectedRow(), row);
    const QString entry = alarmList()->item(row)->text();
    QCOMPARE(editorText(), entry);
    // Each selection the keys made loaded one entry, and each load reported its missing file.
    QCOMPARE(program->errors.size(), loads);
    QCOMPARE(program->errors.last(),
             "O ficheiro '" + alarmEntryPath(entry) + "' não foi encontrado.");
    QVERIFY(!editPending());
    QVERIFY(optionsAction("ActionDelete")->isEnabled());

    // The answer is still the default Yes, so the alarm is deleted.
    optionsAction("ActionDelete")->trigger();
    QCOMPARE(boxes, QStringList{"Atenção...|Eliminar o alarme de " + question + "?"});
    QCOMPARE(alarmList()->count(), 2);
    QVERIFY(!alarms().contains(alarmEntryPath(entry).toUtf8()));
    QCOMPARE(optionsPart<AlarmWatch *>("Timer1")->alarmCount(), 2);
    // After the delete nothing is selected, and the editor is back to 00:00:00 with an empty
    // field.
    QCOMPARE(selectedRow(), -1);
    QCOMPARE(editorText(), QString("00:00:00 "));
    // Reloading the list after the delete gives the player nothing, so the error count is
    // unchanged.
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
    // One load for row 1, though the click both changes the selection and is a click.
    clickEntry(1);
    QCOMPARE(selectedRow(), 1);
    QCOMPARE(editorText(), alarmList()->item(1)->text());
    QCOMPARE(program->errors, QStringList{"O ficheiro '/no/b c.wav' não foi encontrado."});

    // Edits the fields, then clicks the same row again. The entry is loaded over the edit and
    // reported a second time.
    chooseTime(1, 2, 3);
    clickEntry(1);
    QCOMPARE(editorText(), alarmList()->item(1)->text());
    QCOMPARE(program->errors.size(), 2);
    QVERIFY(editPending());

    clickEntry(2);
    QCOMPARE(editorText(), alarmList()->item(2)->text());
    QCOMPARE(program->errors.size(), 3);

    // The right button selects too, and loads what it selects.
    clickEntry(0, Qt::RightButton);
    QCOMPARE(selectedRow(), 0);
    QCOMPARE(editorText(), alarmList()->item(0)->text());
    QCOMPARE(program->errors.size(), 4);
}

// boxesAfter is the hour box's index afterwards. Yes clears it to 0 ("00"); No leaves the loaded
// entry's 07.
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
    // Home selects row 0 through the keyboard, loading 07:30:05.
    QTest::keyClick(alarmList(), Qt::Key_Home);
    // New is disabled by hand so the test can see Delete enable it again whatever the answer.
    optionsAction("ActionNew")->setEnabled(false);
    this->answer = QMessageBox::StandardButton(answer);
    program->errors.clear(); // the entry's sound, which does not exist
    page()->updateActions();
    optionsAction("ActionDelete")->trigger();
    // The delete itself reports no error.
    QCOMPARE(program->errors, QStringList());
    QCOMPARE(boxes, QStringList{"Atenção...|Eliminar o alarme de 7h 30m 5s?"});
    QCOMPARE(alarmList()->count(), remaining);
    QCOMPARE(hourBox()->currentIndex(), boxesAfter);
    QVERIFY(optionsAction("ActionNew")->isEnabled());
    // With No, the file is byte for byte as before.
    if (remaining == 2)
        QCOMPARE(alarms(), before);
    else
        QCOMPARE(alarms(), QByteArray("[UserAlarms]\r\n08 00 00 /a/y.wav\r\n[/UserAlarms]\r\n"));
}

// The file starts with three entries, so count is 4 after New, 3 after a replace and 2 after a
// delete.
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
    // Two 07:00:00 entries are already stored, so each command leaves a duplicate and brings the
    // warning.
    writeAlarms("06 00 00 /no/a.wav\r\n07 00 00 /no/b.wav\r\n07 00 00 /no/c.wav\r\n");
    program->start();
    QStringList listShown, fileHeld;
    int watched = -1;
    // Looks only at the box named DuplicateWarning. It takes down the list's texts, the entries
    // read back from alarm.ran and the watch's count while that box is open.
    onBox = [&](QMessageBox &box) {
        if (box.objectName() != "DuplicateWarning")
            return;
        for (int i = 0; i < alarmList()->count(); ++i)
            listShown << alarmList()->item(i)->text();
        fileHeld = AlarmFile(program->path("alarm.ran")).loadAlarmList().entries;
        watched = optionsPart<AlarmWatch *>("Timer1")->alarmCount();
    };
    if (command == "new")
        optionsAction("ActionNew")->trigger();
    else
        QTest::keyClick(alarmList(), Qt::Key_Home);
    program->errors.clear(); // the entry's sound, which does not exist
    if (command == "delete") {
        page()->updateActions();
        optionsAction("ActionDelete")->trigger();
    } else {
        chooseTime(7, 0, 0);
        soundField()->setText("/no/d.wav");
        page()->updateActions();
        optionsAction("ActionSave")->trigger();
    }
    QCOMPARE(program->errors, QStringList());
    // Exactly one warning was shown.
    QCOMPARE(boxes.filter("Cuidado...|").size(), 1);
    QCOMPARE(fileHeld.size(), count);
    QCOMPARE(listShown, fileHeld);
    QCOMPARE(watched, count);
}

// In the first two rows the file changes before Delete, and the question is never asked. In the
// last two it changes while the box is open.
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
    // Removes the file, then either puts a folder in its place or writes a one-entry file with a
    // different sound.
    const auto changeFile = [&] {
        QFile::remove(path);
        if (change == "folder")
            QVERIFY(QDir(program->dir.path()).mkdir("alarm.ran"));
        if (change == "edit")
            writeAlarms("07 30 05 /no/other.wav\r\n");
    };
    // New, and then Home, which selects and loads row 0.
    optionsAction("ActionNew")->trigger();
    QTest::keyClick(alarmList(), Qt::Key_Home);
    const QString editor = editorText();
    QCOMPARE(editor, QString("07:30:05 /no/a.wav"));
    program->errors.clear();
    // Here the file changes inside the answerer, after the question shows and before Yes is
    // returned.
    if (whileAsking)
        onBox = [&](QMessageBox &) { changeFile(); };
    else
        changeFile();
    page()->updateActions();
    optionsAction("ActionDelete")->trigger();

    QCOMPARE(boxes.size(), whileAsking ? 1 : 0);
    // One error either way: the file-open error with the path and a cause after ": ", or the
    // delete error.
    QCOMPARE(program->errors.size(), 1);
    if (error.isEmpty())
        QVERIFY2(program->errors[0].startsWith("Não é possível abrir o ficheiro de alarmes " +
                                               path + ": "),
                 qPrintable(program->errors[0]));
    else
        QCOMPARE(program->errors[0], error);
    // The list, the watch, the selection and the editor all stay as they were before Delete.
    QCOMPARE(alarmList()->count(), 2);
    QCOMPARE(optionsPart<AlarmWatch *>("Timer1")->alarmCount(), 2);
    QCOMPARE(selectedRow(), 0);
    QCOMPARE(editorText(), editor);
    QVERIFY2(!optionsAction("ActionNew")->isEnabled(), "the command stopped before New");
    QCOMPARE(QFileInfo(path).isDir(), change == "folder");
    // The removed file and the folder both read back empty through alarms(). The edited file keeps
    // the edited bytes, because Delete wrote nothing.
    QCOMPARE(alarms(), change == "edit" ? edited : QByteArray());
}

// Cancel clears the boxes, disables itself, enables New and leaves the file untouched.
void TestOptionsWindow::cancelClearsAndWritesNothing() {
    writeAlarms("07 30 05 /a/x.wav\r\n");
    program->start();
    const QByteArray before = alarms();
    optionsAction("ActionNew")->trigger();
    chooseTime(1, 2, 3);
    page()->updateActions();
    QVERIFY(optionsAction("ActionCancel")->isEnabled());
    optionsAction("ActionCancel")->trigger();
    page()->updateActions();
    QCOMPARE(minuteBox()->currentIndex(), -1);
    QVERIFY(!optionsAction("ActionCancel")->isEnabled());
    QVERIFY(optionsAction("ActionNew")->isEnabled());
    QCOMPARE(alarms(), before);
}

// Yes stores the pending alarm and hides the window. No drops the alarm and hides it. Cancel keeps
// the window shown with the edit.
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
    // An empty section, so the list starts with no entries.
    writeAlarms("");
    program->start();
    optionsWindow()->showOptions();
    optionsAction("ActionNew")->trigger();
    chooseTime(6, 15, 0);
    soundField()->setText("/a/x.wav");
    page()->updateActions();
    this->answer = QMessageBox::StandardButton(answer);
    // Close with a pending edit asks once.
    optionsAction("ActionClose")->trigger();
    QCOMPARE(boxes, QStringList{"Atenção...|As alterações não foram guardadas. Guardar agora?"});
    QCOMPARE(optionsWindow()->isVisible(), visible);
    QCOMPARE(alarmList()->count(), alarmCount);
    QCOMPARE(soundField()->text() == "/a/x.wav", editKept);
    // The options section is written to the settings only when the window actually hides.
    QCOMPARE(program->settings().contains("[OPTIONS]"), !visible);
}

// A time picked without a file leaves nothing to save, so Close asks nothing.
void TestOptionsWindow::closeWithNothingToSaveHidesAndWritesOptions() {
    program->start();
    optionsWindow()->showOptions();
    // A time chosen without a file: nothing to save, no question.
    chooseTime(1, 0, 0);
    page()->updateActions();
    optionsAction("ActionClose")->trigger();
    QVERIFY(boxes.isEmpty());
    QVERIFY(!optionsWindow()->isVisible());
    // Closing without a save leaves the picked hour in its box.
    QCOMPARE(hourBox()->currentIndex(), 1);
    QVERIFY(program->settings().contains("[OPTIONS]\nHeight="));
}

// Enabled while the window is hidden or minimized; a minimized window is
// brought back.
void TestOptionsWindow::optionsCommandEnabledOnlyWhileHidden() {
    program->start();
    clockWindow()->updateActions();
    QVERIFY(clockAction("ActOptions")->isEnabled());
    clockAction("ActOptions")->trigger();
    QVERIFY(optionsWindow()->isVisible());
    clockWindow()->updateActions();
    QVERIFY(!clockAction("ActOptions")->isEnabled());
    // Minimized, it is out of sight: the command brings it back.
    optionsWindow()->showMinimized();
    // Minimizing goes through the window system, so the state is polled.
    QTRY_VERIFY(optionsWindow()->isMinimized());
    clockWindow()->updateActions();
    QVERIFY(clockAction("ActOptions")->isEnabled());
    clockAction("ActOptions")->trigger();
    QTRY_VERIFY(!optionsWindow()->isMinimized());
    QVERIFY(optionsWindow()->isVisible());
    clockWindow()->updateActions();
    QVERIFY(!clockAction("ActOptions")->isEnabled());
    optionsAction("ActionClose")->trigger();
    clockWindow()->updateActions();
    QVERIFY(clockAction("ActOptions")->isEnabled());
}

// A tip sent while the window is freshly started goes to the memo, and the empty tip that follows
// adds no line. After the page control moves to the language tab and then the about tab, the next
// tip shows in the status bar.
void TestOptionsWindow::hintsGoToMemoThenStatusBar() {
    program->start();
    QStatusTipEvent tip(optionsAction("ActionNew")->statusTip());
    QCoreApplication::sendEvent(optionsWindow(), &tip);
    QStatusTipEvent none(QString{});
    QCoreApplication::sendEvent(optionsWindow(), &none);
    QCOMPARE(optionsPart<QPlainTextEdit *>("Memo")->toPlainText(),
             QString("Novo: definir um novo alarme\n"));
    optionsPart<QTabWidget *>("LMDPageControl")
        ->setCurrentWidget(optionsPart<LanguagePage *>("LMDtsIdioma"));
    optionsPart<QTabWidget *>("LMDPageControl")
        ->setCurrentWidget(optionsPart<AboutPage *>("LMDtsAcerca"));
    QStatusTipEvent again(optionsAction("ActionSave")->statusTip());
    QCoreApplication::sendEvent(optionsWindow(), &again);
    QCOMPARE(optionsPart<QStatusBar *>("StatusBar")->currentMessage(),
             QString("Guardar: guardar as alterações na lista de alarmes activos"));
}

// The line that is not an alarm still shows in the list (3 entries), but the watch counts only the
// 2 valid alarms. The watch runs without the window ever shown.
void TestOptionsWindow::watchHasTheAlarmsWithoutTheWindowShown() {
    writeAlarms("07 30 05 /a/x.wav\r\nnot an alarm\r\n08 00 00 /a/y.wav\r\n");
    program->start();
    QVERIFY(!optionsWindow()->isVisible());
    QCOMPARE(alarmList()->count(), 3);
    QCOMPARE(optionsPart<AlarmWatch *>("Timer1")->alarmCount(), 2);
    QVERIFY(optionsPart<AlarmWatch *>("Timer1")->isActive());
}

// A folder named alarm.ran cannot be read as the alarm file. One error is reported, the list and
// its title count 0, and the watch runs all the same.
void TestOptionsWindow::unreadableAlarmFileIsReportedAtStart() {
    QVERIFY(QDir(program->dir.path()).mkdir("alarm.ran"));
    program->start();
    QCOMPARE(program->errors.size(), 1);
    QCOMPARE(alarmList()->count(), 0);
    QCOMPARE(optionsPart<QGroupBox *>("GroupBox3")->title(),
             QString("Lista de alarmes activos = 0: "));
    QVERIFY(optionsPart<AlarmWatch *>("Timer1")->isActive());
}

// The details under the time: saved with the alarm into alarms.json, shown
// again when the alarm is chosen, and the list's box switches it off;
// alarm.ran keeps its bytes throughout.
void TestOptionsWindow::detailsAreSavedShownAndSwitched() {
    writeAlarms("05 00 00 /a/five.wav\r\n07 00 00 /a/seven.wav\r\n");
    program->start();
    const QByteArray ran = alarms();
    alarmList()->item(1)->setSelected(true);
    auto *repeat = optionsPart<QComboBox *>("cbRepeat");
    // The repeat box is picked by the enum's value used as an index.
    repeat->setCurrentIndex(int(AlarmRepeat::Weekdays));
    emit repeat->activated(int(AlarmRepeat::Weekdays));
    // Day buttons 1 and 5 are stored as "mon" and "fri", as the expected JSON shows.
    optionsPart<QToolButton *>("btnDay1")->click();
    optionsPart<QToolButton *>("btnDay5")->click();
    QTest::keyClicks(optionsPart<QLineEdit *>("edAlarmLabel"), "Pills");
    optionsPart<QCheckBox *>("chkRepeatSound")->click();
    QVERIFY(editPending());
    page()->updateActions();
    optionsAction("ActionSave")->trigger();
    // The details go only to alarms.json, keyed by the alarm's line, while alarm.ran keeps its
    // bytes.
    QCOMPARE(alarms(), ran);
    QFile json(program->path("alarms.json"));
    QVERIFY(json.open(QIODevice::ReadOnly));
    const QJsonArray expected{QJsonObject{{"line", "07 00 00 /a/seven.wav"},
                                          {"days", QJsonArray{"mon", "fri"}},
                                          {"label", "Pills"},
                                          {"repeatSound", true}}};
    QCOMPARE(QJsonDocument::fromJson(json.readAll()).array(), expected);
    QVERIFY2(alarmList()->item(1)->text().startsWith("07:00:00 /a/seven.wav — Pills"),
             qPrintable(alarmList()->item(1)->text()));

    // Chosen again, after the other one, the editor shows them.
    clickEntry(0);
    QCOMPARE(optionsPart<QLineEdit *>("edAlarmLabel")->text(), QString());
    clickEntry(1);
    QCOMPARE(optionsPart<QLineEdit *>("edAlarmLabel")->text(), QString("Pills"));
    QVERIFY(optionsPart<QToolButton *>("btnDay5")->isChecked());
    QVERIFY(!optionsPart<QToolButton *>("btnDay2")->isChecked());

    // Off in the list: written at once, never rung, alarm.ran untouched.
    QCOMPARE(alarmList()->item(1)->checkState(), Qt::Checked);
    // Unchecking writes "enabled": false at once and drops the alarm from the watch, leaving 1.
    alarmList()->item(1)->setCheckState(Qt::Unchecked);
    QCOMPARE(alarmList()->item(1)->checkState(), Qt::Unchecked);
    QVERIFY(readFile(program->path("alarms.json")).contains("\"enabled\": false"));
    QCOMPARE(alarms(), ran);
    QCOMPARE(optionsWindow()->watch()->alarmCount(), 1);
}

// A cut-off alarms.json is reported once at start, naming the file. The alarm is still watched, a
// later prepareToShow reports nothing more, and the file keeps its bytes.
void TestOptionsWindow::damagedDetailsFileIsToldOnce() {
    writeAlarms("07 00 00 /a/seven.wav\r\n");
    QFile json(program->path("alarms.json"));
    QVERIFY(json.open(QIODevice::WriteOnly));
    json.write("[{\"line\": ");
    json.close();
    program->start();
    QCOMPARE(program->errors.size(), 1);
    QVERIFY2(program->errors.first().contains("alarms.json"), qPrintable(program->errors.first()));
    // The alarm rings as a plain one, and the file is left for the user.
    QCOMPARE(optionsWindow()->watch()->alarmCount(), 1);
    page()->prepareToShow();
    QCOMPARE(program->errors.size(), 1);
    QCOMPARE(readFile(program->path("alarms.json")), QByteArray("[{\"line\": "));
}

// A full application object is needed, since this test shows windows and sends mouse and key
// events to them.
QTEST_MAIN(TestOptionsWindow)
#include "tst_optionswindow.moc"
