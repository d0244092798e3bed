#pragma once

#include "rip/properties/IfAdjustProfile.h"
#include "rip/properties/IfPropertyStore.h"

#include <memory>

namespace rip {

class XmlEnv;

// What an adjustment set asks of its store (AbAdjustControler, of the adjustment stores above
// the settings files): beside the folder, the path of a set, the store's copy of the
// environment document and the device profiles the sets of an older version are bound by.
class IfAdjustStore : public IfPropertyStore
{
public:
    // "{0}{1}{2}.{3}" of the folder, the separator, the name and "properties"; touches nothing.
    virtual QString getPropertyPath(const QString& name) const = 0;
    // The store's copy of the environment document, switched to the store's model.
    virtual std::shared_ptr<XmlEnv> getEnv() const = 0;
    // The colour (separation) device profile of a name, or of a code; null when none is known.
    virtual std::shared_ptr<IfAdjustProfile> getColorProfileInfo(const QString& name) const = 0;
    virtual std::shared_ptr<IfAdjustProfile> getColorProfileInfo(qint32 code) const = 0;
    virtual std::shared_ptr<IfAdjustProfile> getSeparationProfileInfo(const QString& name) const = 0;
    // Whether the file of a device profile of that name is in the device profile folder
    // (ProfileUtil); false for a name that would leave it. Asks and shows nothing.
    virtual bool isExistDeviceProfile(const QString& name) const = 0;
};

} // namespace rip
