#include "rip/ui/LengthUnitLabelFactory.h"

#include "rip/localize/ComponentLocalizer.h"
#include "rip/ui/LengthUnit.h"

#include <QLabel>

namespace rip {

QLabel* LengthUnitLabelFactory::create(const QString& name)
{
    auto* label = new QLabel();
    _setDesc(label, QString::fromLatin1(LengthUnit::current() == LengthUnit::INCH ? LBL_UNIT_INCH : LBL_UNIT_MM));
    ComponentLocalizer::getInstance().localizeFromComponent(label);
    _setDesc(label, name);
    return label;
}

} // namespace rip
