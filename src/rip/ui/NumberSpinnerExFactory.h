#pragma once

#include "rip/ui/AbComponentFactory.h"

namespace rip {

class NumberSpinnerEx;

// Number spinners with the step menu; every change of value is passed on.
class NumberSpinnerExFactory final : public AbComponentFactory, public FactorySingleton<NumberSpinnerExFactory>
{
public:
    NumberSpinnerEx* create(const QString& name, IfComponentObserver* observer, int decimals = 0, int columns = 0);

private:
    NumberSpinnerExFactory() = default;
    friend class FactorySingleton<NumberSpinnerExFactory>;
};

} // namespace rip
