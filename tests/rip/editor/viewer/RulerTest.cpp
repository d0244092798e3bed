/*
 * Checks the ruler twice: first the pure layout calculation, then the painters that draw it. The
 * layout tests build an input, pass a text-measuring function with a fixed width per character,
 * and compare ticks and labels with hand-calculated pixels, so no installed font influences them.
 * The painter tests grab a real viewer and compare whole images. Values grow from right to left,
 * which is why the highest value sits at the left edge.
 */
#include "rip/editor/viewer/FlInchPainterScaleH.h"
#include "rip/editor/viewer/FlMmPainterScaleH.h"
#include "rip/editor/viewer/FlMmPainterScaleV.h"
#include "rip/editor/viewer/RulerLayout.h"
#include "rip/editor/viewer/VrMmPainterScaleH.h"
#include "rip/editor/viewer/VrMmPainterScaleV.h"
#include "rip/viewer/StrategicViewer.h"

#include <gtest/gtest.h>

#include <cmath>

using rip::RulerLayout;

namespace {

// Digits 8 pixels wide.
int eightPerChar(const QString& text)
{
    // A fixed width makes the label positions predictable: a three-digit value measures 24 pixels
    // on every machine.
    return 8 * static_cast<int>(text.size());
}

// Describes a ruler 25 pixels thick that shows part of a longer drawing. The extent is the visible
// size in pixels, the length that of the whole drawing, and the origin is how far the view is
// scrolled.
RulerLayout::Input horizontal(double dpi, int extent, double length, int origin, bool inch = false)
{
    RulerLayout::Input in;
    in.horizontal = true;
    in.inch = inch;
    // The inch ruler counts in tenths of an inch, so its value 60 is labelled 6.
    in.unitsPerInch = inch ? 10.0 : 25.4;
    in.dpi = dpi;
    in.extent = extent;
    in.length = length;
    in.origin = origin;
    in.thickness = 25;
    in.ascent = 13;
    return in;
}

QStringList texts(const RulerLayout& r)
{
    QStringList out;
    for (const RulerLayout::Label& l : r.labels)
        out.append(l.text);
    return out;
}

// Builds the expected label texts; both ends are included when the step meets them.
QStringList range(int from, int to, int step, int divide = 1)
{
    QStringList out;
    for (int v = from; v <= to; v += step)
        out.append(QString::number(v / divide));
    return out;
}

} // namespace

TEST(RulerLayoutTest, MillimetreRulerAtSeventyTwoDots)
{
    const RulerLayout r = RulerLayout::compute(horizontal(72, 500, 1000, 0), eightPerChar);
    // One millimetre is 72 / 25.4, about 2.83 pixels. The visible 500 of 1000 pixels therefore run
    // from 500 / 2.83, cut to 176, up to 1000 / 2.83, cut to 352. With both ends included that
    // makes 177 ticks.
    EXPECT_EQ(r.vLow, 176);
    EXPECT_EQ(r.vHigh, 352);
    EXPECT_EQ(r.textWidth, 24);
    EXPECT_EQ(r.labelStep, 10);
    EXPECT_EQ(r.tickStep, 1);
    ASSERT_EQ(r.ticks.size(), 177);
    EXPECT_EQ(r.ticks.first().value, 176);
    EXPECT_EQ(r.ticks.last().value, 352);
    int majors = 0;
    for (const RulerLayout::Tick& t : r.ticks) {
        EXPECT_EQ(t.major, t.value % 10 == 0) << t.value;
        majors += t.major ? 1 : 0;
        // Long ticks reach half the ruler, short ones a quarter; all end at its bottom row.
        EXPECT_DOUBLE_EQ(t.line.y1(), t.major ? 25 - 12 : 25 - 6);
        EXPECT_DOUBLE_EQ(t.line.y2(), 24);
        EXPECT_DOUBLE_EQ(t.line.x1(), 1000 - t.value * 72 / 25.4 - 1) << "not rounded";
    }
    // The multiples of 10 from 180 to 350 are 18 long ticks, one more than there are labels.
    EXPECT_EQ(majors, 18);
    // 350 would start 5 pixels left of the ruler.
    EXPECT_EQ(texts(r), range(180, 340, 10));
}

TEST(RulerLayoutTest, ZeroLabelIsMovedInsideTheRuler)
{
    const RulerLayout r = RulerLayout::compute(horizontal(72, 500, 1000, 500), eightPerChar);
    EXPECT_EQ(r.vLow, 0);
    EXPECT_EQ(r.vHigh, 176);
    ASSERT_FALSE(r.labels.isEmpty());
    EXPECT_EQ(r.labels.first().text, QStringLiteral("0"));
    // Value 0 lies at pixel 499, so a centred 8-pixel label would end beyond 500. It is moved to
    // 500 - 8 = 492 instead of being dropped like other labels that stick out.
    EXPECT_EQ(r.labels.first().x, 492) << "ends at the right edge";
    EXPECT_EQ(texts(r).mid(1), range(10, 170, 10));
}

TEST(RulerLayoutTest, InchRulerCountsTenths)
{
    const RulerLayout r = RulerLayout::compute(horizontal(100, 500, 1000, 0, true), eightPerChar);
    EXPECT_EQ(r.vLow, 50);
    EXPECT_EQ(r.vHigh, 100);
    EXPECT_EQ(r.labelStep, 10);
    EXPECT_EQ(r.tickStep, 1);
    // A tenth of an inch is 10 pixels at 100 dpi, so a label step of 10 tenths covers 100.
    EXPECT_EQ(r.stepPx, 100);
    EXPECT_EQ(r.ticks.size(), 51);
    // 5 and 10 stick out and are left out.
    EXPECT_EQ(texts(r), (QStringList{QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("8"), QStringLiteral("9")}));
}

TEST(RulerLayoutTest, SmallScalesThinOutTicksAndLabels)
{
    const RulerLayout r = RulerLayout::compute(horizontal(36, 500, 1000, 0), eightPerChar);
    // At 36 dpi a millimetre takes about 1.4 pixels. Ten millimetres are some 14 pixels, too
    // narrow for a 24-pixel label, so labels move to every 100.
    EXPECT_EQ(r.tickStep, 10);
    EXPECT_EQ(r.labelStep, 100);
    for (const RulerLayout::Tick& t : r.ticks)
        EXPECT_EQ(t.value % 10, 0);

    // Labels wider than the long-tick spacing go on every labelEvery-th long tick only.
    const RulerLayout wide = RulerLayout::compute(horizontal(36, 500, 1000, 0),
                                                  [](const QString& t) { return 60 * static_cast<int>(t.size()); });
    // Three digits at 60 pixels need 180, but 100 millimetres cover only about 142 pixels.
    EXPECT_GT(wide.labelEvery, 1);
    for (const RulerLayout::Label& l : wide.labels)
        EXPECT_EQ(l.value % (wide.labelStep * wide.labelEvery), 0);
}

TEST(RulerLayoutTest, NegativeValuesOnlyWithMinusScale)
{
    // The drawing is 300 pixels long in a 500-pixel view, so zero lies at pixel 299 and the space
    // to its right belongs to negative values.
    RulerLayout::Input in = horizontal(72, 500, 300, 0);
    const RulerLayout without = RulerLayout::compute(in, eightPerChar);
    for (const RulerLayout::Tick& t : without.ticks)
        EXPECT_GE(t.value, 0);
    for (const RulerLayout::Label& l : without.labels)
        EXPECT_GE(l.value, 0);

    in.minusScale = true;
    // Drops the sign from the label text; the label's value stays -10, which is how it is found
    // below.
    in.absValue = true;
    const RulerLayout with = RulerLayout::compute(in, eightPerChar);
    bool minusTen = false;
    for (const RulerLayout::Label& l : with.labels)
        if (l.value == -10)
            minusTen = l.text == QStringLiteral("10");
    EXPECT_TRUE(minusTen) << "-10 is labelled 10";
    EXPECT_LT(with.ticks.first().value, 0);
}

TEST(RulerLayoutTest, ZeroResolutionDrawsNothing)
{
    const RulerLayout r = RulerLayout::compute(horizontal(0, 500, 1000, 0), eightPerChar);
    EXPECT_TRUE(r.ticks.isEmpty());
    EXPECT_TRUE(r.labels.isEmpty());
}

TEST(RulerLayoutTest, VerticalLabelsReadUpwardsCentredOnTheirLongTick)
{
    RulerLayout::Input in = horizontal(72, 500, 1000, 0);
    // Turning the flag is enough: extent, length and origin then count along the height.
    in.horizontal = false;
    const RulerLayout r = RulerLayout::compute(in, eightPerChar);
    ASSERT_FALSE(r.labels.isEmpty());
    for (const RulerLayout::Label& l : r.labels) {
        const double tick = 1000 - l.value * 72 / 25.4 - 1;
        // The text starts at its bottom (y) and ends w pixels above: its middle is the tick.
        EXPECT_NEAR(l.y - l.width / 2.0, tick, 1.0) << l.value;
        EXPECT_GE(l.y - l.width, 0);
        EXPECT_LE(l.y, 500);
    }
    for (const RulerLayout::Tick& t : r.ticks) {
        EXPECT_DOUBLE_EQ(t.line.y1(), t.line.y2()) << "across the ruler's width";
        EXPECT_DOUBLE_EQ(t.line.x2(), 24);
    }
}

TEST(RulerPainterTest, FlatbedAndRollFedTwinsDrawTheSameRuler)
{
    // Paints one ruler on a viewer of its own and returns the picture. The painter is handed over
    // by address, so it has to live until the grab is done.
    auto draw = [](rip::AbPainterScale& painter, bool horizontalRuler) {
        rip::StrategicViewer viewer;
        viewer.setDpi(std::make_shared<cmn::DimDouble>(72, 72));
        viewer.resize(horizontalRuler ? QSize(500, 25) : QSize(25, 500));
        painter.setDrawArea(QPoint(0, 0), QSize(1000, 1000));
        viewer.addPainter(&painter);
        return viewer.grab().toImage();
    };
    rip::FlMmPainterScaleH flH;
    rip::VrMmPainterScaleH vrH;
    const QImage fl = draw(flH, true);
    // Image comparison covers every pixel, so a tick shifted by one pixel already fails.
    EXPECT_EQ(fl, draw(vrH, true));
    rip::FlMmPainterScaleV flV;
    rip::VrMmPainterScaleV vrV;
    EXPECT_EQ(draw(flV, false), draw(vrV, false));

    // Ticks are black, labels green.
    bool black = false;
    bool green = false;
    for (int y = 0; y < fl.height(); ++y)
        for (int x = 0; x < fl.width(); ++x) {
            const QColor c = fl.pixelColor(x, y);
            black = black || c == QColor(Qt::black);
            // Glyph edges may be blended with the background, so green is matched by a range, not
            // by one exact colour.
            green = green || (c.green() > 100 && c.red() < 60 && c.blue() < 60);
        }
    EXPECT_TRUE(black);
    EXPECT_TRUE(green);

    rip::FlInchPainterScaleH inch;
    EXPECT_TRUE(inch.isHorizontal());
    EXPECT_NE(draw(inch, true), fl);
}
