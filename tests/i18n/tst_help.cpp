// The help viewer against hostile help files, and where the help commands
// look for a help file named without a folder.
#include "app/MessageBoxes.h"
#include "i18n/ChmArchive.h"
#include "i18n/ChmViewerWindow.h"
#include "i18n/HelpCommands.h"
#include "support/ProgramFixture.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QImage>
#include <QProcess>
#include <QTextBlock>
#include <QTextDocument>
#include <QtTest>

#include <atomic>
#include <chm_lib.h>
#include <dlfcn.h>
#include <unistd.h>

// The reader library's entry points, wrapped to count the calls made by the
// test's own process: the pages are to be unpacked in a child process only.
namespace {
const pid_t g_testProcess = getpid();
std::atomic<int> g_readerCallsHere{0};

template <typename Fn> Fn realFunction(const char *name) {
    return reinterpret_cast<Fn>(dlsym(RTLD_NEXT, name));
}
void countCall() {
    if (getpid() == g_testProcess)
        ++g_readerCallsHere;
}
} // namespace

extern "C" {
struct chmFile *chm_open(const char *filename) {
    static const auto real = realFunction<chmFile *(*)(const char *)>("chm_open");
    countCall();
    return real(filename);
}
LONGINT64 chm_retrieve_object(struct chmFile *h, struct chmUnitInfo *ui, unsigned char *buf,
                              LONGUINT64 addr, LONGINT64 len) {
    static const auto real = realFunction<LONGINT64 (*)(
        chmFile *, chmUnitInfo *, unsigned char *, LONGUINT64, LONGINT64)>("chm_retrieve_object");
    countCall();
    return real(h, ui, buf, addr, len);
}
}

namespace {
QString builtHelp(const QString &name) {
    return QStringLiteral(MORVANE_BINARY_DIR "/bin/") + name;
}

// Compiles a help file from the given pages with the same compiler as the
// program's own help; the first file is the default topic.
QString compileHelp(const QString &folder, const QList<QPair<QString, QByteArray>> &files,
                    const QString &title = QStringLiteral("Hostile")) {
    QByteArray project =
        "[OPTIONS]\nCompiled file=test.chm\nDefault topic=" + files.first().first.toUtf8() +
        "\nTitle=" + title.toUtf8() + "\n\n[FILES]\n";
    for (const auto &[name, bytes] : files) {
        const QString path = folder + QLatin1Char('/') + name;
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
            return QString();
        project += name.toUtf8() + '\n';
    }
    QFile hhp(folder + QStringLiteral("/test.hhp"));
    if (!hhp.open(QIODevice::WriteOnly))
        return QString();
    hhp.write(project);
    hhp.close();
    QProcess chmcmd;
    chmcmd.setWorkingDirectory(folder);
    chmcmd.start(QStringLiteral(MORVANE_CHMCMD),
                 {QStringLiteral("--no-html-scan"), QStringLiteral("--verbosity"),
                  QStringLiteral("0"), QStringLiteral("test.hhp")});
    if (!chmcmd.waitForFinished(60000) || chmcmd.exitCode() != 0) {
        chmcmd.kill();
        return QString();
    }
    return folder + QStringLiteral("/test.chm");
}

QByteArray page(const QByteArray &body) {
    return "<html><head><title>Page</title></head><body>" + body + "</body></html>";
}

QByteArray repeated(const QByteArray &unit, int times) {
    QByteArray out;
    out.reserve(unit.size() * times);
    for (int i = 0; i < times; ++i)
        out += unit;
    return out;
}

QByteArray nested(const QByteArray &open, const QByteArray &close, int depth,
                  const QByteArray &inside = "x") {
    return repeated(open, depth) + inside + repeated(close, depth);
}

// Catches whatever would go to the desktop, for every scheme a test uses.
class DesktopCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
    const QStringList schemes{"http", "https",  "mailto", "file", "smb",      "javascript", "ftp",
                              "data", "ms-its", "mk",     "chm",  "vbscript", "ssh",        "help"};
    DesktopCatcher() {
        for (const QString &scheme : schemes)
            QDesktopServices::setUrlHandler(scheme, this, "open");
    }
    ~DesktopCatcher() override {
        for (const QString &scheme : schemes)
            QDesktopServices::unsetUrlHandler(scheme);
    }
public slots:
    void open(const QUrl &url) { urls << url; }
};
} // namespace

class TestHelp : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void pagesAreUnpackedInAChildOnly();
    void linksLeaveOnlyForTheWebAndMail_data();
    void linksLeaveOnlyForTheWebAndMail();
    void picturesComeOnlyFromTheArchive_data();
    void picturesComeOnlyFromTheArchive();
    void heavyPagesShownAsPlainText_data();
    void heavyPagesShownAsPlainText();
    void bareNameIsLookedForInTheProgramFolder_data();
    void bareNameIsLookedForInTheProgramFolder();

private:
    QTemporaryDir m_dir;
};

void TestHelp::cleanup() {
    if (auto *viewer = ChmViewerWindow::current())
        delete viewer;
}

void TestHelp::pagesAreUnpackedInAChildOnly() {
    g_readerCallsHere = 0;
    ChmArchive chm(builtHelp(QStringLiteral("Morvane-English.chm")));
    QVERIFY(chm.isOpen());
    QCOMPARE(chm.title(), QString("Morvane Help"));
    for (const QString &inner : chm.files())
        QVERIFY2(chm.read(inner).has_value(), qPrintable(inner));
    QVERIFY(QString::fromUtf8(*chm.read("/index.html")).contains("<h1>Morvane Help</h1>"));
    QCOMPARE(g_readerCallsHere.load(), 0);
}

void TestHelp::linksLeaveOnlyForTheWebAndMail_data() {
    QTest::addColumn<QString>("href");
    QTest::addColumn<bool>("toDesktop");
    QTest::addColumn<QString>("topicAfter");
    QTest::newRow("page inside") << "page.html" << false << "/page.html";
    QTest::newRow("page inside, absolute") << "chm:/page.html" << false << "/page.html";
    QTest::newRow("https") << "https://morvane.app/help" << true << "/index.html";
    QTest::newRow("http") << "http://morvane.app/" << true << "/index.html";
    QTest::newRow("mail") << "mailto:support@morvane.app?subject=Help" << true << "/index.html";
    QTest::newRow("file") << "file:///etc/shadow" << false << "/index.html";
    QTest::newRow("desktop file") << "file:///tmp/run.desktop" << false << "/index.html";
    QTest::newRow("windows share") << "smb://host/share/run.exe" << false << "/index.html";
    QTest::newRow("script") << "javascript:alert(1)" << false << "/index.html";
    QTest::newRow("ftp") << "ftp://host/file" << false << "/index.html";
    QTest::newRow("data") << "data:text/html,<b>x</b>" << false << "/index.html";
    QTest::newRow("other help file") << "ms-its:other.chm::/a.html" << false << "/index.html";
    QTest::newRow("up and out") << "../../../../etc/passwd" << false << "/index.html";
    QTest::newRow("host in the archive's scheme")
        << "//evil.example/page.html" << false << "/index.html";
    QTest::newRow("mail with an attachment")
        << "mailto:a@b.example?attach=/etc/shadow" << false << "/index.html";
}

void TestHelp::linksLeaveOnlyForTheWebAndMail() {
    QFETCH(QString, href);
    QFETCH(bool, toDesktop);
    QFETCH(QString, topicAfter);
    const QString chm =
        compileHelp(m_dir.path() + "/links", {{"index.html", page("<p>Start</p>")},
                                              {"page.html", page("<p>Another page</p>")}});
    QVERIFY(!chm.isEmpty());
    DesktopCatcher catcher;
    ChmViewerWindow viewer;
    viewer.openFile(chm);
    QCOMPARE(viewer.currentTopic(), QString("/index.html"));
    emit viewer.browser()->anchorClicked(QUrl(href));
    QCOMPARE(catcher.urls.size(), toDesktop ? 1 : 0);
    QCOMPARE(viewer.currentTopic(), topicAfter);
}

// A picture in a page names something outside the archive; none of it is
// read, and a device that never ends is not read either.
void TestHelp::picturesComeOnlyFromTheArchive_data() {
    QTest::addColumn<QString>("src");
    const QString canary = m_dir.path() + "/canary.png";
    QImage image(37, 23, QImage::Format_RGB32);
    image.fill(Qt::red);
    QVERIFY(image.save(canary));
    QTest::newRow("file") << QUrl::fromLocalFile(canary).toString();
    QTest::newRow("up and out") << "../../../../../../../../.." + canary;
    QTest::newRow("up from the current folder") << "../canary.png";
    QTest::newRow("local path") << canary;
}

void TestHelp::picturesComeOnlyFromTheArchive() {
    QFETCH(QString, src);
    const QString chm = compileHelp(
        m_dir.path() + "/pictures",
        {{"index.html", page("<p><img src=\"" + src.toUtf8() + "\"> <img src=\"inside.png\"></p>")},
         {"inside.png", [] {
              QImage inside(5, 7, QImage::Format_RGB32);
              inside.fill(Qt::blue);
              QByteArray bytes;
              QBuffer buffer(&bytes);
              buffer.open(QIODevice::WriteOnly);
              inside.save(&buffer, "PNG");
              return bytes;
          }()}});
    QVERIFY(!chm.isEmpty());
    // Relative names are tried against the current folder too.
    const QString before = QDir::currentPath();
    QDir::setCurrent(m_dir.path() + "/pictures");
    ChmViewerWindow viewer;
    viewer.openFile(chm);
    viewer.show();
    QVERIFY(QTest::qWaitForWindowExposed(&viewer));
    QDir::setCurrent(before);
    QTextDocument *doc = viewer.browser()->document();
    QList<QSize> sizes;
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextImageFormat f = it.fragment().charFormat().toImageFormat();
            if (!f.isValid())
                continue;
            const QVariant r = doc->resource(QTextDocument::ImageResource, QUrl(f.name()));
            QImage img = r.value<QImage>();
            if (img.isNull())
                img = QImage::fromData(r.toByteArray());
            sizes << img.size();
        }
    QCOMPARE(sizes.size(), 2);
    QVERIFY2(!sizes.contains(QSize(37, 23)), "a picture was read from outside the archive");
    QCOMPARE(sizes.last(), QSize(5, 7));
}

// Pages that would hold the program up while they are laid out are shown
// as their text; an ordinary page with a few tables stays a page.
void TestHelp::heavyPagesShownAsPlainText_data() {
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("plain");
    const QByteArray para = "<p>Some text in <b>bold</b> and <i>italics</i>.</p>\n";
    QTest::newRow("22 nested tables")
        << nested("<table border=1><tr><td>", "</td></tr></table>", 22) << true;
    QTest::newRow("long page in 8 nested tables")
        << nested("<table><tr><td>", "</td></tr></table>", 8, repeated(para, 2000)) << true;
    QTest::newRow("one long word") << "<p>" + QByteArray(400000, 'x') + "</p>" << true;
    QTest::newRow("long line kept whole")
        << "<nobr>" + repeated("word ", 60000) + "</nobr>" << true;
    QTest::newRow("long list") << "<ul>" + repeated("<li>x</li>", 10000) + "</ul>" << true;
    QTest::newRow("many style rules")
        << "<style>" + repeated("p b { color: red }\n", 5000) + "</style>" + repeated(para, 5000)
        << true;
    QTest::newRow("5000 nested lists") << nested("<ul><li>", "</li></ul>", 5000) << true;
    QTest::newRow("ordinary page")
        << nested("<table border=1><tr><td>", "</td><td>cell</td></tr></table>", 3,
                  repeated(para, 40)) +
               "<ol>" + repeated("<li>item</li>", 50) + "</ol>"
        << false;
}

void TestHelp::heavyPagesShownAsPlainText() {
    QFETCH(QByteArray, body);
    QFETCH(bool, plain);
    const QString chm = compileHelp(m_dir.path() + "/heavy/" + QTest::currentDataTag(),
                                    {{"index.html", page(body)}});
    QVERIFY(!chm.isEmpty());
    ChmViewerWindow viewer;
    QElapsedTimer timer;
    timer.start();
    viewer.openFile(chm);
    viewer.show();
    QVERIFY(QTest::qWaitForWindowExposed(&viewer));
    viewer.browser()->document()->documentLayout()->documentSize();
    QCoreApplication::processEvents();
    const qint64 elapsed = timer.elapsed();
    QCOMPARE(viewer.currentTopic(), QString("/index.html"));
    const QString text = viewer.browser()->toPlainText();
    QCOMPARE(text.contains("<body>"), plain);
    QVERIFY2(elapsed < 3000, qPrintable(QString::number(elapsed) + " ms"));
}

// A help file planted in the current folder is never opened in place of the
// program's own: a name without a folder means the program folder.
void TestHelp::bareNameIsLookedForInTheProgramFolder_data() {
    QTest::addColumn<bool>("inProgramFolder");
    QTest::newRow("in the program folder too") << true;
    QTest::newRow("only in the current folder") << false;
}

void TestHelp::bareNameIsLookedForInTheProgramFolder() {
    QFETCH(bool, inProgramFolder);
    ProgramFixture program;
    const QString planted = m_dir.path() + "/current";
    QVERIFY(QDir().mkpath(planted));
    QFile::remove(planted + "/Morvane-English.chm");
    QVERIFY(QFile::copy(builtHelp("Morvane-French.chm"), planted + "/Morvane-English.chm"));
    if (inProgramFolder)
        QVERIFY(QFile::copy(builtHelp("Morvane-English.chm"), program.path("Morvane-English.chm")));
    program.writeSettings("[CLOCK]\nDMActiveLang=6\nsHelpFile=Morvane-English.chm\n");
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(planted));
    program.start();
    int boxes = 0;
    MessageBoxes::setAnswererForTesting([&boxes](QMessageBox &) {
        ++boxes;
        return QMessageBox::Ok;
    });
    HelpCommands::ActHelpExecute();
    MessageBoxes::setAnswererForTesting(nullptr);
    QDir::setCurrent(before);
    // The command keeps the name as it was.
    QCOMPARE(frmMorvane->sHelp, QString("Morvane-English.chm"));
    ChmViewerWindow *viewer = ChmViewerWindow::current();
    if (inProgramFolder) {
        QCOMPARE(boxes, 0);
        QVERIFY(viewer && viewer->isVisible());
        QCOMPARE(viewer->filePath(), program.path("Morvane-English.chm"));
        QCOMPARE(viewer->windowTitle(), QString("Morvane Help"));
    } else {
        QCOMPARE(boxes, 1);
        QVERIFY(!viewer || !viewer->isVisible());
    }
}

QTEST_MAIN(TestHelp)
#include "tst_help.moc"
