/*
 * Ends the program after up to two questions, one for executing jobs and one for an open editor.
 * Both must be passed before anything is stored or closed.
 */
#include "rip/main/command/CmdFileExit.h"

#include "rip/editor/EditorControler.h"
#include "rip/epilogue/Epilogue.h"
#include "rip/instance/MainWindow.h"
#include "rip/job/JobControler.h"
#include "rip/localize/MsgLocalizer.h"
#include "rip/logging/FoundationEnv.h"
#include "rip/main/AbMainWindow.h"
#include "rip/notification/MsgIssue.h"

namespace rip {

void CmdFileExit::exec(const cmn::ActionEvent*)
{
    MsgLocalizer& loc = MsgLocalizer::getInstance();
    const QString force = loc.getFormatString(QString::fromLatin1(MSG_FORCE_EXIT), QVariant(FoundationEnv::getProductName()));
    // The count is tested first, so an idle program asks nothing. The answer 0 is Yes.
    if (JobControler::getInstance().getExecutingJobCount() > 0
        && MsgIssue::warningYesNo(MsgIssue::concat(loc.getString(QString::fromLatin1(MSG_JOB_EXECUTING)), force)) != 0)
        return;
    if (EditorControler::getInstance().isJobEditorAlive()
        && MsgIssue::warningYesNo(MsgIssue::concat(loc.getString(QString::fromLatin1(MSG_JOB_EDITING)), force)) != 0)
        return;
    // Settings are stored before the exit starts; without a window the exit goes ahead all the
    // same.
    if (AbMainWindow* window = MainWindow::getWindow())
        window->updateProperty();
    Epilogue::getInstance().exit(true);
}

} // namespace rip
