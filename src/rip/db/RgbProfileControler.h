#pragma once

#include "rip/db/AbInputProfileControler.h"

namespace rip {

// The process-wide controller of the RGB input profiles.
class RgbProfileControler final : public AbInputProfileControler {
public:
    // The controller, created on the first call.
    static RgbProfileControler& getInstance();

private:
    RgbProfileControler() = default;
};

} // namespace rip
