#pragma once

#include "rip/db/AbInputProfileControler.h"
#include "rip/db/ProfileSingleton.h"

namespace rip {

// The process-wide controller of the CMYK input profiles (getInstance(), built on the first
// call).
class CmykProfileControler final : public AbInputProfileControler, public ProfileSingleton<CmykProfileControler> {
public:
    static constexpr const char* MY_CACHE = "CmykProfile.xml";

private:
    friend class ProfileSingleton<CmykProfileControler>;
    CmykProfileControler();
    void _initInstance() { init(); }

    static const Kind KIND;
};

} // namespace rip
