#pragma once

#include "cmn/math/DimDouble.h"

#include <QList>
#include <QStringList>

#include <memory>
#include <optional>

namespace rip {

class AbXmlArea;
class EditJobStructure;
class XmlPrint;

// An automatic arrangement of the jobs of a layout: it writes the jobs' stored offsets. Gaps:
// width across the media, height along it, in mm.
class IfJobArrangement
{
public:
    using Jobs = QList<std::shared_ptr<EditJobStructure>>;

    virtual ~IfJobArrangement() = default;

    // Places the jobs whose sub-folder is named after the others (which keep their offsets);
    // nothing without names.
    virtual void arrangement(const XmlPrint& print, AbXmlArea& area, const cmn::DimDouble& gaps, const Jobs& jobs,
                             const std::optional<QStringList>& names) = 0;
    // Places every job anew.
    virtual void rearrangement(AbXmlArea& area, const cmn::DimDouble& gaps, const Jobs& jobs) = 0;
};

} // namespace rip
