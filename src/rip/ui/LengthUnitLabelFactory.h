#pragma once

#include "rip/ui/AbComponentFactory.h"

class QLabel;

namespace rip {

// The label naming the display unit of lengths: localised from the unit's own component name,
// then given the caller's name. An unknown unit gives the millimetre label.
class LengthUnitLabelFactory final : public AbComponentFactory, public FactorySingleton<LengthUnitLabelFactory>
{
public:
    static constexpr const char* LBL_UNIT_MM = "lb___u011_LBL_UNIT_MM";
    static constexpr const char* LBL_UNIT_INCH = "lb___u014_LBL_UNIT_INCH";

    QLabel* create(const QString& name);

private:
    LengthUnitLabelFactory() = default;
    friend class FactorySingleton<LengthUnitLabelFactory>;
};

} // namespace rip
