// A job prints the way its editor shows it: a page with a black mark in its top left corner and
// a line of text, turned and mirrored in each of the eight ways through the layout tab of the
// real editor, OK, Job > RIP and print through the engine and the printer simulator; the page
// the printer received has the job's size in dots and the mark in the corner where the editor's
// layout preview drew it (at 90 degrees the page's top lies on the left).

#include "EditedJobRoad.h"

#include "rip/editor/image/panel/AbRotatePanel.h"
#include "rip/editor/image/panel/BasicMirrorPanel.h"
#include "support/WidgetInput.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QPainter>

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

    // Job > RIP and print, until the printer has received one more job.
    bool printOnce()
    {
        const int before = i_sim.state().value(QStringLiteral("jobs")).toInt();
        if (!ripAndPrint())
            return false;
        return i_sim.waitForState([&](const QJsonObject& s) { return s.value(QStringLiteral("jobs")).toInt() == before + 1; },
                                  30000);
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
        EXPECT_NE(editor, nullptr) << messages().toStdString();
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
        EXPECT_TRUE(printOnce()) << messages().toStdString();
        road.page = printedPage();
        return road;
    }
};

TEST_F(EditedJobPrintsAsShownTest, EveryTurnAndMirrorPrintsTheMarkWhereThePreviewDrawsIt)
{
    const QString key = spool(writeInput(QStringLiteral("marked.ps"), markedPage()));
    ASSERT_FALSE(key.isEmpty()) << messages().toStdString();
    struct Case {
        int degrees;
        bool mirror;
        Corner corner; // where the page's top left corner lies after the edit
    };
    // The mirror comes first, then the turn; a turn of 90 brings the top to the left.
    const QList<Case> cases = {
        {0, false, Corner::TopLeft},      {0, true, Corner::TopRight},     {90, false, Corner::BottomLeft},
        {90, true, Corner::TopLeft},      {180, false, Corner::BottomRight}, {180, true, Corner::BottomLeft},
        {270, false, Corner::TopRight},   {270, true, Corner::BottomRight},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 degrees%2").arg(c.degrees).arg(c.mirror ? QStringLiteral(", mirrored") : QString())
                         .toStdString());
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
}

// Run by the test below under a display server of its own: the job turned by 90 degrees, the
// editor's preview of it and the printed page side by side, saved where it is told.
TEST_F(EditedJobPrintsAsShownTest, DISABLED_RotationPicture)
{
    const QString key = spool(writeInput(QStringLiteral("marked.ps"), markedPage()));
    ASSERT_FALSE(key.isEmpty()) << messages().toStdString();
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
    ASSERT_TRUE(printOnce()) << messages().toStdString();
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
