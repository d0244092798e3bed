#pragma once

#include <QDateTime>
#include <QRecursiveMutex>

#include <memory>

namespace cmn {
class Logger;
}

namespace rip {

// The memory monitor: where the program asks for memory collections. A collection logs
// "GC[n] -->" (n counting from 0) to the GC log and returns freed heap memory to the system.
class MemStatControler final
{
public:
    static MemStatControler& getInstance();
    static void disposeInstance();

    static constexpr qint64 MIN_GC_INTVL_MSEC = 1000;
    static constexpr qint32 INTVAL_GC = 10;

    // n collections, 10 ms apart, then a refresh of the memory figures.
    void forceGc();
    void forceGc(qint32 count);
    // The same, but only when at least 1000 ms passed since the last invoked collection.
    void invokeGc();
    void invokeGc(qint32 count);

    // Collections made so far (the number the next one logs).
    qint64 getGcCount() const;

    // Refreshes the memory figures.
    void refreshStatus();

private:
    MemStatControler();
    static std::shared_ptr<cmn::Logger> _gcLogger();
    void _collect(qint32 count, const std::shared_ptr<cmn::Logger>& logger);

    // Re-entrant: a failure reported while collecting may ask for a collection again.
    mutable QRecursiveMutex i_lock;
    qint64 i_cntGc = 0;
    QDateTime i_dtLastGc;
};

} // namespace rip
