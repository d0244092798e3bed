/*
 * Draws curve painters into a small viewer and checks single pixels of the result. A stub data
 * source feeds the painter of finished curves, which is examined through an offscreen grab, while
 * the drag preview draws on a shown viewer and is examined through its screen image. The tests
 * share one geometry: input x lies in column 2 + x and output v, counted in steps, in row 258 - v.
 * A change to the offsets or the viewer size therefore moves the expected pixels throughout.
 */
#include "rip/editor/color/adjust/ColorAdjustCurvePainter.h"
#include "rip/editor/color/adjust/CurveBaseViewerPainter.h"
#include "rip/editor/color/adjust/CurveMotionPainter.h"
#include "rip/editor/color/adjust/IfColorCurveData.h"
#include "rip/viewer/StrategicViewer.h"

#include <gtest/gtest.h>

#include <QApplication>

using rip::AbPropCurve;

namespace {

// One curve with its points, marks of an active point, as the panels hand them to painters.
class OneCurve final : public rip::IfColorCurveData {
public:
    // The getters ignore the ink code and the flag, so a painter gets the same answer whatever ink
    // it asks for. An unset member stands for a set that lacks that part.
    std::optional<QPoint> getActiveCtrl(qint32) const override { return active; }
    std::optional<AbPropCurve::Controls> getControls(qint32) const override { return controls; }
    std::optional<AbPropCurve::Curve> getCurveData(qint32, bool) const override { return curve; }
    std::optional<AbPropCurve::Curve> curve;
    std::optional<AbPropCurve::Controls> controls;
    std::optional<QPoint> active;
};

class CurvePainterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // With the drawing offset of 2, the 256 columns of a curve take 2 to 257 and its rows 3 to
        // 258, so 262 pixels leave a margin on both sides.
        viewer.resize(262, 262);
        viewer.setPreferredSize(QSize(262, 262));
    }
    // Renders the widget anew on each call, without it having to be shown, so changes to the curve
    // data appear in the next shot.
    QImage shot() { return viewer.grab().toImage(); }
    // A level curve puts its value in one row across the whole width, which lets a test pick
    // nearly any column.
    static AbPropCurve::Curve flat(qint32 v) { return AbPropCurve::Curve(256, v); }
    // The rows holding a pixel of the colour in column x.
    static QList<int> rowsOf(const QImage& image, int x, const QColor& colour)
    {
        QList<int> rows;
        for (int y = 0; y < image.height(); ++y)
            if (image.pixelColor(x, y) == colour)
                rows << y;
        return rows;
    }

    rip::StrategicViewer viewer;
};

TEST_F(CurvePainterTest, GridLinesAtTheQuarters)
{
    rip::CurveBaseViewerPainter base(258, QPoint(1, 1));
    viewer.addPainter(&base);
    const QImage image = shot();
    // The quarters 64, 128 and 192 plus the offset 2 give 66, 130 and 194. The other coordinate,
    // 40, lies between grid lines, and the pixel at + 1 shows that the line does not spread to the
    // right.
    for (int at : {66, 130, 194}) {
        EXPECT_EQ(image.pixelColor(at, 40), rip::CurveBaseViewerPainter::LINE_COLOR) << at;
        EXPECT_EQ(image.pixelColor(40, at), rip::CurveBaseViewerPainter::LINE_COLOR) << at;
        EXPECT_EQ(image.pixelColor(at + 1, 40), rip::CurveBaseViewerPainter::BASE_COLOR) << at;
    }
}

TEST_F(CurvePainterTest, TheOutputMaximumIsTheTopRowWhateverTheStep)
{
    struct Case {
        qint32 value;
        int step;
        int row;
    };
    // The row is 258 - value / step. 65535 / 257 is 255 and lands in row 3, just as 255 does with
    // step 1, and 128 * 257 comes to 128 and row 130.
    for (const Case& c : {Case{255, 1, 3}, Case{65535, 257, 3}, Case{0, 257, 258}, Case{128 * 257, 257, 130}}) {
        OneCurve data;
        data.curve = flat(c.value);
        rip::ColorAdjustCurvePainter painter(&data, 1, Qt::red, false, QPoint(2, 2));
        painter.setOutputDotValue(c.step);
        // Painters are handed over by address and live for one pass only, so the one of the
        // previous pass must leave the viewer before the next shot.
        viewer.clearPainter();
        viewer.addPainter(&painter);
        EXPECT_EQ(rowsOf(shot(), 100, Qt::red), QList<int>{c.row}) << c.value;
    }
}

TEST_F(CurvePainterTest, MarksOnlyWithPointsTheActiveOneFilled)
{
    OneCurve data;
    data.curve = flat(100);
    rip::ColorAdjustCurvePainter painter(&data, 1, Qt::red, false, QPoint(2, 2));
    viewer.addPainter(&painter);
    // Pixel of (50, 100): (52, 158).
    EXPECT_NE(shot().pixelColor(49, 155), QColor(Qt::red));
    // The mark spans three pixels to each side of (52, 158), that is columns 49 to 55 and rows 155
    // to 161.
    data.controls = AbPropCurve::Controls{{50, QPoint(50, 100)}};
    QImage image = shot();
    EXPECT_EQ(image.pixelColor(49, 155), QColor(Qt::red)) << "outline corner";
    EXPECT_EQ(image.pixelColor(55, 161), QColor(Qt::red)) << "outline covers px + 3";
    // This pixel is inside the outline but one row above the curve in row 158, so only a filled
    // mark can colour it.
    EXPECT_NE(image.pixelColor(51, 157), QColor(Qt::red)) << "hollow without an active point";
    data.active = QPoint(50, 100);
    image = shot();
    EXPECT_EQ(image.pixelColor(51, 157), QColor(Qt::red));
    // A dotted painter never marks.
    rip::ColorAdjustCurvePainter dotted(&data, 1, Qt::blue, true, QPoint(2, 2));
    // The points and the active point stay set here, so the missing mark is due to the dotted
    // style alone.
    viewer.clearPainter();
    viewer.addPainter(&dotted);
    image = shot();
    EXPECT_NE(image.pixelColor(49, 155), QColor(Qt::blue));
    // Either column may fall into a gap of the dots, so a blue pixel in one of the two is enough
    // to show that the curve was drawn.
    EXPECT_FALSE(rowsOf(image, 52, Qt::blue).isEmpty() && rowsOf(image, 57, Qt::blue).isEmpty());
}

TEST_F(CurvePainterTest, DragPreviewLeavesOnlyTheLastCurve)
{
    rip::CurveBaseViewerPainter base(258, QPoint(1, 1));
    viewer.addPainter(&base);
    viewer.show();
    viewer.repaint();
    QApplication::processEvents();
    // The ground for the later comparisons, taken once the grid is on screen. Each check compares
    // a pixel with the same pixel here, so it holds whatever colour the ground has.
    const QImage before = viewer.getScreenImage();
    rip::CurveMotionPainter motion(&viewer, QPoint(2, 2));
    motion.redrawCurve(flat(50), QPoint(100, 50), 1);
    const QImage first = viewer.getScreenImage();
    motion.redrawCurve(flat(200), QPoint(100, 200), 1);
    const QImage second = viewer.getScreenImage();
    // Column 6 (in a dash): row of 50 back as it was, the row of 200 drawn.
    const int row50 = 2 + 256 - 50;
    // The rows come to 208 for the value 50 and 58 for 200, far enough apart that neither curve
    // touches the pixel checked for the other.
    const int row200 = 2 + 256 - 200;
    EXPECT_NE(first.pixelColor(6, row50), before.pixelColor(6, row50));
    EXPECT_EQ(second.pixelColor(6, row50), before.pixelColor(6, row50));
    EXPECT_NE(second.pixelColor(6, row200), before.pixelColor(6, row200));
    // Cyan is drawn darkened, exclusive-or with light gray over the ground.
    const QColor pen = rip::CurveMotionPainter::penColor(QColor(0, 255, 255));
    EXPECT_EQ(pen, QColor(0, 178, 178));
    // Darkening would leave black as it is, so black has a result of its own.
    EXPECT_EQ(rip::CurveMotionPainter::penColor(Qt::black), QColor(Qt::white));
    // Takes the last preview away without a successor; the repaint that follows must not bring it
    // back.
    motion.clearPreCurve();
    viewer.repaint();
    QApplication::processEvents();
    EXPECT_EQ(viewer.getScreenImage().pixelColor(6, row200), before.pixelColor(6, row200));
}

} // namespace
