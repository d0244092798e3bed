/*
 * Turns a non-zero database status into a shown message and an abnormal return, and turns whatever
 * a catch block holds into a single report, followed on request by a ProfileLoadException.
 */
#include "rip/db/ProfileDbError.h"

#include "cmn/exception/ExceptionUtil.h"
#include "cmn/util/MessageFormat.h"
#include "cmn/lang/Installed.h"
#include "rip/exception/IfApplicationRun.h"
#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/localize/MsgLocalizer.h"
#include "rip/notification/MsgIssue.h"

namespace rip {

ProfileLoadException::ProfileLoadException(const QString& what) : std::runtime_error(what.toStdString())
{
}

void ProfileDbError::check(int status, const char* operation, const std::source_location& point)
{
    if (status == 0)
        return;
    MsgIssue::error(MsgLocalizer::getInstance().getString(QString::fromLatin1(KEY_NATIVE)));
    cmn::ExceptionUtil::abnormalReturn(
        cmn::MessageFormat::format(QString::fromLatin1(FAILED), QString::fromLatin1(operation), status), point);
}

void ProfileDbError::report()
{
    try {
        // Rethrowing lets the type of the current exception pick the branch, so this must run
        // inside a catch block: with none in flight, throw ends the process.
        throw;
    } catch (const ProfileLoadException&) {
    } catch (...) {
        // The exit is requested only when the handler answers false and an application run is
        // installed.
        if (!SimpleExceptionHandler::getInstance().handleCurrentException())
            if (const auto run = cmn::Installed<IfApplicationRun>::get())
                run->exit(false);
    }
}

void ProfileDbError::failBuild(const QString& what)
{
    report();
    throw ProfileLoadException(what);
}

} // namespace rip
