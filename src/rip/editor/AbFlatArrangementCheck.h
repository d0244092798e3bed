#pragma once

#include "rip/editor/AbArrangementCheck.h"

namespace rip {

// Flatbed models: the jobs lie on the table's print area, measured from its origin.
class AbFlatArrangementCheck : public AbArrangementCheck
{
public:
    explicit AbFlatArrangementCheck(int printerNo) : AbArrangementCheck(printerNo) {}

protected:
    // No offset: flatbed jobs are not centred.
    cmn::DimDouble _getCheckAddOffset(const cmn::RectDouble& jobs, AbXmlArea& area, const XmlLayout& layout) override;
    // The print area placed so that the origin is (0, 0).
    cmn::RectDouble _getCheckPrintArea(AbXmlArea& area, const XmlLayout& layout) override;
};

} // namespace rip
