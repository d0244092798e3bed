#pragma once

#include "rip/editor/AbArrangementCheck.h"

namespace rip {

// Roll models: the jobs lie on the roll's print area (the duplex area when both sides print),
// centred across the media when the area asks for it; media of unlimited length lets a job
// run on along the feed, and with two rolls loaded the strip between them takes no job.
class AbVrtclArrangementCheck : public AbArrangementCheck
{
public:
    // The room the duplex unit keeps across the media.
    static constexpr double DUPLEX_MARGIN_MM = 50.0;
    static constexpr double DUPLEX_FEED_MARGIN_MM = 20.0;

    explicit AbVrtclArrangementCheck(int printerNo) : AbArrangementCheck(printerNo) {}

    // The strip test comes before the general one.
    bool checkJobArrangement(const XmlPrint& print, AbXmlArea& area, const XmlLayout& layout, const Jobs& jobs,
                             bool interactive) override;

protected:
    cmn::DimDouble _getCheckAddOffset(const cmn::RectDouble& jobs, AbXmlArea& area, const XmlLayout& layout) override;
    cmn::RectDouble _getCheckPrintArea(AbXmlArea& area, const XmlLayout& layout) override;
    bool _isUnlimitedLength(AbXmlArea& area, const XmlLayout& layout) override;
    // The strip between the rolls of a twin-roll printer with two media loaded, none otherwise.
    virtual std::optional<cmn::RectDouble> _getTwinRollMiddleArea();

private:
    // The print area the check starts from: the duplex one when both sides print.
    static std::shared_ptr<cmn::RectDouble> _printArea(AbXmlArea& area, const XmlLayout& layout);
    bool _isOverMiddle(const XmlPrint& print, AbXmlArea& area, const XmlLayout& layout, const Jobs& jobs,
                       const cmn::RectDouble& strip);
};

} // namespace rip
