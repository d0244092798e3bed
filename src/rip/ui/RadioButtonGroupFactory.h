#pragma once

#include "rip/ui/AbComponentFactory.h"

#include <QIcon>
#include <QList>
#include <QStringList>

class QButtonGroup;

namespace rip {

// Groups of stoppable radio buttons, one per name, of which one is selected at a time; only
// selections are passed on. Button i shows icons[i] and, selected, selectedIcons[i], where
// given. The group belongs to its first button (an empty group, made without names, to the
// caller); the window places and registers the buttons (group->buttons()).
class RadioButtonGroupFactory final : public AbComponentFactory, public FactorySingleton<RadioButtonGroupFactory>
{
public:
    QButtonGroup* create(const QStringList& names, IfComponentObserver* observer,
                         const QList<QIcon>& icons = {}, const QList<QIcon>& selectedIcons = {});

    // The old spelling of disposeInstance.
    static void dispiseInstance() { disposeInstance(); }

private:
    RadioButtonGroupFactory() = default;
    friend class FactorySingleton<RadioButtonGroupFactory>;
};

} // namespace rip
