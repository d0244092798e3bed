/*
 * Checks how a picture is fitted into a component and how a list of pictures is marked, laid out
 * and drawn. The pictures are of one plain colour, so the tests can find them in a grabbed image
 * by comparing pixels. The fixture shows an ImageListPane over a model of three pictures; mouse
 * clicks go to the list's viewport, and marks() reads the outcome from the model. Positions come
 * from visualRect(), so the pane has to be shown and laid out before a test body runs.
 */
#include "cmn/widgets/ImageComponent.h"
#include "cmn/widgets/ImageListPane.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <QTest>

using cmn::ImageListPane;

namespace {

QImage picture(int w, int h, QColor color)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

// The bounding box of the pixels of one colour.
QRect boxOf(const QImage& image, QColor color)
{
    // united() with a null rectangle gives the other one, so the first hit starts the box. A
    // colour that does not occur leaves it null.
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == color)
                box = box.united(QRect(x, y, 1, 1));
    return box;
}

} // namespace

TEST(ImageComponentTest, PictureIsScaledToFitCentredOnWhite)
{
    cmn::ImageComponent component(picture(200, 100, Qt::red));
    component.resize(162, 100);
    QImage shot(component.size(), QImage::Format_RGB32);
    // Black is neither the picture's red nor the white around it, so an unpainted pixel cannot
    // pass for either.
    shot.fill(Qt::black);
    component.render(&shot);
    // The inner area is 161 pixels wide, one less than the component. 161 / 200 = 0.805 scales the
    // height of 100 to 80.5, cut to 80, and the top of 9 is half of the 19 rows left over from 99,
    // cut again.
    EXPECT_EQ(boxOf(shot, Qt::red), QRect(0, 9, 161, 80));
    EXPECT_EQ(shot.pixelColor(80, 5), QColor(Qt::white)) << "the inner area around the picture";
    EXPECT_NE(shot.pixelColor(161, 50), QColor(Qt::white)) << "one pixel outside the inner area";

    EXPECT_EQ(cmn::ImageComponent::fitImage(QSize(162, 100), QMargins(), QSize(200, 100)), QRect(0, 9, 161, 80));
    // A component without any size gives an empty rectangle.
    EXPECT_TRUE(cmn::ImageComponent::fitImage(QSize(0, 0), QMargins(), QSize(200, 100)).isEmpty());
}

class ImageListPaneTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        i_model = new cmn::ImageListModel({picture(162, 100, Qt::green), picture(162, 100, Qt::green),
                                           picture(162, 100, Qt::green)});
        i_pane = new ImageListPane(i_model);
        i_pane->resize(340, 500);
        i_pane->show();
        // If this fails, the test body is skipped, but TearDown() still runs.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(i_pane));
        QCoreApplication::processEvents();
    }
    void TearDown() override { delete i_pane; }

    // visualRect() is in the coordinates of the viewport, which is why click() sends its events
    // there and not to the list.
    QPoint centreOf(int row) const { return i_pane->getList()->visualRect(i_model->index(row)).center(); }
    // A point under the last row belongs to no picture, whatever height the cells have.
    QPoint below() const
    {
        const QRect last = i_pane->getList()->visualRect(i_model->index(i_model->getSize() - 1));
        return QPoint(last.center().x(), last.bottom() + 10);
    }
    void click(const QPoint& at, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::mouseClick(i_pane->getList()->viewport(), Qt::LeftButton, modifiers, at);
    }
    // One character per row, read from the model and not from the view's own selection: only row 2
    // marked gives "..x".
    QString marks() const
    {
        QString s;
        for (int i = 0; i < i_model->getSize(); ++i)
            s += i_model->getSelected(i) ? QLatin1Char('x') : QLatin1Char('.');
        return s;
    }

    cmn::ImageListModel* i_model = nullptr;
    ImageListPane* i_pane = nullptr;
};

TEST_F(ImageListPaneTest, EachSelectionModeMarksAsItSays)
{
    // Clicks: a row, or -1 for the empty area below the pictures; "c" clicks hold Ctrl.
    struct Case
    {
        const char* what;
        int mode;
        QList<int> rows;
        // May be shorter than rows; clicks without an entry are made without Ctrl.
        QList<bool> ctrl;
        const char* marks;
    };
    // In the toggle case row 0 is marked, row 2 is marked, row 0 is unmarked and the empty area
    // changes nothing, which leaves "..x". In the first Ctrl case the marks go "x..", "xx.",
    // "xxx", ".xx".
    const Case cases[] = {
        {"none selects nothing", ImageListPane::NO_SELECTION, {0, 1}, {}, "..."},
        {"single: the clicked one alone", ImageListPane::SINGLE_SELECTION, {0, 2}, {}, "..x"},
        {"single: the empty area clears", ImageListPane::SINGLE_SELECTION, {1, -1}, {}, "..."},
        {"one: a second click keeps it", ImageListPane::ONE_SELECTION, {1, 1}, {}, ".x."},
        {"one: another click moves it", ImageListPane::ONE_SELECTION, {1, 2}, {}, "..x"},
        {"one: the empty area changes nothing", ImageListPane::ONE_SELECTION, {0, -1}, {}, "x.."},
        {"multiple click toggles", ImageListPane::MULTIPLE_CLICK_SELECTION, {0, 2, 0, -1}, {}, "..x"},
        {"ctrl adds and removes", ImageListPane::MULTIPLE_CTRL_SELECTION, {0, 1, 2, 0}, {false, true, true, true}, ".xx"},
        {"ctrl mode: a plain click keeps only it", ImageListPane::MULTIPLE_CTRL_SELECTION, {0, 1, 2}, {false, true, false},
         "..x"},
        {"ctrl mode: the empty area clears", ImageListPane::MULTIPLE_CTRL_SELECTION, {0, 1, -1}, {false, true, false},
         "..."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one model, so the marks of the last one are cleared directly; a click
        // could not do that in each mode.
        for (int i = 0; i < i_model->getSize(); ++i)
            i_model->setSelected(i, false);
        i_pane->setSelection(c.mode);
        for (int i = 0; i < c.rows.size(); ++i) {
            const bool ctrl = i < c.ctrl.size() && c.ctrl.at(i);
            click(c.rows.at(i) < 0 ? below() : centreOf(c.rows.at(i)), ctrl ? Qt::ControlModifier : Qt::NoModifier);
        }
        EXPECT_EQ(marks(), QString::fromLatin1(c.marks));
    }
}

TEST_F(ImageListPaneTest, DoubleClickAndOtherButtonsChangeNoMark)
{
    // No mode is set here, so the pane's initial one applies. The mark on row 1 must survive the
    // clicks on row 0.
    click(centreOf(1));
    // The second press of a double click (click count 2) changes nothing.
    QTest::mouseDClick(i_pane->getList()->viewport(), Qt::LeftButton, Qt::NoModifier, centreOf(0));
    EXPECT_EQ(marks(), QStringLiteral(".x."));
    QTest::mouseClick(i_pane->getList()->viewport(), Qt::RightButton, Qt::NoModifier, centreOf(0));
    EXPECT_EQ(marks(), QStringLiteral(".x."));
}

TEST_F(ImageListPaneTest, CellsAreAsWideAsTheListAndOneOverOnePointSixTwoHigh)
{
    QListView* list = i_pane->getList();
    // The difference between the pane and its viewport, taken up by frame and scroll bar, is added
    // so that the viewport comes out at 324, which gives a whole height: 324 / 1.62 = 200.
    i_pane->resize(324 + (i_pane->width() - list->viewport()->width()), 500);
    QCoreApplication::processEvents();
    // The sizes below hold for this width only, so there is no point in going on with another.
    ASSERT_EQ(list->viewport()->width(), 324);
    const QRect cell = list->visualRect(i_model->index(1));
    EXPECT_EQ(cell.size(), QSize(324, 200));
    // The second cell starts right where the first ends, so there is no gap between rows.
    EXPECT_EQ(cell.top(), 200);
}

TEST_F(ImageListPaneTest, MarksAreDrawnSelectionOverDecoration)
{
    i_pane->setSelImage(ImageListPane::SELECT_CROSS);
    i_pane->setDecorateImage(ImageListPane::DECORATE_RECT);
    // Row 0 gets both marks, row 1 only the decoration and row 2 none, so each combination can be
    // told from its pixels.
    i_model->setSelected(0, true);
    i_model->setDecorated(0, true);
    i_model->setDecorated(1, true);
    // Grabbing the viewport, not the pane, keeps the rectangles of visualRect() valid inside the
    // picture.
    const QImage shot = i_pane->getList()->viewport()->grab().toImage();
    const QRect first = i_pane->getList()->visualRect(i_model->index(0));
    const QRect second = i_pane->getList()->visualRect(i_model->index(1));
    // The cross of the selection runs through the middle of the first cell.
    EXPECT_EQ(shot.pixelColor(first.center()), QColor(Qt::red));
    // The second cell is only decorated: a blue frame, green in the middle.
    EXPECT_EQ(shot.pixelColor(second.left() + 1, second.center().y()), QColor(Qt::blue));
    // Green is the picture itself, so the decoration has neither filled the cell nor crossed it.
    EXPECT_EQ(shot.pixelColor(second.center()), QColor(Qt::green));
    // The third is plain: no mark at its edge.
    const QRect third = i_pane->getList()->visualRect(i_model->index(2));
    EXPECT_NE(shot.pixelColor(third.left() + 1, third.center().y()), QColor(Qt::blue));
}
