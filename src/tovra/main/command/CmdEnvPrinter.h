#pragma once

#include "cmn/action/IfActionCommand.h"

namespace tovra {

// Environment > Printer: after the out-of-memory check, a new printer management window in
// environment mode over the main window.
class CmdEnvPrinter final : public cmn::IfActionCommand
{
public:
    void exec(const cmn::ActionEvent* event) override;
};

} // namespace tovra
