#pragma once

#include "rip/condition/ClConditionControler.h"
#include "rip/condition/AbConditionControlers.h"
#include "rip/dir/StoreInstance.h"

namespace rip {

// The colour condition store of every printer.
class ClConditionControlers final : public AbConditionControlers<ClConditionControler> {
public:
    static ClConditionControlers& getInstance();
    static void disposeInstance();

protected:
    // Every loaded condition is carried forward from older versions.
    void _afterLoad(ClConditionControler& store) override;

private:
    friend class StoreInstance<ClConditionControlers>;
    ClConditionControlers() = default;
};

} // namespace rip
