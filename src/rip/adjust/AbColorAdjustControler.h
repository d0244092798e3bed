#pragma once

#include "rip/adjust/AbAdjustControler.h"

namespace rip {

// Base of the colour and separation adjustment stores, which keep their sets in one sub-folder
// per device profile.
class AbColorAdjustControler : public AbAdjustControler {
public:
    // The set's path in the profile's group folder; the file need not exist.
    QString getPropertyPath(const QString& profileName, const QString& name) const;
    // As AbAdjustControler::isExistProperty, on that path.
    bool isExistProperty(const QString& profileName, const QString& name) const;

protected:
    using AbAdjustControler::AbAdjustControler;
};

} // namespace rip
