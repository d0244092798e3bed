// The arithmetic of the layout preview as functions of plain numbers: picture transforms,
// partial pictures, placement cells and allowances, zoom steps, display ranges.

#include "rip/editor/image/preview/AbJobAffineMove.h"
#include "rip/editor/image/preview/AbJobPainter.h"
#include "rip/editor/image/preview/AbLayoutPreviewPanel.h"
#include "rip/editor/image/preview/AbPreviewPanel.h"
#include "rip/editor/image/preview/AbVrLayoutPreviewPanel.h"
#include "rip/editor/image/preview/JobAffine.h"
#include "rip/editor/image/preview/JobDrawer.h"
#include "rip/editor/image/preview/LayPrevAdapters.h"
#include "rip/properties/XmlEdit.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using rip::AbPreviewPanel;

// The general picture transform as the painters compose it: mirror, then turn, then scale.
QTransform general(const QSize& t, int rotate, bool mirror, const cmn::DimDouble& d)
{
    const QPointF k = rip::JobAffineScale::scaleOf(t, rotate, d);
    return rip::JobAffineMirror::mirrorOf(t, mirror) * rip::JobAffineRotate::rotationOf(t, rotate)
           * QTransform::fromScale(k.x(), k.y());
}

// The corners of the picture's top edge land where the rotation and mirror put them: the
// picture's top edge on the left at 90 degrees, left and right exchanged before turning.
TEST(PreviewGeometryTest, RotationAndMirrorPutThePictureCorners)
{
    const QSize t(40, 20);
    const double W = 60.0;
    const double H = 90.0;
    const QPointF TL(0, 0), TR(W, 0), BL(0, H), BR(W, H);
    struct Case
    {
        int rotate;
        bool mirror;
        QPointF topLeft;
        QPointF topRight;
    };
    const Case cases[] = {
        {0, false, TL, TR},   {0, true, TR, TL},   {90, false, BL, TL},  {90, true, TL, BL},
        {180, false, BR, BL}, {180, true, BL, BR}, {270, false, TR, BR}, {270, true, BR, TR},
    };
    for (const Case& c : cases) {
        const QTransform g = general(t, c.rotate, c.mirror, cmn::DimDouble(W, H));
        EXPECT_EQ(g.map(QPointF(0, 0)), c.topLeft) << c.rotate << " mirror " << c.mirror;
        EXPECT_EQ(g.map(QPointF(t.width(), 0)), c.topRight) << c.rotate << " mirror " << c.mirror;
        // The whole picture fills the job box.
        EXPECT_EQ(g.mapRect(QRectF(QPointF(0, 0), QSizeF(t))), QRectF(0, 0, W, H)) << c.rotate;
    }
    // Another angle: no scale, only the turn.
    EXPECT_EQ(rip::JobAffineScale::scaleOf(t, 45, cmn::DimDouble(W, H)), QPointF(1, 1));
    // An empty picture has no scale (nothing is drawn), never an infinite one.
    EXPECT_EQ(rip::JobAffineScale::scaleOf(QSize(0, 20), 0, cmn::DimDouble(W, H)), QPointF(0, 0));
}

// The part of a 200 x 100 pixel preview of a 100 x 50 mm job that shows the rectangle
// (10, 5, 40, 20) mm, for every rotation with and without mirror.
TEST(PreviewGeometryTest, PartialPictureSourceRectangles)
{
    const QSize p(200, 100);
    const cmn::DimDouble s(100.0, 50.0);
    const cmn::RectDouble rect(10.0, 5.0, 40.0, 20.0);
    struct Case
    {
        int rotate;
        bool mirror;
        int sx1, sx2, sy1, sy2;
    };
    const Case cases[] = {
        {0, false, 100, 180, 50, 90},   {0, true, 20, 100, 50, 90},     {90, false, 20, 100, 50, 90},
        {90, true, 100, 180, 50, 90},   {180, false, 20, 100, 10, 50},  {180, true, 100, 180, 10, 50},
        {270, false, 100, 180, 10, 50}, {270, true, 20, 100, 10, 50},
    };
    for (const Case& c : cases) {
        const rip::JobDrawer::Partial partial = rip::JobDrawer::partialOf(p, s, c.rotate, c.mirror, rect);
        EXPECT_EQ(partial.source, QRect(QPoint(c.sx1, c.sy1), QPoint(c.sx2 - 1, c.sy2 - 1))) << c.rotate << " " << c.mirror;
        EXPECT_EQ(partial.destination, QSize(80, 40)) << c.rotate;
    }
    const rip::JobDrawer::Partial other = rip::JobDrawer::partialOf(p, s, 45, false, rect);
    EXPECT_TRUE(other.source.isEmpty() && other.destination.isEmpty());
}

// The picture pixels a drawn part takes: the trimmed size in pixels, with the sides exchanged
// for a quarter turn, halves rounding up; the whole preview without a part.
TEST(PreviewGeometryTest, TransformSizeOfADrawnPart)
{
    const QSize p(200, 100);
    const cmn::DimDouble s(100.0, 50.0);
    EXPECT_EQ(rip::AbJobPainter::transformSizeDotOf(p, s, 0, std::nullopt, std::nullopt), p);
    EXPECT_EQ(rip::AbJobPainter::transformSizeDotOf(p, s, 0, std::nullopt, cmn::DimDouble(40.25, 20.0)), QSize(81, 40));
    EXPECT_EQ(rip::AbJobPainter::transformSizeDotOf(p, s, 90, std::nullopt, cmn::DimDouble(40.0, 20.0)), QSize(80, 40));
    // An additional quarter turn (a tile's) exchanges the job's sides as well.
    EXPECT_EQ(rip::AbJobPainter::transformSizeDotOf(p, s, 0, 90, cmn::DimDouble(40.0, 20.0)), QSize(40, 80));
    EXPECT_EQ(rip::AbJobPainter::transformSizeDotOf(p, s, 45, std::nullopt, cmn::DimDouble(40.0, 20.0)), p);
}

// Front-side duplex printing raises a job's output length to the next of 30, 103, 203, ... mm.
TEST(PreviewGeometryTest, DuplexFeedAllowance)
{
    const std::pair<double, double> cases[] = {{0.0, 30.0},   {25.0, 5.0},    {50.0, 53.0}, {100.0, 3.0},
                                               {203.0, 0.0}, {203.5, 99.5}, {250.0, 53.0}};
    for (const auto& [w, allowance] : cases)
        EXPECT_DOUBLE_EQ(rip::AbJobAffineMove::duplexAllowance(w), allowance) << w;
    const rip::AbVrLayoutPreviewPanel::DuplexLine line = rip::AbVrLayoutPreviewPanel::duplexLineOf(250.0);
    EXPECT_EQ(line.count, 4);
    EXPECT_DOUBLE_EQ(line.pitch, 3.0);
    EXPECT_EQ(rip::AbVrLayoutPreviewPanel::duplexLineOf(20.0).count, 1);
    EXPECT_DOUBLE_EQ(rip::AbVrLayoutPreviewPanel::duplexLineOf(20.0).pitch, 30.0);
}

// Copies and nested pages fill a row, then go up: column n mod c (0 counts as c), row n / c
// upwards; a count of 0 per row counts as 1 instead of dividing by zero.
TEST(PreviewGeometryTest, CellsOfCopiesAndPages)
{
    EXPECT_EQ(rip::AbJobAffineMove::cellOf(5, 3), QPoint(2, 2));
    EXPECT_EQ(rip::AbJobAffineMove::cellOf(3, 3), QPoint(3, 1));
    EXPECT_EQ(rip::AbJobAffineMove::cellOf(1, 3), QPoint(1, 1));
    EXPECT_EQ(rip::AbJobAffineMove::cellOf(4, 0), QPoint(1, 4));
    EXPECT_EQ(rip::AbJobAffineMove::cellOf(4, -2), QPoint(1, 4));
}

// Seal panels are shown row by row up to the seal count; pattern B leaves out the odd columns
// of the last row once the rows above fill the area.
TEST(PreviewGeometryTest, PanelsShown)
{
    rip::JobPainterPanel::Grid seal;
    seal.type = rip::XmlEdit::IDX_PANEL_SEAL;
    seal.scanCount = 3;
    seal.feedCount = 3;
    seal.seals = 5;
    EXPECT_EQ(rip::JobPainterPanel::panelsOf(seal),
              (QList<QPoint>{{1, 1}, {2, 1}, {3, 1}, {1, 2}, {2, 2}}));

    rip::JobPainterPanel::Grid b;
    b.type = rip::XmlEdit::IDX_PANEL_B;
    b.scanCount = 2;
    b.feedCount = 2;
    b.job = cmn::DimDouble(100.0, 100.0);
    b.area = cmn::DimDouble(200.0, 100.0);
    EXPECT_EQ(rip::JobPainterPanel::panelsOf(b), (QList<QPoint>{{1, 1}, {2, 1}, {2, 2}}));
    b.area = cmn::DimDouble(200.0, 150.0);
    EXPECT_EQ(rip::JobPainterPanel::panelsOf(b), (QList<QPoint>{{1, 1}, {2, 1}, {1, 2}, {2, 2}}));

    // Pattern C the other way round: the last column's odd rows once the columns before fill it.
    rip::JobPainterPanel::Grid c = b;
    c.type = rip::XmlEdit::IDX_PANEL_C;
    c.area = cmn::DimDouble(100.0, 200.0);
    EXPECT_EQ(rip::JobPainterPanel::panelsOf(c), (QList<QPoint>{{1, 1}, {1, 2}, {2, 2}}));
    c.area = cmn::DimDouble(150.0, 200.0);
    EXPECT_EQ(rip::JobPainterPanel::panelsOf(c), (QList<QPoint>{{1, 1}, {2, 1}, {1, 2}, {2, 2}}));
}

// From the fit, each limit lies exactly 10 steps away and is reached exactly, never passed.
TEST(PreviewGeometryTest, ZoomReachesBothLimitsInTenSteps)
{
    const double fit = AbPreviewPanel::fitMagnification(801, 1000.0);
    EXPECT_DOUBLE_EQ(fit, 800.0 / 1000.0 * 25.4 / 72.0);
    const double min = AbPreviewPanel::minimumOf(fit);
    const double max = AbPreviewPanel::maximumOf(fit);
    double m = fit;
    int steps = 0;
    while (m < max && steps < 20) {
        m = AbPreviewPanel::zoomIn(m, max);
        ++steps;
    }
    EXPECT_EQ(steps, 10);
    EXPECT_EQ(m, max);
    EXPECT_EQ(AbPreviewPanel::zoomIn(m, max), max);
    m = fit;
    steps = 0;
    while (m > min && steps < 20) {
        m = AbPreviewPanel::zoomOut(m, min);
        ++steps;
    }
    EXPECT_EQ(steps, 10);
    EXPECT_EQ(m, min);
    // Just below the maximum a step lands on it.
    EXPECT_EQ(AbPreviewPanel::zoomIn(max * 0.99, max), max);
    EXPECT_EQ(AbPreviewPanel::zoomIn(max / 1.25 / 1.25, max), max / 1.25);
    // No width (no media) has no fit.
    EXPECT_LT(AbPreviewPanel::fitMagnification(801, 0.0), 0.0);
}

// The wanted pixel size and the scroll value that keeps the anchor in place.
TEST(PreviewGeometryTest, ViewSizeAndAnchor)
{
    EXPECT_EQ(AbPreviewPanel::wantedSize(1.0, cmn::DimDouble(25.4, 50.8)), QSize(73, 145));
    EXPECT_LE(AbPreviewPanel::wantedSize(-1.0, cmn::DimDouble(25.4, 50.8)).width(), 0);
    // Anchor (0, 0): the top-left point of the visible part keeps its relative place.
    EXPECT_EQ(AbPreviewPanel::anchoredValue(100, 0.0, 200, 1000, 2000), 200);
    // Anchor (0.5, 0.5): the centre stays: (100 + 100) / 1000 * 2000 - 100.
    EXPECT_EQ(AbPreviewPanel::anchoredValue(100, 0.5, 200, 1000, 2000), 300);
    EXPECT_EQ(AbPreviewPanel::anchoredValue(100, 0.5, 200, 0, 2000), 100);
}

// The zoom anchor of the origin inside the area stays within 0..1; an area of no extent (a
// roll's height of -1) anchors at 1 instead of jumping.
TEST(PreviewGeometryTest, ZoomAnchorOfTheOrigin)
{
    using rip::AbLayoutPreviewPanel;
    EXPECT_EQ(AbLayoutPreviewPanel::anchorOf(250.0, 100.0, 1000.0, 400.0), cmn::PtDouble(0.75, 0.75));
    EXPECT_EQ(AbLayoutPreviewPanel::anchorOf(250.0, 20.0, 1000.0, -1.0), cmn::PtDouble(0.75, 1.0));
    EXPECT_EQ(AbLayoutPreviewPanel::anchorOf(-10.0, 20.0, 0.0, 10.0), cmn::PtDouble(1.0, 0.0));
}

// The range shown unites the clipped arrangement with the media per axis; the margin is how
// far the arrangement begins before the media.
TEST(PreviewGeometryTest, DisplayRange)
{
    using rip::AbLayoutPreviewPanel;
    AbLayoutPreviewPanel::Range r = AbLayoutPreviewPanel::rangeOf(cmn::RectDouble(-30, 10, 100, 50), cmn::RectDouble(0, 0, 1000, 0));
    EXPECT_EQ(r.size, cmn::DimDouble(1030, 60));
    EXPECT_EQ(r.rbMargin, cmn::DimDouble(30, 0));
    r = AbLayoutPreviewPanel::rangeOf(cmn::RectDouble(-9000, -60000, 20000, 200000), cmn::RectDouble(0, 0, 1000, 0));
    EXPECT_EQ(r.size, cmn::DimDouble(10000, 100000));
    EXPECT_EQ(r.rbMargin, cmn::DimDouble(5000, 50000));
}

// The step chooser: mm or inch steps, "1" inch moves 25.4 mm.
TEST(PreviewGeometryTest, MovementSteps)
{
    using rip::AbLayoutPreviewPanel;
    EXPECT_EQ(AbLayoutPreviewPanel::movementLabels(1), (QStringList{"0.25", "0.5", "1", "10", "100"}));
    EXPECT_DOUBLE_EQ(AbLayoutPreviewPanel::movementSteps(1).at(2), 25.4);
    EXPECT_DOUBLE_EQ(AbLayoutPreviewPanel::movementSteps(0).at(0), 0.01);
    EXPECT_EQ(rip::LayPrevKeyAdapter::keyText(Qt::Key_Left), QStringLiteral("Left"));
    EXPECT_EQ(rip::LayPrevKeyAdapter::keyText(Qt::Key_Down), QStringLiteral("Down"));
}

} // namespace
