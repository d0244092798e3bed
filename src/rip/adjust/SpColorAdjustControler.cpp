/*
 * Fills in what the base class leaves open for separation sets: the folder, and how a
 * PropSeparationAdjust is built for moving, loading or creating.
 */
#include "rip/adjust/SpColorAdjustControler.h"

#include "rip/db/DeviceProfile.h"
#include "rip/properties/PropSeparationAdjust.h"
#include "rip/properties/XmlEnv.h"

namespace rip {

std::shared_ptr<SpColorAdjustControler> SpColorAdjustControler::newInstance(const ModelItem& model,
                                                                   std::optional<int> printerNo)
{
    return _newInstance<SpColorAdjustControler>(model, printerNo);
}

void SpColorAdjustControler::_initConcrete()
{
    i_sDirProp = i_envApp->querySeparationAdjustDir();
}

void SpColorAdjustControler::_moveLegacyProperty(const QString& name)
{
    // Built for the work of its constructor alone; the object is gone when the function returns.
    PropSeparationAdjust legacy(*this, name);
}

AbColorAdjustControler::CurvePtr SpColorAdjustControler::_loadProperty(const QString& name, const ProfilePtr& profile)
{
    // The argument order picks the constructor: profile before name loads a set, name before
    // profile makes a new one.
    return std::make_shared<PropSeparationAdjust>(*this, profile, name);
}

AbColorAdjustControler::CurvePtr SpColorAdjustControler::_newProperty(const QString& name, const ProfilePtr& profile)
{
    return std::make_shared<PropSeparationAdjust>(*this, name, profile);
}

} // namespace rip
