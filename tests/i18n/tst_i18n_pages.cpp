// The language page, the about page and the two help commands in-process,
// against a temporary program folder.
#include "app/Shell.h"
#include "base/MessageBoxes.h"
#include "help/ChmViewerWindow.h"
#include "i18n/Languages.h"
#include "options/AboutPage.h"
#include "options/LanguagePage.h"
#include "support/ProgramFixture.h"

#include <QAction>
#include <QDesktopServices>
#include <QLabel>
#include <QTextDocument>
#include <QToolButton>
#include <QtTest>

namespace {
// Joins the build tree's bin folder from MORVANE_BINARY_DIR with a file name; the tests copy help
// files from there into the program folder.
QString builtHelp(const QString &name) {
    return QStringLiteral(MORVANE_BINARY_DIR "/bin/") + name;
}

// A snapshot of one message box as it was shown; defaultButton and escapeButton stay NoButton when
// the box sets none.
struct Box {
    QString caption, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    QMessageBox::StandardButton escapeButton = QMessageBox::NoButton;
};

// Records every box and answers it.
struct BoxRecorder {
    QList<Box> boxes;
    // Hands MessageBoxes a function that records each box it is given and returns answer as the
    // choice made. The function captures this, so the recorder must outlive every box it answers.
    explicit BoxRecorder(QMessageBox::StandardButton answer) {
        MessageBoxes::setAnswererForTesting([this, answer](QMessageBox &box) {
            Box b;
            b.caption = box.windowTitle();
            b.text = box.text();
            b.icon = box.icon();
            b.buttons = box.standardButtons();
            // defaultButton() and escapeButton() are null when unset, so they are mapped to a
            // standard button only when present.
            if (box.defaultButton())
                b.defaultButton = box.standardButton(box.defaultButton());
            if (box.escapeButton())
                b.escapeButton = box.standardButton(box.escapeButton());
            boxes << b;
            return answer;
        });
    }
    // Clearing the answerer keeps later boxes from reaching a destroyed recorder.
    ~BoxRecorder() { MessageBoxes::setAnswererForTesting(nullptr); }
};

// Catches what would go to the browser or mail program.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
    // QDesktopServices sends URLs of these three schemes to this object's open slot instead of the
    // system handler for as long as it lives.
    UrlCatcher() {
        for (const char *scheme : {"http", "https", "mailto"})
            QDesktopServices::setUrlHandler(scheme, this, "open");
    }
    ~UrlCatcher() override {
        // Unsetting the handlers keeps later calls from going to a destroyed object.
        for (const char *scheme : {"http", "https", "mailto"})
            QDesktopServices::unsetUrlHandler(scheme);
    }
public slots:
    void open(const QUrl &url) { urls << url; }
};

// The language page's action and flag button of language n (1..12).
QAction *languageAction(LanguagePage *page, int n) {
    // The object names come from the Languages table entry for n.
    return findPart<QAction *>(page, Languages::at(n).actionName);
}
QToolButton *languageButton(LanguagePage *page, int n) {
    return findPart<QToolButton *>(page, Languages::at(n).buttonName);
}
} // namespace

// init and cleanup run around every test function, so each one starts with a fresh program
// fixture.
class TestI18nPages : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void languageButtonsFollowTheActiveLanguage();
    void questionAnsweredNoChangesNothing();
    void questionAnsweredYesSwitchesAndRestarts_data();
    void questionAnsweredYesSwitchesAndRestarts();
    void helpCommands_data();
    void helpCommands();
    void viewerFollowsLinksAndShowsPictures();
    void damagedHelpFileSaysSoInTheViewer();
    void aboutPageVersionLinksAndFonts();

private:
    std::unique_ptr<ProgramFixture> m_program;
};

void TestI18nPages::init() {
    m_program = std::make_unique<ProgramFixture>();
}

void TestI18nPages::cleanup() {
    // A viewer left open by an earlier test is deleted before the fixture goes, so the next test
    // starts with none.
    if (auto *viewer = ChmViewerWindow::current())
        delete viewer;
    m_program.reset();
}

void TestI18nPages::languageButtonsFollowTheActiveLanguage() {
    m_program->start();
    auto *page = optionsPart<LanguagePage *>("LMDtsIdioma");
    // Exactly twelve flag buttons, one per language.
    QCOMPARE(page->findChildren<QToolButton *>().size(), 12);
    // Left column top to bottom, then the right one.
    const char *const columns[] = {"LMDsbDeutsch", "LMDsbEnglish",    "LMDsbSpanish",
                                   "LMDsbFrench",  "LMDsbHungary",    "LMDsbItalian",
                                   "LMDsbPolish",  "LMDsbPortuguese", "LMDsbRomanian",
                                   "LMDsbFinish",  "LMDsbSwedish",    "LMDsbTurkish"};
    // Row tops shared by both columns; i = 7, LMDsbPortuguese, lands in the right column at x 294
    // and tops[1], 109.
    const int tops[] = {66, 109, 152, 195, 238, 282};
    for (int i = 0; i < 12; ++i)
        QCOMPARE(findPart<QToolButton *>(page, columns[i])->geometry(),
                 QRect(i < 6 ? 82 : 294, tops[i % 6], 130, 32));
    // Each button shows its language's action and own name, and only language 1, active at start,
    // is disabled.
    for (int n = 1; n <= 12; ++n) {
        QToolButton *button = languageButton(page, n);
        QCOMPARE(button->defaultAction(), languageAction(page, n));
        QCOMPARE(button->text(), Languages::ownName(n));
        QVERIFY(button->toolTip().isEmpty());
        QVERIFY(!languageAction(page, n)->icon().isNull());
        QCOMPARE(button->isEnabled(), n != 1);
    }
    QCOMPARE(findPart<QToolButton *>(page, "LMDsbSwedish")->statusTip(),
             QString("svenska språket"));
    QCOMPARE(findPart<QAction *>(page, "ActionTurkish")->text(), QString("Türk"));

    // After switching to 11, only the action of 11 is disabled.
    languages()->setActiveLanguage(11);
    for (int n = 1; n <= 12; ++n)
        QCOMPARE(languageAction(page, n)->isEnabled(), n != 11);
    // The disabled flag is drawn pale.
    const QIcon swedish = findPart<QAction *>(page, "ActionSwedish")->icon();
    const QImage normal =
        findPart<QAction *>(page, "ActionPortuguese")->icon().pixmap(32, 24).toImage();
    // The Disabled mode pixmap of the same icon must differ from its Normal one.
    const QImage pale = swedish.pixmap(QSize(32, 24), QIcon::Disabled).toImage();
    QVERIFY(!pale.isNull());
    QVERIFY(pale != swedish.pixmap(32, 24).toImage());
    Q_UNUSED(normal);
}

void TestI18nPages::questionAnsweredNoChangesNothing() {
    m_program->start();
    // The stored help path is taken before the question, to show the answer No leaves it alone.
    const QString help = helpPath();
    auto *page = optionsPart<LanguagePage *>("LMDtsIdioma");
    // Every box is answered No.
    BoxRecorder boxes(QMessageBox::No);
    findPart<QAction *>(page, "ActionEnglish")->trigger();
    QCOMPARE(boxes.boxes.size(), 1);
    const Box &box = boxes.boxes.first();
    QCOMPARE(box.text, QString("Tem a certeza que quer alterar para 'english language'?"));
    QCOMPARE(box.caption, QString("Atenção..."));
    QCOMPARE(box.icon, QMessageBox::Question);
    QCOMPARE(box.buttons, QMessageBox::Yes | QMessageBox::No);
    // No is both the default and the escape button, so Enter or Escape declines.
    QCOMPARE(box.defaultButton, QMessageBox::No);
    QCOMPARE(box.escapeButton, QMessageBox::No);
    // Still the start language, 1.
    QCOMPARE(languages()->ActiveLanguage(), 1);
    QCOMPARE(helpPath(), help);
    QVERIFY(!m_program->app.restartRequested());
    QVERIFY(m_program->errors.isEmpty());
}

void TestI18nPages::questionAnsweredYesSwitchesAndRestarts_data() {
    // from is the starting language, to the one chosen, question the box text in the from
    // language, and help the file name stored afterwards.
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("help");
    QTest::newRow("pt to es") << 1 << 4 << "Tem a certeza que quer alterar para 'lengua española'?"
                              << "Morvane-Spanish.chm";
    // German has no help of its own, so the switch stores the English file.
    QTest::newRow("en to de") << 2 << 5 << "Are you sure you want to change to 'Deutsch Sprache'?"
                              << "Morvane-English.chm";
    QTest::newRow("en to pt") << 2 << 1 << "Are you sure you want to change to 'idioma português'?"
                              << "Morvane-Portuguese.chm";
    QTest::newRow("pt to sv") << 1 << 11 << "Tem a certeza que quer alterar para 'svenska språket'?"
                              << "Morvane-English.chm";
}

void TestI18nPages::questionAnsweredYesSwitchesAndRestarts() {
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QString, question);
    QFETCH(QString, help);
    // The settings written before start choose the starting language.
    m_program->writeSettings(QStringLiteral("[CLOCK]\nDMActiveLang=%1\n").arg(from).toUtf8());
    m_program->start();
    QCOMPARE(languages()->ActiveLanguage(), from);
    auto *page = optionsPart<LanguagePage *>("LMDtsIdioma");
    BoxRecorder boxes(QMessageBox::Yes);
    languageAction(page, to)->trigger();
    QCOMPARE(boxes.boxes.size(), 1);
    QCOMPARE(boxes.boxes.first().text, question);
    QCOMPARE(languages()->ActiveLanguage(), to);
    QCOMPARE(helpPath(), help);
    // Answering Yes switches at once and also asks for a restart.
    QVERIFY(m_program->app.restartRequested());
    // The windows already show the new language.
    QCOMPARE(optionsWindow()->windowTitle(),
             QCoreApplication::translate("TfrmOptions", "Opções..."));
    QVERIFY(!languageAction(page, to)->isEnabled());
    // The windows' end writes the new language and help file.
    m_program->stop();
    const QByteArray ini = m_program->settings();
    // The leading newlines make the key match whole, so HelpFile= cannot match inside sHelpFile=.
    QVERIFY(ini.contains(QStringLiteral("\nDMActiveLang=%1\n").arg(to).toUtf8()));
    QVERIFY(ini.contains("\nsHelpFile=" + help.toUtf8() + "\n"));
    QVERIFY(ini.contains("\nHelpFile=" + help.toUtf8()));
}

// Which file each command opens, and what it says when the file is missing.
void TestI18nPages::helpCommands_data() {
    // Each row names the language, which window's Help command runs, which help file is copied
    // into the program folder, the stored help path before and after, and whether the viewer
    // opens.
    QTest::addColumn<int>("language");
    QTest::addColumn<bool>("optionsCommand");
    QTest::addColumn<QString>("present"); // help file put in the program folder
    QTest::addColumn<QString>("sHelpBefore");
    QTest::addColumn<QString>("sHelpAfter"); // "<folder>/" stands for the program folder
    QTest::addColumn<bool>("opens");

    QTest::newRow("pt options, present") << 1 << true << "Morvane-Portuguese.chm"
                                         << ""
                                         << "<folder>/Morvane-Portuguese.chm" << true;
    // A stored full path to a differently named file in the program folder is rebuilt as the
    // language's own file.
    QTest::newRow("pt clock, first-start default rebuilt")
        << 1 << false << "Morvane-Portuguese.chm"
        << "<folder>/Morvix-Portuguese.chm"
        << "<folder>/Morvane-Portuguese.chm" << true;
    QTest::newRow("es clock, absent") << 4 << false << ""
                                      << ""
                                      << "<folder>/Morvane-Spanish.chm" << false;
    // French is missing, and the English file present is not used in its place; the warning box
    // shows instead.
    QTest::newRow("fr options, only English present: no fallback")
        << 3 << true << "Morvane-English.chm"
        << ""
        << "<folder>/Morvane-French.chm" << false;
    QTest::newRow("de options, English file") << 5 << true << "Morvane-English.chm"
                                              << "Morvane-English.chm"
                                              << "<folder>/Morvane-English.chm" << true;
    QTest::newRow("de clock, full path kept") << 5 << false << "Morvane-English.chm"
                                              << "<folder>/Morvane-English.chm"
                                              << "<folder>/Morvane-English.chm" << true;
    // A bare name is the program folder's file, never one of that name in the
    // current folder (which is not the program folder here).
    QTest::newRow("it clock, bare name after the switch") << 6 << false << "Morvane-English.chm"
                                                          << "Morvane-English.chm"
                                                          << "Morvane-English.chm" << true;
}

void TestI18nPages::helpCommands() {
    QFETCH(int, language);
    QFETCH(bool, optionsCommand);
    QFETCH(QString, present);
    QFETCH(QString, sHelpBefore);
    QFETCH(QString, sHelpAfter);
    QFETCH(bool, opens);
    const QString folder = m_program->dir.path();
    // Replaces the placeholder with the temporary program folder and a slash; strings without it
    // come back unchanged.
    auto inFolder = [&folder](QString s) {
        return s.replace("<folder>/", folder + QLatin1Char('/'));
    };
    // Only the file the row names is copied into the program folder.
    if (!present.isEmpty())
        QVERIFY(QFile::copy(builtHelp(present), m_program->path(present)));
    // The stored help path is part of the settings, so the command starts from the row's "before"
    // value.
    m_program->writeSettings(QStringLiteral("[CLOCK]\nDMActiveLang=%1\nsHelpFile=%2\n")
                                 .arg(language)
                                 .arg(inFolder(sHelpBefore))
                                 .toUtf8());
    m_program->start();
    // Starting the program leaves the stored help path as written.
    QCOMPARE(helpPath(), inFolder(sHelpBefore));

    BoxRecorder boxes(QMessageBox::Ok);
    // Either the options window's Help action or the clock's, chosen by the row.
    if (optionsCommand)
        optionsAction("ActionHelp")->trigger();
    else
        clockAction("ActHelp")->trigger();
    // The stored help path after the command, which may have been rebuilt.
    QCOMPARE(helpPath(), inFolder(sHelpAfter));

    ChmViewerWindow *viewer = ChmViewerWindow::current();
    if (opens) {
        QVERIFY(boxes.boxes.isEmpty());
        QVERIFY(viewer && viewer->isVisible());
        // A bare stored name is resolved against the program folder here, so the viewer must have
        // opened the program folder's file.
        QCOMPARE(viewer->filePath(), QDir(folder).absoluteFilePath(inFolder(sHelpAfter)));
        QCOMPARE(viewer->currentTopic(), QString("/index.html"));
        QVERIFY(!viewer->browser()->toPlainText().isEmpty());
    } else {
        QVERIFY(!viewer || !viewer->isVisible());
        QCOMPARE(boxes.boxes.size(), 1);
        const Box &box = boxes.boxes.first();
        QCOMPARE(box.icon, QMessageBox::Warning);
        QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        // In the active language, from the string holder of the command's window.
        const char *context =
            optionsCommand ? "JvStrHolder_TfrmOptions" : "JvStrHolder_TfrmMorvane";
        QCOMPARE(box.text, QCoreApplication::translate(context, "Falta o ficheiro de ajuda."));
        QCOMPARE(box.caption,
                 QCoreApplication::translate(context, optionsCommand ? "Atenção..." : "Atenção"));
        // Outside the source language, the box text must really be translated.
        if (language != 1)
            QVERIFY(box.text != QString("Falta o ficheiro de ajuda."));
    }
}

void TestI18nPages::viewerFollowsLinksAndShowsPictures() {
    // The English help file and language 2, so the options window's Help opens the viewer on it.
    QVERIFY(QFile::copy(builtHelp("Morvane-English.chm"), m_program->path("Morvane-English.chm")));
    m_program->writeSettings("[CLOCK]\nDMActiveLang=2\n");
    m_program->start();
    optionsAction("ActionHelp")->trigger();
    ChmViewerWindow *viewer = ChmViewerWindow::current();
    QVERIFY(viewer);
    QVERIFY(QTest::qWaitForWindowExposed(viewer));
    QCOMPARE(viewer->windowTitle(), QString("Morvane Help"));
    ChmBrowser *browser = viewer->browser();
    QVERIFY(browser->toPlainText().contains("Setting an alarm"));
    // The logo was read from the file and laid out at its size.
    const QVariant logo =
        browser->document()->resource(QTextDocument::ImageResource, QUrl("chm:/images/logo.png"));
    QVERIFY(logo.isValid());

    UrlCatcher catcher;
    // Emitting anchorClicked drives the viewer's link handling directly; the relative name becomes
    // the in-file topic "/alarms.html".
    emit browser->anchorClicked(QUrl("alarms.html"));
    QCOMPARE(viewer->currentTopic(), QString("/alarms.html"));
    QVERIFY(browser->toPlainText().contains("Click New"));
    // A page that is not in the file keeps the present one.
    emit browser->anchorClicked(QUrl("missing.html"));
    QCOMPARE(viewer->currentTopic(), QString("/alarms.html"));
    // One step back from alarms reaches the index page.
    browser->backward();
    QCOMPARE(viewer->currentTopic(), QString("/index.html"));
    // Links out of the file go to the system.
    emit browser->anchorClicked(QUrl("https://morvane.app/help"));
    QCOMPARE(catcher.urls, QList<QUrl>{QUrl("https://morvane.app/help")});
    QCOMPARE(viewer->currentTopic(), QString("/index.html"));

    // A second Help brings the same window back on the default topic.
    emit browser->anchorClicked(QUrl("sound.html"));
    optionsAction("ActionHelp")->trigger();
    // The same window object is reused, not a new one.
    QCOMPARE(ChmViewerWindow::current(), viewer);
    QCOMPARE(viewer->currentTopic(), QString("/index.html"));
}

// A file that is there but cannot be read is the viewer's to report: the
// command opens the window, which says so in the active language.
void TestI18nPages::damagedHelpFileSaysSoInTheViewer() {
    // 4096 copies of one byte: a file that exists but holds no help archive.
    QFile damaged(m_program->path("Morvane-Spanish.chm"));
    QVERIFY(damaged.open(QIODevice::WriteOnly));
    damaged.write(QByteArray(4096, '\x5a'));
    damaged.close();
    m_program->writeSettings("[CLOCK]\nDMActiveLang=4\n");
    m_program->start();
    BoxRecorder boxes(QMessageBox::Ok);
    clockAction("ActHelp")->trigger();
    // No box is shown: the file exists, so reporting it is left to the viewer.
    QVERIFY(boxes.boxes.isEmpty());
    ChmViewerWindow *viewer = ChmViewerWindow::current();
    QVERIFY(viewer && viewer->isVisible());
    // Nothing could be read, so no topic is current.
    QVERIFY(viewer->currentTopic().isEmpty());
    // The message is in the active language, 4, and its Portuguese source text must not appear.
    QVERIFY(viewer->browser()->toPlainText().contains(QCoreApplication::translate(
        "ChmViewerWindow", "Não foi possível ler este ficheiro de ajuda.")));
    QVERIFY(!viewer->browser()->toPlainText().contains("Não foi possível"));
}

void TestI18nPages::aboutPageVersionLinksAndFonts() {
    m_program->start();
    // The page is built on its own from the running program's dispatcher, with no parent.
    AboutPage page(*languages(), nullptr);
    page.resize(558, 400);
    auto *version = findPart<QLabel *>(&page, "Version");
    auto *copyright = findPart<QLabel *>(&page, "Copyright");
    auto *web = findPart<QLabel *>(&page, "lblWeb");
    auto *mail = findPart<QLabel *>(&page, "lblMail");
    // The version label stays empty until prepareToShow fills it.
    QVERIFY(version->text().isEmpty());
    page.prepareToShow();
    // Language 1 is active, so the line begins with the source word for version.
    QCOMPARE(version->text(),
             QStringLiteral("Versão " MORVANE_VERSION ", build %1").arg(MORVANE_BUILD_NUMBER));
    QVERIFY2(copyright->text().startsWith("Copyright © "), qPrintable(copyright->text()));
    QVERIFY(copyright->text().contains("Morvane"));
    QCOMPARE(findPart<QLabel *>(&page, "lblTranslate")->text(), QString("Traduções obtidas pelo"));
    QCOMPARE(findPart<QLabel *>(&page, "Comments")->text(),
             QString("Comentários e sugestões são bem vindos."));
    // Under language 1 the labels keep their design faces.
    QCOMPARE(version->font().family(), QString("MS Sans Serif"));
    QCOMPARE(web->font().family(), QString("Arial"));
    QVERIFY(web->font().underline());
    QVERIFY(!findPart<QLabel *>(&page, "imgMorvix")->pixmap().isNull());
    QVERIFY(!findPart<QLabel *>(&page, "imgTranslations")->pixmap().isNull());

    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    UrlCatcher catcher;
    QTest::mouseClick(web, Qt::LeftButton);
    QTest::mouseClick(mail, Qt::LeftButton);
    QTest::mouseClick(copyright, Qt::LeftButton);
    QTest::mouseClick(&page, Qt::LeftButton, {}, QPoint(20, 20));
    QCOMPARE(catcher.urls,
             (QList<QUrl>{QUrl("https://morvane.app"), QUrl("mailto:support@morvane.app")}));

    // English draws in Tahoma, Italian keeps the design faces.
    languages()->setActiveLanguage(2);
    QCOMPARE(version->font().family(), QString("Tahoma"));
    QCOMPARE(mail->font().family(), QString("Tahoma"));
    page.prepareToShow();
    QVERIFY(version->text().startsWith(
        QCoreApplication::translate("JvStrHolder_TfrmOptions", "Versão") + " "));
    // Italian keeps the design faces, as language 1 does.
    languages()->setActiveLanguage(6);
    QCOMPARE(version->font().family(), QString("MS Sans Serif"));
    QCOMPARE(web->font().family(), QString("Arial"));
}

QTEST_MAIN(TestI18nPages)
#include "tst_i18n_pages.moc"
