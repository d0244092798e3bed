#pragma once

#include "cmn/action/IfActionCommand.h"

namespace tovra {

// Environment > Printer: after the out-of-memory check, a new printer management window over
// the main window, in environment mode.
class CmdEnvPrinter final : public cmn::IfActionCommand
{
public:
    void exec(const cmn::ActionEvent* event) override;
};

} // namespace tovra
