#include "rip/env/option/AbNumberOptionPanel.h"

#include "cmn/widgets/NumberSpinner.h"
#include "rip/ui/ComponentFactory.h"

#include <QGridLayout>
#include <QLabel>

namespace rip {

AbNumberOptionPanel::AbNumberOptionPanel(OptionDialog* dialog, const QString& name, QTabWidget* tab,
                                         const Setting& setting)
    : AbOptionPanel(dialog, name, tab), i_setting(setting)
{
}

void AbNumberOptionPanel::_createComponents()
{
    i_spnValue = _createSpinner(i_setting.spinner, 2, i_setting.minimum, i_setting.maximum);
    QLabel* unit = LabelFactory::getInstance().create(QString::fromLatin1(i_setting.unit));
    i_mprCmp.addComponent(unit);
    i_lblUnit = unit;
}

void AbNumberOptionPanel::_layoutComponents()
{
    QGridLayout* group = _addGroup(i_setting.title);
    group->addWidget(i_spnValue, 1, 0, Qt::AlignLeft);
    group->addWidget(i_lblUnit, 1, 1, Qt::AlignLeft);
    group->setColumnStretch(2, 1);
    _finishLayout();
}

void AbNumberOptionPanel::_dispProperty()
{
    const Quiet quiet{i_spnValue};
    i_spnValue->setValue(_value());
}

void AbNumberOptionPanel::update(QObject* source, const cmn::ComponentEvent&)
{
    if (source == i_spnValue && i_propEnv != nullptr)
        _setValue(i_spnValue->getNumber().toInt());
}

} // namespace rip
