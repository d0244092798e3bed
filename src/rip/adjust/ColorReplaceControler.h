#pragma once

#include "rip/adjust/AbAdjustControler.h"

namespace rip {

class SpecialInksetItem;

// The store of the colour-replacement sets of one printer model, grouped by device profile and
// special ink set: the group folder is "{0}_{1,number,####0000}" of the profile name and the
// ink set code.
class ColorReplaceControler final : public AbAdjustControler {
public:
    static constexpr const char* GROUP_PATTERN = "{0}_{1,number,####0000}";

    explicit ColorReplaceControler(const QString& storeFolder) : AbAdjustControler(storeFolder) {}

    QString getPropertyPath(const QString& profileName, qint32 inksetCode, const QString& name) const;
    // The existence test with recovery for the profile and the ink set's code (0 without one).
    bool isExistProperty(const QString& profileName, const SpecialInksetItem* inkset, const QString& name) const;
};

} // namespace rip
