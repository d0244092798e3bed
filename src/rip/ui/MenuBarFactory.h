#pragma once

#include "rip/ui/AbComponentFactory.h"

#include <QList>

class QMenu;
class QMenuBar;

namespace rip {

// Menu bars holding their menus in the given order.
class MenuBarFactory final : public AbComponentFactory, public FactorySingleton<MenuBarFactory>
{
public:
    QMenuBar* create(const QString& name, const QList<QMenu*>& menus);

private:
    MenuBarFactory() = default;
    friend class FactorySingleton<MenuBarFactory>;
};

} // namespace rip
