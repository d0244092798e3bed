// A job prints the way its editor shows it: a page with a black mark in its top left corner and
// a line of text, turned and mirrored in each of the eight ways through the layout tab of the
// real editor, OK, Job > RIP and print through the engine and the printer simulator; the page
// the printer received has the job's size in dots and the mark in the corner where the editor's
// layout preview drew it (at 90 degrees the page's top lies on the left). The tiles of a tiled
// job print with the room for their corner marks that the tiling tab's preview draws.

#include "EditedJobRoad.h"

#include "platform/include/RasterFile.h"
#include "rip/dir/JobDir.h"
#include "rip/editor/image/AbTileEditPanel.h"
#include "rip/editor/image/TileCornerPanel.h"
#include "rip/editor/image/TileOverPanel.h"
#include "rip/editor/image/preview/AbTileLayPrevPanel.h"
#include "rip/editor/image/panel/AbRotatePanel.h"
#include "rip/editor/image/panel/BasicMirrorPanel.h"
#include "rip/properties/XmlEdit.h"
#include "rip/properties/XmlRip.h"
#include "support/WidgetInput.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QPainter>
#include <QTabBar>
#include <QTabWidget>

namespace {

using roadtest::PrintedPage;
using tovratest::L;

// 288 x 162 points: white, a black square of 64 points in the top left corner, and a line of
// text near the bottom right.
constexpr double PAGE_W_MM = 288 * 25.4 / 72;
constexpr double PAGE_H_MM = 162 * 25.4 / 72;

QByteArray markedPage()
{
    return "%!PS-Adobe-3.0\n%%BoundingBox: 0 0 288 162\n<< /PageSize [288 162] >> setpagedevice\n"
           "0 0 0 1 setcmykcolor 0 98 64 64 rectfill\n"
           "/Helvetica 20 selectfont 0 0 0 1 setcmykcolor 190 14 moveto (Tovra) show\nshowpage\n";
}

enum class Corner { TopLeft, TopRight, BottomLeft, BottomRight, None };

const char* nameOf(Corner c)
{
    switch (c) {
    case Corner::TopLeft: return "top left";
    case Corner::TopRight: return "top right";
    case Corner::BottomLeft: return "bottom left";
    case Corner::BottomRight: return "bottom right";
    case Corner::None: break;
    }
    return "none";
}

// The corner whose quarter holds the most ink of a w x h picture (ink(x, y) 0 none .. 255 full);
// None when no quarter holds twice as much as any other.
Corner markCorner(int w, int h, const std::function<int(int, int)>& ink)
{
    qint64 sum[4] = {0, 0, 0, 0};
    const int step = std::max(1, std::min(w, h) / 200);
    for (int y = 0; y < h; y += step)
        for (int x = 0; x < w; x += step)
            sum[(y >= h / 2 ? 2 : 0) + (x >= w / 2 ? 1 : 0)] += ink(x, y);
    const int most = int(std::max_element(sum, sum + 4) - sum);
    for (int q = 0; q < 4; ++q)
        if (q != most && sum[q] * 2 > sum[most])
            return Corner::None;
    return Corner(most);
}

Corner markCorner(const QImage& shown)
{
    return markCorner(shown.width(), shown.height(), [&](int x, int y) { return 255 - qGray(shown.pixel(x, y)); });
}

Corner markCorner(const PrintedPage& page)
{
    const int black = page.plateOf(roadtest::EditedJobRoad::INK_BLACK);
    return markCorner(page.width, page.height, [&](int x, int y) { return page.sample(black, x, y); });
}

class EditedJobPrintsAsShownTest : public roadtest::EditedJobRoad {
public:
    // Clicks on a preview's zoom button before it is looked at.
    static constexpr int ZOOM_CLICKS = 8;

    // The layout tab's rotation chosen with the arrow keys, and its mirror box set by a click.
    static void turn(rip::AbJobEditor* editor, int degrees, bool mirror)
    {
        auto* rotation = in<QComboBox>(editor, rip::AbImageEditPanel::PNL_ROTATE, rip::AbRotatePanel::CMB_ROTATE);
        ASSERT_NE(rotation, nullptr);
        rotation->setFocus();
        const int wanted = rip::AbRotatePanel::getIndex(degrees);
        for (int i = 0; i < 4 && rotation->currentIndex() != wanted; ++i)
            QTest::keyClick(rotation, rotation->currentIndex() < wanted ? Qt::Key_Down : Qt::Key_Up);
        EXPECT_EQ(rotation->currentIndex(), wanted);
        auto* box = in<QAbstractButton>(editor, rip::AbImageEditPanel::PNL_MIRROR, rip::BasicMirrorPanel::CHK_MIRROR);
        ASSERT_NE(box, nullptr);
        if (box->isChecked() != mirror)
            testsupport::clickIndicator(box);
        EXPECT_EQ(box->isChecked(), mirror);
        QCoreApplication::processEvents();
    }

    // The job edited that way and printed: the job as the preview drew it, and the page.
    struct Road {
        QImage shown;
        QSizeF shownMm;
        std::optional<PrintedPage> page;
    };
    Road editAndPrint(const QString& key, int degrees, bool mirror)
    {
        Road road;
        rip::AbJobEditor* editor = openEditor();
        if (editor == nullptr)
            return road;
        turn(editor, degrees, mirror);
        zoomIn(layoutPreview(editor), ZOOM_CLICKS);
        scrollTo(layoutPreview(editor), [&] { return shownBox(editor, key); });
        road.shown = shownJob(editor, key);
        const QRectF box = shownBox(editor, key);
        const cmn::DimDouble& dpi = *preview(editor)->getDpi();
        road.shownMm = QSizeF(box.width() * 25.4 / dpi.getWidth(), box.height() * 25.4 / dpi.getHeight());
        EXPECT_TRUE(pressOk(editor)) << messages().toStdString();
        EXPECT_TRUE(ripAndPrint()) << messages().toStdString();
        road.page = printedPage();
        return road;
    }
};

// One edit of the eight: the turn, the mirror, and where the page's top left corner lies
// after it (the mirror comes first, then the turn; a turn of 90 brings the top to the left).
struct Turn {
    int degrees;
    bool mirror;
    Corner corner;
};
const Turn TURNS[] = {
    {0, false, Corner::TopLeft},      {0, true, Corner::TopRight},       {90, false, Corner::BottomLeft},
    {90, true, Corner::TopLeft},      {180, false, Corner::BottomRight}, {180, true, Corner::BottomLeft},
    {270, false, Corner::TopRight},   {270, true, Corner::BottomRight},
};

void PrintTo(const Turn& t, std::ostream* os)
{
    *os << t.degrees << " degrees" << (t.mirror ? ", mirrored" : "");
}

class TurnedJobPrintsAsShownTest : public EditedJobPrintsAsShownTest, public ::testing::WithParamInterface<Turn> {
};

TEST_P(TurnedJobPrintsAsShownTest, TheMarkPrintsWhereThePreviewDrawsIt)
{
    const Turn& c = GetParam();
    const QString key = spool(writeInput(QStringLiteral("marked.ps"), markedPage()));
    ASSERT_FALSE(key.isEmpty());
    const Road road = editAndPrint(key, c.degrees, c.mirror);
    ASSERT_FALSE(road.shown.isNull());
    ASSERT_TRUE(road.page.has_value());
    // The job's size after the turn, in dots at the printer's resolutions.
    const bool across = c.degrees == 90 || c.degrees == 270;
    const double w = across ? PAGE_H_MM : PAGE_W_MM;
    const double h = across ? PAGE_W_MM : PAGE_H_MM;
    EXPECT_NEAR(road.page->width, w * road.page->scanDpi / 25.4, 1.0);
    EXPECT_NEAR(road.page->height, h * road.page->feedDpi / 25.4, 1.0);
    // The preview's box is the printed page, to a pixel of the preview.
    EXPECT_NEAR(road.shownMm.width(), road.page->sizeMm().width(), 0.05 * w);
    EXPECT_NEAR(road.shownMm.height(), road.page->sizeMm().height(), 0.05 * h);
    EXPECT_STREQ(nameOf(markCorner(road.shown)), nameOf(c.corner)) << "in the preview";
    EXPECT_STREQ(nameOf(markCorner(*road.page)), nameOf(c.corner)) << "on the printed page";
}

INSTANTIATE_TEST_SUITE_P(EveryTurnAndMirror, TurnedJobPrintsAsShownTest, ::testing::ValuesIn(TURNS),
                         [](const ::testing::TestParamInfo<Turn>& info) {
                             return "Turned" + std::to_string(info.param.degrees) + (info.param.mirror ? "Mirrored" : "");
                         });

// The room a tile keeps around its image at each side, mm: left, top, right, bottom.
struct Room {
    double left = 0, top = 0, right = 0, bottom = 0;
};

// Where a run of pixels that are room begins and where the picture begins, along a line from
// the edge of a tile inward (at most n steps): the room's width in pixels.
int roomAlong(int n, const std::function<bool(int)>& isRoom, const std::function<bool(int)>& isPicture)
{
    int start = -1;
    for (int i = 0; i < n; ++i) {
        if (start < 0 && isRoom(i))
            start = i;
        if (isPicture(i))
            return start < 0 ? 0 : i - start;
    }
    return -1;
}

// A yellow page of 288 x 216 points, tiled 2 x 2 in the tiling tab (60 x 40 mm tiles), an
// overlap of 10 mm on every side, corner marks of 8 (feed out), 6 (scan out), 5 (feed in) and
// 4 mm (scan in), OK, Job > RIP: each tile's raster keeps, around the picture, the room that the
// tiling tab's layout preview draws around the tile, holds the corner marks in it and nothing
// over the picture.
TEST_F(EditedJobPrintsAsShownTest, EachTilePrintsWithTheRoomForItsCornerMarksThatTheTilePreviewDraws)
{
    const QString key = spool(writeInput(QStringLiteral("yellow.ps"),
                                         "%!PS-Adobe-3.0\n%%BoundingBox: 0 0 288 216\n<< /PageSize [288 216] >> setpagedevice\n"
                                         "0 0 1 0 setcmykcolor 0 0 288 216 rectfill\nshowpage\n"));
    ASSERT_FALSE(key.isEmpty());
    // Lengths in mm, as they are typed below.
    i_env->setLengthUnit(0);
    rip::AbJobEditor* editor = openEditor();
    ASSERT_NE(editor, nullptr);
    ASSERT_NO_FATAL_FAILURE(tile(editor, QStringLiteral("60"), QStringLiteral("40"), QStringLiteral("10"),
                                 {rip::TileOverPanel::CHK_TOP, rip::TileOverPanel::CHK_BOTTOM, rip::TileOverPanel::CHK_LEFT,
                                  rip::TileOverPanel::CHK_RIGHT}));
    auto* tab = dynamic_cast<rip::AbTileEditPanel*>(editor->getTileEditPanel());
    ASSERT_NE(tab, nullptr);
    const struct {
        const char* name;
        const char* mm;
    } corners[] = {{rip::TileCornerPanel::SPI_FEED_OUT, "8"}, {rip::TileCornerPanel::SPI_SCAN_OUT, "6"},
                   {rip::TileCornerPanel::SPI_FEED_IN, "5"}, {rip::TileCornerPanel::SPI_SCAN_IN, "4"}};
    for (const auto& c : corners)
        typeInto(in<QWidget>(tab, rip::AbTileEditPanel::PNL_CORNER, c.name), L(c.mm));

    // The tiling tab's layout page, its preview close up.
    QTabWidget* pages = tab->getTilePane();
    QWidget* layoutPage = tab->findChild<QWidget*>(L(rip::AbTileEditPanel::PNL_LAYOUT));
    ASSERT_TRUE(pages != nullptr && layoutPage != nullptr);
    front(layoutPage);
    auto* preview = tab->findChild<rip::AbVrTileLayPrevPanel*>(L(rip::AbTileEditPanel::PNL_LAYOUT_PREVIEW));
    ASSERT_NE(preview, nullptr);
    auto* painter = dynamic_cast<rip::JobPainterTile*>(preview->getJobPainterMapper().getJobPainter(key));
    ASSERT_NE(painter, nullptr);
    rip::StrategicViewer* viewer = preview->getPreviewPanel()->getViewer();
    zoomIn(preview, ZOOM_CLICKS);
    const cmn::DimDouble dpi = *viewer->getDpi();
    const std::shared_ptr<rip::XmlEdit> edit = tab->getEditJob()->getEditParam();
    ASSERT_TRUE(edit->getTilePrintTile());
    const QList<QPoint> printed = *edit->getTilePrintTile();
    ASSERT_EQ(printed.size(), 4);
    // The room as the preview drew it: its band (the room's colour, 200 255 255) between the
    // tile's box and its yellow picture, along the middle of each side.
    QImage drawn;
    const auto isRoom = [&](int x, int y) {
        const QRgb c = drawn.pixel(x, y);
        return qRed(c) > 180 && qRed(c) < 220 && qGreen(c) > 230 && qBlue(c) > 230;
    };
    const auto isYellow = [&](int x, int y) { return qBlue(drawn.pixel(x, y)) < 100 && qRed(drawn.pixel(x, y)) > 200; };
    QHash<QPoint, Room> shown;
    QHash<QPoint, QSizeF> shownMm;
    for (const QPoint& t : printed) {
        scrollTo(preview, [&] { return painter->getJobRect(viewer, t); });
        drawn = viewer->getOffscreenImage();
        // Whole but for the pixel before its top left corner at the edge of the view.
        const QRect whole = painter->getJobRect(viewer, t).toAlignedRect();
        const QRect box = whole.intersected(drawn.rect());
        ASSERT_TRUE(box.adjusted(-1, -1, 0, 0).contains(whole)) << t.x() << "," << t.y() << " outside the preview";
        const int cx = box.center().x(), cy = box.center().y();
        const int l = roomAlong(box.width() / 2, [&](int i) { return isRoom(box.left() + i, cy); },
                                [&](int i) { return isYellow(box.left() + i, cy); });
        const int r = roomAlong(box.width() / 2, [&](int i) { return isRoom(box.right() - i, cy); },
                                [&](int i) { return isYellow(box.right() - i, cy); });
        const int u = roomAlong(box.height() / 2, [&](int i) { return isRoom(cx, box.top() + i); },
                                [&](int i) { return isYellow(cx, box.top() + i); });
        const int d = roomAlong(box.height() / 2, [&](int i) { return isRoom(cx, box.bottom() - i); },
                                [&](int i) { return isYellow(cx, box.bottom() - i); });
        ASSERT_TRUE(l >= 0 && r >= 0 && u >= 0 && d >= 0) << "no picture in the tile " << t.x() << "," << t.y();
        const double sx = 25.4 / dpi.getWidth(), sy = 25.4 / dpi.getHeight();
        shown.insert(t, Room{l * sx, u * sy, r * sx, d * sy});
        shownMm.insert(t, QSizeF(box.width() * sx, box.height() * sy));
    }
    ASSERT_TRUE(pressOk(editor)) << messages().toStdString();
    onFirstJob(rip::ActionLiteral::M_JOB_RIP);
    const std::shared_ptr<rip::JobDir> job = rip::ClDirControler::getInstance()->getJobDir(key);
    const auto ripped = [&] {
        for (const QPoint& t : printed)
            if (!QFileInfo::exists(job->getDir() + QLatin1Char('/') + job->getTileInfo(t.x(), t.y())->queryTileBinaryFileName()))
                return false;
        return true;
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return ripped() && isStatus(rip::JobStatLiteral::IDX_JOB_STANDBY); }, 120000))
        << messages().toStdString();
    for (const QPoint& t : printed) {
        SCOPED_TRACE(QStringLiteral("tile %1,%2").arg(t.x()).arg(t.y()).toStdString());
        platform::engine::RasterReader raster;
        QString error;
        ASSERT_TRUE(raster.open(job->getDir() + QLatin1Char('/') + job->getTileInfo(t.x(), t.y())->queryTileBinaryFileName(), &error))
            << error.toStdString();
        const platform::engine::RasterHeader& h = raster.header();
        const int yellow = raster.plateOfInk(3), black = raster.plateOfInk(4);
        ASSERT_TRUE(yellow >= 0 && black >= 0);
        // The room in the raster: from each side to the picture, along the middle.
        const int cx = h.width / 2, cy = h.height / 2;
        const auto first = [&](int n, const std::function<int(int)>& at) {
            for (int i = 0; i < n; ++i)
                if (at(i) > 0)
                    return i;
            return n;
        };
        const double sx = 25.4 / h.scanDpi, sy = 25.4 / h.feedDpi;
        const Room ripped{first(cx, [&](int i) { return raster.value(yellow, i, cy); }) * sx,
                          first(cy, [&](int i) { return raster.value(yellow, cx, i); }) * sy,
                          first(cx, [&](int i) { return raster.value(yellow, h.width - 1 - i, cy); }) * sx,
                          first(cy, [&](int i) { return raster.value(yellow, cx, h.height - 1 - i); }) * sy};
        // To a pixel and a half of the preview.
        const double tx = 1.5 * 25.4 / dpi.getWidth(), ty = 1.5 * 25.4 / dpi.getHeight();
        const Room& room = shown.value(t);
        EXPECT_GT(ripped.left, 0.0);
        EXPECT_NEAR(ripped.left, room.left, tx);
        EXPECT_NEAR(ripped.top, room.top, ty);
        EXPECT_NEAR(ripped.right, room.right, tx);
        EXPECT_NEAR(ripped.bottom, room.bottom, ty);
        EXPECT_NEAR(h.width * sx, shownMm.value(t).width(), 2 * tx);
        EXPECT_NEAR(h.height * sy, shownMm.value(t).height(), 2 * ty);
        // The marks: black in the room at the picture's top left corner, none on the picture.
        const int left = int(std::lround(ripped.left / sx)), top = int(std::lround(ripped.top / sy));
        EXPECT_EQ(raster.value(black, left - 1, top), 255) << "the feed bar beside the corner";
        EXPECT_EQ(raster.value(black, left, top - 1), 255) << "the scan bar above the corner";
        EXPECT_EQ(raster.value(black, left + 1, top + 1), 0);
        EXPECT_EQ(raster.value(black, cx, cy), 0);
    }
}

// Run by the test below under a display server of its own: the job turned by 90 degrees, the
// editor's preview of it and the printed page side by side, saved where it is told.
TEST_F(EditedJobPrintsAsShownTest, DISABLED_RotationPicture)
{
    const QString key = spool(writeInput(QStringLiteral("marked.ps"), markedPage()));
    ASSERT_FALSE(key.isEmpty());
    rip::AbJobEditor* editor = openEditor();
    ASSERT_NE(editor, nullptr);
    editor->resize(1100, 760);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(editor));
    turn(editor, 90, false);
    zoomIn(layoutPreview(editor), ZOOM_CLICKS);
    scrollTo(layoutPreview(editor), [&] { return shownBox(editor, key); });
    QTest::qWait(300);
    rip::StrategicViewer* viewer = preview(editor);
    ASSERT_NE(viewer, nullptr);
    // The preview as the screen shows it, a little around the job.
    const QRect box = shownBox(editor, key).toAlignedRect().translated(viewer->getDrawArea().topLeft());
    const int margin = std::max(box.width(), box.height()) / 12;
    const QRect near = box.adjusted(-margin, -margin, margin, margin);
    const QImage around = viewer->grab().toImage().copy(near);
    ASSERT_TRUE(pressOk(editor));
    ASSERT_TRUE(ripAndPrint()) << messages().toStdString();
    const std::optional<PrintedPage> page = printedPage();
    ASSERT_TRUE(page.has_value());
    const QImage printed(page->picture);
    ASSERT_FALSE(printed.isNull()) << page->picture.toStdString();

    // Both at the same size of the job: the printed page as large as the job in the preview.
    constexpr int HIGH = 440, GAP = 24, CAPTION = 30, PANEL = 380;
    const QImage left = around.scaledToHeight(HIGH, Qt::SmoothTransformation);
    const QImage right = printed.scaledToHeight(HIGH * box.height() / std::max(1, near.height()), Qt::SmoothTransformation);
    const int lw = std::max(PANEL, left.width()), rw = std::max(PANEL, right.width());
    QImage picture(GAP * 3 + lw + rw, GAP * 2 + CAPTION + HIGH, QImage::Format_RGB32);
    picture.fill(QColor(236, 236, 236));
    QPainter g(&picture);
    g.setFont(QFont(QStringLiteral("DejaVu Sans"), 11));
    g.drawText(QRect(GAP, GAP / 2, lw, CAPTION), Qt::AlignCenter, QStringLiteral("Job editor: layout preview, turned 90\u00B0"));
    g.drawText(QRect(GAP * 2 + lw, GAP / 2, rw, CAPTION), Qt::AlignCenter, QStringLiteral("Printed page (printer simulator)"));
    g.drawImage(GAP + (lw - left.width()) / 2, GAP + CAPTION, left);
    const QRect paper(GAP * 2 + lw + (rw - right.width()) / 2, GAP + CAPTION + (HIGH - right.height()) / 2, right.width(), right.height());
    g.drawImage(paper.topLeft(), right);
    g.setPen(Qt::darkGray);
    g.drawRect(paper.adjusted(-1, -1, 0, 0));
    g.end();
    ASSERT_TRUE(picture.save(qEnvironmentVariable("TOVRA_TEST_SCREENSHOT")));
}

TEST(RotationPictureTest, IsTakenUnderXvfbForAPersonToLookAt)
{
    QString error;
    const QString shot = testsupport::pictureUnderXvfb(QStringLiteral("EditedJobPrintsAsShownTest.DISABLED_RotationPicture"),
                                                      QStringLiteral("rotation-90.png"), &error);
    ASSERT_FALSE(shot.isEmpty()) << error.toStdString();
    EXPECT_FALSE(QImage(shot).isNull());
}

} // namespace
