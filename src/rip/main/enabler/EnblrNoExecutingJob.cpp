/*
 * Passes while the job controller counts fewer than one executing job; with a count of 1 it
 * refuses, and bShow adds the advice.
 */
#include "rip/main/enabler/EnblrNoExecutingJob.h"

#include "rip/job/JobControler.h"
#include "rip/localize/MsgLocalizer.h"
#include "rip/notification/MsgIssue.h"
#include "rip/instance/MainWindow.h"

namespace rip {

bool EnblrNoExecutingJob::isEnabled(bool bShow)
{
    if (JobControler::getInstance().getExecutingJobCount() < 1)
        return true;
    if (bShow)
        MsgIssue::advice(MainWindow::getGuidance(), MsgLocalizer::getInstance().getString(QString::fromLatin1(MSG_ADVICE)));
    return false;
}

} // namespace rip
