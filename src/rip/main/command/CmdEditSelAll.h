#pragma once

#include "cmn/action/IfActionCommand.h"

namespace rip {

// Edit > Select all: every row of the active table; on a printer's execution tab the progress
// of the job in the first row is shown.
class CmdEditSelAll final : public cmn::IfActionCommand
{
public:
    void exec(const cmn::ActionEvent* event) override;
};

} // namespace rip
