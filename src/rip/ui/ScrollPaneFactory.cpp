#include "rip/ui/ScrollPaneFactory.h"

#include <QScrollArea>
#include <QScrollBar>

namespace rip {

Qt::ScrollBarPolicy ScrollPaneFactory::toPolicy(int policy)
{
    switch (policy) {
    case HORIZONTAL_SCROLLBAR_NEVER:
    case VERTICAL_SCROLLBAR_NEVER:
        return Qt::ScrollBarAlwaysOff;
    case HORIZONTAL_SCROLLBAR_ALWAYS:
    case VERTICAL_SCROLLBAR_ALWAYS:
        return Qt::ScrollBarAlwaysOn;
    default:
        return Qt::ScrollBarAsNeeded;
    }
}

QScrollArea* ScrollPaneFactory::create(const QString& name, int horizontalPolicy, int verticalPolicy)
{
    auto* pane = new QScrollArea();
    pane->setHorizontalScrollBarPolicy(toPolicy(horizontalPolicy));
    pane->setVerticalScrollBarPolicy(toPolicy(verticalPolicy));
    pane->horizontalScrollBar()->setSingleStep(UNIT_INCREMENT);
    pane->verticalScrollBar()->setSingleStep(UNIT_INCREMENT);
    _setDesc(pane, name);
    return pane;
}

} // namespace rip
