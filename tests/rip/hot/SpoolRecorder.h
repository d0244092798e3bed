#pragma once

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QStringList>
#include <QThread>
#include <QWaitCondition>

#include <functional>

// Stands in for the job controller's spool start: takes a file as job creation does (moves it
// into a job folder of its own) and records the call.
class SpoolRecorder
{
public:
    struct Call
    {
        qint32 printerNo = 0;
        QString path;
        qint32 method = -1;
        QString condition;
        bool forceCopy = true;
        qint64 atMsec = 0;   // since the recorder was made
        QString jobPath;     // where the file went; empty when refused
    };

    explicit SpoolRecorder(QString jobRoot) : i_sJobRoot(std::move(jobRoot)) { i_timer.start(); }

    // Names (not paths) to refuse.
    QStringList refuse;
    // Time the step takes (ms).
    int delayMsec = 0;
    // Takes the file by copying it (leaving it in the hot folder) instead of moving it.
    bool copyOnly = false;
    // Runs inside the step, before the file is taken.
    std::function<void(const Call&)> during;

    bool spool(qint32 printerNo, const QString& path, qint32 method, const QString& condition, bool forceCopy)
    {
        Call c{printerNo, path, method, condition, forceCopy, i_timer.elapsed(), QString()};
        {
            QMutexLocker guard(&i_lock);
            i_nRunning++;
            i_cond.wakeAll();
        }
        if (during)
            during(c);
        if (delayMsec > 0)
            QThread::msleep(static_cast<unsigned long>(delayMsec));
        const QString name = QFileInfo(path).fileName();
        bool ok = !refuse.contains(name);
        if (ok) {
            QMutexLocker guard(&i_lock);
            const QString dir = i_sJobRoot + QStringLiteral("/job%1").arg(i_call_l.size(), 5, 10, QLatin1Char('0'));
            QDir().mkpath(dir);
            c.jobPath = dir + QLatin1Char('/') + name;
            ok = copyOnly ? QFile::copy(path, c.jobPath) : QFile::rename(path, c.jobPath);
            if (!ok)
                c.jobPath.clear();
        }
        QMutexLocker guard(&i_lock);
        i_call_l.append(c);
        i_nRunning--;
        i_cond.wakeAll();
        return ok;
    }

    QList<Call> calls() const
    {
        QMutexLocker guard(&i_lock);
        return i_call_l;
    }

    QStringList names() const
    {
        QStringList out;
        for (const Call& c : calls())
            out << QFileInfo(c.path).fileName();
        return out;
    }

    // Waits until n calls have ended.
    bool waitFor(int n, int timeoutMsec) const
    {
        QDeadlineTimer deadline(timeoutMsec);
        QMutexLocker guard(&i_lock);
        while (i_call_l.size() < n) {
            if (!i_cond.wait(&i_lock, deadline))
                return false;
        }
        return true;
    }

    // Waits until a call is inside the step.
    bool waitRunning(int timeoutMsec) const
    {
        QDeadlineTimer deadline(timeoutMsec);
        QMutexLocker guard(&i_lock);
        while (i_nRunning == 0) {
            if (!i_cond.wait(&i_lock, deadline))
                return false;
        }
        return true;
    }

    qint64 elapsed() const { return i_timer.elapsed(); }

private:
    QString i_sJobRoot;
    QElapsedTimer i_timer;
    mutable QMutex i_lock;
    mutable QWaitCondition i_cond;
    QList<Call> i_call_l;
    int i_nRunning = 0;
};
