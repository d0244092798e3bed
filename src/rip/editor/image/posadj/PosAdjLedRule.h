#pragma once

#include "cmn/math/DimDouble.h"
#include "cmn/math/PtDouble.h"
#include "rip/editor/image/posadj/PosAdjRule.h"

#include <QPoint>

#include <optional>

namespace rip {

class AbXmlArea;
class EditJobStructure;
class XmlEdit;

// Placing and scaling one job against the printer's LED pointer, a typed image-origin point or
// the layout's print area. Lengths are mm; offsets are from the area origin in the convention of
// the area's placement policy, as the register-mark rule has them.
class PosAdjLedRule final
{
public:
    PosAdjLedRule() = delete;

    static constexpr int POS_ADJ_LED = 0;
    static constexpr int POS_ADJ_IMAGE_ORIGIN = 1;
    static constexpr int POS_ADJ_PRINT_AREA = 2;

    static constexpr int LED_STATE_NONE = 0;
    static constexpr int LED_STATE_ERR = 1;
    static constexpr int LED_STATE_AREA = 2;
    static constexpr int LED_STATE_ORG = 3;
    static constexpr int LED_STATE_IMG_ORG_PT = 4;

    // A printed cut line adds this much on each side without an edge extension.
    static constexpr double CUT_LINE_MARGIN = 0.2;

    using Side = PosAdjRule::Side;

    // The state of the two LED points (whole mm, scan and feed) against the table's largest
    // area: an area, one point, or unusable. A value equal to the maximum passes.
    static int ledState(const QPoint& p1, const QPoint& p2, double maxScanMm, double maxFeedMm);

    // What a position or fit is measured against: near corner a1, far corner a2, size s.
    struct Reference
    {
        cmn::PtDouble a1;
        cmn::PtDouble a2;
        cmn::DimDouble s;
    };
    // The LED area P1..P2, or the print area.
    static Reference ledArea(const QPoint& p1, const QPoint& p2);
    static Reference printArea(AbXmlArea& area);
    // One point, of no size.
    static Reference point(const cmn::PtDouble& at);

    // The job's size as printed: trimmed, and with a cut line a margin on each side that has no
    // edge extension.
    static cmn::DimDouble printedSize(const XmlEdit& edit);

    // The offset on one axis that puts the job's side at the reference's side: a, b the near and
    // far value, s the size, t the printed size, o the area origin. Another policy gives 0.
    static double axisOffset(int policy, Side side, double a, double b, double s, double t, double o);

    // The job's offset for that side of the reference on each axis, right and bottom edge
    // extensions (and a cut line beyond them) taken off.
    static cmn::PtDouble offsetFor(const EditJobStructure& job, AbXmlArea& area, const Reference& reference,
                                   Side scanSide, Side feedSide);

    // Moves the job there; true when its offset changed.
    static bool moveTo(EditJobStructure& job, AbXmlArea& area, const Reference& reference, Side scanSide,
                       Side feedSide);

    // The job's unscaled size as it lies after its rotation.
    static cmn::DimDouble fullSize(const EditJobStructure& job);

    // Scales the job so that its printed size fills the area across, along or both; trims grow
    // with it. True when something changed (scaling or the fixed ratio switched counts), and then
    // the job should be moved to the area's left-top. Nothing happens while the job has no size
    // on an axis the fit divides by.
    enum class Fit { SCAN, FEED, BOTH };
    static bool fit(EditJobStructure& job, const cmn::DimDouble& areaSize, Fit how);

    // What the panel shows for a target and LED state. A read button or spinners with no value
    // keep their enabling; a hidden group is disabled.
    struct Group
    {
        bool shown = false;
        bool enabled = false;
        bool operator==(const Group&) const = default;
    };
    struct Enabling
    {
        Group ledAreaFit;
        Group ledAreaLayout;
        Group ledOrgLayout;
        Group printAreaFit;
        Group printAreaLayout;
        std::optional<bool> readButton;
        std::optional<bool> spinners;
        int stateAfter = LED_STATE_NONE;
        bool operator==(const Enabling&) const = default;
    };
    // on: a job, not pages, and a mode that places single jobs. statusActive: the printer port
    // reports status. ledOrgShown: the LED-origin group is shown now.
    static Enabling enabling(bool on, int target, int state, bool statusActive, bool ledOrgShown);
};

} // namespace rip
