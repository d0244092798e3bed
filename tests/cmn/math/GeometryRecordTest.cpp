#include "cmn/math/DimDouble.h"
#include "cmn/math/PtDouble.h"
#include "cmn/math/RectDouble.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

using namespace cmn;

namespace {
struct SubPt : public PtDouble {
    using PtDouble::PtDouble;
};
} // namespace

TEST(GeometryRecordTest, ConstructorsAndAccessors)
{
    RectDouble r(1.0, 2.0, 3.0, 4.0);
    EXPECT_EQ(r.getX(), 1.0);
    EXPECT_EQ(r.getY(), 2.0);
    EXPECT_EQ(r.getWidth(), 3.0);
    EXPECT_EQ(r.getHeight(), 4.0);
    EXPECT_EQ(RectDouble(), RectDouble(0.0, 0.0, 0.0, 0.0));
    EXPECT_EQ(PtDouble(std::optional<double>(1.5), std::optional<double>(2.5)), PtDouble(1.5, 2.5));
    EXPECT_THROW(DimDouble(std::optional<double>(1.0), std::optional<double>()), std::bad_optional_access);
}

TEST(GeometryRecordTest, EqualityComparesNumbersAndExactClass)
{
    EXPECT_EQ(PtDouble(0.0, 1.0), PtDouble(-0.0, 1.0));
    const PtDouble nan(std::nan(""), 0.0);
    EXPECT_FALSE(nan == nan.clone());
    EXPECT_TRUE(nan.equals(&nan)) << "the same object";
    const PtDouble p(1.0, 2.0);
    const SubPt sub(1.0, 2.0);
    EXPECT_FALSE(p.equals(&sub));
    EXPECT_FALSE(sub.equals(&p));
    EXPECT_FALSE(p.equals(nullptr));
}

TEST(GeometryRecordTest, CloneIsIndependent)
{
    DimDouble d(10.0, 20.0);
    DimDouble c = d.clone();
    c.setWidth(5.0);
    EXPECT_EQ(d.getWidth(), 10.0);
}

TEST(GeometryRecordTest, DimExchangeAndRatios)
{
    DimDouble d(10.0, 20.0);
    EXPECT_EQ(d.getHwRatio(), 2.0);
    EXPECT_EQ(d.getWhRatio(), 0.5);
    d.exchange();
    EXPECT_EQ(d, DimDouble(20.0, 10.0));
    EXPECT_TRUE(std::isinf(DimDouble(0.0, 1.0).getHwRatio()));
    EXPECT_TRUE(std::isnan(DimDouble(0.0, 0.0).getWhRatio()));
}
