#pragma once

#include "rip/editor/area/InfArea060101.h"

namespace rip {

// Model 060106 has the table of model 060101.
class InfArea060106 : public InfArea060101
{
};

} // namespace rip
