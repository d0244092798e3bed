/*
 * Builds exclusive groups of checkable actions. The create() overloads differ only in which list
 * sets the number of items and end in _create, which fills in texts, icons and names as far as
 * each list reaches and connects the items to one shared, filtered forwarder.
 */
#include "rip/ui/CheckBoxMenuItemGroupFactory.h"

#include <QAction>
#include <QActionGroup>

namespace rip {

QActionGroup* CheckBoxMenuItemGroupFactory::_create(IfComponentObserver* observer, int count, const QStringList& texts,
                                                    const QStringList& names, const QList<QIcon>& icons)
{
    auto* group = new QActionGroup(nullptr);
    group->setExclusive(true);
    if (count == 0)
        return group;
    const cmn::EventListenerPtr forward = forwarder(observer, &AbComponentFactory::isSelection);
    for (int i = 0; i < count; ++i) {
        auto* item = new QAction(group);
        item->setCheckable(true);
        // Lists may be shorter than count: with 3 texts and 2 icons the third item simply has no
        // icon.
        if (i < texts.size())
            item->setText(texts.at(i));
        if (i < icons.size())
            item->setIcon(icons.at(i));
        if (i < names.size())
            _setDesc(item, names.at(i));
        // Moving the check from one item to another toggles both; the forwarder's filter drops the
        // deselection, so the observer hears once.
        QObject::connect(item, &QAction::toggled, item, [item, forward](bool on) {
            forward->handleEvent(cmn::ComponentEvent::item(item, on, item->text()));
        });
    }
    return group;
}

QActionGroup* CheckBoxMenuItemGroupFactory::create(IfComponentObserver* observer, const QStringList& texts,
                                                   const QList<QIcon>& icons)
{
    // Icons set the count only when there are no texts: 3 texts with 5 icons make 3 items.
    return _create(observer, static_cast<int>(texts.isEmpty() ? icons.size() : texts.size()), texts, {}, icons);
}

QActionGroup* CheckBoxMenuItemGroupFactory::create(IfComponentObserver* observer, const QStringList& texts)
{
    return create(observer, texts, QList<QIcon>());
}

QActionGroup* CheckBoxMenuItemGroupFactory::create(IfComponentObserver* observer, const QList<QIcon>& icons)
{
    return create(observer, QStringList(), icons);
}

QActionGroup* CheckBoxMenuItemGroupFactory::create(const QStringList& names, IfComponentObserver* observer,
                                                   const QList<QIcon>& icons)
{
    return _create(observer, static_cast<int>(names.size()), {}, names, icons);
}

QActionGroup* CheckBoxMenuItemGroupFactory::create(const QStringList& names, IfComponentObserver* observer)
{
    return create(names, observer, QList<QIcon>());
}

} // namespace rip
