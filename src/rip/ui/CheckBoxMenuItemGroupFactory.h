#pragma once

#include "rip/ui/AbComponentFactory.h"

#include <QIcon>
#include <QList>
#include <QStringList>

class QActionGroup;

namespace rip {

// Groups of check-box menu items, one checked at a time; only selections are passed on, with
// the item as source. Observer first: the texts are the items' visible texts (not names);
// names first: each item is named (and localised later by its window). The caller adds the
// items (group->actions()) to a menu; the group and its items belong to the caller.
class CheckBoxMenuItemGroupFactory final : public AbComponentFactory,
                                           public FactorySingleton<CheckBoxMenuItemGroupFactory>
{
public:
    QActionGroup* create(IfComponentObserver* observer, const QStringList& texts, const QList<QIcon>& icons);
    QActionGroup* create(IfComponentObserver* observer, const QStringList& texts);
    QActionGroup* create(IfComponentObserver* observer, const QList<QIcon>& icons);
    QActionGroup* create(const QStringList& names, IfComponentObserver* observer, const QList<QIcon>& icons);
    QActionGroup* create(const QStringList& names, IfComponentObserver* observer);

private:
    CheckBoxMenuItemGroupFactory() = default;
    friend class FactorySingleton<CheckBoxMenuItemGroupFactory>;
    QActionGroup* _create(IfComponentObserver* observer, int count, const QStringList& texts,
                          const QStringList& names, const QList<QIcon>& icons);
};

} // namespace rip
