#pragma once

#include "cmn/action/IfActionCommand.h"

namespace rip {

// Job > Power off on a printer's execution tab: switches on or off the request to power the
// printer off after the first selected job; the row shows the new mark.
class CmdJobPowerOff final : public cmn::IfActionCommand
{
public:
    void exec(const cmn::ActionEvent* event) override;
};

} // namespace rip
