/*
 * Runs the print-area painters on an in-memory image and judges them by the colours they leave
 * there. The fixture builds the geometry of model 030201 and a viewer somewhat larger than its
 * table; a test then makes painters for that table, hands them a preset through setTarget() and
 * draws them with paint(). box() turns a colour back into a rectangle, which is compared with the
 * dots that clipToDot() and originToDot() compute. The strip tests go another way: they read the
 * indicator's texts directly or paint it into a small image of its own.
 */
#include "AreaTestSupport.h"

#include "rip/editor/area/viewer/AbPainterAreaIndicator.h"
#include "rip/editor/area/viewer/AreaPainters.h"
#include "rip/viewer/StrategicViewer.h"

#include <QPainter>

#include <gtest/gtest.h>

using areatest::AreaTest;
using areatest::Preset;
using rip::AbPropArea;

namespace {

// A viewer of 1 pixel per millimetre holding the whole table of the model, and the picture its
// painters draw on the background around the table.
class AreaPaintersTest : public AreaTest
{
protected:
    void SetUp() override
    {
        // Must come first: it registers the per-model classes from which geometry() gets the
        // table.
        AreaTest::SetUp();
        table = geometry(QStringLiteral("030201"));
        ASSERT_TRUE(table);
        const cmn::DimDouble t = table->getTableSize();
        // For this model the table is 1890 x 1050 and both rest totals are 0, so the viewer is
        // 1910 x 1070. The 20 extra pixels leave a border in which the outside colour can be seen.
        viewer.setFixedSize(int(t.getWidth()) + 20, int(t.getHeight() + table->getTableBottomRestTotal() +
                                                        table->getTableTopRestTotal()) + 20);
        // At 25.4 dots per inch one millimetre is exactly one dot, so the tests can use preset
        // values as pixel distances.
        viewer.setDpi(std::make_shared<cmn::DimDouble>(25.4, 25.4));
        QPalette palette = viewer.palette();
        palette.setColor(QPalette::Window, rip::AbInfArea::COLOR_TABLE_OUTSIDE);
        viewer.setPalette(palette);
    }

    QImage paint(const QList<rip::AbStrategicViewerPainter*>& painters)
    {
        QImage image(viewer.size(), QImage::Format_RGB32);
        image.fill(rip::AbInfArea::COLOR_TABLE_OUTSIDE);
        QPainter g(&image);
        // The painters share one QPainter and run in list order, so a later one draws over an
        // earlier one.
        for (rip::AbStrategicViewerPainter* p : painters)
            p->paint(&viewer, g);
        return image;
    }

    // The bounding box of the pixels of that colour.
    static QRect box(const QImage& image, QColor colour)
    {
        // A default QRect is null and uniting it with a pixel gives that pixel, so the result
        // stays empty when the colour does not occur. The match is exact: a blended shade of the
        // colour is not counted.
        QRect r;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixelColor(x, y) == colour)
                    r |= QRect(x, y, 1, 1);
        return r;
    }

    // A sample picture of one colour, so that its pixels can be told apart.
    static QImage sample()
    {
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(QColor(0, 160, 0));
        return image;
    }

    // The cast is needed because originToDot() takes a non-const viewer while this method is
    // const. It reads the current preset, so area must be set before the call.
    QPointF origin() const { return rip::AbPainterArea::originToDot(const_cast<rip::StrategicViewer*>(&viewer), *table, *area); }

    std::shared_ptr<rip::AbInfArea> table;
    std::shared_ptr<AbPropArea> area;
    rip::StrategicViewer viewer;
};

TEST_F(AreaPaintersTest, TheTableShowsInItsColourAndOnlyTheTableIsDrawnBeforeAPreset)
{
    // None of the four painters gets a target here, which is the state before a preset is chosen.
    rip::PainterTable tablePainter(table);
    rip::PainterClip clip(table);
    rip::PainterOmit omit(table, sample());
    rip::PainterOrg org(table);
    const QImage image = paint({&tablePainter, &clip, &omit, &org});
    const QPoint inside = QPoint(viewer.width() / 2, viewer.height() / 2);
    EXPECT_EQ(image.pixelColor(inside), rip::AbInfArea::COLOR_TABLE);
    EXPECT_EQ(image.pixelColor(1, 1), rip::AbInfArea::COLOR_TABLE_OUTSIDE);
    // The largest area is outlined in black; no white print area, no blue origin, no sample.
    EXPECT_FALSE(box(image, Qt::black).isEmpty());
    EXPECT_TRUE(box(image, Qt::white).isEmpty());
    EXPECT_TRUE(box(image, QColor(0, 0, 255)).isEmpty());
    EXPECT_TRUE(box(image, QColor(0, 160, 0)).isEmpty());
}

TEST_F(AreaPaintersTest, TheSampleFollowsThePoliciesAndStaysInsideThePrintArea)
{
    struct Case
    {
        const char* what;
        Preset at;
        int policyScan, policyFeed;
    };
    const Case cases[] = {
        {"terminal: the top-left corner is the origin pixel", {600, 400, 300, 200, 300, 200}, 2, 2},
        {"corner: right and bottom edges at ox - 1 and oy - 1", {600, 400, 300, 200, 300, 200}, 0, 0},
        {"centre", {600, 400, 300, 200, 300, 200}, 1, 1},
        {"origin at the print area's near corner, corner policy", {600, 400, 300, 200, 0, 0}, 0, 0},
        {"origin at the far corner, terminal policy", {600, 400, 300, 200, 600, 400}, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        area = preset(c.at);
        // The policies are set separately because preset() fills in just the sizes, offsets and
        // origin.
        area->set(QString::fromLatin1(AbPropArea::PLCY_SCAN), qint32(c.policyScan));
        area->set(QString::fromLatin1(AbPropArea::PLCY_FEED), qint32(c.policyFeed));
        rip::PainterClip clip(table);
        rip::PainterOmit omit(table, sample());
        clip.setTarget(area);
        omit.setTarget(area);
        const QImage image = paint({&clip, &omit});
        const QRect drawn = box(image, QColor(0, 160, 0));
        const QPointF o = origin();
        const int ox = int(o.x()), oy = int(o.y());
        const int iw = int(table->getOmitWidth()), ih = int(table->getOmitHeight());
        // The expected place comes from the same helper the painters offer, so the two conditional
        // checks at the end of the loop tie it to the origin pixel independently.
        const QRect expected = rip::PainterOmit::sampleRect(ox, oy, iw, ih, c.policyScan, c.policyFeed);
        // This local hides the member of the same name from its own initialiser on, hence
        // this->area on the right.
        const QRectF area = rip::AbPainterArea::clipToDot(&viewer, *table, *this->area);
        // Two dots are taken off so that the rectangle ends short of the red frame. For a width of
        // 600 the frame stands at x - 1 and x + 599, while inner covers x to x + 597.
        const QRect inner(int(area.x()), int(area.y()), int(area.width()) - 2, int(area.height()) - 2);
        // The intersection matters in the first case: the sample is 300 high and starts at an
        // origin 200 above the near edge, so its lower part must be cut off.
        EXPECT_EQ(drawn, expected & inner);
        EXPECT_TRUE(inner.contains(drawn) || drawn.isEmpty());
        // Left out when orgX equals the width: the origin then lies on the far edge of the print
        // area.
        if (c.policyScan == 2 && c.at.orgX < c.at.w) {
            EXPECT_EQ(drawn.topLeft(), QPoint(ox, oy));
        }
        // QRect::right() is the last column inside, so adding 1 gives the edge. With ox = 300 the
        // edge is 299 and the last green column 298. An origin at 0 is left out, since there the
        // cut at the print area may decide the edge.
        if (c.policyScan == 0 && c.at.orgX > 0) {
            EXPECT_EQ(drawn.right() + 1, ox - 1);
            EXPECT_EQ(drawn.bottom() + 1, oy - 1);
        }
    }
}

TEST_F(AreaPaintersTest, TheClipIsWhiteInARedFrameAndTheOriginLinesAreBlue)
{
    area = preset({600, 400, 300, 200, 100, 50});
    rip::PainterClip clip(table);
    rip::PainterOrg org(table);
    clip.setTarget(area);
    org.setTarget(area);
    const QImage image = paint({&clip, &org});
    const QRectF c = rip::AbPainterArea::clipToDot(&viewer, *table, *area);
    // The outline lies one dot outside the clip at the left and top and on its last dot at the
    // right and bottom, so it measures one more than the clip each way: 601 x 401 here.
    EXPECT_EQ(box(image, QColor(255, 0, 0)), QRect(int(c.x()) - 1, int(c.y()) - 1, int(c.width()) + 1, int(c.height()) + 1));
    const QPointF o = origin();
    // Probed near the picture's top and left borders, far from the print area, to show that the
    // lines run on beyond it.
    EXPECT_EQ(image.pixelColor(int(o.x()) - 1, 3), QColor(0, 0, 255));
    EXPECT_EQ(image.pixelColor(3, int(o.y()) - 1), QColor(0, 0, 255));
}

TEST_F(AreaPaintersTest, StripTextsFollowTheSideTheUnitAndTheChosenDecimals)
{
    area = preset({600, 400, 300.256, 200.5, 100.125, 50});
    struct Case
    {
        const char* what;
        // leftTop measures from the opposite edges: 1860 - 600 - 300.256 = 959.744 shows as 959.7,
        // and the origin 600 - 100.125 = 499.875 as 499.9. In inches the vertical offset is (1010
        // - 400 - 200.5) / 25.4 = 16.12.
        bool horizontal, leftTop, inch;
        // 100.125 is exact in binary, so the expected 100.13 settles that a half is rounded up and
        // not to the even digit.
        int decimals;
        const char* div;
        const char* org;
    };
    // Largest area 1860 x 1010.
    const Case cases[] = {
        {"right-bottom, two decimals", true, false, false, 2, "300.26", "100.13"},
        {"right-bottom, whole numbers", true, false, false, 0, "300", "100"},
        {"left-top from the far edges", true, true, false, 1, "959.7", "499.9"},
        {"vertical right-bottom", false, false, false, 1, "200.5", "50.0"},
        {"vertical left-top in inches", false, true, true, 2, "16.12", "13.78"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto painter = rip::makeAreaIndicator(table, c.horizontal, c.leftTop, c.inch);
        painter->setTarget(area);
        painter->setDcmlKeyMov(c.decimals);
        EXPECT_EQ(painter->_getDivStr(), QString::fromLatin1(c.div));
        EXPECT_EQ(painter->_getOrgStr(), QString::fromLatin1(c.org));
    }
}

TEST_F(AreaPaintersTest, StripsStayEmptyWhileThePrintAreaHasNoSize)
{
    // One size is zero at a time. The strip is horizontal in both passes, so a missing height must
    // blank it as well as a missing width.
    for (const Preset& p : {Preset{0, 400, 10, 10, 0, 0}, Preset{600, 0, 10, 10, 0, 0}}) {
        area = preset(p);
        auto painter = rip::makeAreaIndicator(table, true, false, false);
        painter->setTarget(area);
        QImage image(400, 25, QImage::Format_RGB32);
        image.fill(Qt::white);
        rip::StrategicViewer strip;
        strip.setFixedSize(image.size());
        strip.setDpi(std::make_shared<cmn::DimDouble>(25.4, 25.4));
        QPainter g(&image);
        painter->paint(&strip, g);
        // Ends painting before the pixels are read.
        g.end();
        EXPECT_EQ(box(image, Qt::white), image.rect());
    }
    // With a size, markers and numbers appear.
    area = preset({300, 200, 10, 10, 5, 5});
    auto painter = rip::makeAreaIndicator(table, true, false, false);
    painter->setTarget(area);
    QImage image(400, 25, QImage::Format_RGB32);
    image.fill(Qt::white);
    rip::StrategicViewer strip;
    strip.setFixedSize(image.size());
    strip.setDpi(std::make_shared<cmn::DimDouble>(25.4, 25.4));
    QPainter g(&image);
    painter->paint(&strip, g);
    g.end();
    EXPECT_FALSE(box(image, QColor(255, 0, 0)).isEmpty());
}

} // namespace
