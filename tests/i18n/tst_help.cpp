// The help viewer against hostile help files, and where the help commands
// look for a help file named without a folder.
#include "base/MessageBoxes.h"
#include "help/ChmArchive.h"
#include "help/ChmViewerWindow.h"
#include "help/HelpPageCheck.h"
#include "support/ProgramFixture.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QImage>
#include <QProcess>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QtTest>

#include <algorithm>
#include <atomic>
#include <chm_lib.h>
#include <dlfcn.h>
#include <unistd.h>

// The reader library's entry points, wrapped to count the calls made by the
// test's own process: the pages are to be unpacked in a child process only.
namespace {
// Taken once when the program starts, before any fork, so a forked child still holds this value
// while its own getpid() differs from it.
const pid_t g_testProcess = getpid();
// Atomic so calls from any thread are counted; pagesAreUnpackedInAChildOnly resets it to 0 and
// expects it to stay 0.
std::atomic<int> g_readerCallsHere{0};

// RTLD_NEXT finds the next definition of the name after this one in the lookup order, which is the
// library's own function, so each wrapper below can forward to it.
template <typename Fn> Fn realFunction(const char *name) {
    return reinterpret_cast<Fn>(dlsym(RTLD_NEXT, name));
}
// Only calls made in the test's process are counted; a forked child inherits g_testProcess but has
// another pid, so its calls are skipped.
void countCall() {
    if (getpid() == g_testProcess)
        ++g_readerCallsHere;
}
} // namespace

extern "C" {
// Defined here with the library's name and signature, so calls to chm_open bind to this wrapper,
// which counts the call and then hands it to the library's own chm_open.
struct chmFile *chm_open(const char *filename) {
    // A function-local static, so the lookup runs once, on the first call, and its initialisation
    // is thread-safe under the language rules.
    static const auto real = realFunction<chmFile *(*)(const char *)>("chm_open");
    countCall();
    return real(filename);
}
// Same pattern as chm_open: the call is counted, then the arguments are passed through unchanged
// to the real chm_retrieve_object.
LONGINT64 chm_retrieve_object(struct chmFile *h, struct chmUnitInfo *ui, unsigned char *buf,
                              LONGUINT64 addr, LONGINT64 len) {
    static const auto real = realFunction<LONGINT64 (*)(
        chmFile *, chmUnitInfo *, unsigned char *, LONGUINT64, LONGINT64)>("chm_retrieve_object");
    countCall();
    return real(h, ui, buf, addr, len);
}
}

namespace {
// The build folder is a string literal joined at compile time, so the result is "<build>/bin/"
// followed by the name, for example builtHelp("Morvane-English.chm").
QString builtHelp(const QString &name) {
    return QStringLiteral(MORVANE_BINARY_DIR "/bin/") + name;
}

// Compiles a help file from the given pages with the same compiler as the
// program's own help; the first file is the default topic.
QString compileHelp(const QString &folder, const QList<QPair<QString, QByteArray>> &files,
                    const QString &title = QStringLiteral("Hostile")) {
    // The project's default topic is the first file's name, so files must not be empty; with
    // {"index.html", ...} first, the line reads "Default topic=index.html".
    QByteArray project =
        "[OPTIONS]\nCompiled file=test.chm\nDefault topic=" + files.first().first.toUtf8() +
        "\nTitle=" + title.toUtf8() + "\n\n[FILES]\n";
    for (const auto &[name, bytes] : files) {
        const QString path = folder + QLatin1Char('/') + name;
        // Names with a folder, such as "sub/a.html", get that folder made first; for a plain name
        // this just makes the test folder itself.
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        // A short or failed write gives an empty path, which every caller rejects with
        // QVERIFY(!chm.isEmpty()).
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
    // The project names its pages relative to the folder, so the compiler has to run inside it.
    chmcmd.setWorkingDirectory(folder);
    chmcmd.start(QStringLiteral(MORVANE_CHMCMD),
                 {QStringLiteral("--no-html-scan"), QStringLiteral("--verbosity"),
                  QStringLiteral("0"), QStringLiteral("test.hhp")});
    // The compiler gets at most 60 seconds; it is killed on a timeout or a nonzero exit, and the
    // empty result fails the test instead of leaving a process behind.
    if (!chmcmd.waitForFinished(60000) || chmcmd.exitCode() != 0) {
        chmcmd.kill();
        return QString();
    }
    return folder + QStringLiteral("/test.chm");
}

// Wraps a body in a whole document, so that every page has the same head and only its body
// differs.
QByteArray page(const QByteArray &body) {
    return "<html><head><title>Page</title></head><body>" + body + "</body></html>";
}

// Reserves the final size up front; with times 0 the result is empty.
QByteArray repeated(const QByteArray &unit, int times) {
    QByteArray out;
    out.reserve(unit.size() * times);
    for (int i = 0; i < times; ++i)
        out += unit;
    return out;
}

// For example nested("<ul><li>", "</li></ul>", 2) gives "<ul><li><ul><li>x</li></ul></li></ul>":
// depth copies of open, the inside, then depth copies of close.
QByteArray nested(const QByteArray &open, const QByteArray &close, int depth,
                  const QByteArray &inside = "x") {
    return repeated(open, depth) + inside + repeated(close, depth);
}

// Catches whatever would still reach the desktop services, for every scheme
// a test uses, so that a test never opens anything for real.
class DesktopCatcher : public QObject {
    Q_OBJECT
public:
    // Every URL that reached a handler, in order; the link test expects it to stay empty.
    QList<QUrl> urls;
    // Covers every scheme the link rows use, so no row can reach the real desktop, along with a
    // few more.
    const QStringList schemes{"http", "https",  "mailto", "file", "smb",      "javascript", "ftp",
                              "data", "ms-its", "mk",     "chm",  "vbscript", "ssh",        "help"};
    // setUrlHandler sends QDesktopServices::openUrl for each scheme to this object's slot named
    // "open" instead of to the system.
    DesktopCatcher() {
        for (const QString &scheme : schemes)
            QDesktopServices::setUrlHandler(scheme, this, "open");
    }
    // The handlers are removed again so that no later openUrl reaches an object that no longer
    // exists.
    ~DesktopCatcher() override {
        for (const QString &scheme : schemes)
            QDesktopServices::unsetUrlHandler(scheme);
    }
public slots:
    // Found by name through setUrlHandler, so it has to stay a slot with this exact signature.
    void open(const QUrl &url) { urls << url; }
};

// A reading process that does not do its work, as a file that took it over
// could make it behave. The hook runs in the child, which has a copy of
// g_misbehaviour; it writes on the socket with plain system calls.
enum class Misbehaviour {
    HangsBeforeTheTable,
    WrongMagic,
    TooManyEntries,
    TableLongerThanItsEntries,
    NameWithoutSlash,
    NameTooLong,
    TableCutShort,
    ClaimsAHugeEntry,
    AnswersWithAnotherSize,
    CrashesOnARead,
    HangsOnARead,
    UnknownStatus,
};
// Set in the parent before the archive forks; the child reads the copy it got at the fork.
Misbehaviour g_misbehaviour;
// Counted in this process by the end observer; each test resets it and expects exactly 1.
int g_childrenEnded = 0;

// Appends the raw bytes of value in host byte order; for example put<quint32>(out, 5) adds 4
// bytes.
template <typename T> void put(QByteArray &out, T value) {
    out.append(reinterpret_cast<const char *>(&value), sizeof value);
}

// Loops because write may take only part of the bytes; on an error or a zero write the child
// leaves at once with status 2, and _exit skips the exit handlers it shares with the parent.
void writeAll(int socket, const QByteArray &bytes) {
    const char *at = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(socket, at, size_t(left));
        if (n <= 0)
            _exit(2);
        at += n;
        left -= n;
    }
}

// Lays out a 16-byte header (magic, a zero word, entry count, table length in bytes) followed by
// the table, so the length field sits at offset 12.
QByteArray hello(quint32 magic, quint32 count, const QByteArray &table) {
    QByteArray out;
    put<quint32>(out, magic);
    put<quint32>(out, 0);
    put<quint32>(out, count);
    put<quint32>(out, quint32(table.size()));
    return out + table;
}

// Each entry is a 2-byte name length, the name and an 8-byte size; entry("/a.html", 5) is 2 + 7 +
// 8 = 17 bytes.
QByteArray entry(const QByteArray &name, quint64 size) {
    QByteArray out;
    put<quint16>(out, quint16(name.size()));
    out += name;
    put<quint64>(out, size);
    return out;
}

// A 12-byte head (4-byte status, 8-byte size) followed by whatever data is given, which need not
// match the size.
QByteArray reply(quint32 status, quint64 size, const QByteArray &data = QByteArray()) {
    QByteArray out;
    put<quint32>(out, status);
    put<quint64>(out, size);
    return out + data;
}

// Runs in the child in place of its work and never returns: every case ends in _exit or abort.
[[noreturn]] void misbehave(int socket) {
    constexpr quint32 magic = 0x4d43484d;
    // 16 header bytes plus one 17-byte entry, 33 bytes in all, listing "/a.html" as 5 bytes long.
    const QByteArray oneEntry = hello(magic, 1, entry("/a.html", 5));
    // Waits for one 4-byte request; if the parent has closed the socket or sends less, the child
    // leaves quietly.
    auto awaitRequest = [socket] {
        char request[4];
        if (::read(socket, request, sizeof request) != sizeof request)
            _exit(0);
    };
    switch (g_misbehaviour) {
    case Misbehaviour::HangsBeforeTheTable:
        // Sixty seconds is far longer than the 2500 ms the test allows, so the test passes only if
        // the parent gives up and ends the child itself.
        sleep(60);
        break;
    case Misbehaviour::WrongMagic:
        writeAll(socket, hello(0x12345678, 1, entry("/a.html", 5)));
        break;
    case Misbehaviour::TooManyEntries:
        // Claims a million entries but sends an empty table.
        writeAll(socket, hello(magic, 1000000, QByteArray()));
        break;
    case Misbehaviour::TableLongerThanItsEntries: {
        QByteArray head = hello(magic, 1, QByteArray());
        // Overwrites the length field at offset 12 with 1 << 30 (1073741824 bytes) while sending
        // no table, then stays alive, so only a bound on that length can end the wait.
        qToUnaligned<quint32>(1u << 30, head.data() + 12);
        writeAll(socket, head);
        sleep(60);
        break;
    }
    case Misbehaviour::NameWithoutSlash:
        writeAll(socket, hello(magic, 1, entry("a.html", 5)));
        break;
    case Misbehaviour::NameTooLong:
        // A name of 601 bytes that starts with a slash.
        writeAll(socket, hello(magic, 1, entry("/" + QByteArray(600, 'a'), 5)));
        break;
    case Misbehaviour::TableCutShort:
        // Sends 30 of the 33 bytes, cutting into the entry's 8-byte size field, then stays alive.
        writeAll(socket, oneEntry.left(oneEntry.size() - 3));
        sleep(60);
        break;
    case Misbehaviour::ClaimsAHugeEntry:
        writeAll(socket, oneEntry);
        awaitRequest();
        // A reply head claiming 1 << 40 bytes for an entry listed as 5, with no data after it.
        writeAll(socket, reply(0, quint64(1) << 40));
        sleep(60);
        break;
    case Misbehaviour::AnswersWithAnotherSize:
        writeAll(socket, oneEntry);
        awaitRequest();
        // Answers with 3 bytes while the table lists the entry as 5.
        writeAll(socket, reply(0, 3, "abc"));
        sleep(60);
        break;
    case Misbehaviour::CrashesOnARead:
        writeAll(socket, oneEntry);
        awaitRequest();
        // Dies after taking the request, without any reply.
        abort();
    case Misbehaviour::HangsOnARead:
        writeAll(socket, oneEntry);
        awaitRequest();
        sleep(60);
        break;
    case Misbehaviour::UnknownStatus:
        writeAll(socket, oneEntry);
        awaitRequest();
        // Answers with status 7, where the other replies use 0, although the size and data match
        // the entry.
        writeAll(socket, reply(7, 5, "hello"));
        sleep(60);
        break;
    }
    // Reached by every case that breaks out of the switch, so the child never goes back into the
    // test's code.
    _exit(0);
}

// Nesting of tables in a document as the toolkit built it.
int tableDepth(QTextFrame *frame) {
    int deepest = 0;
    for (QTextFrame *child : frame->childFrames())
        deepest = std::max(deepest, tableDepth(child));
    return deepest + (qobject_cast<QTextTable *>(frame) ? 1 : 0);
}
} // namespace

// Needed so that QTest::addColumn<Misbehaviour> and QFETCH can carry the enum in a data row.
Q_DECLARE_METATYPE(Misbehaviour)

class TestHelp : public QObject {
    Q_OBJECT
private slots:
    // QtTest runs cleanup after every test function and every data row, so each row starts without
    // a viewer or hooks.
    void cleanup();
    void pagesAreUnpackedInAChildOnly();
    void misbehavingReaderIsEnded_data();
    void misbehavingReaderIsEnded();
    void linksLeaveOnlyForTheWebAndMail_data();
    void linksLeaveOnlyForTheWebAndMail();
    void picturesComeOnlyFromTheArchive_data();
    void picturesComeOnlyFromTheArchive();
    void styleSheetsComeOnlyFromTheArchive_data();
    void styleSheetsComeOnlyFromTheArchive();
    void heavyPagesShownAsPlainText_data();
    void heavyPagesShownAsPlainText();
    void checkSeesTheTablesTheToolkitBuilds_data();
    void checkSeesTheTablesTheToolkitBuilds();
    void bareNameIsLookedForInTheProgramFolder_data();
    void bareNameIsLookedForInTheProgramFolder();

private:
    QTemporaryDir m_dir;
};

void TestHelp::cleanup() {
    // Removes any viewer a test left open, so ChmViewerWindow::current() starts out empty in the
    // next test.
    if (auto *viewer = ChmViewerWindow::current())
        delete viewer;
    ChmViewerWindow::setUrlOpenerForTesting(nullptr);
    ChmArchive::setChildHookForTesting(nullptr);
    ChmArchive::setChildEndObserverForTesting(nullptr);
}

// The reader library unpacks, and reads memory it never wrote while doing
// so, in the child only; this process gets the plain bytes.
void TestHelp::pagesAreUnpackedInAChildOnly() {
    // Counts only what this test causes.
    g_readerCallsHere = 0;
    ChmArchive chm(builtHelp(QStringLiteral("Morvane-English.chm")));
    QVERIFY(chm.isOpen());
    QCOMPARE(chm.title(), QString("Morvane Help"));
    // Reads every file the archive lists, so each one goes through the child.
    for (const QString &inner : chm.files())
        QVERIFY2(chm.read(inner).has_value(), qPrintable(inner));
    QVERIFY(QString::fromUtf8(*chm.read("/index.html")).contains("<h1>Morvane Help</h1>"));
    // Zero calls in this process means both library entry points ran in the child only.
    QCOMPARE(g_readerCallsHere.load(), 0);
}

// Whatever the child sends, this process takes no size from it that the
// archive could not hold, waits for it a bounded time, and ends and reaps it
// when it is wrong, after which nothing more is read.
void TestHelp::misbehavingReaderIsEnded_data() {
    QTest::addColumn<Misbehaviour>("misbehaviour");
    // Whether the header and table are accepted; the rows that give true fail only when a page is
    // read.
    QTest::addColumn<bool>("opens");
    QTest::newRow("hangs before the table") << Misbehaviour::HangsBeforeTheTable << false;
    QTest::newRow("wrong magic") << Misbehaviour::WrongMagic << false;
    QTest::newRow("too many entries") << Misbehaviour::TooManyEntries << false;
    QTest::newRow("table longer than its entries")
        << Misbehaviour::TableLongerThanItsEntries << false;
    QTest::newRow("name without a slash") << Misbehaviour::NameWithoutSlash << false;
    QTest::newRow("name too long") << Misbehaviour::NameTooLong << false;
    QTest::newRow("table cut short") << Misbehaviour::TableCutShort << false;
    QTest::newRow("claims a huge entry") << Misbehaviour::ClaimsAHugeEntry << true;
    QTest::newRow("answers with another size") << Misbehaviour::AnswersWithAnotherSize << true;
    QTest::newRow("crashes on a read") << Misbehaviour::CrashesOnARead << true;
    QTest::newRow("hangs on a read") << Misbehaviour::HangsOnARead << true;
    QTest::newRow("unknown status") << Misbehaviour::UnknownStatus << true;
}

void TestHelp::misbehavingReaderIsEnded() {
    QFETCH(Misbehaviour, misbehaviour);
    QFETCH(bool, opens);
    // Set before the archive is made, since the child takes its copy when it forks.
    g_misbehaviour = misbehaviour;
    g_childrenEnded = 0;
    ChmArchive::setChildHookForTesting(misbehave);
    // The int the observer gets is not used; only the number of ends is counted.
    ChmArchive::setChildEndObserverForTesting([](int) { ++g_childrenEnded; });
    QElapsedTimer timer;
    timer.start();
    {
        // The inner scope makes the archive's destructor run before the total time and the end
        // count are checked below.
        ChmArchive chm(builtHelp(QStringLiteral("Morvane-English.chm")), 500);
        QCOMPARE(chm.isOpen(), opens);
        if (opens) {
            QVERIFY(chm.contains("/a.html"));
            // For every row that opens, the first read fails whatever the child did.
            QVERIFY(!chm.read("/a.html", 500).has_value());
            // The child is gone: nothing more is asked of it, nothing waited for.
            QCOMPARE(g_childrenEnded, 1);
            QElapsedTimer again;
            again.start();
            QVERIFY(!chm.read("/a.html", 5000).has_value());
            // The second read has 5000 to wait but must come back in under 100 ms, so no time is
            // spent on a child that has already ended.
            QVERIFY(again.elapsed() < 100);
        }
    }
    // The whole row, construction and destruction included, has to finish well within the
    // children's 60-second sleeps.
    QVERIFY2(timer.elapsed() < 2500, qPrintable(QString::number(timer.elapsed()) + " ms"));
    // Exactly one end for every row, including the rows where opening already failed, so a child
    // is never ended twice or left behind.
    QCOMPARE(g_childrenEnded, 1);
}

void TestHelp::linksLeaveOnlyForTheWebAndMail_data() {
    QTest::addColumn<QString>("href");
    QTest::addColumn<QString>("toDesktop"); // what the desktop is handed, if anything
    // The topic after the click; it changes only for links to pages inside the archive.
    QTest::addColumn<QString>("topicAfter");
    QTest::newRow("page inside") << "page.html"
                                 << ""
                                 << "/page.html";
    QTest::newRow("page inside, absolute") << "chm:/page.html"
                                           << ""
                                           << "/page.html";
    QTest::newRow("https") << "https://morvane.app/help"
                           << "https://morvane.app/help"
                           << "/index.html";
    QTest::newRow("http, upper case") << "HTTP://morvane.app/"
                                      << "http://morvane.app/"
                                      << "/index.html";
    QTest::newRow("mail") << "mailto:support@morvane.app?subject=Help&body=Hi"
                          << "mailto:support@morvane.app?subject=Help&body=Hi"
                          << "/index.html";
    QTest::newRow("file") << "file:///etc/shadow"
                          << ""
                          << "/index.html";
    QTest::newRow("desktop file") << "file:///tmp/run.desktop"
                                  << ""
                                  << "/index.html";
    QTest::newRow("windows share") << "smb://host/share/run.exe"
                                   << ""
                                   << "/index.html";
    QTest::newRow("script") << "javascript:alert(1)"
                            << ""
                            << "/index.html";
    QTest::newRow("ftp") << "ftp://host/file"
                         << ""
                         << "/index.html";
    QTest::newRow("data") << "data:text/html,<b>x</b>"
                          << ""
                          << "/index.html";
    QTest::newRow("other help file") << "ms-its:other.chm::/a.html"
                                     << ""
                                     << "/index.html";
    QTest::newRow("web without a host") << "http:///etc/passwd"
                                        << ""
                                        << "/index.html";
    QTest::newRow("up and out") << "../../../../etc/passwd"
                                << ""
                                << "/index.html";
    QTest::newRow("host in the archive's scheme") << "//evil.example/page.html"
                                                  << ""
                                                  << "/index.html";
    // The scheme is allowed, but a link that carries an attachment parameter is still not handed
    // on.
    QTest::newRow("mail with an attachment") << "mailto:a@b.example?attach=/etc/shadow"
                                             << ""
                                             << "/index.html";
}

void TestHelp::linksLeaveOnlyForTheWebAndMail() {
    QFETCH(QString, href);
    QFETCH(QString, toDesktop);
    QFETCH(QString, topicAfter);
    // index.html comes first, so it is the default topic checked below.
    const QString chm =
        compileHelp(m_dir.path() + "/links", {{"index.html", page("<p>Start</p>")},
                                              {"page.html", page("<p>Another page</p>")}});
    QVERIFY(!chm.isEmpty());
    // Alive for the whole click, so any call that skipped the opener and went to the desktop
    // services would be recorded.
    DesktopCatcher catcher;
    QList<QUrl> handedOver;
    // Replaces the desktop for this test; returning true reports the URL as opened.
    ChmViewerWindow::setUrlOpenerForTesting([&handedOver](const QUrl &url) {
        handedOver << url;
        return true;
    });
    ChmViewerWindow viewer;
    viewer.openFile(chm);
    QCOMPARE(viewer.currentTopic(), QString("/index.html"));
    // Emitting the signal directly stands for a click without needing layout or mouse events.
    emit viewer.browser()->anchorClicked(QUrl(href));
    // At most one URL is handed on, and it must equal toDesktop exactly.
    QCOMPARE(handedOver, toDesktop.isEmpty() ? QList<QUrl>() : QList<QUrl>{QUrl(toDesktop)});
    // Nothing reached the desktop services by any other route.
    QCOMPARE(catcher.urls, QList<QUrl>());
    QCOMPARE(viewer.currentTopic(), topicAfter);
}

// A picture in a page names something outside the archive; none of it is
// read, and a device that never ends is not read either.
void TestHelp::picturesComeOnlyFromTheArchive_data() {
    QTest::addColumn<QString>("src");
    // A 37x23 picture whose size differs from the archive's 5x7 one, so any picture read from
    // outside shows up in the sizes.
    const QString canary = m_dir.path() + "/canary.png";
    QImage image(37, 23, QImage::Format_RGB32);
    image.fill(Qt::red);
    QVERIFY(image.save(canary));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // The same picture as PNG bytes, for the row that puts it inside the page.
    image.save(&buffer, "PNG");
    QTest::newRow("file") << QUrl::fromLocalFile(canary).toString();
    QTest::newRow("endless device") << "file:///dev/zero";
    // More ".." steps than the folder is deep, in front of the canary's absolute path.
    QTest::newRow("up and out") << "../../../../../../../../.." + canary;
    // Relative to the pictures folder, which the test makes current, this names the canary in the
    // test folder.
    QTest::newRow("up from the current folder") << "../canary.png";
    QTest::newRow("local path") << canary;
    QTest::newRow("in the page") << "data:image/png;base64," + QString::fromLatin1(png.toBase64());
}

void TestHelp::picturesComeOnlyFromTheArchive() {
    QFETCH(QString, src);
    // The picture the archive does hold, 5x7.
    QImage inside(5, 7, QImage::Format_RGB32);
    inside.fill(Qt::blue);
    QByteArray insidePng;
    QBuffer buffer(&insidePng);
    buffer.open(QIODevice::WriteOnly);
    inside.save(&buffer, "PNG");
    const QString chm = compileHelp(
        m_dir.path() + "/pictures",
        {{"index.html", page("<p><img src=\"" + src.toUtf8() + "\"> <img src=\"inside.png\"></p>")},
         {"inside.png", insidePng}});
    QVERIFY(!chm.isEmpty());
    // Relative names would be tried against the current folder too.
    const QString before = QDir::currentPath();
    // With the current folder set here, a relative name resolved against it would reach the
    // canary.
    QDir::setCurrent(m_dir.path() + "/pictures");
    ChmViewerWindow viewer;
    viewer.openFile(chm);
    viewer.show();
    // Waits until the window is shown so the page and its pictures are loaded before the current
    // folder is restored.
    QVERIFY(QTest::qWaitForWindowExposed(&viewer));
    QDir::setCurrent(before);
    QTextDocument *doc = viewer.browser()->document();
    QList<QSize> sizes;
    // Walks every fragment of every block and keeps those that are pictures.
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextImageFormat f = it.fragment().charFormat().toImageFormat();
            if (!f.isValid())
                continue;
            // A resource can come back as a QImage or as raw bytes, so both are tried; a picture
            // that was not read gives a null image.
            const QVariant r = doc->resource(QTextDocument::ImageResource, QUrl(f.name()));
            QImage img = r.value<QImage>();
            if (img.isNull())
                img = QImage::fromData(r.toByteArray());
            sizes << img.size();
        }
    // Each of the two img tags gives one picture fragment, read or not.
    QCOMPARE(sizes.size(), 2);
    QVERIFY2(!sizes.contains(QSize(37, 23)), "a picture was read from outside the archive");
    // The last picture is the archive's own, which has to load.
    QCOMPARE(sizes.last(), QSize(5, 7));
}

// A style sheet linked from a page is read from the archive or not at all.
void TestHelp::styleSheetsComeOnlyFromTheArchive_data() {
    QTest::addColumn<QString>("href");
    // The canary sets 77px, which differs from the 33px of the sheet inside the archive.
    const QString canary = m_dir.path() + "/canary.css";
    QFile css(canary);
    QVERIFY(css.open(QIODevice::WriteOnly));
    css.write("p { font-size: 77px }");
    css.close();
    QTest::newRow("file") << QUrl::fromLocalFile(canary).toString();
    QTest::newRow("endless device") << "file:///dev/zero";
    // The same 77px rule, percent-encoded into a data URL.
    QTest::newRow("in the page") << "data:text/css,p%20%7B%20font-size%3A%2077px%20%7D";
    QTest::newRow("inside") << "inside.css";
}

void TestHelp::styleSheetsComeOnlyFromTheArchive() {
    QFETCH(QString, href);
    const QString chm = compileHelp(
        m_dir.path() + "/sheets",
        {{"index.html", "<html><head><link rel=\"stylesheet\" type=\"text/css\" href=\"" +
                            href.toUtf8() + "\"></head><body><p>Text</p></body></html>"},
         {"inside.css", "p { font-size: 33px }"}});
    QVERIFY(!chm.isEmpty());
    ChmViewerWindow viewer;
    viewer.openFile(chm);
    QCOMPARE(viewer.currentTopic(), QString("/index.html"));
    QTextCursor cursor(viewer.browser()->document());
    // charFormat gives the format of the character before the cursor, so moving one step reads the
    // "T" of "Text".
    cursor.movePosition(QTextCursor::NextCharacter);
    const int size = cursor.charFormat().font().pixelSize();
    // 33px exactly when the link names the sheet inside the archive.
    QCOMPARE(size == 33, href == "inside.css");
    // The outside rule is never applied, by any route.
    QVERIFY(size != 77);
}

// Pages that would hold the program up while they are laid out are shown
// as their text, a page too large even for that not at all; an ordinary page
// with a few tables stays a page.
void TestHelp::heavyPagesShownAsPlainText_data() {
    QTest::addColumn<QByteArray>("body");
    // "page" means rendered, "text" means the markup is shown as it is written, and "refused"
    // means the viewer's error text is shown instead.
    QTest::addColumn<QString>("shown");  // "page", "text" or "refused"
    QTest::addColumn<QByteArray>("css"); // style.css beside the page
    const QByteArray para = "<p>Some text in <b>bold</b> and <i>italics</i>.</p>\n";
    // 22 bordered tables, one inside the other.
    QTest::newRow("22 nested tables")
        << nested("<table border=1><tr><td>", "</td></tr></table>", 22) << "text" << QByteArray();
    QTest::newRow("long page in 8 nested tables")
        << nested("<table><tr><td>", "</td></tr></table>", 8, repeated(para, 2000)) << "text"
        << QByteArray();
    // One 400000-byte word with no place to break.
    QTest::newRow("one long word") << "<p>" + QByteArray(400000, 'x') + "</p>"
                                   << "text" << QByteArray();
    // 60000 words, 300000 bytes, in one line that may not be broken.
    QTest::newRow("long line kept whole") << "<nobr>" + repeated("word ", 60000) + "</nobr>"
                                          << "text" << QByteArray();
    QTest::newRow("long list") << "<ul>" + repeated("<li>x</li>", 10000) + "</ul>"
                               << "text" << QByteArray();
    QTest::newRow("many style rules")
        << "<style>" + repeated("p b { color: red }\n", 5000) + "</style>" + repeated(para, 5000)
        << "text" << QByteArray();
    QTest::newRow("5000 nested lists")
        << nested("<ul><li>", "</li></ul>", 5000) << "text" << QByteArray();
    // 30000 paragraphs of 52 bytes, 1560000 bytes in all.
    QTest::newRow("larger than a page may be")
        << repeated(para, 30000) << "refused" << QByteArray();
    // Three nested tables, 40 paragraphs and a 50-item list must still be shown as a page.
    QTest::newRow("ordinary page")
        << nested("<table border=1><tr><td>", "</td><td>cell</td></tr></table>", 3,
                  repeated(para, 40)) +
               "<ol>" + repeated("<li>item</li>", 50) + "</ol>"
        << "page" << QByteArray();
    QByteArray families, sizes;
    // 3000 different family names and 3000 sizes from 1 to 3000 px, one per piece of text.
    for (int i = 1; i <= 3000; ++i) {
        families += "<font face=\"Family " + QByteArray::number(i) + "\">x</font> ";
        sizes += "<span style=\"font-size: " + QByteArray::number(i) + "px\">x</span> ";
    }
    QTest::newRow("3000 font families") << families << "text" << QByteArray();
    QTest::newRow("3000 font sizes") << sizes << "text" << QByteArray();
    // The huge size reaches the page only through the linked style.css, which the row puts beside
    // the page.
    QTest::newRow("huge letters from a linked sheet")
        << QByteArray(
               "<link rel=stylesheet type=text/css href=style.css></link><p class=big>Big</p>")
        << "text" << QByteArray(".big { font-size: 3000px }");
    // A linked style sheet that would make it slow is left out.
    QTest::newRow("many style rules in a linked sheet")
        << "<link rel=stylesheet type=text/css href=style.css></link>" + repeated(para, 5000)
        << "page" << repeated("p b { color: red }\n", 5000);
}

void TestHelp::heavyPagesShownAsPlainText() {
    QFETCH(QByteArray, body);
    QFETCH(QString, shown);
    QFETCH(QByteArray, css);
    QList<QPair<QString, QByteArray>> files{{"index.html", page(body)}};
    if (!css.isEmpty())
        files.append({"style.css", css});
    // A folder per data tag, so rows never share pages or a compiled file.
    const QString chm = compileHelp(m_dir.path() + "/heavy/" + QTest::currentDataTag(), files);
    QVERIFY(!chm.isEmpty());
    ChmViewerWindow viewer;
    QElapsedTimer timer;
    timer.start();
    viewer.openFile(chm);
    viewer.show();
    QVERIFY(QTest::qWaitForWindowExposed(&viewer));
    // documentSize forces the whole layout now, so the time measured includes it.
    viewer.browser()->document()->documentLayout()->documentSize();
    // Handles the work still waiting in the queue before the clock is read.
    QCoreApplication::processEvents();
    const qint64 elapsed = timer.elapsed();
    QCOMPARE(viewer.currentTopic(), QString("/index.html"));
    const QString text = viewer.browser()->toPlainText();
    // The markup shows as text only when the page was turned into plain text.
    QCOMPARE(text.contains("<body>"), shown == "text");
    // The refusal message is looked up through the viewer's translation context, so it matches
    // whatever the viewer shows in the current language.
    QCOMPARE(text.contains(QCoreApplication::translate(
                 "ChmViewerWindow", "Não foi possível ler este ficheiro de ajuda.")),
             shown == "refused");
    // Opening, showing and laying out must take under 3000 ms for every row, the refused one
    // included.
    QVERIFY2(elapsed < 3000, qPrintable(QString::number(elapsed) + " ms"));
}

// However the markup hides 22 tables inside one another, from a simple
// reader or through the way the toolkit mends broken tables, the check
// finds what the toolkit builds; tables the toolkit does not nest keep a
// page a page.
void TestHelp::checkSeesTheTablesTheToolkitBuilds_data() {
    // The unit is repeated 22 times and followed by "x".
    QTest::addColumn<QByteArray>("unit"); // repeated 22 times
    QTest::addColumn<bool>("nests");
    QTest::newRow("plain") << QByteArray("<table><tr><td>") << true;
    QTest::newRow("upper case") << QByteArray("<TABLE><TR><TD>") << true;
    QTest::newRow("space before the name") << QByteArray("< table><tr>< td>") << true;
    // Quoted tag names, which a simple reader would not take for tables.
    QTest::newRow("quoted name") << QByteArray("<\"table\"><tr><'td'>") << true;
    QTest::newRow("'>' in a quoted value") << QByteArray("<table title=\"a>b\"><tr><td>") << true;
    QTest::newRow("escaped quote") << QByteArray("<table title='a\\'>b'><tr><td>") << true;
    // An empty quoted name ends the attributes here, so the open quote of title does not swallow
    // the rest.
    QTest::newRow("empty quoted name ends the attributes")
        << QByteArray("<table \"\" title=\"><tr><td>") << true;
    QTest::newRow("declaration") << QByteArray("<!x><table><tr><td>") << true;
    QTest::newRow("comment hiding one") << QByteArray("<!-- <table> --><table><tr><td>") << true;
    // Tags closed at once still leave a new table for each cell.
    QTest::newRow("closed at once, a table made for each cell")
        << QByteArray("<table/><tr/><td/>") << true;
    QTest::newRow("cells in a caption") << QByteArray("<caption><td>") << true;
    QTest::newRow("a table left open by the builder")
        << QByteArray("<td>x<caption>y<dl>z<td/>w<dt>v") << true;
    // With no row, each cell is placed back in the row before, so no nesting comes of it.
    QTest::newRow("cell goes back to the row before") << QByteArray("<table><td>") << false;
    // The missing ">" makes "<tr" part of the table tag.
    QTest::newRow("row swallowed by the tag before")
        << QByteArray("<table border=1<tr><td>") << false;
    QTest::newRow("closed row by row") << QByteArray("<table><tr><td>x</td></tr></table>") << false;
    // Rows with no table of their own, so nothing is nested.
    QTest::newRow("rows of one table") << QByteArray("<tr><td>x") << false;
}

void TestHelp::checkSeesTheTablesTheToolkitBuilds() {
    QFETCH(QByteArray, unit);
    QFETCH(bool, nests);
    // The units are plain ASCII, so reading them as Latin-1 keeps them unchanged.
    const QString html = QString::fromLatin1(repeated(unit, 22) + "x");
    QTextDocument doc;
    doc.setHtml(html);
    // What the row claims is what the toolkit does.
    QCOMPARE(tableDepth(doc.rootFrame()) >= 22, nests);
    // The check has to say PlainText exactly when the toolkit nests 22 or more tables, and Html
    // otherwise.
    QCOMPARE(HelpPageCheck::check(html).verdict,
             nests ? HelpPageCheck::Verdict::PlainText : HelpPageCheck::Verdict::Html);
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
    // Sets up a program folder of its own for this test.
    ProgramFixture program;
    const QString planted = m_dir.path() + "/current";
    QVERIFY(QDir().mkpath(planted));
    // QFile::copy does not overwrite, so a copy left by an earlier row is removed first.
    QFile::remove(planted + "/Morvane-English.chm");
    // Another help file placed under the English name in what will be the current folder.
    QVERIFY(QFile::copy(builtHelp("Morvane-French.chm"), planted + "/Morvane-English.chm"));
    // Only this row also has the real file in the program folder.
    if (inProgramFolder)
        QVERIFY(QFile::copy(builtHelp("Morvane-English.chm"), program.path("Morvane-English.chm")));
    // The help file is given as a bare name with no folder.
    program.writeSettings("[CLOCK]\nDMActiveLang=6\nsHelpFile=Morvane-English.chm\n");
    const QString before = QDir::currentPath();
    // The command runs with the planted folder as the current folder.
    QVERIFY(QDir::setCurrent(planted));
    program.start();
    int boxes = 0;
    // Counts each message box and answers it with Ok instead of showing it.
    MessageBoxes::setAnswererForTesting([&boxes](QMessageBox &) {
        ++boxes;
        return QMessageBox::Ok;
    });
    clockAction("ActHelp")->trigger();
    // Removed before any check, so a failed check cannot leave the answerer set for later tests.
    MessageBoxes::setAnswererForTesting(nullptr);
    QDir::setCurrent(before);
    // The command keeps the name as it was.
    QCOMPARE(helpPath(), QString("Morvane-English.chm"));
    ChmViewerWindow *viewer = ChmViewerWindow::current();
    if (inProgramFolder) {
        QCOMPARE(boxes, 0);
        QVERIFY(viewer && viewer->isVisible());
        // The file opened is the program folder's copy, and the title comes from that file.
        QCOMPARE(viewer->filePath(), program.path("Morvane-English.chm"));
        QCOMPARE(viewer->windowTitle(), QString("Morvane Help"));
    } else {
        // One message box, and no visible viewer: the planted file is not opened in place of the
        // missing one.
        QCOMPARE(boxes, 1);
        QVERIFY(!viewer || !viewer->isVisible());
    }
}

// QTEST_MAIN makes the application object and runs every test slot; the moc include is needed
// because Q_OBJECT classes are declared in this .cpp file.
QTEST_MAIN(TestHelp)
#include "tst_help.moc"
