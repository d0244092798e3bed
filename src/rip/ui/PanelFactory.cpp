#include "rip/ui/PanelFactory.h"

#include "cmn/layout/ScrollPaneFlowLayout.h"

#include <QWidget>

namespace rip {

QWidget* PanelFactory::create(const QString& name)
{
    auto* panel = new QWidget();
    panel->setLayout(new cmn::ScrollPaneFlowLayout(nullptr, false, cmn::ScrollPaneFlowLayout::CENTER,
                                                   cmn::ScrollPaneFlowLayout::DEFAULT_GAP,
                                                   cmn::ScrollPaneFlowLayout::DEFAULT_GAP));
    _setDesc(panel, name);
    return panel;
}

} // namespace rip
