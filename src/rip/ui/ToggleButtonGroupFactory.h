#pragma once

#include "rip/ui/AbComponentFactory.h"

#include <QIcon>
#include <QList>
#include <QStringList>

class QButtonGroup;

namespace rip {

// Groups of plain toggle buttons, one per name, one selected at a time; only selections are
// passed on. The group belongs to its first button (an empty group to the caller).
class ToggleButtonGroupFactory final : public AbComponentFactory, public FactorySingleton<ToggleButtonGroupFactory>
{
public:
    QButtonGroup* create(const QStringList& names, IfComponentObserver* observer, const QList<QIcon>& icons = {});

private:
    ToggleButtonGroupFactory() = default;
    friend class FactorySingleton<ToggleButtonGroupFactory>;
};

} // namespace rip
