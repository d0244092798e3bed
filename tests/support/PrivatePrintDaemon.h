/*
 * Runs a cupsd process whose files all lie under one folder, so a test can print without touching
 * the machine's own print system. start() builds the folders and both configuration files,
 * launches the daemon and returns once lpstat reports it running. After that, run() sends client
 * programs to the daemon's socket, and the destructor ends the process through stop().
 */
#pragma once

#include "support/TestSupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTcpServer>
#include <QThread>

#include <csignal>
#include <unistd.h>

// A print system of the test's own: its configuration, spool and back-end folders in the
// test's folder, listening on a socket there and on a free loopback port, ended by its id.
class PrivatePrintDaemon
{
public:
    static bool available()
    {
        // The programs that a test needs, and below them the helper that start() links into its
        // own folder.
        for (const char* p : {"cupsd", "lpadmin", "lpstat", "lp"}) {
            if (program(p).isEmpty())
                return false;
        }
        return QFile::exists("/usr/lib/cups/daemon/cups-exec");
    }

    static QString program(const char* name)
    {
        // PATH is searched first; the fixed folders help a user whose PATH leaves out /usr/sbin.
        const QString found = QStandardPaths::findExecutable(name);
        return found.isEmpty() ? QStandardPaths::findExecutable(name, {"/usr/sbin", "/usr/bin"}) : found;
    }

    explicit PrivatePrintDaemon(const QString& dir) : i_sDir(dir) {}
    ~PrivatePrintDaemon() { stop(); }

    bool start(QString* error)
    {
        for (const char* sub : {"conf", "spool", "tmp", "cache", "state", "log", "bin/backend", "bin/filter", "bin/daemon"})
            QDir().mkpath(i_sDir + "/" + sub);
        // ServerBin below points at this bin folder, so the daemon looks for its helper here and
        // not in the system's folder.
        QFile::link("/usr/lib/cups/daemon/cups-exec", i_sDir + "/bin/daemon/cups-exec");
        // Listening without a port number lets the system choose a free one. The probe is closed
        // before the daemon starts, which could not bind the port otherwise.
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost);
        const quint16 port = probe.serverPort();
        probe.close();
        const bool root = ::geteuid() == 0;
        const QString user = root ? QStringLiteral("lp") : qEnvironmentVariable("USER");
        testsupport::writeFile(i_sDir + "/conf/cupsd.conf",
                               QStringLiteral("Listen %1\nListen 127.0.0.1:%2\nLogLevel warn\nWebInterface No\nBrowsing Off\n"
                                              "<Location />\n  Order allow,deny\n  Allow localhost\n</Location>\n"
                                              "<Location /admin>\n  Order allow,deny\n  Allow localhost\n</Location>\n")
                                   .arg(socket())
                                   .arg(port)
                                   .toUtf8());
        // The single arg() fills every %1, so all the paths but DataDir lie in the test's folder.
        QString files = QStringLiteral("ServerRoot %1/conf\nRequestRoot %1/spool\nTempDir %1/tmp\nCacheDir %1/cache\n"
                                       "StateDir %1/state\nServerBin %1/bin\nDataDir /usr/share/cups\n"
                                       "AccessLog %1/log/access_log\nErrorLog %1/log/error_log\nPageLog %1/log/page_log\n"
                                       "Sandboxing Relaxed\n")
                            .arg(i_sDir);
        // Without root the daemon stays with the calling user, who is named here together with the
        // group of the same name.
        if (!root)
            files += QStringLiteral("User %1\nSystemGroup %1\n").arg(user);
        else
            files += QStringLiteral("SystemGroup root\n");
        testsupport::writeFile(i_sDir + "/conf/cups-files.conf", files.toUtf8());
        // -f keeps cupsd in the foreground, so i_proc remains the daemon itself and its state and
        // process id can be relied on.
        i_proc.start(program("cupsd"), {"-f", "-c", i_sDir + "/conf/cupsd.conf", "-s", i_sDir + "/conf/cups-files.conf"});
        if (!i_proc.waitForStarted(5000)) {
            *error = i_proc.errorString();
            return false;
        }
        QElapsedTimer t;
        t.start();
        // A started process may not answer yet, so it is asked about every 100 ms for up to 15
        // seconds; an early exit ends the wait.
        while (t.elapsed() < 15000) {
            if (i_proc.state() != QProcess::Running)
                break;
            if (run("lpstat", {"-r"}).contains("is running"))
                return true;
            QThread::msleep(100);
        }
        *error = QString::fromLocal8Bit(i_proc.readAllStandardError() + testsupport::readFile(i_sDir + "/log/error_log"));
        stop();
        return false;
    }

    void stop()
    {
        // Makes a second call harmless, as when the destructor follows a failed start().
        if (i_proc.state() == QProcess::NotRunning)
            return;
        ::kill(static_cast<pid_t>(i_proc.processId()), SIGTERM);
        // SIGTERM gets ten seconds to work before SIGKILL.
        if (!i_proc.waitForFinished(10000)) {
            ::kill(static_cast<pid_t>(i_proc.processId()), SIGKILL);
            i_proc.waitForFinished(5000);
        }
    }

    QString socket() const { return i_sDir + "/cups.sock"; }
    QString backendDir() const { return i_sDir + "/bin/backend"; }

    // A client program against this daemon; its output.
    QByteArray run(const char* name, const QStringList& args, int* exitCode = nullptr) const
    {
        QProcess p;
        // -h with the socket path turns the client to this daemon: {"-r"} becomes -h, the path,
        // -r.
        p.start(program(name), QStringList{"-h", socket()} + args);
        p.waitForFinished(30000);
        // A crashed program gives -1, apart from its own exit codes.
        if (exitCode)
            *exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        return p.readAllStandardOutput() + p.readAllStandardError();
    }

private:
    QString i_sDir;
    QProcess i_proc;
};

