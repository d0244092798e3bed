#pragma once

#include "rip/ui/AbComponentFactory.h"

namespace cmn {
class NumberTextField;
}

namespace rip {

// Number text fields; with an observer, Enter and the loss of focus are passed on.
class NumberTextFieldFactory final : public AbComponentFactory, public FactorySingleton<NumberTextFieldFactory>
{
public:
    cmn::NumberTextField* create(const QString& name, int decimals = 0, int columns = 0);
    cmn::NumberTextField* create(const QString& name, IfComponentObserver* observer, int decimals = 0, int columns = 0);

private:
    NumberTextFieldFactory() = default;
    friend class FactorySingleton<NumberTextFieldFactory>;
};

} // namespace rip
