#pragma once

#include "rip/stat/HeapStat.h"
#include "rip/stat/MemStat.h"
#include "rip/stat/StatListeners.h"

#include <QDateTime>
#include <QList>
#include <QRecursiveMutex>

#include <memory>

namespace cmn {
class Logger;
}

namespace rip {

class IfHeapStatListener;
class IfMemStatListener;

// The memory monitor: the program's heap and the machine's memory, and the place where the
// program asks for memory collections. A collection logs "GC[n] -->" (n counting from 0) to
// the GC log and returns the allocator's unused memory to the system; the figures are then
// refreshed. Listeners are told (last registered first) when a compared value changed: the
// heap when available or maximum changed, the physical memory when its available bytes
// changed, the page file (swap) when its total or available bytes changed. Before each event
// its figures go to the GC log.
class MemStatControler final
{
public:
    static MemStatControler& getInstance();
    static void disposeInstance();
    // Whether the monitor was made, without making it.
    static bool isExistInstance();

    static constexpr qint64 MIN_GC_INTVL_MSEC = 1000;
    static constexpr qint32 INTVAL_GC = 10;
    static constexpr qint32 MAX_GC_RETRY = 30;

    // n collections, 10 ms apart, then a refresh of the memory figures.
    void forceGc();
    void forceGc(qint32 count);
    // The same, but only when at least 1000 ms passed since the last invoked collection.
    void invokeGc();
    void invokeGc(qint32 count);
    // Refreshes; while the heap's available bytes are not above bytes, collects, refreshes
    // and waits 10 ms, at most 30 times. Whether the available bytes exceed the request.
    bool requestAvailableMemory(qint64 bytes);

    // Collections made so far (the number the next one logs).
    qint64 getGcCount() const;

    // Copies of the current samples.
    HeapStat getHeapStatus() const;
    MemStat getMemStatus() const;

    // Reads the heap and memory figures again and tells the listeners of what changed.
    void refreshStatus();

    // Listeners are not owned; they remove themselves before they go.
    void addHeapStatListener(IfHeapStatListener* listener);
    void removeHeapStatListener(IfHeapStatListener* listener);
    void addMemStatListener(IfMemStatListener* listener);
    void removeMemStatListener(IfMemStatListener* listener);
    // Tell the listeners of the current samples without refreshing.
    void fireHeapStatusChanged();
    void firePhysicalStatusChanged();
    void fireVirtualStatusChanged();

private:
    MemStatControler();
    static std::shared_ptr<cmn::Logger> _gcLogger();
    void _collect(qint32 count, const std::shared_ptr<cmn::Logger>& logger);
    void _refresh(const std::shared_ptr<cmn::Logger>& logger);
    void _logHeap(const std::shared_ptr<cmn::Logger>& logger) const;
    void _logPhysical(const std::shared_ptr<cmn::Logger>& logger) const;
    void _logVirtual(const std::shared_ptr<cmn::Logger>& logger) const;
    void _fireHeap();
    void _firePhysical();
    void _fireVirtual();

    // Re-entrant: a failure reported while collecting may ask for a collection again, and a
    // listener may read the samples.
    mutable QRecursiveMutex i_lock;
    HeapStat i_statHeap;
    HeapStat i_statHeapPrev;
    MemStat i_statMem;
    MemStat i_statMemPrev;
    StatListeners<IfHeapStatListener> i_lsnrHeap_l;
    StatListeners<IfMemStatListener> i_lsnrMem_l;
    qint64 i_cntGc = 0;
    QDateTime i_dtLastGc;
};

} // namespace rip
