#pragma once

#include "cmn/action/IfActionCommand.h"

namespace rip {

// Environment > Option: after the out-of-memory check, the option dialog over the main window.
class CmdEnvOption final : public cmn::IfActionCommand
{
public:
    void exec(const cmn::ActionEvent* event) override;
};

} // namespace rip
