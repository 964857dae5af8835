// IniFile: reading rules, the layout of what it writes, encodings and failed writes.
#include "base/GeneralError.h"
#include "settings/IniFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

QByteArray readAll(const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

void writeAll(const QString &path, const QByteArray &bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

// Permission bits do not stop root; when the tests run as root, the job runs in a child
// process that has given up its privileges. The job's report comes back as text.
QString runUnprivileged(const std::function<QString()> &job) {
    // Permission bits only fail to stop root, so for any other user the job runs here in this
    // process and no child is forked.
    if (::geteuid() != 0)
        return job();
    // The pipe carries the child's report back to the parent: the child writes to fds[1] and the
    // parent reads fds[0].
    int fds[2];
    if (::pipe(fds) != 0)
        return QStringLiteral("pipe failed");
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        QString report;
        // Supplementary groups are dropped first, then the group id, then the user id; setgid has
        // to come before setuid, because once the user id is no longer root the process can no
        // longer change its group. If any step fails, the report says so and the job does not run.
        if (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0)
            report = QStringLiteral("cannot drop privileges");
        else
            report = job();
        const QByteArray bytes = report.toUtf8();
        // The whole report goes out in one write. _exit then ends the forked copy without running
        // the test framework's or Qt's exit handling a second time.
        [[maybe_unused]] auto n = ::write(fds[1], bytes.constData(), bytes.size());
        ::_exit(0);
    }
    ::close(fds[1]);
    // The parent has already closed its own copy of the write end, so read reaches end-of-file
    // once the child's end is closed at exit. Until then the report is gathered in 512-byte chunks
    // until read returns 0 or an error.
    QByteArray bytes;
    char buffer[512];
    ssize_t n;
    while ((n = ::read(fds[0], buffer, sizeof buffer)) > 0)
        bytes.append(buffer, n);
    ::close(fds[0]);
    ::waitpid(pid, nullptr, 0);
    // The child has been reaped by now. The report is decoded as UTF-8, the same encoding the
    // child used, e.g. "5|Unable to write to …|5".
    return QString::fromUtf8(bytes);
}

// This is the line end expected in a file that IniFile creates from nothing: CR LF on Windows and
// LF elsewhere. newFileKeyOrder and writeToMissingFolder build their expected bytes with it.
const QByteArray eol =
#ifdef Q_OS_WIN
    "\r\n";
#else
    "\n";
#endif

} // namespace

// Most test functions work on settings.ini in one temporary folder that lives as long as the test
// object. Functions that need their own permissions or kinds of file make a QTemporaryDir of their
// own instead.
class TestIniFile : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_path;

private slots:
    // init runs before every test function and before each of its data rows, so m_path is set
    // before the first use.
    void init() { m_path = m_dir.filePath(QStringLiteral("settings.ini")); }
    // The file is removed after each row, so the next row starts with no file. newFileKeyOrder
    // depends on this, because it begins by checking that the file does not exist.
    void cleanup() { QFile::remove(m_path); }

    // Each row gives the raw text after "k=" and the integer that ReadInteger must return. The
    // value def marks rows whose text is refused, which makes the default come back.
    void readInteger_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("expected");
        // This must equal the default that readInteger passes to ReadInteger, or every refused row
        // would fail.
        const int def = 4242;
        QTest::newRow("0x") << QByteArray("0xFF") << 255;
        QTest::newRow("$ lower case") << QByteArray("$ff") << 255;
        QTest::newRow("0X mixed case") << QByteArray("0Xff") << 255;
        QTest::newRow("negative") << QByteArray("-5") << -5;
        QTest::newRow("plus sign") << QByteArray("+7") << 7;
        QTest::newRow("blanks around") << QByteArray(" \t12  ") << 12;
        QTest::newRow("largest") << QByteArray("2147483647") << 2147483647;
        QTest::newRow("smallest") << QByteArray("-2147483648") << int(-2147483647 - 1);
        // Hex text is taken as the 32 bits of an int: $FFFFFFFF reads as -1 and 0x80000000 as the
        // smallest int. Decimal 2147483648 is refused instead.
        QTest::newRow("$FFFFFFFF is -1") << QByteArray("$FFFFFFFF") << -1;
        QTest::newRow("top bit set") << QByteArray("0x80000000") << int(-2147483647 - 1);
        // Leading zeros do not count toward the width. Only the value has to fit, so 16 hex digits
        // whose value is 255 still give 255.
        QTest::newRow("leading zeros") << QByteArray("$00000000000000ff") << 255;
        QTest::newRow("letters") << QByteArray("abc") << def;
        QTest::newRow("empty") << QByteArray("") << def;
        QTest::newRow("trailing letters") << QByteArray("12abc") << def;
        QTest::newRow("0x alone") << QByteArray("0x") << def;
        QTest::newRow("$ alone") << QByteArray("$") << def;
        QTest::newRow("sign alone") << QByteArray("-") << def;
        // Any value outside the int range brings back the default; it is neither wrapped nor
        // clamped. For example, $100000000 needs 33 bits.
        QTest::newRow("decimal overflow") << QByteArray("2147483648") << def;
        QTest::newRow("decimal underflow") << QByteArray("-2147483649") << def;
        QTest::newRow("huge decimal") << QByteArray("99999999999999999999") << def;
        QTest::newRow("hex overflow") << QByteArray("$100000000") << def;
        // A sign is accepted only in front of decimal digits, never in front of a hex prefix.
        QTest::newRow("signed hex") << QByteArray("-$10") << def;
        QTest::newRow("blank inside") << QByteArray("1 2") << def;
        // Digits from outside ASCII are not taken as numbers.
        QTest::newRow("non-ASCII digit") << QByteArray("\xd9\xa3") << def;
        // A null QByteArray stands for an absent key, as distinct from an empty value. For this
        // row, readInteger writes the section header alone.
        QTest::newRow("absent key") << QByteArray() << def;
    }

    void readInteger() {
        QFETCH(QByteArray, text);
        QFETCH(int, expected);
        // For a text of "0xFF", the file holds "[S]\nk=0xFF\n", and the expected read is 255.
        writeAll(m_path, "[S]\n" + (text.isNull() ? QByteArray() : "k=" + text + "\n"));
        QCOMPARE(IniFile(m_path).ReadInteger(QStringLiteral("S"), QStringLiteral("k"), 4242),
                 expected);
    }

    void readString_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        // A null expected string is how a row says "absent". The empty string in "empty value" is
        // a key that is present with nothing after its equals sign.
        QTest::addColumn<QString>("expected"); // null: absent, the default comes back

        // Section and key names match without regard to case.
        QTest::newRow("names without case") << QByteArray("[Clock]\nLEFT=5\n") << "CLOCK"
                                            << "left"
                                            << "5";
        // Blanks are trimmed around the header name, around the key and around the value,
        // including the looked-up key " Left ". Blanks inside the value stay as they are.
        QTest::newRow("blanks around names and value")
            << QByteArray("  [ Clock ]  \n\t Left  =  a  b \t\n") << "clock"
            << " Left "
            << "a  b";
        QTest::newRow("CR LF") << QByteArray("[C]\r\nk=v\r\n") << "C"
                               << "k"
                               << "v";
        QTest::newRow("no final line end") << QByteArray("[C]\nk=v") << "C"
                                           << "k"
                                           << "v";
        // Only the first equals sign splits the key from the value.
        QTest::newRow("equals in value") << QByteArray("[C]\nk=a=b\n") << "C"
                                         << "k"
                                         << "a=b";
        QTest::newRow("empty value") << QByteArray("[C]\nk=\n") << "C"
                                     << "k"
                                     << "";
        // When a key or a section is repeated, the first occurrence is the one read. A later
        // section with the same name is not merged into the first, as the next two rows show.
        QTest::newRow("first duplicated key wins") << QByteArray("[C]\nk=1\nK=2\n") << "C"
                                                   << "k"
                                                   << "1";
        QTest::newRow("first duplicated section wins")
            << QByteArray("[C]\nk=1\n[D]\n[c]\nk=2\n") << "C"
            << "k"
            << "1";
        QTest::newRow("keys of a later duplicate section are not seen")
            << QByteArray("[C]\nk=1\n[c]\nj=2\n") << "C"
            << "j" << QString();
        // Text after the closing bracket on a header line is ignored.
        QTest::newRow("text after the header") << QByteArray("[C] ; note\nk=v\n") << "C"
                                               << "k"
                                               << "v";
        // A key that comes before any header belongs to no section.
        QTest::newRow("key before any section") << QByteArray("k=1\n[C]\n") << "C"
                                                << "k" << QString();
        QTest::newRow("comment") << QByteArray("[C]\n;k=1\n") << "C"
                                 << "k" << QString();
        QTest::newRow("line without equals") << QByteArray("[C]\nk\n") << "C"
                                             << "k" << QString();
        QTest::newRow("other section") << QByteArray("[C]\nk=1\n[D]\n") << "D"
                                       << "k" << QString();
        // A line that opens with [ but has no ] is no header; sectionExists checks the same with
        // "[Em".
        QTest::newRow("unclosed header is no section") << QByteArray("[C]\nk=1\n[D\nk=2\n") << "C"
                                                       << "k"
                                                       << "1";
        QTest::newRow("UTF-8") << QByteArray("[C]\nk=Rel\xc3\xb3gio\n") << "C"
                               << "k" << QString::fromUtf8("Relógio");
        QTest::newRow("UTF-8 with BOM") << QByteArray("\xef\xbb\xbf[C]\nk=Rel\xc3\xb3gio\n") << "C"
                                        << "k" << QString::fromUtf8("Relógio");
        // Bytes that are not valid UTF-8 are decoded as Windows-1252.
        QTest::newRow("Windows-1252") << QByteArray("[C]\r\nk=Rel\xf3gio \x80 \x93x\x94\r\n") << "C"
                                      << "k" << QString::fromUtf8("Relógio € “x”");
        // sizeof counts the literal's own closing NUL, so sizeof - 1 keeps every byte. That
        // includes the embedded NULs, at which a plain char pointer would stop.
        static const char utf16[] = "\xff\xfe[\0C\0]\0\r\0\n\0k\0=\0\xf3\0\r\0\n\0";
        QTest::newRow("UTF-16 with BOM") << QByteArray(utf16, sizeof utf16 - 1) << "C"
                                         << "k" << QString::fromUtf8("ó");
    }

    void readString() {
        QFETCH(QByteArray, content);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, expected);
        writeAll(m_path, content);
        // ini.exists() is true for every row, since each row writes its file first. The default
        // "<default>" makes an absent key tell apart from an empty value.
        const IniFile ini(m_path);
        QVERIFY(ini.exists());
        const QString def = QStringLiteral("<default>");
        QCOMPARE(ini.ReadString(section, key, def), expected.isNull() ? def : expected);
    }

    void sectionExists() {
        // This checks several cases: a key before any header creates no section, and names match
        // trimmed and without case. An unclosed "[Em" is no section, and an empty name matches
        // nothing.
        writeAll(m_path, "k=1\n[ Clock ]\n[Options]\nLeft=1\n[Em\n");
        const IniFile ini(m_path);
        QVERIFY(ini.sectionExists(QStringLiteral("CLOCK")));
        QVERIFY(ini.sectionExists(QStringLiteral("options")));
        QVERIFY(!ini.sectionExists(QStringLiteral("Em")));
        QVERIFY(!ini.sectionExists(QStringLiteral("")));
    }

    // Writing one key into an existing file: the exact bytes that result.
    void writeKeepsLayout_data() {
        // Each row writes key "z" with WriteString into one section and compares the whole file
        // with the exact bytes expected.
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QByteArray>("after");
        const QString A = QStringLiteral("A");
        const QString B = QStringLiteral("B");
        const QString v = QStringLiteral("3");

        // A new key goes straight after the last key line of its section. Comments, unknown lines
        // and the blank line that separates sections stay after it.
        QTest::newRow("new key at the end of its section, not of the file")
            << QByteArray("[A]\nx=1\n\n[B]\ny=2\n") << A << v
            << QByteArray("[A]\nx=1\nz=3\n\n[B]\ny=2\n");
        QTest::newRow("new key after the last key, before other lines")
            << QByteArray("[A]\nx=1\n; about B\ngarbage\n\n[B]\n") << A << v
            << QByteArray("[A]\nx=1\nz=3\n; about B\ngarbage\n\n[B]\n");
        // When the section has no keys yet, the new key goes right after its header.
        QTest::newRow("section without keys")
            << QByteArray("[A]\n; c\n[B]\n") << A << v << QByteArray("[A]\nz=3\n; c\n[B]\n");
        // A missing final line end is added before the new line is appended.
        QTest::newRow("no final line end")
            << QByteArray("[A]\nx=1") << A << v << QByteArray("[A]\nx=1\nz=3\n");
        QTest::newRow("header without line end")
            << QByteArray("[A]") << A << v << QByteArray("[A]\nz=3\n");
        // Added lines take the file's own line end, so a CR LF file gets CR LF.
        QTest::newRow("CR LF kept")
            << QByteArray("[A]\r\nx=1\r\n") << A << v << QByteArray("[A]\r\nx=1\r\nz=3\r\n");
        QTest::newRow("CR LF without final line end")
            << QByteArray("[A]\r\nx=1") << A << v << QByteArray("[A]\r\nx=1\r\nz=3\r\n");
        // A new section goes at the end of the file, after one blank line. When the file already
        // ends with a blank line (next row) or is empty, no blank line is added.
        QTest::newRow("CR LF new section") << QByteArray("[A]\r\nx=1\r\n") << B << v
                                           << QByteArray("[A]\r\nx=1\r\n\r\n[B]\r\nz=3\r\n");
        QTest::newRow("new section after a blank line")
            << QByteArray("[A]\nx=1\n\n") << B << v << QByteArray("[A]\nx=1\n\n[B]\nz=3\n");
        QTest::newRow("new section after a comment")
            << QByteArray("; mine\n") << B << v << QByteArray("; mine\n\n[B]\nz=3\n");
        QTest::newRow("new section in an empty file")
            << QByteArray("") << B << v << QByteArray("[B]\nz=3\n");
        // Replacing a value keeps the key's spelling and the blanks before the equals sign and
        // after it. The blanks that trailed the old value are dropped.
        QTest::newRow("existing key keeps its spelling and spacing")
            << QByteArray("[A]\n  Z = 1 \t\n") << A << v << QByteArray("[A]\n  Z = 3\n");
        QTest::newRow("existing empty value, CR LF")
            << QByteArray("[a]\r\nz=\r\n") << A << v << QByteArray("[a]\r\nz=3\r\n");
        // Only the first of two duplicated keys changes.
        QTest::newRow("first of duplicated keys")
            << QByteArray("[A]\nz=1\nz=2\n") << A << v << QByteArray("[A]\nz=3\nz=2\n");
        QTest::newRow("first of duplicated sections")
            << QByteArray("[A]\nx=1\n[B]\n[a]\nx=2\n") << A << v
            << QByteArray("[A]\nx=1\nz=3\n[B]\n[a]\nx=2\n");
        // Lines the reader does not take in are copied byte for byte. These include a CR LF line
        // among LF lines, "=x" with no key, and an unclosed header.
        QTest::newRow("unknown lines byte for byte")
            << QByteArray("junk \x01 line \n[A]\n\t; odd  \nno equals\r\n=x\nx=1\n[B\n") << A << v
            << QByteArray("junk \x01 line \n[A]\n\t; odd  \nno equals\r\n=x\nx=1\nz=3\n[B\n");
        QTest::newRow("UTF-8 and its BOM kept")
            << QByteArray("\xef\xbb\xbf[A]\nx=Rel\xc3\xb3gio\n") << A << v
            << QByteArray("\xef\xbb\xbf[A]\nx=Rel\xc3\xb3gio\nz=3\n");
        // A Windows-1252 file is written back whole as UTF-8, with no BOM added. Even the lines
        // that were not changed change their bytes.
        QTest::newRow("Windows-1252 written back as UTF-8")
            << QByteArray("[A]\r\nx=Rel\xf3gio \x80\r\n") << A << v
            << QByteArray("[A]\r\nx=Rel\xc3\xb3gio \xe2\x82\xac\r\nz=3\r\n");
        // Each CR and each LF in a value becomes a space, so no [B] line can be made. The CR LF
        // pair gives two spaces: "a b  [B] k=v".
        QTest::newRow("line breaks in a value cannot make lines")
            << QByteArray("[A]\n") << A << QStringLiteral("a\nb\r\n[B]\nk=v")
            << QByteArray("[A]\nz=a b  [B] k=v\n");
        // Backslashes are written as they are, with no escaping.
        QTest::newRow("text value")
            << QByteArray("[A]\n") << A << QString::fromUtf8("C:\\Relógio\\x.chm")
            << QByteArray("[A]\nz=C:\\Rel\xc3\xb3gio\\x.chm\n");
    }

    void writeKeepsLayout() {
        QFETCH(QByteArray, before);
        QFETCH(QString, section);
        QFETCH(QString, value);
        QFETCH(QByteArray, after);
        writeAll(m_path, before);
        IniFile ini(m_path);
        ini.WriteString(section, QStringLiteral("z"), value);
        QCOMPARE(readAll(m_path), after);

        // readBack applies to the value the same CR and LF substitution that the write makes.
        QString readBack = value;
        readBack.replace(u'\n', u' ').replace(u'\r', u' ');
        // The value is read back both from the object that wrote it and from a fresh object that
        // rereads the file. The upper-case "Z" checks that a written key is found without regard
        // to case.
        QCOMPARE(ini.ReadString(section, QStringLiteral("Z"), QString()), readBack);
        QCOMPARE(IniFile(m_path).ReadString(section, QStringLiteral("Z"), QString()), readBack);
    }

    // The order in which a first start writes its keys is the order in the file.
    void newFileKeyOrder() {
        // Reading a file that is absent gives the defaults and does not create the file. Only the
        // first write does.
        IniFile ini(m_path);
        QVERIFY(!ini.exists());
        QVERIFY(!ini.sectionExists(QStringLiteral("CLOCK")));
        QCOMPARE(ini.ReadInteger(QStringLiteral("CLOCK"), QStringLiteral("Segundos"), 1), 1);

        ini.WriteInteger(QStringLiteral("CLOCK"), QStringLiteral("Segundos"), 1);
        QVERIFY(ini.exists());
        ini.WriteInteger(QStringLiteral("CLOCK"), QStringLiteral("Silenciar"), 0);
        ini.WriteInteger(QStringLiteral("OPTIONS"), QStringLiteral("Height"), 574);
        ini.WriteInteger(QStringLiteral("CLOCK"), QStringLiteral("Left"), -12);
        ini.WriteString(QStringLiteral("CLOCK"), QStringLiteral("sHelpFile"),
                        QStringLiteral("/opt/m/Morvix-Portuguese.chm"));
        // A write through "clock"/"SEGUNDOS" changes the existing Segundos line without renaming
        // it or its section. Keys stay in the order each was first written, and sections stay in
        // the order each was first made.
        ini.WriteInteger(QStringLiteral("clock"), QStringLiteral("SEGUNDOS"), 0);

        // A blank line separates [OPTIONS] from the section before it.
        QCOMPARE(readAll(m_path), "[CLOCK]" + eol + "Segundos=0" + eol + "Silenciar=0" + eol +
                                      "Left=-12" + eol + "sHelpFile=/opt/m/Morvix-Portuguese.chm" +
                                      eol + eol + "[OPTIONS]" + eol + "Height=574" + eol);
        const IniFile again(m_path);
        QCOMPARE(again.ReadInteger(QStringLiteral("Options"), QStringLiteral("height"), 0), 574);
        QCOMPARE(again.ReadInteger(QStringLiteral("CLOCK"), QStringLiteral("Left"), 0), -12);
    }

    // A failed write leaves the file as it was, says which file, and is not carried into the
    // next write.
    void writeToMissingFolder() {
        // The folder "gone" does not exist yet, so the write cannot create its file.
        const QString path = m_dir.filePath(QStringLiteral("gone/settings.ini"));
        IniFile ini(path);
        try {
            ini.WriteInteger(QStringLiteral("CLOCK"), QStringLiteral("Left"), 1);
            // This is reached only if WriteInteger returns without throwing.
            QFAIL("the write did not fail");
        } catch (const GeneralError &e) {
            QCOMPARE(e.message(), "Unable to write to " + QDir::toNativeSeparators(path));
        }
        // The failed write created nothing, and the value written was not kept in memory: the read
        // still gives the default.
        QVERIFY(!ini.exists());
        QCOMPARE(ini.ReadInteger(QStringLiteral("CLOCK"), QStringLiteral("Left"), 7), 7);

        QVERIFY(QDir(m_dir.path()).mkdir(QStringLiteral("gone")));
        ini.WriteInteger(QStringLiteral("CLOCK"), QStringLiteral("Top"), 2);
        // After the folder is made, the next write succeeds. The file holds only Top=2, so the
        // failed Left=1 was not carried over.
        QCOMPARE(readAll(path), "[CLOCK]" + eol + "Top=2" + eol);
    }

    void writeToReadOnlyFolder() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("settings.ini"));
        // The CR LF line ends and the comment make a byte-for-byte comparison show whether
        // anything was rewritten.
        const QByteArray before("[CLOCK]\r\nLeft=5\r\n; mine\r\n");
        writeAll(path, before);
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                        QFileDevice::ReadOther | QFileDevice::ReadGroup);
        // The folder becomes read and search only for everyone. The unprivileged job can read the
        // file but can neither write it nor create anything beside it.
        QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                                              QFileDevice::ReadOther | QFileDevice::ExeOther |
                                              QFileDevice::ReadGroup | QFileDevice::ExeGroup);
        const QString report = runUnprivileged([&] {
            IniFile ini(path);
            // The report is read, then the result of the write, then a second read, each separated
            // by "|".
            QString r = QString::number(ini.ReadInteger("CLOCK", "Left", 0)) + u'|';
            try {
                ini.WriteInteger(QStringLiteral("CLOCK"), QStringLiteral("Left"), 6);
                r += QStringLiteral("written");
            } catch (const GeneralError &e) {
                r += e.message();
            }
            // The second read shows that the refused value 6 was not kept in the object.
            return r + u'|' + QString::number(ini.ReadInteger("CLOCK", "Left", 0));
        });
        // Owner write permission comes back before the check, so that QTemporaryDir can delete the
        // folder when it goes out of scope.
        QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                              QFileDevice::ExeOwner);
        QCOMPARE(report, "5|Unable to write to " + QDir::toNativeSeparators(path) + "|5");
        QCOMPARE(readAll(path), before);
        // No temporary file was left beside the file.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("settings.ini")});
    }

    // A file that exists but cannot be read must not be replaced by one holding only the keys
    // written since.
    void unreadableFileIsNotReplaced() {
        QTemporaryDir dir;
        // The folder is open to everyone, so the job could create a file in it. Only IniFile
        // itself can keep the file from being replaced.
        QFile::setPermissions(dir.path(), QFileDevice::ReadUser | QFileDevice::WriteUser |
                                              QFileDevice::ExeUser | QFileDevice::ReadOther |
                                              QFileDevice::WriteOther | QFileDevice::ExeOther);
        const QString path = dir.filePath(QStringLiteral("settings.ini"));
        const QByteArray before("[CLOCK]\nLeft=5\n[OPTIONS]\nHeight=600\n");
        writeAll(path, before);
        // Writable but not readable, so that nothing but IniFile itself refuses to replace it.
        QFile::setPermissions(path, QFileDevice::WriteOwner | QFileDevice::WriteOther);
        const QString report = runUnprivileged([&] {
            IniFile ini(path);
            // The file counts as existing even though it cannot be read.
            QString r = ini.exists() ? QStringLiteral("exists|") : QStringLiteral("missing|");
            r += QString::number(ini.ReadInteger("CLOCK", "Left", 9)) + u'|';
            try {
                ini.WriteInteger(QStringLiteral("CLOCK"), QStringLiteral("Left"), 6);
                r += QStringLiteral("written");
            } catch (const GeneralError &e) {
                r += e.message();
            }
            return r;
        });
        // Read permission comes back so that readAll can compare the bytes.
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        // The expected report shows an existing file, the default 9 for its unreadable key, and a
        // refused write.
        QCOMPARE(report, "exists|9|Unable to write to " + QDir::toNativeSeparators(path));
        QCOMPARE(readAll(path), before);
    }

    // Files the program does not take in: every key reads as its default and no write
    // replaces them. A file at the cap is read, but a write that would take it past the cap
    // is refused.
    void filesNotTakenIn_data() {
        QTest::addColumn<QString>("kind"); // file, pipe or folder
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("read");
        QTest::addColumn<bool>("written");
        // Every size is counted from IniFile::MaxFileSize.
        const qint64 cap = IniFile::MaxFileSize;
        QTest::newRow("just under the cap") << "file" << cap - 64 << true << true;
        // A file exactly at the cap is read, but adding "Top=7" would take it past the cap, so the
        // write is refused.
        QTest::newRow("at the cap, a write past it") << "file" << cap << true << false;
        QTest::newRow("over the cap") << "file" << cap + 1 << false << false;
        QTest::newRow("far over the cap") << "file" << 32 * cap << false << false;
        // Opening a FIFO for reading blocks until a writer opens it, so the reader must refuse it
        // before opening.
        QTest::newRow("a pipe, which would wait for a writer")
            << "pipe" << qint64(0) << false << false;
        QTest::newRow("a folder") << "folder" << qint64(0) << false << false;
    }

    void filesNotTakenIn() {
        QFETCH(QString, kind);
        QFETCH(qint64, size);
        QFETCH(bool, read);
        QFETCH(bool, written);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("settings.ini"));
        QByteArray before;
        if (kind == QLatin1String("file")) {
            before = "[CLOCK]\nLeft=5\n";
            // The file is padded with LF bytes to exactly size bytes. For cap - 64, that is 15
            // bytes of text plus cap - 79 newlines.
            before += QByteArray(size - before.size(), '\n');
            writeAll(path, before);
        } else if (kind == QLatin1String("pipe")) {
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else {
            QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("settings.ini")));
        }

        IniFile ini(path);
        // exists() is true for every kind, the pipe and the folder included; refused() is what
        // tells them apart.
        QVERIFY(ini.exists());
        QCOMPARE(ini.refused(), !read);
        QCOMPARE(ini.ReadInteger(QStringLiteral("CLOCK"), QStringLiteral("Left"), 9), read ? 5 : 9);
        QString message;
        try {
            ini.WriteInteger(QStringLiteral("CLOCK"), QStringLiteral("Top"), 7);
        } catch (const GeneralError &e) {
            message = e.message();
        }
        QCOMPARE(message,
                 written ? QString() : "Unable to write to " + QDir::toNativeSeparators(path));
        if (written) {
            QCOMPARE(IniFile(path).ReadInteger(QStringLiteral("CLOCK"), QStringLiteral("Top"), 0),
                     7);
        } else {
            // A refused write leaves no trace, either in the object's reads or on disk.
            QCOMPARE(ini.ReadInteger(QStringLiteral("CLOCK"), QStringLiteral("Top"), 0), 0);
            if (kind == QLatin1String("file"))
                QCOMPARE(readAll(path), before);
            else
                QCOMPARE(QFileInfo(path).isDir(), kind == QLatin1String("folder"));
        }
        // Nothing but settings.ini is left in the folder, so no row leaves a temporary file
        // behind.
        QCOMPARE(
            QDir(dir.path())
                .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
            QStringList{QStringLiteral("settings.ini")});
    }
};

QTEST_GUILESS_MAIN(TestIniFile)
#include "tst_inifile.moc"
