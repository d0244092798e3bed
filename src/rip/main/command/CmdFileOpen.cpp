#include "rip/main/command/CmdFileOpen.h"

#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/instance/ClassUtil.h"
#include "rip/instance/IfMainWindow.h"
#include "rip/instance/MainWindow.h"
#include "rip/localize/MsgLocalizer.h"
#include "rip/main/AbMainWindow.h"
#include "rip/main/command/CommandWorker.h"
#include "rip/main/command/JobRunStarter.h"
#include "rip/main/enabler/EnblrNoOutOfMemory.h"
#include "rip/spool/AbSpoolFileSelector.h"
#include "rip/stat/DiskStatControler.h"

#include <QFileInfo>

#include <memory>

namespace rip {

void CmdFileOpen::exec(const cmn::ActionEvent*)
{
    if (!EnblrNoOutOfMemory::getInstance().isEnabled(true))
        return;
    openFiles({}, MainWindow::getWindow());
}

void CmdFileOpen::openFiles(const QStringList& preselected, QWidget* parent)
{
    try {
        if (!DiskStatControler::getInstance().checkWorkSpace())
            return;
        const std::unique_ptr<AbSpoolFileSelector> selector(ClassUtil::createSpoolFileSelectorInstance());
        if (!selector)
            return;
        if (!preselected.isEmpty())
            selector->setSelectedFiles(preselected);
        selector->show(parent);
        const std::optional<QStringList> paths = selector->getPaths();
        if (!paths || paths->isEmpty())
            return;
        _processSpool(selector->getPrinterNo(), *paths, selector->getMethod(), selector->getCondition(),
                      selector->getForceCopy());
    } catch (...) {
        SimpleExceptionHandler::getInstance().handleCurrentException();
    }
}

void CmdFileOpen::_processSpool(int printerNo, const QStringList& paths, int method, const QString& condition,
                                bool forceCopy)
{
    CommandWorker::start([=] { _spoolFiles(printerNo, paths, method, condition, forceCopy); });
}

void CmdFileOpen::_spoolFiles(int printerNo, const QStringList& paths, int method, const QString& condition,
                              bool forceCopy)
{
    for (const QString& path : paths) {
        try {
            if (!JobRunStarter::startSpool(printerNo, path, method, condition, forceCopy)) {
                MainWindow::getIfMainWindow().showWarning(MsgLocalizer::getInstance().getFormatString(
                    QString::fromLatin1(MSG_SPOOL_ERROR), QFileInfo(path).fileName()));
            }
        } catch (...) {
            SimpleExceptionHandler::getInstance().handleCurrentException();
        }
    }
}

} // namespace rip
