#pragma once

#include "rip/editor/image/IfJobArrangement.h"

namespace rip {

// Rows of jobs across the media: a job joins the row while the row stays narrower than the
// print area, else it opens the next row.
class ArrangementNest final : public IfJobArrangement
{
public:
    void arrangement(const XmlPrint& print, AbXmlArea& area, const cmn::DimDouble& gaps, const Jobs& jobs,
                     const std::optional<QStringList>& names) override;
    void rearrangement(AbXmlArea& area, const cmn::DimDouble& gaps, const Jobs& jobs) override;
};

} // namespace rip
