// Both windows in each of the twelve languages, started as the program starts:
// a stored language brings the clock and the options window up in it, with
// their message texts and the hour labels' face.
#include "clock/AnalogClock.h"
#include "clock/ClockStrings.h"
#include "options/AlarmsPage.h"
#include "options/OptionsStrings.h"
#include "support/ProgramFixture.h"
#include "update/WebUpdateWizard.h"

#include "base/MessageBoxes.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QtTest>

// Each slot builds its own ProgramFixture, so every test starts the program from settings it
// writes itself. The helpers optionsWindow, clockAction, clockPart, optionsPart, optionsAction and
// languages are called with the object names of the live windows' parts.
class TestI18nWindows : public QObject {
    Q_OBJECT
private slots:
    void storedLanguageAtStart_data();
    void storedLanguageAtStart();
    void englishTexts();
    void standardDialogsInLanguage_data();
    void standardDialogsInLanguage();
    void switchReachesBothWindowsAtOnce();
};

// Each row pairs a language number, as stored under DMActiveLang, with the texts the program must
// show in that language. The hour face column is the font family the clock's hour labels must
// carry: Tahoma for rows en, fr, es, de and hu, and @Batang for the other seven.
void TestI18nWindows::storedLanguageAtStart_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("alarmList");
    QTest::addColumn<QString>("deleteQuestion");
    QTest::addColumn<QString>("changeQuestion");
    QTest::addColumn<QString>("hourFace");
    // Portuguese is number 1, and its title ends in three dots. The English row below uses the
    // single ellipsis character instead.
    QTest::newRow("pt") << 1 << "Opções..."
                        << "Lista de alarmes activos"
                        << "Eliminar o alarme de %dh %dm %ds?"
                        << "Tem a certeza que quer alterar para"
                        << "@Batang";
    // The question texts keep their printf places such as %dh unfilled, because
    // OptionsStrings::text is compared before any values are put in.
    QTest::newRow("en") << 2 << "Options…"
                        << "List of active alarms"
                        << "Delete the alarm %dh %dm %ds?"
                        << "Are you sure you want to change to"
                        << "Tahoma";
    QTest::newRow("fr") << 3 << "Options..."
                        << "Liste des alarmes actives"
                        << "Supprimer l'alarme de %dh %dm %ds ?"
                        << "Voulez-vous vraiment passer à"
                        << "Tahoma";
    QTest::newRow("es") << 4 << "Opciones..."
                        << "Lista de alarmas activas"
                        << "¿Eliminar la alarma de las %dh %dm %ds?"
                        << "¿Está seguro de que desea cambiar a"
                        << "Tahoma";
    QTest::newRow("de") << 5 << "Optionen..."
                        << "Liste der aktiven Alarme"
                        << "Den Alarm um %dh %dm %ds löschen?"
                        << "Möchten Sie wirklich wechseln zu"
                        << "Tahoma";
    QTest::newRow("it") << 6 << "Opzioni..."
                        << "Elenco degli allarmi attivi"
                        << "Eliminare l'allarme delle %dh %dm %ds?"
                        << "Passare davvero a"
                        << "@Batang";
    QTest::newRow("fi") << 7 << "Asetukset..."
                        << "Aktiivisten hälytysten luettelo"
                        << "Poistetaanko hälytys %dh %dm %ds?"
                        << "Haluatko varmasti vaihtaa kieleen"
                        << "@Batang";
    QTest::newRow("hu") << 8 << "Beállítások..."
                        << "Aktív ébresztések listája"
                        << "Törli a(z) %dh %dm %ds időpontú ébresztést?"
                        << "Biztosan erre szeretne váltani:"
                        << "Tahoma";
    QTest::newRow("pl") << 9 << "Opcje..."
                        << "Lista aktywnych alarmów"
                        << "Usunąć alarm o %dh %dm %ds?"
                        << "Czy na pewno zmienić na"
                        << "@Batang";
    QTest::newRow("ro") << 10 << "Opțiuni..."
                        << "Lista alarmelor active"
                        << "Ștergeți alarma de la %dh %dm %ds?"
                        << "Sigur doriți să treceți la"
                        << "@Batang";
    QTest::newRow("sv") << 11 << "Alternativ..."
                        << "Lista över aktiva larm"
                        << "Ta bort larmet %dh %dm %ds?"
                        << "Vill du verkligen byta till"
                        << "@Batang";
    // Turkish puts the time places first, so a row's wording order is free as long as the places
    // stay the same.
    QTest::newRow("tr") << 12 << "Seçenekler..."
                        << "Etkin alarmlar listesi"
                        << "%dh %dm %ds alarmı silinsin mi?"
                        << "Şu dile geçmek istediğinizden emin misiniz:"
                        << "@Batang";
}

void TestI18nWindows::storedLanguageAtStart() {
    QFETCH(int, language);
    QFETCH(QString, title);
    QFETCH(QString, alarmList);
    QFETCH(QString, deleteQuestion);
    QFETCH(QString, changeQuestion);
    QFETCH(QString, hourFace);
    // The settings and the alarm file must exist before start(), because the program reads them as
    // it starts.
    ProgramFixture program;
    // For the fr row this writes "[CLOCK]\nDMActiveLang=3\n".
    program.writeSettings(QStringLiteral("[CLOCK]\nDMActiveLang=%1\n").arg(language).toUtf8());
    QFile alarms(program.path("alarm.ran"));
    QVERIFY(alarms.open(QIODevice::WriteOnly));
    // There are two alarms here, so for the en row the alarm list group's title must read "List of
    // active alarms = 2: ".
    alarms.write("[UserAlarms]\r\n06 30 00 /a/one.wav\r\n07 00 00 /a/two.wav\r\n[/UserAlarms]\r\n");
    alarms.close();
    program.start();

    QCOMPARE(optionsWindow()->windowTitle(), title);
    // The clock's Options item carries the same words.
    QCOMPARE(clockAction("ActOptions")->text(), title);
    // The title is the translated list name followed by the alarm count and a colon.
    QCOMPARE(optionsPart<QGroupBox *>("GroupBox3")->title(), alarmList + " = 2: ");
    // Holders 6 and 13 are the delete question and the change question.
    QCOMPARE(OptionsStrings::text(6), deleteQuestion);
    QCOMPARE(OptionsStrings::text(13), changeQuestion);
    // This matches every QLabel child of the clock whose object name starts with "lbl". If none
    // matches, the loop checks nothing.
    for (QLabel *label :
         clockPart<AnalogClock *>("JvClock")->findChildren<QLabel *>(QRegularExpression("^lbl")))
        QCOMPARE(label->font().family(), hourFace);
    // Errors the fixture collected are joined one per line, so the failure message lists them all.
    QVERIFY2(program.errors.isEmpty(), qPrintable(program.errors.join('\n')));
}

// The English words of both windows where they differ from a plain
// translation: the single ellipsis character, and unused holder places.
void TestI18nWindows::englishTexts() {
    ProgramFixture program;
    // Language 2 is English, the language whose words differ from a plain translation.
    program.writeSettings("[CLOCK]\nDMActiveLang=2\n");
    program.start();
    QCOMPARE(clockAction("ActOptions")->text(), QString("Options\u2026"));
    QCOMPARE(clockAction("ActHelp")->text(), QString("Help\u2026"));
    QCOMPARE(clockPart<QMenu *>("Color")->title(), QString("Color\u2026"));
    // The Updates item keeps three plain dots, unlike Options, Help and Color.
    QCOMPARE(clockAction("ActCheckUpdate")->text(), QString("Updates..."));
    QCOMPARE(OptionsStrings::text(OptionsStrings::Attention), QString("Attention\u2026"));
    QCOMPARE(OptionsStrings::text(OptionsStrings::Caution), QString("Caution..."));
    QCOMPARE(OptionsStrings::text(OptionsStrings::MissingHelpFile), QString("Missing help file."));
    // Options holder 10 reads as an empty string in English.
    QCOMPARE(OptionsStrings::text(10), QString());
    QCOMPARE(ClockStrings::text(ClockStrings::Attention), QString("Attention"));
    // The loop checks each of holders 3, 4, 5 and 6.
    for (int unused = 3; unused <= 6; ++unused)
        QCOMPARE(ClockStrings::text(unused), QString());
    // Index 2 is the options window's third tab.
    QCOMPARE(optionsPart<QTabWidget *>("LMDPageControl")->tabText(2), QString("About Morvane"));
    // The update wizard keeps its caption in every language.
    UpdateConfig config;
    // Both of the wizard's folders point at the fixture's directory.
    config.filesFolder = program.dir.path();
    config.tempLocation = program.dir.path();
    // An empty Manifest is enough to build the wizard and read its caption.
    WebUpdateWizard wizard(Manifest{}, config);
    QCOMPARE(wizard.windowTitle(), QString("New version available"));
    // The options window's Help action uses the same single ellipsis as the clock's Help item.
    QCOMPARE(optionsAction("ActionHelp")->text(), QString("Help\u2026"));
}

void TestI18nWindows::standardDialogsInLanguage_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<QStringList>("question");   // Yes, No, Cancel
    QTest::addColumn<QStringList>("fileDialog"); // title, Open, Cancel, the three labels
    // The lambda keeps each row to one call, and the language code names the row.
    auto row = [](const char *code, int language, QStringList question, QStringList file) {
        QTest::newRow(code) << language << question << file;
    };
    // Portuguese takes Brazilian texts where the words agree, its own where not.
    row("pt", 1, {"&Sim", "&Não", "Cancelar"},
        {"Abrir ficheiros áudio", "&Abrir", "Cancelar",
         "Procurar em:", "&Nome do ficheiro:", "Ficheiros do tipo:"});
    row("en", 2, {"&Yes", "&No", "Cancel"},
        {"Open audio files", "&Open", "Cancel", "Look in:", "File &name:", "Files of type:"});
    row("fr", 3, {"&Oui", "&Non", "Annuler"},
        {"Ouvrir des fichiers audio", "&Ouvrir", "Annuler",
         "Voir dans :", "&Nom de fichier :", "Fichiers de type :"});
    row("es", 4, {"&Sí", "&No", "Cancelar"},
        {"Abrir archivos de audio", "&Abrir", "Cancelar",
         "Ver en:", "&Nombre de fichero:", "Ficheros de tipo:"});
    row("de", 5, {"&Ja", "&Nein", "Abbrechen"},
        {"Audiodateien öffnen", "&Öffnen", "Abbrechen",
         "Suchen in:", "Datei&name:", "Dateien des Typs:"});
    row("it", 6, {"&Sì", "&No", "Annulla"},
        {"Apri file audio", "&Apri", "Annulla", "Cerca in:", "&Nome del file:", "File di tipo:"});
    row("fi", 7, {"&Kyllä", "&Ei", "Peru"},
        {"Avaa äänitiedostoja", "&Avaa", "Peru", "Lähde:", "Tiedosto&nimi:", "Tiedostotyyppi:"});
    row("hu", 8, {"&Igen", "&Nem", "Mégse"},
        {"Hangfájlok megnyitása", "&Megnyitás", "Mégse",
         "Keresés itt:", "Fájl &neve:", "Fájlok típusa:"});
    row("pl", 9, {"&Tak", "&Nie", "Anuluj"},
        {"Otwórz pliki audio", "&Otwórz", "Anuluj",
         "Szukaj w:", "Nazwa &pliku:", "Pliki rodzaju:"});
    // Qt has none for Romanian and Swedish: the program's own.
    row("ro", 10, {"&Da", "&Nu", "Anulare"},
        {"Deschide fișiere audio", "&Deschide", "Anulare",
         "Caută în:", "&Nume fișier:", "Fișiere de tipul:"});
    row("sv", 11, {"&Ja", "&Nej", "Avbryt"},
        {"Öppna ljudfiler", "&Öppna", "Avbryt", "Leta i:", "Fil&namn:", "Filer av typen:"});
    row("tr", 12, {"&Evet", "&Hayır", "İptal"},
        {"Ses dosyalarını aç", "&Aç", "İptal", "Arama konumu:", "Dosya a&dı:", "Dosyaların türü:"});
}

// Qt's own parts of the program's boxes and dialogs follow the language: the
// close question's buttons and the player's file dialog, as the program shows them.
void TestI18nWindows::standardDialogsInLanguage() {
    QFETCH(int, language);
    QFETCH(QStringList, question);
    QFETCH(QStringList, fileDialog);
    ProgramFixture program;
    program.writeSettings(QStringLiteral("[CLOCK]\nDMActiveLang=%1\n").arg(language).toUtf8());
    program.start();
    // The options window is shown first, so its alarm page and actions are live when the test
    // triggers them.
    optionsWindow()->showOptions();

    // An unsaved alarm: Close asks Yes / No / Cancel.
    auto *page = optionsPart<AlarmsPage *>("LMDtsAlarmes");
    // A new alarm is started and given an hour and a file, so that Close has unsaved changes to
    // ask about.
    optionsAction("ActionNew")->trigger();
    auto *hourBox = optionsPart<QComboBox *>("ComboBox1");
    // setCurrentIndex does not emit activated, which Qt sends only for a user's pick, so the test
    // emits it itself with the same index.
    hourBox->setCurrentIndex(6);
    emit hourBox->activated(6);
    optionsPart<QLineEdit *>("JvFilenameEdit")->setText("/a/x.wav");
    // updateActions is called so the page's actions reflect the edits made above.
    page->updateActions();
    QStringList buttons;
    // The answerer stands in for the user. It records the texts of the Yes, No and Cancel buttons,
    // or an empty string for a button the box lacks, and answers Cancel.
    MessageBoxes::setAnswererForTesting([&](QMessageBox &box) {
        for (auto button : {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel})
            buttons << (box.button(button) ? box.button(button)->text() : QString());
        return QMessageBox::Cancel;
    });
    optionsAction("ActionClose")->trigger();
    // The answerer is reset, so no later box in this test is answered by it.
    MessageBoxes::setAnswererForTesting(nullptr);
    QCOMPARE(buttons, question);

    QStringList seen;
    // The check is queued before the browse action is triggered, so it runs from the event loop
    // while the modal file dialog holds up trigger().
    QTimer::singleShot(0, optionsWindow(), [&] {
        QFileDialog *dialog = nullptr;
        // The wait lasts up to 5000 ms for the dialog to become the active modal widget.
        QTRY_VERIFY_WITH_TIMEOUT(
            (dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget())), 5000);
        // buttonBox, lookInLabel, fileNameLabel and fileTypeLabel are the object names inside Qt's
        // own widget-based file dialog.
        auto *box = dialog->findChild<QDialogButtonBox *>("buttonBox");
        seen << dialog->windowTitle() << box->button(QDialogButtonBox::Open)->text()
             << box->button(QDialogButtonBox::Cancel)->text();
        for (const char *label : {"lookInLabel", "fileNameLabel", "fileTypeLabel"})
            seen << dialog->findChild<QLabel *>(label)->text();
        // Rejecting the dialog closes it, so trigger() returns and the comparison below can run.
        dialog->reject();
    });
    page->findChild<QAction *>("browseAction")->trigger();
    QCOMPARE(seen, fileDialog);
    QVERIFY2(program.errors.isEmpty(), qPrintable(program.errors.join('\n')));
}

// A switch while both windows live reaches both before it returns.
void TestI18nWindows::switchReachesBothWindowsAtOnce() {
    // No settings are written, so the program starts in Portuguese, as the first title check
    // shows.
    ProgramFixture program;
    program.start();
    QCOMPARE(optionsWindow()->windowTitle(), QString("Opções..."));
    // Language 5 is German. The checks follow straight after the call with no event processing, so
    // both windows must already have changed.
    languages()->setActiveLanguage(5);
    QCOMPARE(optionsWindow()->windowTitle(), QString("Optionen..."));
    QCOMPARE(clockAction("ActExit")->text(), QString("Beenden"));
    // lblSix stands for the hour labels: German takes Tahoma.
    QCOMPARE(clockPart<QLabel *>("lblSix")->font().family(), QString("Tahoma"));
    // Switching back to 1 must restore both the Portuguese title and the @Batang face.
    languages()->setActiveLanguage(1);
    QCOMPARE(optionsWindow()->windowTitle(), QString("Opções..."));
    QCOMPARE(clockPart<QLabel *>("lblSix")->font().family(), QString("@Batang"));
}

// QTEST_MAIN creates a full QApplication, which the widgets and the file dialog need.
QTEST_MAIN(TestI18nWindows)
#include "tst_i18n_windows.moc"
