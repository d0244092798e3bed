#pragma once

#include "rip/properties/AbPropOutPort.h"
#include "rip/properties/IfVxlDebugPortProperty.h"

namespace rip {

// The port kinds that can copy the printer-data stream into numbered debug files: their
// "MaxFileOutput" (0 by default: no files) and the upgrade that replaces the obsolete
// "FileOutput" switch by it.
class AbPropVxlDebugOutPort : public AbPropOutPort, public IfVxlDebugPortProperty {
protected:
    // upgradeBelow: the stored versions below which the "FileOutput" upgrade runs; null for a
    // kind without it.
    AbPropVxlDebugOutPort(qint32 portCode, bool statusActive, const char* upgradeBelow);
    AbPropVxlDebugOutPort(const AbPropVxlDebugOutPort& other) = default;

    void _setDefaults() override;
    // "FileOutput" (false when absent) is removed; an absent "MaxFileOutput" becomes 1 when it
    // was true, else 0.
    void _versionChange(const QString& storedVersion, const QString& currentVersion) override;
    qint32 _queryMaxFileOutput() const override;

private:
    const char* i_pUpgradeBelow;
};

} // namespace rip
