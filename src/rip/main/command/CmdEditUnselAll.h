#pragma once

#include "cmn/action/IfActionCommand.h"

namespace rip {

// Edit > Select none: clears the active table's selection; on a printer's execution tab its
// progress view is cleared too.
class CmdEditUnselAll final : public cmn::IfActionCommand
{
public:
    void exec(const cmn::ActionEvent* event) override;
};

} // namespace rip
