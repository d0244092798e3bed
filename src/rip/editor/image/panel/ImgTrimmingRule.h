#pragma once

#include "cmn/math/PtDouble.h"
#include "rip/properties/XmlEdit.h"

namespace rip {

class EditJobStructure;

// What the trimming group does to its one job, without its widgets. Trims are stored at output
// scale on the output sides; the operator types and drags them as trims of the unturned,
// unmirrored image at 100 %, and the remaining image may not become smaller than the minimums.
class ImgTrimmingRule final
{
public:
    ImgTrimmingRule() = delete;

    static constexpr double MIN_SIZE_MM = 0.353;

    // The smallest remaining output size across and along, and of the image at 100 %.
    struct Minimums
    {
        double jobScan = MIN_SIZE_MM;
        double jobFeed = MIN_SIZE_MM;
        double orgSize = MIN_SIZE_MM;
    };

    // Corrects the output trim of one side, never its opposite: a negative trim becomes 0;
    // otherwise it is reduced (not below 0) so that the output and the image at 100 % keep at
    // least the minimums.
    static void correctSide(XmlEdit& edit, XmlEdit::Side side, const Minimums& min);
    // The four sides in the order bottom, top, right, left.
    static void correctAll(XmlEdit& edit, const Minimums& min);
    // A trim at 100 % typed for a side of the image; false when it equals the stored one.
    // Otherwise stored and the output side it lands on corrected.
    static bool setOrgTrim(XmlEdit& edit, XmlEdit::Side imageSide, double mm, const Minimums& min);
    // A drag over the unturned image at 100 % from the anchor A by D (mm from its left and top
    // edges; the paper is P): the side under the anchor is set first, the moving side second,
    // each corrected as it is set.
    static void drag(XmlEdit& edit, const cmn::DimDouble& paper, const cmn::PtDouble& anchor,
                     const cmn::PtDouble& delta, const Minimums& min);
    // All four output trims 0.
    static void clear(XmlEdit& edit);
    static double getOrgTrim(const XmlEdit& edit, XmlEdit::Side imageSide);

private:
    static void _setOrg(XmlEdit& edit, XmlEdit::Side imageSide, double mm, const Minimums& min);
};

} // namespace rip
