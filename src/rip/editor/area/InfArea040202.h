#pragma once

#include "rip/editor/area/InfArea040201.h"

namespace rip {

// Model 040202 has the table of model 040201, with its origin at the corner.
class InfArea040202 : public InfArea040201
{
public:
    cmn::DimDouble getDefauleOrg() const override { return AbInfArea::getDefauleOrg(); }
};

} // namespace rip
