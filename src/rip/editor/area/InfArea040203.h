#pragma once

#include "rip/editor/area/InfArea040201.h"

namespace rip {

// Model 040203 has the table of model 040201.
class InfArea040203 : public InfArea040201
{
};

} // namespace rip
