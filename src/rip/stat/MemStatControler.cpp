/*
 * Samples heap and machine memory, trims the allocator on request and tells listeners what
 * changed. Calls that collect or refresh first fetch the logger, then take i_lock and, unless
 * invokeGc() declines, end in _refresh(), which keeps the previous samples, reads new ones,
 * compares them, and logs and fires for what differs. c_lock guards only the creation, lookup and
 * disposal of the single instance, while i_lock guards the samples, the counter and the listener
 * lists. Because i_lock stays held through the sleeps and listener calls, other threads that use
 * the monitor wait for the whole run.
 */
#include "rip/stat/MemStatControler.h"

#include "cmn/logging/Level.h"
#include "cmn/logging/Logger.h"
#include "cmn/util/DecimalFormat.h"
#include "cmn/util/MessageFormat.h"
#include "rip/logging/FoundationEnv.h"
#include "rip/logging/ProgramLoggers.h"
#include "rip/stat/IfHeapStatListener.h"
#include "rip/stat/IfMemStatListener.h"

#include <QLocale>
#include <QThread>

#include <limits>

#include <malloc.h>

namespace rip {

namespace {
const char* const MSG_GC = "GC[{0}] -->";
const char* const MSG_HEAP = "  Heap     : Max[{0}], Total[{1}], Used[{2}({3}%)], Free[{4}({5}%)], Avail[{6}({7}%)]";
const char* const MSG_PHYSICAL = "  Physical : Total[{0}], Avail[{1}], Load[{2}%]";
const char* const MSG_VIRTUAL = "  Virtual  : Total[{0}], Avail[{1}]";
const char* const MSG_PAGE_FILE = "  PageFile : Total[{0}], Avail[{1}]";
const char* const PTN_RATIO = "#.##";

// Not recursive: a thread that holds it must not call getInstance(), isExistInstance() or
// disposeInstance() again.
QMutex c_lock;
std::unique_ptr<MemStatControler> c_snglThis;

// Formats with the C locale, so the decimal separator in the log does not follow the user's
// locale.
QString ratio(float value)
{
    return cmn::DecimalFormat(QString::fromLatin1(PTN_RATIO), QLocale::c()).format(static_cast<double>(value));
}

// Drops logging failures, so a refresh still reaches its listeners when a line cannot be written.
void logLine(const std::shared_ptr<cmn::Logger>& logger, const QString& line)
{
    try {
        if (logger)
            logger->log(cmn::Level::INFO, line);
    } catch (...) {
    }
}
} // namespace

MemStatControler& MemStatControler::getInstance()
{
    MemStatControler* made = nullptr;
    {
        QMutexLocker guard(&c_lock);
        if (!c_snglThis) {
            c_snglThis.reset(new MemStatControler());
            made = c_snglThis.get();
        }
        if (made == nullptr)
            return *c_snglThis;
    }
    // The first figures are read outside the class lock: the process binding, set up on its
    // first use, reads settings files, whose checks may ask for a collection.
    made->refreshStatus();
    return *made;
}

bool MemStatControler::isExistInstance()
{
    QMutexLocker guard(&c_lock);
    return c_snglThis != nullptr;
}

// References handed out by getInstance() are invalid afterwards; the next getInstance() makes a
// new monitor whose count starts at 0 and whose listener lists are empty.
void MemStatControler::disposeInstance()
{
    QMutexLocker guard(&c_lock);
    c_snglThis.reset();
}

// The interval of invokeGc() starts here, so an invoked collection in the first 1000 ms after
// creation is skipped.
MemStatControler::MemStatControler() : i_dtLastGc(QDateTime::currentDateTime())
{
}

qint64 MemStatControler::getGcCount() const
{
    QMutexLocker guard(&i_lock);
    return i_cntGc;
}

HeapStat MemStatControler::getHeapStatus() const
{
    QMutexLocker guard(&i_lock);
    return i_statHeap;
}

MemStat MemStatControler::getMemStatus() const
{
    QMutexLocker guard(&i_lock);
    return i_statMem.clone();
}

// Answers null while the environment is not loaded or when fetching the logger throws; the callers
// then carry on without log lines.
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

// The caller holds i_lock. A count of zero or less collects nothing but still refreshes. With
// count 3 the pauses come before the second and third rounds, 20 ms in all.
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
        // Counted after logging, so the first line shows 0; at the largest value the count
        // restarts at 0 instead of overflowing.
        i_cntGc = i_cntGc == std::numeric_limits<qint64>::max() ? 0 : i_cntGc + 1;
        ::malloc_trim(0);
    }
    _refresh(logger);
}

void MemStatControler::forceGc()
{
    forceGc(1);
}

// Leaves i_dtLastGc alone, so a forced collection does not postpone the next invoked one.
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
    // At 999 ms the call returns without collecting or refreshing; at 1000 ms it goes on.
    if (i_dtLastGc.msecsTo(now) < MIN_GC_INTVL_MSEC)
        return;
    // Stored before collecting, so a nested invokeGc() raised by the collection itself is measured
    // against this run.
    i_dtLastGc = now;
    _collect(count, logger);
}

bool MemStatControler::requestAvailableMemory(qint64 bytes)
{
    const auto logger = _gcLogger();
    QMutexLocker guard(&i_lock);
    _refresh(logger);
    // The comparison is strict: with exactly 100 bytes available, a request for 100 still
    // collects. _collect() has refreshed i_statHeap by the time the condition is read again. A
    // full run of 30 rounds sleeps about 300 ms under the lock.
    for (qint32 i = 0; i < MAX_GC_RETRY && i_statHeap.getAvail() <= bytes; ++i) {
        _collect(1, logger);
        QThread::msleep(INTVAL_GC);
    }
    return i_statHeap.getAvail() > bytes;
}

void MemStatControler::refreshStatus()
{
    const auto logger = _gcLogger();
    QMutexLocker guard(&i_lock);
    _refresh(logger);
}

// The caller holds i_lock. The heap is handled first, so its events go out even when the memory
// figures cannot be read.
void MemStatControler::_refresh(const std::shared_ptr<cmn::Logger>& logger)
{
    i_statHeapPrev = i_statHeap.clone();
    i_statHeap.refresh();
    if (i_statHeap.isCapacityStatusChanged(&i_statHeapPrev)) {
        _logHeap(logger);
        _fireHeap();
    }
    // A collection asked for while the memory figures are being read on this thread (the
    // process binding setting itself up) leaves them alone.
    thread_local bool c_bReading = false;
    // Returning before the clone keeps a nested run from overwriting i_statMemPrev, which the
    // outer run still has to compare with.
    if (c_bReading)
        return;
    i_statMemPrev = i_statMem.clone();
    c_bReading = true;
    const bool read = i_statMem.refresh();
    c_bReading = false;
    if (!read)
        return;
    if (i_statMem.isPhysicalStatusChanged(&i_statMemPrev)) {
        _logPhysical(logger);
        _firePhysical();
    }
    if (i_statMem.isVirtualStatusChanged(&i_statMemPrev)) {
        _logVirtual(logger);
        _fireVirtual();
    }
}

void MemStatControler::_logHeap(const std::shared_ptr<cmn::Logger>& logger) const
{
    if (!logger)
        return;
    const HeapStat& h = i_statHeap;
    logLine(logger, cmn::MessageFormat::format(
                        QString::fromLatin1(MSG_HEAP),
                        QVariantList{QString::number(h.getMax()), QString::number(h.getTotal()),
                                     QString::number(h.getUsed()), ratio(h.getUsedRatio()),
                                     QString::number(h.getFree()), ratio(h.getFreeRatio()),
                                     QString::number(h.getAvail()), ratio(h.getAvailRatio())}));
}

void MemStatControler::_logPhysical(const std::shared_ptr<cmn::Logger>& logger) const
{
    if (!logger)
        return;
    logLine(logger, cmn::MessageFormat::format(QString::fromLatin1(MSG_PHYSICAL),
                                               QVariantList{QString::number(i_statMem.getTotalPhys()),
                                                            QString::number(i_statMem.getAvailPhys()),
                                                            QString::number(i_statMem.getMemoryLoad())}));
}

void MemStatControler::_logVirtual(const std::shared_ptr<cmn::Logger>& logger) const
{
    if (!logger)
        return;
    logLine(logger, cmn::MessageFormat::format(QString::fromLatin1(MSG_VIRTUAL),
                                               QVariantList{QString::number(i_statMem.getTotalVirtual()),
                                                            QString::number(i_statMem.getAvailVirtual())}));
    logLine(logger, cmn::MessageFormat::format(QString::fromLatin1(MSG_PAGE_FILE),
                                               QVariantList{QString::number(i_statMem.getTotalPageFile()),
                                                            QString::number(i_statMem.getAvailPageFile())}));
}

void MemStatControler::addHeapStatListener(IfHeapStatListener* listener)
{
    QMutexLocker guard(&i_lock);
    i_lsnrHeap_l.add(listener);
}

// Waits for a notification running on another thread, so the listener is not called after this
// returns unless it is added again; from inside a listener the recursive lock lets the call
// through.
void MemStatControler::removeHeapStatListener(IfHeapStatListener* listener)
{
    QMutexLocker guard(&i_lock);
    i_lsnrHeap_l.remove(listener);
}

void MemStatControler::addMemStatListener(IfMemStatListener* listener)
{
    QMutexLocker guard(&i_lock);
    i_lsnrMem_l.add(listener);
}

void MemStatControler::removeMemStatListener(IfMemStatListener* listener)
{
    QMutexLocker guard(&i_lock);
    i_lsnrMem_l.remove(listener);
}

void MemStatControler::fireHeapStatusChanged()
{
    QMutexLocker guard(&i_lock);
    _fireHeap();
}

void MemStatControler::firePhysicalStatusChanged()
{
    QMutexLocker guard(&i_lock);
    _firePhysical();
}

void MemStatControler::fireVirtualStatusChanged()
{
    QMutexLocker guard(&i_lock);
    _fireVirtual();
}

// The event refers to i_statHeap itself, so a listener that refreshes the monitor sees the event's
// figures change.
void MemStatControler::_fireHeap()
{
    const HeapStatEvent event(i_statHeap);
    i_lsnrHeap_l.fire([&event](IfHeapStatListener* l) { l->capacityStatusChanged(event); });
}

void MemStatControler::_firePhysical()
{
    const MemStatEvent event(i_statMem);
    i_lsnrMem_l.fire([&event](IfMemStatListener* l) { l->physicalStatusChanged(event); });
}

void MemStatControler::_fireVirtual()
{
    const MemStatEvent event(i_statMem);
    i_lsnrMem_l.fire([&event](IfMemStatListener* l) { l->virtualStatusChanged(event); });
}

} // namespace rip
