/*
 * Answers the computer's host name through a single object made on first use. c_lock guards both
 * that object and the replaceable name source, which is static and so outlasts disposeInstance().
 */
#include "rip/stat/SysStat.h"

#include "cmn/exception/ExceptionUtil.h"
#include "rip/exception/SimpleExceptionHandler.h"

#include <QMutex>
#include <QMutexLocker>
#include <QSysInfo>

#include <memory>

namespace rip {

namespace {
QMutex c_lock;
std::unique_ptr<SysStat> c_snglThis;
std::function<QString()> c_hostNameSource;
} // namespace

SysStat& SysStat::getInstance()
{
    QMutexLocker lock(&c_lock);
    if (!c_snglThis)
        c_snglThis.reset(new SysStat());
    return *c_snglThis;
}

void SysStat::disposeInstance()
{
    QMutexLocker lock(&c_lock);
    c_snglThis.reset();
}

void SysStat::setHostNameSource(std::function<QString()> source)
{
    QMutexLocker lock(&c_lock);
    c_hostNameSource = std::move(source);
}

QString SysStat::getHostName() const
{
    // Copied under the lock but called outside it, so a source may itself call setHostNameSource()
    // or getInstance() without blocking on the non-recursive mutex.
    std::function<QString()> source;
    {
        QMutexLocker lock(&c_lock);
        source = c_hostNameSource;
    }
    try {
        const QString name = source ? source() : QSysInfo::machineHostName();
        // An empty name is treated like a throwing source: the handler is told, then
        // UNKNOWN_HOST_NAME is answered.
        if (name.isEmpty())
            cmn::ExceptionUtil::abnormalReturn(QStringLiteral("the host name is unknown"));
        return name;
    } catch (...) {
        SimpleExceptionHandler::getInstance().handleCurrentException();
        return QString::fromLatin1(UNKNOWN_HOST_NAME);
    }
}

} // namespace rip
