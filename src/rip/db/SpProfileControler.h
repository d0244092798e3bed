#pragma once

#include "rip/db/AbDeviceProfileControler.h"

namespace rip {

// The separation device profiles of one printer model; keeps no halftone groups.
class SpProfileControler final : public AbDeviceProfileControler {
public:
    static constexpr const char* MY_CACHE = "SeparationProfile_{0}{1}{2}.xml";

    explicit SpProfileControler(std::shared_ptr<PrinterEnv> printer);

private:
    static const Kind KIND;
};

} // namespace rip
