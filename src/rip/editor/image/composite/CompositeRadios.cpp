#include "rip/editor/image/composite/CompositeRadios.h"

#include "cmn/widgets/StoppableRadioButton.h"
#include "rip/action/ComponentMapper.h"
#include "rip/ui/RadioButtonGroupFactory.h"

#include <QButtonGroup>
#include <QGridLayout>

namespace rip::composite_radios {

Buttons create(const QStringList& names, IfComponentObserver* observer, ComponentMapper& mapper)
{
    QButtonGroup* group = RadioButtonGroupFactory::getInstance().create(names, observer);
    Buttons buttons;
    for (QAbstractButton* button : group->buttons()) {
        buttons.append(dynamic_cast<cmn::StoppableRadioButton*>(button));
        mapper.addComponent(button);
    }
    return buttons;
}

void layout(QGridLayout* grid, int row, QWidget* label, const Buttons& buttons)
{
    grid->addWidget(label, row, 0);
    for (int i = 1; i < buttons.size(); ++i)
        grid->addWidget(buttons[i], row, i);
    buttons.first()->hide();
}

void show(const Buttons& buttons, std::optional<int> value)
{
    const int index = value && *value >= 0 && *value + 1 < buttons.size() ? *value + 1 : 0;
    cmn::StoppableRadioButton* shown = buttons[index];
    shown->stopListener();
    shown->setChecked(true);
    shown->startListener();
}

void setEnabled(const Buttons& buttons, bool on)
{
    for (int i = 1; i < buttons.size(); ++i)
        buttons[i]->setEnabled(on);
}

int valueOf(const Buttons& buttons, const QObject* source)
{
    for (int i = 1; i < buttons.size(); ++i)
        if (source != nullptr && buttons[i]->objectName() == source->objectName())
            return i - 1;
    return -1;
}

} // namespace rip::composite_radios
