#pragma once

#include "cmn/action/IfActionCommand.h"

namespace rip {

// Environment > Version: after the out-of-memory check, the version dialog over the main window.
class CmdEnvVersion final : public cmn::IfActionCommand
{
public:
    void exec(const cmn::ActionEvent* event) override;
};

} // namespace rip
