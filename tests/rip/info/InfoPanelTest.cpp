/*
 * Checks the file, RIP result and tile result panels by the texts they show and the rows they lay
 * out. The first test reads its panel out of a dialog opened over a saved and grouped job. The
 * others build a panel on the fixture's rollModel, hand it documents with forceSetProperty and
 * call forceDisp before reading a text. Components are found by name in the panel's mapper, and
 * captions are fetched by key, so no expectation depends on the wording of a language.
 */
#include "InfoFixture.h"

#include "cmn/util/MessageFormat.h"
#include "rip/info/ClFileInfoPanel.h"
#include "rip/info/RipResultPanel.h"
#include "rip/info/TileResultPanel.h"
#include "rip/localize/LiteralLocalizer.h"
#include "rip/properties/AbPropModel.h"
#include "rip/properties/PositionJob.h"
#include "rip/properties/XmlEdit.h"
#include "rip/properties/XmlLayout.h"
#include "rip/properties/XmlPrint.h"
#include "rip/properties/XmlRip.h"
#include "rip/properties/XmlSpool.h"
#include "rip/unit/UnitUtil.h"

#include <QLabel>
#include <QLineEdit>

namespace {

using infotest::InfoFixture;
using infotest::L;
using D = rip::JobPropertyDialog;
using rip::AbFileInfoPanel;
using rip::AbResultPanel;

class InfoPanelTest : public InfoFixture
{
};

// Takes the caption from the same localizer the program uses, so an expected text is put together
// from keys and stays right when a translation changes.
QString literal(const char* key)
{
    return rip::LiteralLocalizer::getInstance().getString(L(key));
}

QString shown(rip::AbPropertyInfoPanel& panel, const char* name)
{
    if (auto* field = panel.getComponentMapper().get<QLineEdit>(L(name)))
        return field->text();
    if (auto* label = panel.getComponentMapper().get<QLabel>(L(name)))
        return label->text();
    return L("<none>");
}

// Uses isHidden() because isVisible() is false for every child of a panel that is not itself on
// screen, as with the panels built directly here. A missing component counts as not laid out.
bool laidOut(rip::AbPropertyInfoPanel& panel, const char* name)
{
    QWidget* component = panel.getComponentMapper().getComponent(L(name));
    return component != nullptr && !component->isHidden();
}

// The file tab shows the job's spool information and folders; a layout of several jobs names
// their count after its folder.
TEST_F(InfoPanelTest, FilePanelShowsTheSpooledJob)
{
    const QString key = newJob(L("poster.ps"));
    const QString second = newJob(L("second.ps"));
    const QString third = newJob(L("third.ps"));
    const std::shared_ptr<rip::JobDir> job = cl().getJobDir(key);
    const std::shared_ptr<rip::XmlSpool> spool = job->getSpoolInfo();
    spool->setFormat(L("PS"));
    spool->setPages(3);
    // 1048576 is 1024 x 1024, so the size field must read exactly 1.00 in the MB unit.
    spool->setSpoolFileSize(1048576);
    ASSERT_TRUE(job->saveSpoolInfo(spool));
    // All three jobs go into one layout, which is where the count of 3 behind the layout folder
    // comes from. Only the first is selected, so the other fields must be those of poster.ps.
    group({key, second, third}, 1);
    select({key});
    ASSERT_TRUE(openDialog([&](D& dialog) {
        auto* panel = InfoFixture::panel<rip::ClFileInfoPanel>(dialog, D::PNL_FINF);
        // A failed ASSERT leaves only this lambda. The fixture still closes the dialog afterwards,
        // so the test does not hang.
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(shown(*panel, AbFileInfoPanel::TXT_NAME), job->getInputFileName());
        EXPECT_EQ(shown(*panel, AbFileInfoPanel::TXT_FORMAT), L("PS"));
        EXPECT_EQ(shown(*panel, AbFileInfoPanel::TXT_SIZE), L("1.00 ") + literal(rip::UnitUtil::KEY_MB));
        EXPECT_EQ(shown(*panel, AbFileInfoPanel::TXT_PAGES), L("3"));
        EXPECT_EQ(shown(*panel, AbFileInfoPanel::TXT_JOB_DIR), job->getDir());
        // The job gives only its layout's folder key. The controller resolves it to the layout,
        // whose getDir() is the text shown.
        const QString layoutDir = cl().getLayoutDir(job->getLayoutDir())->getDir();
        EXPECT_EQ(shown(*panel, AbFileInfoPanel::TXT_LAYOUT_DIR), layoutDir + L(" (3") + literal("u151") + L(")"));
    }));
}

// Without spool information every field is empty; the paper size follows the length unit.
TEST_F(InfoPanelTest, FilePanelWithoutSpoolInformationIsEmpty)
{
    rip::ClFileInfoPanel panel(L(D::PNL_FINF), rollModel);
    auto spool = std::make_shared<rip::XmlSpool>();
    spool->setFormat(L("PDF"));
    // A filled field comes first, so that the empty text further down proves the null document
    // cleared it and that it was not merely blank from the start.
    panel.forceSetProperty(spool);
    panel.forceDisp();
    EXPECT_EQ(shown(panel, AbFileInfoPanel::TXT_FORMAT), L("PDF"));
    panel.forceSetProperty(std::shared_ptr<rip::XmlSpool>());
    panel.forceDisp();
    EXPECT_TRUE(shown(panel, AbFileInfoPanel::TXT_FORMAT).isEmpty());

    // Sizes go in as mm. Unit 0 prints them unchanged with two decimals; unit 1 divides by 25.4,
    // so 254 becomes 10.00 and 127 becomes 5.00.
    EXPECT_EQ(AbFileInfoPanel::getPaperSizeText(210, 297, 0), L("210.00 x 297.00 ") + literal(rip::UnitUtil::KEY_MM));
    EXPECT_EQ(AbFileInfoPanel::getPaperSizeText(254, 127, 1), L("10.00 x 5.00 ") + literal(rip::UnitUtil::KEY_INCH));
    EXPECT_TRUE(AbFileInfoPanel::getClientText(4).isEmpty());
}

// Ink amounts are multiplied by the copies and summed; durations of 0 stay empty; a print
// duration of a layout of several jobs names their count.
TEST_F(InfoPanelTest, ResultPanelShowsInkAndDurations)
{
    setFeature(rip::AbPropModel::F_INK_USED, true);
    rip::RipResultPanel panel(L(D::PNL_RIPD), rollModel, 0);
    auto rip = std::make_shared<rip::XmlRip>();
    // The map's keys name the rows: ink 1 is read from xf____i001 and ink 2 from xf____i002. With
    // two copies, 1234 becomes 2468 and 2000 becomes 4000, which gives the total of 6468.
    rip->setInkUsed(std::make_shared<rip::XmlRip::InkMap>(rip::XmlRip::InkMap{{1, 1234}, {2, 2000}}));
    rip->setPages(std::make_shared<QList<qint32>>(QList<qint32>{1, 2, 3}));
    // Durations are in milliseconds: 3725000 is 3725 seconds, or 1 hour, 2 minutes and 5 seconds.
    rip->setTimeRIP(3725000);
    rip->setTimeRIPnPrn(0);
    // Less than a second but not 0, so the field must read 0 seconds instead of staying empty. It
    // also shows that the value is cut off, since rounding would give 1.
    rip->setTimeCmdPrn(999);
    auto edit = std::make_shared<rip::XmlEdit>();
    edit->setDuplicateCount(2);
    auto layout = std::make_shared<rip::XmlLayout>();
    layout->setPositions(QList<rip::PositionJob>{rip::PositionJob(L("a")), rip::PositionJob(L("b")), rip::PositionJob(L("c"))});
    panel.forceSetProperty(rip);
    panel.forceSetProperty(edit);
    panel.forceSetProperty(layout);
    // One forceDisp after all three documents, because the rows combine them: ink needs the copies
    // from the edit document, and the print duration needs the job count from the layout.
    panel.forceDisp();

    EXPECT_EQ(shown(panel, "xf____i001"), rip::UnitUtil::getInkUsedString(2468));
    EXPECT_EQ(shown(panel, "xf____i002"), rip::UnitUtil::getInkUsedString(4000));
    EXPECT_EQ(shown(panel, AbResultPanel::TXT_INK_TOTAL), rip::UnitUtil::getInkUsedString(6468));
    EXPECT_TRUE(laidOut(panel, "xf____i001"));
    EXPECT_EQ(shown(panel, rip::RipResultPanel::TXT_PAGES), L("1, 2, 3"));
    // The RIP duration carries no job count although the layout holds three jobs; only the print
    // duration below has it.
    EXPECT_EQ(shown(panel, AbResultPanel::TXT_RIP_TIME),
              L("1 ") + literal(rip::UnitUtil::KEY_HOUR) + L(" 2 ") + literal(rip::UnitUtil::KEY_MINUTE) + L(" 5 ") +
                  literal(rip::UnitUtil::KEY_SECOND));
    EXPECT_TRUE(shown(panel, AbResultPanel::TXT_RIP_PRINT_TIME).isEmpty());
    EXPECT_EQ(shown(panel, AbResultPanel::TXT_PRINT_TIME),
              L("0 ") + literal(rip::UnitUtil::KEY_SECOND) + L(" (3") + literal("u151") + L(")"));

    panel.forceSetProperty(std::shared_ptr<rip::XmlRip>());
    panel.forceDisp();
    EXPECT_TRUE(shown(panel, AbResultPanel::TXT_RIP_TIME).isEmpty());
}

// The rows follow the method: no pages for RIP separations, no edited size for separations.
TEST_F(InfoPanelTest, ResultRowsFollowTheMethod)
{
    struct Case {
        int method;
        bool pages;
        bool editedSize;
    };
    for (const Case& c : {Case{0, true, true}, Case{1, true, false}, Case{2, false, false}}) {
        SCOPED_TRACE(c.method);
        // No document is set and forceDisp is not called, so the rows must already be settled by
        // the method given to the constructor.
        rip::RipResultPanel panel(L(D::PNL_RIPD), rollModel, c.method);
        EXPECT_EQ(laidOut(panel, rip::RipResultPanel::TXT_PAGES), c.pages);
        EXPECT_EQ(laidOut(panel, AbResultPanel::TXT_EDITED_SIZE), c.editedSize);
        EXPECT_TRUE(laidOut(panel, AbResultPanel::TXT_PRINT_SIZE));
    }
}

// A tile with free placement names the number of tiles chosen for printing after its print
// duration, and its ink amounts are not multiplied by the job's copies.
TEST_F(InfoPanelTest, TilePanelShowsItsOwnTile)
{
    setFeature(rip::AbPropModel::F_INK_USED, true);
    rip::TileResultPanel panel(L("pl_t02_01"), rollModel, QPoint(2, 1));
    auto rip = std::make_shared<rip::XmlRip>();
    // The same column and row as the panel was built with. They are shown column first with two
    // digits each, as 02 - 01.
    rip->setTileNumber(std::make_shared<QPoint>(2, 1));
    rip->setTimeCmdPrn(5000);
    rip->setInkUsed(std::make_shared<rip::XmlRip::InkMap>(rip::XmlRip::InkMap{{1, 1500}}));
    auto edit = std::make_shared<rip::XmlEdit>();
    // Three copies would turn 1500 into 4500 if they were applied; the ink check at the end
    // expects 1500.
    edit->setDuplicateCount(3);
    edit->setTileFreeLocation(true);
    // Only the length of this list matters here: its four entries give the 4 behind the print
    // duration.
    edit->setTilePrintTile(std::make_shared<rip::XmlEdit::TileList>(rip::XmlEdit::TileList(4)));
    panel.forceSetProperty(rip);
    panel.forceSetProperty(edit);
    panel.forceDisp();
    EXPECT_EQ(shown(panel, rip::TileResultPanel::TXT_TILE), L("02 - 01"));
    EXPECT_EQ(shown(panel, AbResultPanel::TXT_PRINT_TIME),
              L("5 ") + literal(rip::UnitUtil::KEY_SECOND) + L(" (4") + literal("c843") + L(")"));
    EXPECT_EQ(shown(panel, "xf____i001"), rip::UnitUtil::getInkUsedString(1500));
}

} // namespace
