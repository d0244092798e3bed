#include "rip/ui/ToggleButtonGroupFactory.h"

#include <QButtonGroup>
#include <QPushButton>

namespace rip {

QButtonGroup* ToggleButtonGroupFactory::create(const QStringList& names, IfComponentObserver* observer,
                                               const QList<QIcon>& icons)
{
    auto* group = new QButtonGroup();
    group->setExclusive(true);
    const cmn::EventListenerPtr forward = forwarder(observer, &AbComponentFactory::isSelection);
    for (int i = 0; i < names.size(); ++i) {
        auto* button = new QPushButton();
        button->setCheckable(true);
        if (i < icons.size())
            button->setIcon(icons.at(i));
        _setDesc(button, names.at(i));
        group->addButton(button, i);
        QObject::connect(button, &QAbstractButton::toggled, button, [button, forward](bool on) {
            forward->handleEvent(cmn::ComponentEvent::item(button, on, button->text()));
        });
        if (i == 0)
            group->setParent(button);
    }
    return group;
}

} // namespace rip
