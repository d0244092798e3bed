/*
 * Declares the single registry of application-separation stores, with the per-printer handling
 * inherited from AbConditionControlers.
 */
#pragma once

#include "rip/condition/ApConditionControler.h"
#include "rip/condition/AbConditionControlers.h"
#include "rip/dir/StoreInstance.h"

namespace rip {

// The application-separation condition store of every printer.
class ApConditionControlers final : public AbConditionControlers<ApConditionControler> {
public:
    static ApConditionControlers& getInstance();
    static void disposeInstance();

private:
    // The constructor is private, so StoreInstance needs friendship to make the object.
    friend class StoreInstance<ApConditionControlers>;
    ApConditionControlers() = default;
};

} // namespace rip
