// SingleInstance across real processes: this executable, started with "--hold NAME", is the
// other copy. It reports "held" or "busy" and keeps its claim until its standard input closes.
#include "platform/SingleInstance.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QProcess>
#include <QTest>

#include <cstdio>
#include <unistd.h>

namespace {

int holdChild(const char *name) {
    SingleInstance instance(QString::fromLocal8Bit(name));
    const bool held = instance.tryAcquire();
    std::fputs(held ? "held\n" : "busy\n", stdout);
    std::fflush(stdout);
    char c;
    while (::read(STDIN_FILENO, &c, 1) > 0) {
    }
    return held ? 0 : 1;
}

} // namespace

class TestSingleInstance : public QObject {
    Q_OBJECT

    QString m_name;

    // Starts the other copy and returns its first word.
    QString startOther(QProcess &other) {
        other.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--hold"), m_name});
        if (!other.waitForStarted(10000) || !other.waitForReadyRead(10000))
            return QStringLiteral("<no answer>");
        return QString::fromLatin1(other.readLine()).trimmed();
    }

    static void stop(QProcess &other) {
        other.closeWriteChannel();
        QVERIFY(other.waitForFinished(10000));
    }

private slots:
    void init() {
        // A name of this run's own: never a real copy's, nor a parallel run's.
        m_name = QStringLiteral("test-%1-%2")
                     .arg(QCoreApplication::applicationPid())
                     .arg(QTest::currentTestFunction());
    }

    void onlyOneCopyAtATime() {
        {
            SingleInstance mine(m_name);
            QVERIFY(mine.tryAcquire());
            QVERIFY(mine.tryAcquire()); // asking again keeps the claim
            QProcess other;
            QCOMPARE(startOther(other), QStringLiteral("busy"));
            stop(other);
        }
        // Destroyed: the claim is free again.
        QProcess other;
        QCOMPARE(startOther(other), QStringLiteral("held"));
        SingleInstance mine(m_name);
        QVERIFY(!mine.tryAcquire());
        QVERIFY(!mine.isHeld());
        stop(other);
        QVERIFY(mine.tryAcquire());
        mine.release();
        QVERIFY(!mine.isHeld());
        QCOMPARE(startOther(other), QStringLiteral("held"));
        stop(other);
    }

    void killedCopyDoesNotBlock() {
        QProcess other;
        QCOMPARE(startOther(other), QStringLiteral("held"));
        SingleInstance mine(m_name);
        QVERIFY(!mine.tryAcquire());
        other.kill();
        QVERIFY(other.waitForFinished(10000));
        // The killed copy could not clean up: its claim is still on disk.
        QVERIFY(QFile::exists(mine.lockFilePath()));
        QVERIFY(mine.tryAcquire());
    }

    // A copy running for a long time keeps its claim, however old its lock file is.
    void longRunningCopyKeepsItsClaim() {
        QProcess other;
        QCOMPARE(startOther(other), QStringLiteral("held"));
        SingleInstance mine(m_name);
        QFile lock(mine.lockFilePath());
        QVERIFY(lock.open(QIODevice::ReadOnly));
        QVERIFY(lock.setFileTime(QDateTime::currentDateTime().addDays(-40),
                                 QFileDevice::FileModificationTime));
        lock.close();
        QVERIFY(!mine.tryAcquire());
        stop(other);
    }

    void defaultTitle_data() {
        QTest::addColumn<QString>("programPath");
        QTest::addColumn<QString>("title");
        QTest::newRow("upper case with extension") << "/opt/morvane/MORVANE.EXE"
                                                   << "Morvane";
        QTest::newRow("first letter kept as it is") << "/usr/bin/morvane"
                                                    << "morvane";
        QTest::newRow("up to the first full stop") << "/x/Morvane.v2.exe"
                                                   << "Morvane";
        QTest::newRow("full stop in the folder") << "/x.y/ABC"
                                                 << "Abc";
        QTest::newRow("non-ASCII")
            << QString::fromUtf8("/x/ÉCLAIR.EXE") << QString::fromUtf8("Éclair");
        QTest::newRow("bare name") << "MORVANE"
                                   << "Morvane";
        QTest::newRow("name starting with a full stop") << "/x/.hidden"
                                                        << "";
    }

    void defaultTitle() {
        QFETCH(QString, programPath);
        QFETCH(QString, title);
        QCOMPARE(SingleInstance::defaultTitleFromProgramFile(programPath), title);
    }
};

int main(int argc, char **argv) {
    if (argc == 3 && qstrcmp(argv[1], "--hold") == 0)
        return holdChild(argv[2]);
    QCoreApplication app(argc, argv);
    TestSingleInstance test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_singleinstance.moc"
