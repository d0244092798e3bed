#pragma once

#include "rip/editor/area/InfArea030201.h"

namespace rip {

// Model 030202 has the table of model 030201.
class InfArea030202 : public InfArea030201
{
};

} // namespace rip
