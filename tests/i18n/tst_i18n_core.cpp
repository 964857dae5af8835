// The language machinery without windows: the dispatcher and the translators
// it installs, the font and help-file rules by language, the version line, and
// the reader of compiled help files on good and damaged files.
#include "help/ChmArchive.h"
#include "help/HelpFiles.h"
#include "i18n/LanguageDispatcher.h"
#include "i18n/LanguageFonts.h"
#include "i18n/Languages.h"
#include "i18n/VersionInfo.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

// Joins the build tree's bin folder, fixed at compile time by MORVANE_BINARY_DIR, with a bare file
// name; the help files these tests read are expected to be there once the build has run.
static QString builtHelp(const QString &name) {
    return QStringLiteral(MORVANE_BINARY_DIR "/bin/") + name;
}

// Counts the LanguageChange events the application receives.
class LanguageChangeCounter : public QObject {
public:
    int count = 0;
    // Only LanguageChange events addressed to the application object are counted, so the same
    // event reaching any other object is ignored. Returning false lets every event go on to its
    // target, so the counter only watches.
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (watched == QCoreApplication::instance() && event->type() == QEvent::LanguageChange)
            ++count;
        return false;
    }
};

// Each slot is one QtTest case; a slot ending in _data fills a table, and the slot of the same
// name without it runs once per row, reading the row with QFETCH.
class TestI18nCore : public QObject {
    Q_OBJECT
private slots:
    void dispatcherIgnoresActiveAndOutOfRange();
    void translatorsFollowTheLanguage_data();
    void translatorsFollowTheLanguage();
    void oneLanguageChangePerSwitch();
    void fontsByLanguage_data();
    void fontsByLanguage();
    void helpFileByLanguage_data();
    void helpFileByLanguage();
    void helpFoundBesideProgramFirst_data();
    void helpFoundBesideProgramFirst();
    void versionLine_data();
    void versionLine();
    void readsBuiltHelpFiles_data();
    void readsBuiltHelpFiles();
    void refusesDamagedFiles_data();
    void refusesDamagedFiles();
};

// A fresh dispatcher is on language 1, so setting 1 is ignored as a no-change, and 0, -1, 13 and
// 100 lie outside 1..12 and are ignored without a signal. Only the switch to 7 emits, so the spy
// ends at 1, and 13 afterwards leaves 7 active.
void TestI18nCore::dispatcherIgnoresActiveAndOutOfRange() {
    LanguageDispatcher d;
    QSignalSpy spy(&d, &LanguageDispatcher::languageChanged);
    for (int bad : {1, 0, -1, 13, 100})
        d.setActiveLanguage(bad);
    QCOMPARE(spy.count(), 0);
    QCOMPARE(d.ActiveLanguage(), 1);
    QCOMPARE(d.LangName(), QString("PORTUGUESE"));
    d.setActiveLanguage(7);
    QCOMPARE(d.LangName(), QString("FINISH"));
    d.setActiveLanguage(13);
    QCOMPARE(d.ActiveLanguage(), 7);
    QCOMPARE(spy.count(), 1);
}

// The program's own catalogue and Qt's (dialog buttons) both follow: Qt's
// file where Debian ships one (Brazilian for Portuguese), the program's own
// for Romanian and Swedish. The toolkit's network messages stay English.
void TestI18nCore::translatorsFollowTheLanguage_data() {
    // attention is the expected translation of the options window's caption; an empty value means
    // only "changed and not empty" is checked. qtYes is the expected text of Qt's own Yes button.
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("attention");
    QTest::addColumn<QString>("qtYes");
    // Language 1 is the source language, so its caption comes back unchanged.
    QTest::newRow("pt") << 1 << QString("Atenção...") << QString("&Sim");
    QTest::newRow("en") << 2 << QString("Attention…") << QString("&Yes");
    QTest::newRow("de") << 5 << QString() << QString("&Ja");
    QTest::newRow("fr") << 3 << QString() << QString("&Oui");
    QTest::newRow("ro") << 10 << QString() << QString("&Da");
    QTest::newRow("sv") << 11 << QString() << QString("&Ja");
}

void TestI18nCore::translatorsFollowTheLanguage() {
    QFETCH(int, language);
    QFETCH(QString, attention);
    QFETCH(QString, qtYes);
    LanguageDispatcher d;
    // For the pt row the dispatcher is already on 1, so this call changes nothing, and the checks
    // rely on what construction installed.
    d.setActiveLanguage(language);
    QVERIFY(d.translationsLoaded());
    // QCoreApplication::translate asks every translator installed on the application, so this
    // shows what the dispatcher installed.
    const QString translated = QCoreApplication::translate("JvStrHolder_TfrmOptions", "Atenção...");
    if (!attention.isEmpty())
        QCOMPARE(translated, attention);
    else
        QVERIFY(translated != QString("Atenção...") && !translated.isEmpty());
    // QPlatformTheme is the context Qt uses for its standard dialog button texts.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), qtYes);
    QCOMPARE(QCoreApplication::translate("QAbstractSocket", "Connection refused"),
             QString("Connection refused"));
    // Back to the source language: nothing translates any more.
    d.setActiveLanguage(1);
    QCOMPARE(QCoreApplication::translate("JvStrHolder_TfrmOptions", "Atenção..."),
             QString("Atenção..."));
}

void TestI18nCore::oneLanguageChangePerSwitch() {
    // The filter goes in before the dispatcher exists, so anything sent while it is constructed
    // would be counted too.
    LanguageChangeCounter counter;
    QCoreApplication::instance()->installEventFilter(&counter);
    {
        LanguageDispatcher d;
        // Constructing on language 1 sends no LanguageChange at all.
        QCOMPARE(counter.count, 0);
        d.setActiveLanguage(2);
        QCOMPARE(counter.count, 1);
        d.setActiveLanguage(5);
        QCOMPARE(counter.count, 2);
        // Setting the language already active sends nothing, so the count stays at 2.
        d.setActiveLanguage(5);
        QCOMPARE(counter.count, 2);
        // Delivers anything still queued; a LanguageChange posted rather than sent would raise the
        // count here.
        QCoreApplication::processEvents();
        QCOMPARE(counter.count, 2);
    }
    QCoreApplication::instance()->removeEventFilter(&counter);
    // The dispatcher took its translator with it.
    QCOMPARE(QCoreApplication::translate("JvStrHolder_TfrmOptions", "Atenção..."),
             QString("Atenção..."));
}

void TestI18nCore::fontsByLanguage_data() {
    // The expected family for each language when the design face is "@Batang".
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("family");
    // Indexed by language minus one: language 2 gives expected[1], "Tahoma", and language 1 gives
    // expected[0], the design face kept.
    const char *const expected[] = {"@Batang", "Tahoma",  "Tahoma",  "Tahoma",
                                    "Tahoma",  "@Batang", "@Batang", "Tahoma",
                                    "@Batang", "@Batang", "@Batang", "@Batang"};
    // Each row is named by the language's code from the Languages table.
    for (int n = 1; n <= 12; ++n)
        QTest::addRow("%s", Languages::at(n).code) << n << QString(expected[n - 1]);
}

void TestI18nCore::fontsByLanguage() {
    QFETCH(int, language);
    QFETCH(QString, family);
    QCOMPARE(LanguageFonts::fontFor(language, QStringLiteral("@Batang")), family);
    QFont design(QStringLiteral("@Batang"));
    design.setPixelSize(11);
    design.setBold(true);
    // The QFont overload must change only the family; the pixel size of 11 and the bold weight
    // come through unchanged.
    const QFont font = LanguageFonts::fontFor(language, design);
    QCOMPARE(font.family(), family);
    QCOMPARE(font.pixelSize(), 11);
    QVERIFY(font.bold());
}

void TestI18nCore::helpFileByLanguage_data() {
    // Languages 1 to 4 have their own help files; 5 to 12 all use the English one.
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("file");
    QTest::newRow("pt") << 1 << "Morvane-Portuguese.chm";
    QTest::newRow("en") << 2 << "Morvane-English.chm";
    QTest::newRow("fr") << 3 << "Morvane-French.chm";
    QTest::newRow("es") << 4 << "Morvane-Spanish.chm";
    for (int n = 5; n <= 12; ++n)
        QTest::addRow("%s", Languages::at(n).code) << n << "Morvane-English.chm";
}

void TestI18nCore::helpFileByLanguage() {
    QFETCH(int, language);
    QFETCH(QString, file);
    QCOMPARE(HelpFiles::fileNameFor(language), file);
    // hasOwnHelp is true for exactly the languages 1 to 4.
    QCOMPARE(HelpFiles::hasOwnHelp(language), language <= 4);
    // pathFor puts one slash between folder and file.
    QCOMPARE(HelpFiles::pathFor("/opt/morvane", language), "/opt/morvane/" + file);
    // A root keeps its own separator.
    QCOMPARE(HelpFiles::pathFor("/", language), "/" + file);
}

void TestI18nCore::helpFoundBesideProgramFirst_data() {
    // A temporary folder gets bin and share subfolders, and an empty help file is put in each
    // folder listed in holding; found names the folder whose file path is expected.
    QTest::addColumn<QStringList>("holding"); // the folders that hold the file
    QTest::addColumn<QString>("found");
    QTest::newRow("beside the program") << QStringList{"bin", "share"} << "bin";
    QTest::newRow("only in the data folder") << QStringList{"share"} << "share";
    // With no file anywhere, the result is still the path beside the program, not an empty string.
    QTest::newRow("nowhere: the program folder's path") << QStringList{} << "bin";
}

// A bare help name (what a change of language stores) is looked for beside the
// program first, then in the installed data folder.
void TestI18nCore::helpFoundBesideProgramFirst() {
    QFETCH(QStringList, holding);
    QFETCH(QString, found);
    QTemporaryDir dir;
    // The order of this list matters: bin, beside the program, is looked at before share.
    const QStringList folders{dir.filePath("bin"), dir.filePath("share")};
    for (const QString &folder : folders)
        QVERIFY(QDir().mkpath(folder));
    for (const QString &folder : holding) {
        // Opening for writing creates an empty file; only its presence counts, and the QFile
        // closes it when it leaves scope.
        QFile f(dir.filePath(folder + "/Morvane-English.chm"));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    const QString expected = dir.filePath(found + "/Morvane-English.chm");
    QCOMPARE(HelpFiles::resolve("Morvane-English.chm", folders), expected);
    // locate, given the English file name for language 2, must agree with resolve of the bare
    // name.
    QCOMPARE(HelpFiles::locate(HelpFiles::fileNameFor(2), folders), expected);
    // A full path is taken as it is.
    QCOMPARE(HelpFiles::resolve("/x/Morvane-English.chm", folders),
             QString("/x/Morvane-English.chm"));
}

void TestI18nCore::versionLine_data() {
    // Four numbers are given and text is the expected line they make.
    QTest::addColumn<int>("major");
    QTest::addColumn<int>("minor");
    QTest::addColumn<int>("release");
    QTest::addColumn<int>("build");
    QTest::addColumn<QString>("text");
    QTest::newRow("build 166") << 1 << 1 << 13 << 166 << "1.1.13, build 166";
    QTest::newRow("build 0") << 1 << 1 << 13 << 0 << "1.1.13, build 0";
    // 65535 is the largest value a quint16 holds, and versionText takes its numbers as quint16.
    QTest::newRow("largest") << 65535 << 0 << 7 << 65535 << "65535.0.7, build 65535";
}

void TestI18nCore::versionLine() {
    QFETCH(int, major);
    QFETCH(int, minor);
    QFETCH(int, release);
    QFETCH(int, build);
    QFETCH(QString, text);
    // The fields go in as major, minor, release, build, giving "major.minor.release, build N".
    QCOMPARE(VersionInfo::versionText(
                 {quint16(major), quint16(minor), quint16(release), quint16(build)}),
             text);
    // This build's numbers are the ones set in CMake.
    const auto n = VersionInfo::versionNumbers();
    // With no arguments, versionText uses this build's numbers from the compile definitions.
    QCOMPARE(VersionInfo::versionText(),
             QStringLiteral(MORVANE_VERSION ", build %1").arg(MORVANE_BUILD_NUMBER));
    QCOMPARE(n.build, quint16(MORVANE_BUILD_NUMBER));
}

void TestI18nCore::readsBuiltHelpFiles_data() {
    QTest::addColumn<QString>("file");
    // heading is both the archive's title and the text expected inside the index page's h1.
    QTest::addColumn<QString>("heading");
    QTest::newRow("pt") << "Morvane-Portuguese.chm"
                        << "Ajuda do Morvane";
    QTest::newRow("en") << "Morvane-English.chm"
                        << "Morvane Help";
    QTest::newRow("fr") << "Morvane-French.chm"
                        << "Aide de Morvane";
    QTest::newRow("es") << "Morvane-Spanish.chm"
                        << "Ayuda de Morvane";
}

void TestI18nCore::readsBuiltHelpFiles() {
    QFETCH(QString, file);
    QFETCH(QString, heading);
    ChmArchive chm(builtHelp(file));
    // If the file fails to open, the message printed names the path that was tried.
    QVERIFY2(chm.isOpen(), qPrintable(builtHelp(file)));
    QCOMPARE(chm.title(), heading);
    QCOMPARE(chm.defaultTopic(), QString("/index.html"));
    // read returns an optional: empty for an entry the archive lacks, as the final check shows,
    // and its bytes otherwise.
    const auto index = chm.read(chm.defaultTopic());
    QVERIFY(index.has_value());
    QVERIFY(QString::fromUtf8(*index).contains("<h1>" + heading + "</h1>"));
    // Every page and picture the help links to is inside.
    for (const char *inner : {"/clock.html", "/alarms.html", "/sound.html", "/colours.html",
                              "/language.html", "/style.css", "/images/logo.png"}) {
        QVERIFY2(chm.contains(inner), inner);
        QVERIFY(!chm.read(inner)->isEmpty());
    }
    // Decoding the logo shows its bytes are a real picture more than 100 pixels wide.
    QVERIFY(QImage::fromData(*chm.read("/images/logo.png")).width() > 100);
    QVERIFY(chm.files().contains("/index.html"));
    QVERIFY(!chm.read("/no-such-page.html").has_value());
}

// Damaged or foreign files are refused without a crash or a hang.
void TestI18nCore::refusesDamagedFiles_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("refused");
    QFile good(builtHelp("Morvane-English.chm"));
    QVERIFY(good.open(QIODevice::ReadOnly));
    // The whole good file is read once; every damaged variant below is made from it.
    const QByteArray chm = good.readAll();
    QByteArray noise(chm.size(), '\0');
    // A fixed seed of 7 gives the same noise on every run, one random byte for each byte of the
    // good file.
    QRandomGenerator rng(7);
    for (char &c : noise)
        c = char(rng.bounded(256));
    // The leading 0x60 bytes of the good file and nothing after them.
    QByteArray header = chm.left(0x60);
    // The reader library divides by half the window size of the compression
    // settings without checking it: zero takes a process down.
    QByteArray zeroWindow = chm;
    // lzxc > 0 confirms the marker was found before writing; the four bytes at 12 past its start
    // are overwritten with a little-endian zero.
    const qsizetype lzxc = chm.indexOf("LZXC");
    QVERIFY(lzxc > 0);
    qToLittleEndian<quint32>(0, zeroWindow.data() + lzxc + 12);

    QTest::newRow("empty") << QByteArray() << true;
    QTest::newRow("text") << QByteArray("<html>not a help file</html>") << true;
    QTest::newRow("noise") << noise << true;
    QTest::newRow("header only") << header << true;
    // A file cut in half is not required to be refused; it may open, and only the reads below must
    // survive it.
    QTest::newRow("half") << chm.left(chm.size() / 2) << false;
    QTest::newRow("zero window size") << zeroWindow << true;
    // A few bytes changed, mostly in the directory near the start.
    for (int seed = 1; seed <= 40; ++seed) {
        QRandomGenerator r(seed);
        QByteArray mutated = chm;
        for (int i = r.bounded(1, 20); i > 0; --i) {
            const qsizetype at =
                r.bounded(2) ? r.bounded(qsizetype(mutated.size())) : r.bounded(qsizetype(0x2400));
            // Writing through operator[] gives mutated its own copy, so chm stays intact for the
            // next seed.
            mutated[at] = char(r.bounded(256));
        }
        // Mutated files are not required to be refused; the test asks only that they do no harm.
        QTest::addRow("mutation %d", seed) << mutated << false;
    }
}

void TestI18nCore::refusesDamagedFiles() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, refused);
    QTemporaryDir dir;
    // The damaged bytes go under a real help-file name, so the name alone does not get them
    // refused.
    const QString path = dir.filePath("Morvane-English.chm");
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // The empty row writes nothing, leaving a file of zero bytes.
    f.write(bytes);
    f.close();
    ChmArchive chm(path);
    // Rows marked refused must fail to open; the rest may open or not.
    if (refused)
        QVERIFY(!chm.isOpen());
    // Whatever could be made of the rest, reading every entry named stays safe.
    if (chm.isOpen()) {
        // The results are thrown away: the case passes if every read returns at all.
        for (const QString &inner : chm.files())
            chm.read(inner);
        chm.read(chm.defaultTopic());
    }
    // A folder and a missing file are not archives.
    QVERIFY(!ChmArchive(dir.path()).isOpen());
    QVERIFY(!ChmArchive(dir.filePath("none.chm")).isOpen());
}

QTEST_GUILESS_MAIN(TestI18nCore)
#include "tst_i18n_core.moc"
