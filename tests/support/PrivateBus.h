// A session bus of the test's own (dbus-daemon), with no service on it.
#pragma once

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// Owns a temporary folder that holds the bus configuration and its socket, and the dbus-daemon
// process that listens there. address() stays empty until start() has returned true. The
// destructor asks the daemon to end and kills it if it is still running after three seconds.
class PrivateBus {
public:
    bool start() {
        QFile conf(m_dir.filePath("bus.conf"));
        if (!conf.open(QIODevice::WriteOnly))
            return false;
        // The configuration makes a session-type bus on a Unix socket inside the temporary folder,
        // with EXTERNAL authentication and a default policy that allows any message, eavesdropping
        // and owning any name.
        conf.write(QStringLiteral(
                       "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration "
                       "1.0//EN\"\n \"http://www.freedesktop.org/standards/dbus/1.0/"
                       "busconfig.dtd\">\n<busconfig>\n  <type>session</type>\n"
                       "  <listen>unix:path=%1</listen>\n  <auth>EXTERNAL</auth>\n"
                       "  <policy context=\"default\">\n"
                       "    <allow send_destination=\"*\" eavesdrop=\"true\"/>\n"
                       "    <allow eavesdrop=\"true\"/>\n    <allow own=\"*\"/>\n"
                       "  </policy>\n</busconfig>\n")
                       .arg(m_dir.filePath("bus"))
                       .toUtf8());
        conf.close();
        m_daemon.setStandardOutputFile(QProcess::nullDevice());
        m_daemon.setStandardErrorFile(QProcess::nullDevice());
        m_daemon.start("dbus-daemon",
                       {"--config-file=" + conf.fileName(), "--nofork", "--nopidfile"});
        if (!m_daemon.waitForStarted())
            return false;
        // waitForStarted only shows that the process ran. The socket file appears once the daemon
        // listens, so start() polls for it for up to five seconds.
        if (!QTest::qWaitFor([&] { return QFile::exists(m_dir.filePath("bus")); }, 5000))
            return false;
        m_address = "unix:path=" + m_dir.filePath("bus");
        return true;
    }
    ~PrivateBus() {
        m_daemon.terminate();
        if (!m_daemon.waitForFinished(3000))
            m_daemon.kill();
    }
    QString address() const { return m_address; }

private:
    QTemporaryDir m_dir;
    QProcess m_daemon;
    QString m_address;
};
