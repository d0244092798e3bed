#pragma once

#include "rip/ui/AbComponentFactory.h"

namespace cmn {
class NumberSpinner;
}

namespace rip {

// Number spinners; every change of value is passed on.
class NumberSpinnerFactory final : public AbComponentFactory, public FactorySingleton<NumberSpinnerFactory>
{
public:
    cmn::NumberSpinner* create(const QString& name, IfComponentObserver* observer, int decimals = 0, int columns = 0);

private:
    NumberSpinnerFactory() = default;
    friend class FactorySingleton<NumberSpinnerFactory>;
};

} // namespace rip
