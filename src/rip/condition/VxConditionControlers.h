/*
 * Gives VxConditionControler its own collection type with one shared instance, obtained from
 * getInstance().
 */
#pragma once

#include "rip/condition/VxConditionControler.h"
#include "rip/condition/AbConditionControlers.h"
#include "rip/dir/StoreInstance.h"

namespace rip {

// The printer-data-file condition store of every printer.
class VxConditionControlers final : public AbConditionControlers<VxConditionControler> {
public:
    static VxConditionControlers& getInstance();
    static void disposeInstance();

private:
    // Only this friend and the class itself can use the private constructor.
    friend class StoreInstance<VxConditionControlers>;
    VxConditionControlers() = default;
};

} // namespace rip
