#pragma once

#include "rip/db/ClProfileControler.h"
#include "rip/db/ProfileControlerRegistry.h"
#include "rip/db/ProfileSingleton.h"

#include <QMap>
#include <QMutex>

#include <memory>
#include <optional>

namespace rip {

class DeviceProfile;
class SpecialInksetItem;

// The colour-method device-profile controllers of all models, and the special ink sets of
// every model whose controller has been made (by set code; the first one registered for a
// code is kept).
class ClProfileControlers final : public ProfileControlerRegistry<ClProfileControler>,
                                   public ProfileSingleton<ClProfileControlers> {
public:
    // getInstance(), disposeInstance(): ProfileSingleton.

    ClProfileControler* _getControler(int printerNo) { return getControler(printerNo); }

    // The profile from the first controller, in model-key order, that has the code (name)
    // installed; null when none of the controllers made so far has it.
    std::shared_ptr<DeviceProfile> getProfileInfo(const std::optional<qint32>& code) const;
    std::shared_ptr<DeviceProfile> getProfileInfo(const QString& name) const;
    // The first special ink set, in ascending set-code order, whose ink codes are these
    // ("15,136"); null for an absent or empty text or when none matches.
    std::shared_ptr<SpecialInksetItem> getSpecialInksetItem(const QString& inkCodes) const;

protected:
    void _registered(ClProfileControler& controler) override;

private:
    friend class ProfileSingleton<ClProfileControlers>;
    ClProfileControlers() = default;

    mutable QMutex i_lockSp;
    QMap<qint32, std::shared_ptr<SpecialInksetItem>> i_SpInkset_m;
};

} // namespace rip
