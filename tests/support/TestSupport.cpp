/*
 * Gives the tests their folders, file access, process lookup, polling and window pictures. The
 * process functions read /proc through readFile(), whose empty result for a vanished process they
 * treat as "not there". A picture run goes through picturePath() for a fresh folder, a child test
 * program that saves into it, and keepPictures() for the lasting copies.
 */
#include "support/TestSupport.h"

#include <QDeadlineTimer>
#include <QDirIterator>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QThread>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>

#include <cstdio>

namespace testsupport {

QString binDir()
{
    // A variable that is set but empty counts as unset.
    const QString fromEnv = qEnvironmentVariable("TOVRA_TEST_BIN");
    if (!fromEnv.isEmpty())
        return fromEnv;
    return QCoreApplication::applicationDirPath();
}

QString sourceDir()
{
    return QStringLiteral(TOVRA_SOURCE_DIR);
}

QString profileDataDir()
{
    return QStringLiteral(TOVRA_TEST_PROFILE_DIR);
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return f.write(bytes) == bytes.size();
}

QByteArray readFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

namespace {

struct ProcessEntry {
    qint64 parent = 0;
    QByteArray name;
};

// Every live process with its parent and program name.
QMap<qint64, ProcessEntry> processTable()
{
    QMap<qint64, ProcessEntry> table;
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool ok = false;
        const qint64 pid = entry.toLongLong(&ok);
        if (!ok)
            continue;
        // A process may end between the listing and this read; the empty content then has no
        // parenthesis and the entry is skipped.
        const QByteArray stat = readFile(QStringLiteral("/proc/%1/stat").arg(pid));
        // The name stands in parentheses and may itself hold spaces or parentheses, so it runs
        // from the first "(" to the last ")". In "42 (a) b) S 7" the name is "a) b", and what
        // follows splits into the state "S" and the parent 7.
        const qsizetype open = stat.indexOf('('), close = stat.lastIndexOf(')');
        if (open < 0 || close < open)
            continue;
        const QList<QByteArray> fields = stat.mid(close + 2).split(' ');
        if (fields.size() < 2 || fields.at(0) == "Z")
            continue;
        table.insert(pid, {fields.at(1).toLongLong(), stat.mid(open + 1, close - open - 1)});
    }
    return table;
}

} // namespace

// Climbs from each process of that name through its parents until it meets root. Root itself is
// not a candidate through its own entry, as the climb begins at the parent. The kernel cuts names
// in stat to 15 characters, so a longer name finds nothing.
QList<qint64> processesBelow(qint64 root, const QByteArray& name)
{
    const QMap<qint64, ProcessEntry> table = processTable();
    QList<qint64> out;
    for (auto it = table.cbegin(); it != table.cend(); ++it) {
        if (it.value().name != name)
            continue;
        // A parent that is not in the table gives a default entry with parent 0, which ends the
        // climb just as reaching process 1 does.
        for (qint64 up = it.value().parent; up > 1; up = table.value(up).parent) {
            if (up == root) {
                out.append(it.key());
                break;
            }
        }
    }
    return out;
}

bool processAlive(qint64 pid)
{
    // The state letter is the one character two places after the last ")"; searching from the end
    // keeps a parenthesis in the name from misleading it.
    const QByteArray stat = readFile(QStringLiteral("/proc/%1/stat").arg(pid));
    const qsizetype close = stat.lastIndexOf(')');
    return close >= 0 && stat.mid(close + 2, 1) != "Z";
}

} // namespace testsupport

namespace testsupport {

QString picturePath(const QString& fileName)
{
    QTemporaryDir own(QDir::tempPath() + QStringLiteral("/pictures-XXXXXX"));
    if (!own.isValid())
        return QString();
    // The folder must outlive this local object, because the child writes into it later.
    own.setAutoRemove(false);
    const QString path = QDir(own.path()).filePath(fileName);
    // The file name may contain a subfolder, which has to exist before anyone saves there.
    QDir().mkpath(QFileInfo(path).absolutePath());
    return path;
}

void keepPictures(const QString& picture)
{
    const QString own = QFileInfo(picture).absolutePath();
    const QDir kept(QDir(binDir()).absoluteFilePath(QStringLiteral("../Testing")));
    // Takes the files directly in the picture's folder, not those in subfolders.
    QDirIterator it(own, QDir::Files);
    while (it.hasNext()) {
        const QString from = it.next();
        const QString to = kept.filePath(QFileInfo(from).fileName());
        QDir().mkpath(kept.path());
        // Written beside its place and renamed over it, so that a run that reads the picture
        // never sees half of it.
        QTemporaryFile copy(to + QStringLiteral(".XXXXXX"));
        if (copy.open() && copy.write(readFile(from)) >= 0 && copy.flush()) {
            copy.close();
            // QTemporaryFile creates its file for the owner alone; the kept picture should be
            // readable by others too.
            copy.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
            (void)::rename(QFile::encodeName(copy.fileName()).constData(), QFile::encodeName(to).constData());
        }
    }
}

// Blocks until the child has ended or its time is up: 10 s to start, 60 s to run, then up to 5 s
// after each stop signal. The error pointer is written without a check, so it must not be null.
QString pictureUnderXvfb(const QString& testName, const QString& fileName, QString* error)
{
    const QString xvfbRun = QStandardPaths::findExecutable(QStringLiteral("xvfb-run"));
    if (xvfbRun.isEmpty()) {
        *error = QStringLiteral("xvfb-run is missing: run scripts/setup.sh");
        return QString();
    }
    const QString shot = picturePath(fileName);
    if (shot.isEmpty()) {
        *error = QStringLiteral("no folder for the pictures in ") + QDir::tempPath();
        return QString();
    }
    QProcess child;
    // With both channels merged, readAll() gives the test's failure messages and the display
    // server's complaints together as the reason.
    child.setProcessChannelMode(QProcess::MergedChannels);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("TOVRA_TEST_SCREENSHOT"), shot);
    // The child's folders lie in a temporary root of its own: a short path, as the simulated
    // devices' socket names must be.
    environment.insert(QStringLiteral("TMPDIR"), QStringLiteral("/tmp"));
    child.setProcessEnvironment(environment);
    // With -a, xvfb-run looks for a free display number, so parallel runs do not collide. The
    // filter alone would not run a disabled test, hence the extra option.
    child.start(xvfbRun, {QStringLiteral("-a"), QCoreApplication::applicationFilePath(),
                          QStringLiteral("--gtest_also_run_disabled_tests"), QStringLiteral("--gtest_filter=") + testName});
    if (!child.waitForStarted(10000)) {
        *error = QStringLiteral("xvfb-run did not start");
        return QString();
    }
    if (!child.waitForFinished(60000)) {
        child.terminate();
        if (!child.waitForFinished(5000))
            child.kill();
        child.waitForFinished(5000);
        *error = QStringLiteral("the picture was not taken: ") + QString::fromLocal8Bit(child.readAll());
        return QString();
    }
    // A filter that matches no test can still end with exit code 0, so the picture itself has to
    // exist as well.
    if (child.exitCode() != 0 || !QFileInfo::exists(shot)) {
        *error = QString::fromLocal8Bit(child.readAll());
        return QString();
    }
    keepPictures(shot);
    return shot;
}

bool eventually(const std::function<bool()>& cond, int timeoutMsec, int pollMsec)
{
    // The condition is looked at before the deadline, so it is tried at least once even with a
    // timeout of 0, and once more after the last sleep.
    QDeadlineTimer deadline(timeoutMsec);
    while (!cond()) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(static_cast<unsigned long>(pollMsec));
    }
    return true;
}

} // namespace testsupport
