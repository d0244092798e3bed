/*
 * Puts the window's guidance pane into a panel of its own, taking the pane's name and limits from
 * AbConditionWindow and letting it fill the panel without margins.
 */
#include "rip/condition/ConditionGuidancePanel.h"

#include "cmn/widgets/GuidancePane.h"
#include "rip/condition/AbConditionWindow.h"
#include "rip/ui/ComponentFactory.h"

#include <QGridLayout>

namespace rip {

ConditionGuidancePanel::ConditionGuidancePanel(AbConditionWindow* window, const QString& name)
    : AbMappablePanel(name)
    , i_mdtrRoot(window)
{
    // Runs in this constructor because virtual calls made from a base constructor would not reach
    // this class's overrides.
    build();
}

void ConditionGuidancePanel::_createComponents()
{
    i_pneGuide = GuidancePaneFactory::getInstance().create(QString::fromLatin1(AbConditionWindow::SPN_GUIDE),
                                                           AbConditionWindow::GUIDE_LINES,
                                                           AbConditionWindow::GUIDE_HEIGHT);
    i_mprCmp.addComponent(i_pneGuide);
}

void ConditionGuidancePanel::_layoutComponents()
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(i_pneGuide, 0, 0);
}

} // namespace rip
