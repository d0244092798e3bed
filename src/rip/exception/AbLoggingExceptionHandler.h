#pragma once

#include "cmn/exception/AbExceptionHandler.h"

#include <QRecursiveMutex>
#include <QString>
#include <QVariant>
#include <QVariantList>

namespace cmn {
class Level;
}

namespace rip {

// A handler that logs by the kind of exception to the application log, reclaims memory,
// announces exhausted memory and aborts the program on a bug:
//
//   exception                  answer  logged (application log)          memory reclaim
//   NormalReturnException      true    nothing                           no
//   ProcessSkipException       true    nothing                           no
//   AbnormalReturnException    false   FINE "ABNORMAL RETURN (at C.m:l)" yes
//   BugAbortException          false   SEVERE "BUG (at C.m:l)"           yes, then Epilogue::abort()
//   any other exception        false   WARNING "EXCEPTION WAS HANDLED" + stack trace   yes
//
// std::bad_alloc, directly or as a nested cause, also sets AppStat's out-of-memory flag and
// shows "EJ0_APP016_OUT_MEM" with "AJ1_APP021_EXIT_AFTER_JOB_EXEC" while jobs run (the program
// goes on), or with "AJ1_APP020_EXIT_AT_ONCE" and then aborts when none runs. Nothing is
// logged before the environment document is loaded; memory, exhausted memory and bugs are
// handled all the same. Logging failures never escape.
class AbLoggingExceptionHandler : public cmn::AbExceptionHandler
{
public:
    bool handleException(std::exception_ptr t) override;

protected:
    AbLoggingExceptionHandler() = default;

    // True for the ignorable kinds: NormalReturnException and ProcessSkipException.
    virtual bool _checkException(std::exception_ptr t);
    // The throw point of a flow-control exception, "at {0}.{1}:{2}" (class, method, line).
    // Throws std::invalid_argument when t is not a flow-control exception.
    virtual QString _getMethodControlExceptionPoint(std::exception_ptr t);

    // Logging calls of the application logger; each does nothing before the environment
    // document is loaded.
    virtual void _log(const cmn::Level& level, const QString& message, const QVariant& param);
    virtual void _log(const cmn::Level& level, const QString& message, std::exception_ptr thrown);
    virtual void _log(const cmn::Level& level, const QString& message, const QVariantList& params);
    virtual void _log(const cmn::Level& level, const QString& message);

    // The handler's own lock: held while an exception is logged and memory reclaimed. The
    // operator is never asked while it is held.
    QRecursiveMutex i_lock;

private:
    void _handleOutOfMemory();
};

} // namespace rip
