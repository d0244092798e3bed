/*
 * Builds the workstation window's actions, menus, job list, printer panels and job tabler through
 * hooks of the base window. The menus take the action mapper, and the tabler takes the printer
 * tables and the list panel, so actions must exist before menus and components before the table.
 * Exceptions from creating a printer panel, changing tabs or loading the icon go to the simple
 * exception handler and do not leave the hook.
 */
#include "tovra/main/ZorvikMainWindow.h"

#include "cmn/util/MessageFormat.h"
#include "cmn/widgets/StoppableTabbedPane.h"
#include "rip/dir/AbDirControler.h"
#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/model/AbModelControler.h"
#include "rip/properties/PropVersion.h"
#include "rip/resource/ResourceLoader.h"
#include "rip/stat/AppStat.h"
#include "tovra/main/MainWindowActions.h"
#include "tovra/main/MainWindowMenus.h"
#include "tovra/main/exec/ExecJobPanel.h"
#include "tovra/main/list/JobListPanel.h"
#include "tovra/main/table/JobTabler.h"
#include "rip/main/MainWindowTablerRoot.h"

#include <QIcon>
#include <QPixmap>

namespace tovra {

namespace {
QString L(const char* s) { return QString::fromLatin1(s); }
} // namespace

void ZorvikMainWindow::_buildAction()
{
    // Built through a local pointer, so the member is set only once build() has returned; an
    // exception leaves it as it was.
    auto actions = std::make_unique<MainWindowActions>(this);
    actions->build();
    i_actsThis = std::move(actions);
}

void ZorvikMainWindow::_buildMenu()
{
    auto menus = std::make_unique<MainWindowMenus>(getActionMapper(), this);
    menus->build();
    i_mnusThis = std::move(menus);
}

void ZorvikMainWindow::_createComponents()
{
    AbMainWindow::_createComponents();
    i_pnlList = new JobListPanel(this, L(PNL_LIST), i_tabList);
    i_mprCmp.addComponent(i_pnlList);
    // Without a model controller there are no printer numbers to walk, so the window keeps just
    // the job list.
    if (i_ctlrModel == nullptr)
        return;
    for (int printerNo : i_ctlrModel->getPrinterNoIterator())
        _registerPrinterPanel(printerNo, _createPrinterPanel(printerNo));
}

// A failure is handled per printer, so the loop in _createComponents goes on to the next number.
// The null result is still passed to _registerPrinterPanel.
rip::AbExecJobPanel* ZorvikMainWindow::_createPrinterPanel(int printerNo)
{
    try {
        return new ExecJobPanel(this, _getPrinterPanelDesc(printerNo), i_tabList, printerNo);
    } catch (...) {
        rip::SimpleExceptionHandler::getInstance().handleCurrentException();
        return nullptr;
    }
}

void ZorvikMainWindow::_buildTable()
{
    QMap<int, QTableView*> tables;
    {
        // The lock covers only the copy of the map; the tabler is then built from that copy
        // without holding it.
        QMutexLocker guard(&i_lockPrn);
        tables = i_tblPrn_m;
    }
    // The root comes first because the job tabler is constructed with a raw pointer to it.
    i_rootTbr = std::make_unique<rip::MainWindowTablerRoot>(*this);
    auto tabler = std::make_unique<JobTabler>(i_rootTbr.get(), getListTable(), tables);
    // The pipeline and the stores reach the tabler while the window lives; it takes itself
    // back when it goes.
    tabler->install();
    // Moving the unique_ptr does not move the tabler itself, so whatever install() registered
    // still points at the same object.
    i_tbrJob = std::move(tabler);
    if (i_pnlList != nullptr) {
        i_pnlList->setTabler(i_tbrJob.get());
        i_pnlList->forceInitTable();
    }
    // Runs the tab-change handling once for the job list, now that the tabler is in place.
    _processTabChanged(i_tabList);
}

void ZorvikMainWindow::_processTabChanged(QWidget* source)
{
    try {
        AbMainWindow::_processTabChanged(source);
    } catch (...) {
        rip::SimpleExceptionHandler::getInstance().handleCurrentException();
    }
}

void ZorvikMainWindow::_setIcon()
{
    try {
        const QImage icon = rip::ResourceLoader::getInstance().getProductIconImage();
        // A null image leaves the window icon untouched.
        if (!icon.isNull())
            setWindowIcon(QIcon(QPixmap::fromImage(icon)));
    } catch (...) {
        rip::SimpleExceptionHandler::getInstance().handleCurrentException();
    }
}

void ZorvikMainWindow::_setTitle()
{
    rip::PropVersion& version = rip::PropVersion::getInstance();
    if (rip::AppStat::getInstance().isDocumentMode())
        setWindowTitle(cmn::MessageFormat::format(L(PTN_TITLE_DOC), version.getProductName()));
    else
        setWindowTitle(cmn::MessageFormat::format(L(PTN_TITLE), version.getProductName(), version.getAppVersionString()));
}

} // namespace tovra
