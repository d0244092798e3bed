#include "rip/main/list/AbJobListPanel.h"

#include "cmn/widgets/TablePane.h"
#include "rip/main/AbMainWindow.h"
#include "rip/properties/PropAppValue.h"
#include "rip/ui/TablePaneFactory.h"

#include <QGridLayout>

namespace rip {

AbJobListPanel::AbJobListPanel(AbMainWindow* root, const QString& name, QTabWidget* tab)
    : AbTabablePanel(name, tab), i_mdtrRoot(root)
{
    i_idxMethod = PropAppValue::getInstance().getInteger(QString::fromLatin1(PropAppValue::METHOD));
}

void AbJobListPanel::forceInitTable()
{
}

void AbJobListPanel::forceInitDropTarget()
{
}

QTableView* AbJobListPanel::getTable()
{
    return i_tblJobs ? i_tblJobs->getTable() : nullptr;
}

void AbJobListPanel::updateJobCount()
{
}

void AbJobListPanel::_createComponents()
{
    i_tblJobs = TablePaneFactory::getInstance().create(QString::fromLatin1(TBL_JOBS), this,
                                                       i_mdtrRoot ? i_mdtrRoot->getListPopup() : nullptr);
    i_mprCmp.addComponent(i_tblJobs);
}

void AbJobListPanel::_layoutComponents()
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(1, 1, 1, 0);
    grid->addWidget(i_tblJobs, 0, 0);
}

} // namespace rip
