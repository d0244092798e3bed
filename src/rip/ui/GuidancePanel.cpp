#include "rip/ui/GuidancePanel.h"

#include "cmn/widgets/GuidancePane.h"
#include "rip/ui/ComponentFactory.h"
#include "rip/ui/ShellLayout.h"

#include <QGridLayout>

namespace rip {

GuidancePanel::GuidancePanel(int maxLine) : i_iMaxLine(maxLine)
{
    build();
}

void GuidancePanel::_createComponents()
{
    i_spnGuide = GuidancePaneFactory::getInstance().create(QString::fromLatin1(SPN_GUIDE), i_iMaxLine, GUIDE_HEIGHT);
    i_mprCmp.addComponent(i_spnGuide);
}

void GuidancePanel::_layoutComponents()
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    ShellLayout::addCell(grid, i_spnGuide, 0, 0, QMargins(), Qt::AlignLeft, ShellLayout::BOTH);
    grid->setRowStretch(0, 1);
    grid->setColumnStretch(0, 1);
}

} // namespace rip
