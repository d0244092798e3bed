#include "rip/info/AbColorAdjustInfoPanel.h"

#include "rip/properties/XmlEdit.h"

namespace rip {

AbColorAdjustInfoPanel::AbColorAdjustInfoPanel(const QString& name, std::shared_ptr<AbPropModel> model)
    : AbPropertyInfoPanel(name, std::move(model))
{
}

void AbColorAdjustInfoPanel::_createComponents()
{
    _createLabel(QString::fromLatin1(LBL));
    _createText(QString::fromLatin1(TXT));
}

void AbColorAdjustInfoPanel::_dispSetName(const QString& name)
{
    _setText(TXT, name.isEmpty() ? _lit("v006") : name);
}

ClColorAdjustInfoPanel::ClColorAdjustInfoPanel(const QString& name, std::shared_ptr<AbPropModel> model)
    : AbColorAdjustInfoPanel(name, std::move(model))
{
    build();
}

void ClColorAdjustInfoPanel::_dispProperty()
{
    _dispSetName(i_prmEdit->getColorAdjustFile());
}

SpColorAdjustInfoPanel::SpColorAdjustInfoPanel(const QString& name, std::shared_ptr<AbPropModel> model)
    : AbColorAdjustInfoPanel(name, std::move(model))
{
    build();
}

void SpColorAdjustInfoPanel::_dispProperty()
{
    _dispSetName(i_prmEdit->getSeparationAdjustFile());
}

} // namespace rip
