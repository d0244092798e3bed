#include "rip/editor/print/mode/HeadunitCount.h"

#include "cmn/lang/INTEGER.h"
#include "rip/dll/ProfileDbAccess.h"
#include "rip/localize/MsgLocalizer.h"
#include "rip/model/PrinterEnv.h"
#include "rip/notification/MsgIssue.h"
#include "rip/printer/AbPrnStatControler.h"

namespace rip {

int countHeadunits(const std::shared_ptr<PrinterEnv>& printer)
{
    const std::shared_ptr<XmlEnv> env = printer ? printer->getAppEnvClone() : nullptr;
    cmn::INTEGER count;
    if (env && ProfileDbAccess::getInstance().getHeadunitCount(*env, count) == ProfileDbAccess::NATIVE_SUCCESS
        && count.getInteger())
        return count.intValue();
    MsgIssue::error(MsgLocalizer::getInstance().getFormatString(QString::fromLatin1(AbPrnStatControler::MSG_NO_MODEL),
                                                                printer ? printer->getModel() : QString()));
    return 0;
}

} // namespace rip
