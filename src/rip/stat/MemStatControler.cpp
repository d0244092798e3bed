#include "rip/stat/MemStatControler.h"

#include "cmn/logging/Level.h"
#include "cmn/logging/Logger.h"
#include "rip/logging/FoundationEnv.h"
#include "rip/logging/GcLogger.h"

#include <QThread>

#include <limits>
#include <memory>

#include <malloc.h>

namespace rip {

namespace {
const char* const MSG_GC = "GC[{0}] -->";
QMutex c_lock;
std::unique_ptr<MemStatControler> c_snglThis;
} // namespace

MemStatControler& MemStatControler::getInstance()
{
    QMutexLocker guard(&c_lock);
    if (!c_snglThis)
        c_snglThis.reset(new MemStatControler());
    return *c_snglThis;
}

void MemStatControler::disposeInstance()
{
    QMutexLocker guard(&c_lock);
    c_snglThis.reset();
}

MemStatControler::MemStatControler() : i_dtLastGc(QDateTime::currentDateTime())
{
    refreshStatus();
}

qint64 MemStatControler::getGcCount() const
{
    QMutexLocker guard(&i_lock);
    return i_cntGc;
}

std::shared_ptr<cmn::Logger> MemStatControler::_gcLogger()
{
    // Taken before the controller's lock: setting the log up may report a failure to the
    // exception handler, which itself asks for a collection.
    try {
        if (FoundationEnv::isEnvLoaded())
            return GcLogger::getLogger();
    } catch (...) {
    }
    return nullptr;
}

void MemStatControler::_collect(qint32 count, const std::shared_ptr<cmn::Logger>& logger)
{
    for (qint32 i = 0; i < count; ++i) {
        if (i > 0)
            QThread::msleep(INTVAL_GC);
        try {
            if (logger)
                logger->log(cmn::Level::INFO, QString::fromLatin1(MSG_GC), QVariant(i_cntGc));
        } catch (...) {
        }
        i_cntGc = i_cntGc == std::numeric_limits<qint64>::max() ? 0 : i_cntGc + 1;
        ::malloc_trim(0);
    }
    refreshStatus();
}

void MemStatControler::forceGc()
{
    forceGc(1);
}

void MemStatControler::forceGc(qint32 count)
{
    const auto logger = _gcLogger();
    QMutexLocker guard(&i_lock);
    _collect(count, logger);
}

void MemStatControler::invokeGc()
{
    invokeGc(1);
}

void MemStatControler::invokeGc(qint32 count)
{
    const auto logger = _gcLogger();
    QMutexLocker guard(&i_lock);
    const QDateTime now = QDateTime::currentDateTime();
    if (i_dtLastGc.msecsTo(now) < MIN_GC_INTVL_MSEC)
        return;
    i_dtLastGc = now;
    _collect(count, logger);
}

void MemStatControler::refreshStatus()
{
    // The heap and memory records and their listeners are refreshed here once they exist.
}

} // namespace rip
