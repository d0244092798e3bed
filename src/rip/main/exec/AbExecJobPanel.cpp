#include "rip/main/exec/AbExecJobPanel.h"

#include "cmn/widgets/TablePane.h"
#include "rip/main/AbMainWindow.h"
#include "rip/ui/TablePaneFactory.h"

#include <QGridLayout>
#include <QSplitter>

namespace rip {

AbExecJobPanel::AbExecJobPanel(AbMainWindow* root, const QString& name, QTabWidget* tab, int printerNo)
    : AbTabablePanel(name, tab), i_mdtrRoot(root), i_nmPrn(printerNo)
{
}

QTableView* AbExecJobPanel::getTable()
{
    return i_tblExec ? i_tblExec->getTable() : nullptr;
}

void AbExecJobPanel::setProgressView(QWidget* view)
{
    if (i_pnlView == view)
        return;
    clearProgressView();
    if (view == nullptr || i_splView == nullptr)
        return;
    i_pnlView = view;
    i_splView->addWidget(view);
    view->show();
}

void AbExecJobPanel::clearProgressView()
{
    if (i_pnlView) {
        i_pnlView->hide();
        i_pnlView->setParent(nullptr);
    }
    i_pnlView.clear();
}

void AbExecJobPanel::_createComponents()
{
    i_tblExec = TablePaneFactory::getInstance().create(QString::fromLatin1(TBL_EXEC), this,
                                                       i_mdtrRoot ? i_mdtrRoot->getExecPopup() : nullptr);
    i_mprCmp.addComponent(i_tblExec);
}

void AbExecJobPanel::_layoutComponents()
{
    i_splView = new QSplitter(Qt::Horizontal, this);
    i_splView->addWidget(i_tblExec);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(1, 1, 1, 0);
    grid->addWidget(i_splView, 0, 0);
}

} // namespace rip
