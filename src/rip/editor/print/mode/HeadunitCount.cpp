/*
 * Answers how many head units a printer has, from an installed counter function or, when none is
 * set, from the profile database. One mutex guards the shared function. An answer of none, like a
 * null printer, ends in an error message and a count of 0.
 */
#include "rip/editor/print/mode/HeadunitCount.h"

#include "cmn/lang/INTEGER.h"
#include "rip/dll/ProfileDbAccess.h"
#include "rip/localize/MsgLocalizer.h"
#include "rip/model/PrinterEnv.h"
#include "rip/notification/MsgIssue.h"
#include "rip/printer/AbPrnStatControler.h"

#include <QMutex>

namespace rip {

namespace {

QMutex& lock()
{
    static QMutex m;
    return m;
}

HeadunitCounter& counter()
{
    static HeadunitCounter c;
    return c;
}

std::optional<int> askDatabase(const PrinterEnv& printer)
{
    const std::shared_ptr<XmlEnv> env = printer.getAppEnvClone();
    cmn::INTEGER count;
    if (env && ProfileDbAccess::getInstance().getHeadunitCount(*env, count) == ProfileDbAccess::NATIVE_SUCCESS
        && count.getInteger())
        return count.intValue();
    return std::nullopt;
}

} // namespace

void setHeadunitCounter(HeadunitCounter c)
{
    QMutexLocker guard(&lock());
    counter() = std::move(c);
}

int countHeadunits(const std::shared_ptr<PrinterEnv>& printer)
{
    // The function is copied under the lock and called after its release, so a slow source blocks
    // no other caller and a source may itself call setHeadunitCounter without deadlock.
    HeadunitCounter source;
    {
        QMutexLocker guard(&lock());
        source = counter();
    }
    if (printer) {
        if (const std::optional<int> count = source ? source(*printer) : askDatabase(*printer))
            return *count;
    }
    MsgIssue::error(MsgLocalizer::getInstance().getFormatString(QString::fromLatin1(AbPrnStatControler::MSG_NO_MODEL),
                                                                printer ? printer->getModel() : QString()));
    return 0;
}

} // namespace rip
