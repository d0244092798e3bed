/*
 * Compares the height needed at the width's resolution with the height available, and computes the
 * viewer size from the resolution chosen.
 */
#include "rip/viewer/ViewerFit.h"

#include "cmn/math/NumUtil.h"
#include "cmn/math/SizeCalc.h"

namespace rip {

ViewerFit ViewerFit::fit(int availableWidth, int availableHeight, const cmn::DimDouble& mm)
{
    const double dpiX = availableWidth / mm.getWidth() * cmn::SizeCalc::MM_PER_INCH;
    const double dpiY = availableHeight / mm.getHeight() * cmn::SizeCalc::MM_PER_INCH;
    const qint32 heightAtX = cmn::NumUtil::toInt(mm.getHeight() * dpiX / cmn::SizeCalc::MM_PER_INCH);
    ViewerFit result;
    // For 100 x 50 mm in 400 x 100 pixels, the width's resolution would need 200 pixels of height,
    // so the height's is taken and the size becomes 201 x 101.
    result.dpi = availableHeight < heightAtX ? dpiY : dpiX;
    const auto nearest = [](double v) { return cmn::NumUtil::toInt(cmn::SizeCalc::roundDecimal(v, 0)); };
    result.size = QSize(nearest(result.dpi * mm.getWidth() / cmn::SizeCalc::MM_PER_INCH) + 1,
                        nearest(result.dpi * mm.getHeight() / cmn::SizeCalc::MM_PER_INCH) + 1);
    return result;
}

} // namespace rip
