#pragma once

#include "rip/ui/MenuFactory.h"

namespace rip {

// Popup menus; the observer hears only that the popup is about to be shown.
class PopupMenuFactory final : public AbComponentFactory, public FactorySingleton<PopupMenuFactory>
{
public:
    QMenu* create(const QString& name);
    QMenu* create(const QString& name, IfComponentObserver* observer);
    // With the items, by the rules of MenuFactory.
    QMenu* create(const QString& name, IfComponentObserver* observer, const QList<MenuFactory::Element>& items);

private:
    PopupMenuFactory() = default;
    friend class FactorySingleton<PopupMenuFactory>;
};

} // namespace rip
