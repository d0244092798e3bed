#pragma once

#include "rip/db/AbInputProfileControler.h"
#include "rip/db/ProfileSingleton.h"

namespace rip {

// The process-wide controller of the RGB input profiles (getInstance(), built on the first
// call).
class RgbProfileControler final : public AbInputProfileControler, public ProfileSingleton<RgbProfileControler> {
public:
    static constexpr const char* MY_CACHE = "RgbProfile.xml";

private:
    friend class ProfileSingleton<RgbProfileControler>;
    RgbProfileControler();
    void _initInstance() { init(); }

    static const Kind KIND;
};

} // namespace rip
