#pragma once

#include "rip/db/AbDeviceProfileControler.h"

namespace rip {

// The colour-method (full-colour) device profiles of one printer model; keeps the halftone groups of its profiles.
class ClProfileControler final : public AbDeviceProfileControler {
public:
    static constexpr const char* MY_CACHE = "ColorProfile_{0}{1}{2}.xml";

    explicit ClProfileControler(std::shared_ptr<PrinterEnv> printer);

private:
    static const Kind KIND;
};

} // namespace rip
