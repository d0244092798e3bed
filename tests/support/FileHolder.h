#pragma once

// A program of its own that holds a file open, reading or writing, until it is ended by its
// process id.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>

#include <csignal>
#include <climits>

#include <unistd.h>

namespace testsupport {

class FileHolder final
{
public:
    enum class Mode { Reading, Writing };

    // Returns once the program has the file open (isHolding tells whether it came to that).
    FileHolder(const QString& file, Mode mode) : i_sFile(QFileInfo(file).absoluteFilePath())
    {
        if (mode == Mode::Reading)
            i_proc.start(QStringLiteral("/usr/bin/tail"), {QStringLiteral("-f"), i_sFile});
        else
            i_proc.start(QStringLiteral("/usr/bin/tee"), {QStringLiteral("-a"), i_sFile}); // waits on its input
        if (!i_proc.waitForStarted())
            return;
        for (int i = 0; i < 500 && !isHolding(); ++i)
            QThread::msleep(10);
    }

    ~FileHolder() { end(); }

    FileHolder(const FileHolder&) = delete;
    FileHolder& operator=(const FileHolder&) = delete;

    qint64 pid() const { return i_proc.processId(); }

    // The program has a descriptor of the file (also after the file was renamed or deleted).
    bool isHolding() const
    {
        const qint64 id = pid();
        if (id <= 0)
            return false;
        const QString fds = QStringLiteral("/proc/%1/fd").arg(id);
        const QString canonical = QFileInfo(i_sFile).canonicalFilePath();
        for (const QString& fd : QDir(fds).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot)) {
            const QString target = QFile::symLinkTarget(fds + QLatin1Char('/') + fd);
            if (!target.isEmpty() && (target == canonical || target == i_sFile || i_sMoved == target))
                return true;
        }
        return false;
    }

    // The file was renamed to path while held.
    void movedTo(const QString& path) { i_sMoved = QFileInfo(path).absoluteFilePath(); }

    // Ends the program; when this returns, the kernel has closed its descriptors.
    void end()
    {
        if (i_proc.state() == QProcess::NotRunning)
            return;
        ::kill(static_cast<pid_t>(i_proc.processId()), SIGKILL);
        i_proc.waitForFinished();
    }

    // Ends the program without waiting for its exit to be reaped by Qt: returns once its
    // descriptors are closed (it is gone or a zombie), for callers on another thread.
    static void endAndWaitClosed(qint64 id)
    {
        ::kill(static_cast<pid_t>(id), SIGKILL);
        const QString fds = QStringLiteral("/proc/%1/fd").arg(id);
        for (int i = 0; i < 5000; ++i) {
            if (QDir(fds).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty())
                return;
            QThread::msleep(1);
        }
    }

private:
    QString i_sFile;
    QString i_sMoved;
    QProcess i_proc;
};

} // namespace testsupport
