#pragma once

#include "rip/main/command/AbCmdJobRIP.h"

namespace rip {

// The commands that print (and cut) jobs already ripped. They share the layout checks of the
// RIP commands.
class AbCmdJobPrn : public AbCmdJobRIP
{
};

} // namespace rip
