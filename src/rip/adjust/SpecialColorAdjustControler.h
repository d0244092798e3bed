#pragma once

#include "rip/adjust/AbAdjustControler.h"

namespace rip {

class XmlPrint;

// The store of the special-colour adjustment sets of one printer model, grouped by special ink
// set: the group folder is the ink set code with at least four digits ("{0,number,####0000}").
class SpecialColorAdjustControler final : public AbAdjustControler {
public:
    static constexpr const char* GROUP_PATTERN = "{0,number,####0000}";

    explicit SpecialColorAdjustControler(const QString& storeFolder) : AbAdjustControler(storeFolder) {}

    QString getPropertyPath(qint32 inksetCode, const QString& name) const;
    // The existence test with recovery for the print document's special ink set (code 0 without
    // one).
    bool isExistProperty(const XmlPrint& print, const QString& name) const;
};

} // namespace rip
