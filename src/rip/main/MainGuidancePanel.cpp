#include "rip/main/MainGuidancePanel.h"

#include "cmn/widgets/GuidancePane.h"
#include "rip/main/ShellLayout.h"
#include "rip/ui/ComponentFactory.h"

#include <QGridLayout>

namespace rip {

MainGuidancePanel::MainGuidancePanel(AbMainWindow* root) : MainGuidancePanel(root, GUIDE_MAX_LINE)
{
}

MainGuidancePanel::MainGuidancePanel(AbMainWindow* root, int maxLine) : i_mdtrRoot(root), i_iMaxLine(maxLine)
{
    build();
}

void MainGuidancePanel::_createComponents()
{
    i_spnGuide = GuidancePaneFactory::getInstance().create(QString::fromLatin1(SPN_GUIDE), i_iMaxLine, GUIDE_HEIGHT);
    i_mprCmp.addComponent(i_spnGuide);
}

void MainGuidancePanel::_layoutComponents()
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    ShellLayout::addCell(grid, i_spnGuide, 0, 0, QMargins(), Qt::AlignLeft, ShellLayout::BOTH);
    grid->setRowStretch(0, 1);
    grid->setColumnStretch(0, 1);
}

} // namespace rip
