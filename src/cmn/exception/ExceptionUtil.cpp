#include "cmn/exception/ExceptionUtil.h"

#include "cmn/exception/AbnormalReturnException.h"
#include "cmn/exception/BugAbortException.h"
#include "cmn/exception/NormalReturnException.h"
#include "cmn/exception/ProcessSkipException.h"

namespace cmn {

void ExceptionUtil::normalReturn(const std::source_location& point)
{
    throw NormalReturnException(QString(""), point);
}

void ExceptionUtil::normalReturn(const QString& message, const std::source_location& point)
{
    throw NormalReturnException(message, point);
}

void ExceptionUtil::abnormalReturn(const std::source_location& point)
{
    throw AbnormalReturnException(QString(""), point);
}

void ExceptionUtil::abnormalReturn(const QString& message, const std::source_location& point)
{
    throw AbnormalReturnException(message, point);
}

void ExceptionUtil::bugAbort(const std::source_location& point)
{
    throw BugAbortException(QString(""), point);
}

void ExceptionUtil::bugAbort(const QString& message, const std::source_location& point)
{
    throw BugAbortException(message, point);
}

void ExceptionUtil::skip(const std::source_location& point)
{
    throw ProcessSkipException(QString(""), point);
}

void ExceptionUtil::skip(const QString& message, const std::source_location& point)
{
    throw ProcessSkipException(message, point);
}

} // namespace cmn
