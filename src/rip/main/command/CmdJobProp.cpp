#include "rip/main/command/CmdJobProp.h"

#include "rip/dir/AbEditableDirControler.h"
#include "rip/dir/JobDir.h"
#include "rip/dir/LayoutDir.h"
#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/info/JobPropertyDialog.h"
#include "rip/instance/IfMainWindow.h"
#include "rip/instance/MainWindow.h"
#include "rip/localize/MsgLocalizer.h"
#include "rip/main/AbMainWindow.h"
#include "rip/main/enabler/EnblrNoOutOfMemory.h"
#include "rip/main/enabler/SelectionWalk.h"
#include "rip/main/table/EditableListTableModel.h"
#include "rip/main/table/JobInfo.h"
#include "rip/properties/XmlPrint.h"

namespace rip {

void CmdJobProp::exec(const cmn::ActionEvent*)
{
    try {
        if (!EnblrNoOutOfMemory::getInstance().isEnabled(true))
            return;
        if (dynamic_cast<EditableListTableModel*>(SelectionWalk::getActiveModel()) != nullptr) {
            AbEditableDirControler* store = SelectionWalk::getEditableDirControler();
            if (!store)
                return;
            for (const std::shared_ptr<JobInfo>& row : SelectionWalk::getSelectedJobs()) {
                const std::shared_ptr<JobDir> job = SelectionWalk::getJobDir(*store, *row);
                const std::shared_ptr<XmlPrint> print = SelectionWalk::getLayoutDir(*store, *job)->getPrintParam();
                if (!print || !print->isExistProfile(store->getMethod())) {
                    MainWindow::getIfMainWindow().showWarning(MsgLocalizer::getInstance().getFormatString(
                        QString::fromLatin1(MSG_NO_PROFILE), job->getInputFileName()));
                    return;
                }
            }
        }
        JobPropertyDialog dialog(MainWindow::getWindow());
    } catch (...) {
        SimpleExceptionHandler::getInstance().handleCurrentException();
    }
}

} // namespace rip
