#pragma once

#include "rip/ui/AbComponentFactory.h"

namespace cmn {
class AbLengthTextField;
}

namespace rip {

// Length fields in the display unit of the environment (read once per widget; an unknown unit
// gives millimetres); with an observer, Enter and the loss of focus are passed on.
class LengthTextFieldFactory final : public AbComponentFactory, public FactorySingleton<LengthTextFieldFactory>
{
public:
    cmn::AbLengthTextField* create(const QString& name, int decimals = 0, int columns = 0);
    cmn::AbLengthTextField* create(const QString& name, IfComponentObserver* observer, int decimals = 0, int columns = 0);

private:
    LengthTextFieldFactory() = default;
    friend class FactorySingleton<LengthTextFieldFactory>;
};

} // namespace rip
