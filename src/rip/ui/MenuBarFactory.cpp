#include "rip/ui/MenuBarFactory.h"

#include <QMenu>
#include <QMenuBar>

namespace rip {

QMenuBar* MenuBarFactory::create(const QString& name, const QList<QMenu*>& menus)
{
    auto* bar = new QMenuBar();
    for (QMenu* menu : menus) {
        if (menu == nullptr)
            continue;
        if (menu->parent() == nullptr)
            menu->setParent(bar, menu->windowFlags());
        bar->addMenu(menu);
    }
    _setDesc(bar, name);
    return bar;
}

} // namespace rip
