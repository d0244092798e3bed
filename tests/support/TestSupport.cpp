#include "support/TestSupport.h"

#include <QDeadlineTimer>
#include <QThread>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace testsupport {

QString binDir()
{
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

} // namespace testsupport

namespace testsupport {

bool eventually(const std::function<bool()>& cond, int timeoutMsec, int pollMsec)
{
    QDeadlineTimer deadline(timeoutMsec);
    while (!cond()) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(static_cast<unsigned long>(pollMsec));
    }
    return true;
}

} // namespace testsupport
