#pragma once

#include "rip/db/ProfileControlerRegistry.h"
#include "rip/db/ProfileSingleton.h"
#include "rip/db/SpProfileControler.h"

#include <memory>

namespace rip {

class DeviceProfile;

// The separation device-profile controllers of all models.
class SpProfileControlers final : public ProfileControlerRegistry<SpProfileControler>,
                                   public ProfileSingleton<SpProfileControlers> {
public:
    // getInstance(), disposeInstance(): ProfileSingleton.

    SpProfileControler* _getControler(int printerNo) { return getControler(printerNo); }

    // The profile from the first controller, in model-key order, that has the name installed;
    // null when none of the controllers made so far has it.
    std::shared_ptr<DeviceProfile> getProfileInfo(const QString& name) const;

private:
    friend class ProfileSingleton<SpProfileControlers>;
    SpProfileControlers() = default;
};

} // namespace rip
