/*
 * Refuses once the application state reports exhausted memory, and on request tells the user so
 * along with a restart message.
 */
#include "rip/main/enabler/EnblrNoOutOfMemory.h"

#include "rip/localize/MsgLocalizer.h"
#include "rip/logging/FoundationEnv.h"
#include "rip/notification/MsgIssue.h"
#include "rip/instance/MainWindow.h"
#include "rip/stat/AppStat.h"

namespace rip {

bool EnblrNoOutOfMemory::isEnabled(bool bShow)
{
    if (!AppStat::getInstance().isOutOfMemory())
        return true;
    if (bShow) {
        MsgLocalizer& loc = MsgLocalizer::getInstance();
        // A warning, not an advice as in the other enablers. Only the restart text takes an
        // argument, so it alone goes through getFormatString, with the product name filled in.
        MsgIssue::warning(MainWindow::getGuidance(),
                          MsgIssue::connect(loc.getString(QString::fromLatin1(MSG_OUT_MEM)),
                                            loc.getFormatString(QString::fromLatin1(MSG_RESTART),
                                                                QVariant(FoundationEnv::getProductName()))));
    }
    return false;
}

} // namespace rip
