#include "rip/ui/RadioButtonGroupFactory.h"

#include "cmn/widgets/StoppableRadioButton.h"
#include "rip/ui/IconUtil.h"

#include <QButtonGroup>

namespace rip {

QButtonGroup* RadioButtonGroupFactory::create(const QStringList& names, IfComponentObserver* observer,
                                              const QList<QIcon>& icons, const QList<QIcon>& selectedIcons)
{
    auto* group = new QButtonGroup();
    if (names.isEmpty())
        return group;
    group->setExclusive(true);
    QList<cmn::StoppableRadioButton*> buttons;
    for (int i = 0; i < names.size(); ++i) {
        auto* button = new cmn::StoppableRadioButton();
        if (i < icons.size())
            button->setIcon(IconUtil::withSelected(icons.at(i), i < selectedIcons.size() ? selectedIcons.at(i) : QIcon()));
        _setDesc(button, names.at(i));
        group->addButton(button, i);
        buttons.append(button);
    }
    group->setParent(buttons.first());
    const cmn::EventListenerPtr listener = forwarder(observer, &AbComponentFactory::isSelection);
    for (cmn::StoppableRadioButton* button : buttons) {
        button->addItemListener(listener);
        button->startListener();
    }
    return group;
}

} // namespace rip
