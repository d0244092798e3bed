/*
 * Makes the AbConditionControlers template a single shared object for RpConditionControler,
 * reached through getInstance().
 */
#pragma once

#include "rip/condition/RpConditionControler.h"
#include "rip/condition/AbConditionControlers.h"
#include "rip/dir/StoreInstance.h"

namespace rip {

// The RIP-separation condition store of every printer.
class RpConditionControlers final : public AbConditionControlers<RpConditionControler> {
public:
    static RpConditionControlers& getInstance();
    static void disposeInstance();

private:
    // StoreInstance needs this to call the private constructor below.
    friend class StoreInstance<RpConditionControlers>;
    RpConditionControlers() = default;
};

} // namespace rip
