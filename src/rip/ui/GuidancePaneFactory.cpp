#include "rip/ui/GuidancePaneFactory.h"

#include "cmn/widgets/GuidancePane.h"

namespace rip {

cmn::GuidancePane* GuidancePaneFactory::create(const QString& name, int maxLine, int height)
{
    auto* pane = new cmn::GuidancePane(maxLine, height);
    pane->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    pane->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    _setDesc(pane, name);
    return pane;
}

} // namespace rip
