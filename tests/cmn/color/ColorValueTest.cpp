#include "cmn/color/Cmyk.h"
#include "cmn/color/Lab.h"
#include "cmn/color/Rgb.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace cmn;

namespace {
struct SubCmyk : public Cmyk {
    using Cmyk::Cmyk;
};
} // namespace

TEST(ColorValueTest, ConstructorsAndAccessors)
{
    const Cmyk c(1, 2, 3, 4);
    EXPECT_EQ(c.getC(), 1);
    EXPECT_EQ(c.getM(), 2);
    EXPECT_EQ(c.getY(), 3);
    EXPECT_EQ(c.getK(), 4);
    EXPECT_EQ(Cmyk(), Cmyk(0, 0, 0, 0));
    EXPECT_EQ(Rgb(std::optional<qint16>(9), std::optional<qint16>(8), std::optional<qint16>(7)), Rgb(9, 8, 7));
    EXPECT_THROW(Lab(std::optional<double>(1.0), std::optional<double>(), std::optional<double>(2.0)),
                 std::bad_optional_access);
    Lab lab;
    lab.setL(50.0);
    lab.setA(-3.5);
    lab.setB(12.0);
    EXPECT_EQ(lab, Lab(50.0, -3.5, 12.0));
}

TEST(ColorValueTest, EqualityByFieldsAndExactClass)
{
    EXPECT_EQ(Lab(50.0, 0.0, 0.0), Lab(50.0, 0.0, 0.0));
    EXPECT_FALSE(Lab(50.0, 0.0, 0.0) == Lab(50.0, 0.0, 0.1));
    const Lab nan(std::nan(""), 0.0, 0.0);
    EXPECT_FALSE(nan == nan.clone());
    EXPECT_FALSE(Rgb(1, 2, 3) == Rgb(1, 2, 4));
    const Cmyk c(1, 2, 3, 4);
    const SubCmyk sub(1, 2, 3, 4);
    EXPECT_FALSE(c.equals(&sub));
    EXPECT_FALSE(c.equals(nullptr));
    Cmyk copy = c.clone();
    copy.setK(100);
    EXPECT_EQ(c.getK(), 4);
}
