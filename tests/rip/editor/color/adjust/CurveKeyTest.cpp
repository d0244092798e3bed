/*
 * Calls the key functions of three curve families through one table and compares each result with
 * a literal string. A row pairs a function with an ink code and the key it must give, and the loop
 * runs the rows independently, so a mismatch in one does not stop the others.
 */
#include "rip/properties/PropColorAdjustV1_2.h"
#include "rip/properties/PropColorAdjustV3.h"

#include <gtest/gtest.h>

#include <functional>

using rip::AbPropCurve;
using rip::PropColorAdjustV1_2;
using rip::PropColorAdjustV3;

namespace {

// The curve panels find an ink's curve, points and interpolation kind under these keys.
TEST(CurveKeyTest, EachFamilyKeysItsInksByFourDigitCodes)
{
    using KeyOf = std::function<QString(qint32)>;
    struct Case {
        KeyOf key;
        qint32 ink;
        const char* expected;
    };
    // Codes below 10000 are filled with zeros to four digits, so 3 gives 0003 and 136 gives 0136.
    // Four is a minimum width and not a limit: 12345 and 99999 must keep all five digits, or two
    // inks could share a key.
    const Case cases[] = {
        {PropColorAdjustV1_2::getGrayCurvKey, 3, "GrayCurve_0003"},
        {PropColorAdjustV1_2::getGrayCtrlKey, 3, "GrayCtrl_0003"},
        {PropColorAdjustV1_2::getGraySuppKey, 3, "GraySupp_0003"},
        {PropColorAdjustV1_2::getGrayCurvKey, 12345, "GrayCurve_12345"},
        {PropColorAdjustV3::getLinearCurvKey, 4, "LinearCurve_0004"},
        {PropColorAdjustV3::getLinearCtrlKey, 136, "LinearCtrl_0136"},
        {PropColorAdjustV3::getLinearSuppKey, 99999, "LinearSupp_99999"},
        {[](qint32 ink) { return AbPropCurve::getLimitCurvKey(ink); }, 4, "LimitCurve_0004"},
        {[](qint32 ink) { return AbPropCurve::getLimitCtrlKey(ink); }, 4, "LimitCtrl_0004"},
        {[](qint32 ink) { return AbPropCurve::getLimitSuppKey(ink); }, 4, "LimitSupp_0004"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.key(c.ink), QString::fromLatin1(c.expected));
}

} // namespace
