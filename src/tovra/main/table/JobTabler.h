#pragma once

#include "rip/main/table/AbJobTabler.h"

namespace tovra {

// The workstation's job tabler.
class JobTabler final : public rip::AbJobTabler
{
public:
    using AbJobTabler::AbJobTabler;
};

} // namespace tovra
