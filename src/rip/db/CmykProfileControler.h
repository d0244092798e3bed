#pragma once

#include "rip/db/AbInputProfileControler.h"

namespace rip {

// The process-wide controller of the CMYK input profiles.
class CmykProfileControler final : public AbInputProfileControler {
public:
    // The controller, created on the first call.
    static CmykProfileControler& getInstance();

private:
    CmykProfileControler() = default;
};

} // namespace rip
