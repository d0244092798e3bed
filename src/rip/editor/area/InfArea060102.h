#pragma once

#include "rip/editor/area/InfArea060101.h"

namespace rip {

// Model 060102 has the table of model 060101, with its origin at the corner.
class InfArea060102 : public InfArea060101
{
public:
    cmn::DimDouble getDefauleOrg() const override { return AbInfArea::getDefauleOrg(); }
};

} // namespace rip
