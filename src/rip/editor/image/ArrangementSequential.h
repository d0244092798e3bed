#pragma once

#include "rip/editor/image/IfJobArrangement.h"

namespace rip {

// One job per row: the jobs form one column as wide as the widest, aligned by the scan policy.
class ArrangementSequential final : public IfJobArrangement
{
public:
    void arrangement(const XmlPrint& print, AbXmlArea& area, const cmn::DimDouble& gaps, const Jobs& jobs,
                     const std::optional<QStringList>& names) override;
    void rearrangement(AbXmlArea& area, const cmn::DimDouble& gaps, const Jobs& jobs) override;
};

} // namespace rip
