#pragma once

#include "rip/spool/AbSpoolFileSelector.h"

namespace tovra {

// The workstation's spool file selector: the open dialog with the ConditionAccessory.
class SpoolFileSelector final : public rip::AbSpoolFileSelector
{
public:
    SpoolFileSelector() = default;

protected:
    rip::AbConditionAccessory* _createConditionAccessory(rip::FileChooser* chooser) override;
};

} // namespace tovra
