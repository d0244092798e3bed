/*
 * Supplies what is particular to colour jobs, the folder and the choice of set class, to a store
 * whose general work is in the base class. Loading and creating go through the same version test,
 * so a set is loaded with the class that created it as long as its profile stays on the same side
 * of that version.
 */
#include "rip/adjust/ClColorAdjustControler.h"

#include "rip/db/DeviceProfile.h"
#include "rip/properties/PropColorAdjustV1_2.h"
#include "rip/properties/PropColorAdjustV3.h"
#include "rip/properties/XmlEnv.h"

namespace rip {

namespace {
bool isV3(const DeviceProfile& profile)
{
    return profile.getMajorVersion() >= PropColorAdjustV3::PROFILE_MAJOR_VERSION;
}
} // namespace

std::shared_ptr<ClColorAdjustControler> ClColorAdjustControler::newInstance(const ModelItem& model,
                                                                   std::optional<int> printerNo)
{
    return _newInstance<ClColorAdjustControler>(model, printerNo);
}

void ClColorAdjustControler::_initConcrete()
{
    i_sDirProp = i_envApp->queryColorAdjustDir();
}

void ClColorAdjustControler::_moveLegacyProperty(const QString& name)
{
    // The object is not kept; it is built from the bare name, without a profile, only to have the
    // old set moved.
    PropColorAdjustV1_2 legacy(*this, name);
}

// The profile must not be null, as the version test dereferences it. Profile before name selects
// the loading constructor; _newProperty passes them the other way round.
AbColorAdjustControler::CurvePtr ClColorAdjustControler::_loadProperty(const QString& name, const ProfilePtr& profile)
{
    if (isV3(*profile))
        return std::make_shared<PropColorAdjustV3>(*this, profile, name);
    return std::make_shared<PropColorAdjustV1_2>(*this, profile, name);
}

AbColorAdjustControler::CurvePtr ClColorAdjustControler::_newProperty(const QString& name, const ProfilePtr& profile)
{
    if (isV3(*profile))
        return std::make_shared<PropColorAdjustV3>(*this, name, profile);
    return std::make_shared<PropColorAdjustV1_2>(*this, name, profile);
}

} // namespace rip
