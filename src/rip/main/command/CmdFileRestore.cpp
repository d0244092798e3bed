#include "rip/main/command/CmdFileRestore.h"

#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/instance/MainWindow.h"
#include "rip/main/AbMainWindow.h"
#include "rip/main/command/CommandWorker.h"
#include "rip/main/enabler/EnblrNoOutOfMemory.h"
#include "rip/restore/RestoreFileSelector.h"
#include "rip/restore/RestoreProcessor.h"
#include "rip/stat/DiskStatControler.h"

namespace rip {

void CmdFileRestore::exec(const cmn::ActionEvent*)
{
    if (!EnblrNoOutOfMemory::getInstance().isEnabled(true))
        return;
    restoreFiles({}, MainWindow::getWindow());
}

void CmdFileRestore::restoreFiles(const QStringList& preselected, QWidget* parent)
{
    try {
        if (!DiskStatControler::getInstance().checkWorkSpace())
            return;
        RestoreFileSelector selector(parent);
        if (!preselected.isEmpty())
            selector.setSelectedFiles(preselected);
        selector.show();
        const std::optional<QStringList> paths = selector.getPaths();
        if (!paths || paths->isEmpty())
            return;
        const int printerNo = selector.getPrinterNo();
        const bool ripData = selector.isRestoreRipData();
        const QStringList archives = *paths;
        CommandWorker::start(
            [printerNo, archives, ripData] { RestoreProcessor::getInstance().restoreJob(printerNo, archives, ripData); });
    } catch (...) {
        SimpleExceptionHandler::getInstance().handleCurrentException();
    }
}

} // namespace rip
