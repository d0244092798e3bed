/*
 * Checks which rows the print mode panels show, and with which texts, for the colour and the
 * separation variant. SetUp builds a model, a device profile and a print document, and makes the
 * profile reachable through functions registered in ClassUtil. A test changes one of these, then
 * either builds a panel with show() or calls forceDisp on the one it has, and only then reads the
 * rows. The panel shares the model and the document with the fixture, so a later change needs no
 * new panel.
 */
#include "InfoTestSupport.h"

#include "cmn/util/NameItem.h"
#include "rip/db/DbRecords.h"
#include "rip/db/DeviceProfile.h"
#include "rip/db/SpecialInksetItem.h"
#include "rip/info/AbPrintModeInfoPanel.h"
#include "rip/properties/ModelItem.h"
#include "rip/properties/AbPropModel.h"
#include "rip/properties/XmlPrint.h"

#include <gtest/gtest.h>

using infotest::L;
using infotest::lit;
using rip::XmlPrint;

namespace {

// Given to the print document and the panel alike. The registered profile source returns the same
// controller whatever the number is.
constexpr int PRINTER = 1;

// Answers the panel's questions about the printer with fixed values. The two public flags can be
// changed by a test after construction, since the overrides read them on each call.
class TestModel final : public rip::AbPropModel {
public:
    TestModel() : rip::AbPropModel(rip::ModelItem(L("0501"), L("01"), L("Test"))) {}
    bool isColorReplaceable() const override { return true; }
    bool isVertical() const override { return vertical; }
    bool isPagesJobEditable() const override { return pages; }
    // Values and names belong together by index: 10 is shown as Low and 20 as High, so both lists
    // must keep the same length and order.
    QList<qint32> getUvIlluminationValue() const override { return {10, 20}; }
    QStringList getUvIlluminationString() const override { return {L("Low"), L("High")}; }
    bool vertical = true;
    bool pages = false;
};

// A colour profile "Uv" whose special ink set 4 holds a clear ink and set 5 none.
class PrintModeInfoPanelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        model = std::make_shared<TestModel>();
        // Switched on for every test, so that a hidden row in a test is the result of the document
        // or the profile and not of a missing option.
        for (const char* option : {rip::AbPropModel::O_UV_IRRADIATION, rip::AbPropModel::O_HEATER_STAND_BY,
                                   rip::AbPropModel::O_DOT_SIZE, rip::AbPropModel::O_ADSORB_FAN_CTRL})
            model->set(L(option), true);
        profile = std::make_shared<rip::DeviceProfile>();
        profile->setCode(30);
        rip::DbRecords rows;
        rows.addRecord();
        rows.set("DeviceProfileName", "Uv");
        // Type 2 gives the three separate dot size rows; the dot type test swaps in a record with
        // type 1.
        rows.set("DotTypeCode", 2);
        profile->setRecord(rows.getRecord());
        // Builds an ink set whose inks use their code as their name, as only the codes matter
        // here.
        const auto set = [](qint32 code, std::initializer_list<qint32> inks) {
            QList<std::shared_ptr<cmn::NameItem>> items;
            for (qint32 c : inks)
                items.append(std::make_shared<cmn::NameItem>(c, QString::number(c)));
            return std::make_shared<rip::SpecialInksetItem>(code, L("Set ") + QString::number(code), items);
        };
        // The sets differ only in ink 136, so it is this ink that brings in the clear ink rows;
        // 131 alone does not.
        profile->setSpecialInksets({set(4, {131, 136}), set(5, {131})});
        profiles.setDeviceProfiles({{30, profile}});
        // The registered functions hold a reference to the fixture's controller, not a copy.
        infotest::installProfiles(profiles);

        print = std::make_shared<XmlPrint>();
        print->setPrinter(PRINTER);
        print->setDeviceProfileName(L("Uv"));
        // The set without clear ink is the default; the clear ink test chooses its set for each
        // case.
        print->setSpecialColorset(5);
    }
    // Needed after each test: the functions in ClassUtil outlive the fixture and would otherwise
    // refer to a destroyed controller.
    void TearDown() override { infotest::uninstallProfiles(); }

    // Builds a new panel of the wanted variant from the present state of model and document, and
    // displays it once. Set the document up before the call, or call forceDisp again after
    // changing it.
    template <class P = rip::ClPrintModeInfoPanel>
    std::unique_ptr<P> show()
    {
        auto panel = std::make_unique<P>(L("pl____mod"), PRINTER, model);
        panel->forceSetProperty(print);
        panel->forceDisp();
        return panel;
    }
    // A name the panel does not know is reported as a failure and then counted as hidden, so the
    // test goes on without using a null pointer. To check that a row does not exist, ask the
    // mapper directly.
    static bool hidden(rip::AbPropertyInfoPanel& p, const QString& name)
    {
        QWidget* c = p.getComponentMapper().getComponent(name);
        EXPECT_TRUE(c) << name.toStdString();
        return !c || c->isHidden();
    }

    std::shared_ptr<TestModel> model;
    infotest::TestProfiles profiles;
    std::shared_ptr<rip::DeviceProfile> profile;
    std::shared_ptr<XmlPrint> print;
};

TEST_F(PrintModeInfoPanelTest, ColourUvIrradiationFromThePanelHidesTheIllumination)
{
    print->setColorUvIrradiation(-1);
    auto panel = show();
    EXPECT_EQ(panel->getFieldText(L("xf_____uv")), lit("v016"));
    EXPECT_TRUE(hidden(*panel, L("xf____ill")));

    // The panel holds this same document, so changing it and calling forceDisp is enough.
    // Illumination 20 is the second value of the model and must read High.
    print->setColorUvIrradiation(0);
    print->setColorUvIllumination(20);
    panel->forceDisp();
    EXPECT_EQ(panel->getFieldText(L("xf_____uv")), lit("v041"));
    EXPECT_FALSE(hidden(*panel, L("xf____ill")));
    EXPECT_EQ(panel->getFieldText(L("xf____ill")), L("High") + lit("u111"));
    EXPECT_EQ(panel->getFieldText(L("xf____spc")), L("Set 5"));
}

// One document setting and the rows expected from it. The illumination rows are numbered from 0,
// and illuminationRows tells how many of them, counted from the first, are shown.
struct ClearCase
{
    const char* what;
    qint32 inkset;
    qint32 irradiation;
    qint32 passes;
    bool passesRow;
    int illuminationRows;
};

TEST_F(PrintModeInfoPanelTest, ClearInkRowsFollowTheSetAndTheIrradiation)
{
    // The set is decisive: without clear ink no row appears, whatever the irradiation. With it,
    // irradiation 1 and two passes give the pass row and two illuminations, 0 with one pass gives
    // a single illumination, and -1 gives neither.
    const ClearCase cases[] = {
        {"no clear ink in the set", 5, 1, 2, false, 0},
        {"each pass its own irradiation", 4, 1, 2, true, 2},
        {"irradiation 0 with one pass", 4, 0, 1, false, 1},
        {"irradiation from the panel", 4, -1, 2, false, 0},
    };
    for (const ClearCase& c : cases) {
        SCOPED_TRACE(c.what);
        print->setSpecialColorset(c.inkset);
        print->setClearUvIrradiation(c.irradiation);
        print->setClearUvTimes(c.passes);
        // Two entries in every case, even where one or no row is expected, so the number of rows
        // cannot come from the length of this list.
        print->setClearUvIllumination(std::make_shared<QList<qint32>>(QList<qint32>{10, -1}));
        auto panel = show();
        const bool clear = c.inkset == 4;
        EXPECT_EQ(hidden(*panel, L("lb___p024")), !clear);
        EXPECT_EQ(hidden(*panel, L("xf_____uvcl")), !clear);
        EXPECT_EQ(hidden(*panel, L("xf____uvt")), !c.passesRow);
        // With one expected row, n = 0 must be shown and n = 1 hidden.
        for (int n = 0; n < 2; ++n)
            EXPECT_EQ(hidden(*panel, L("xf____illcl") + QString::number(n)), n >= c.illuminationRows) << n;
        if (c.irradiation == 1 && clear) {
            EXPECT_EQ(panel->getFieldText(L("xf_____uvcl")), lit("v042"));
            EXPECT_EQ(panel->getFieldText(L("xf____illcl0")), L("Low") + lit("u111"));
            // The second pass has -1, which reads as the panel's setting instead of a level with
            // its unit.
            EXPECT_EQ(panel->getFieldText(L("xf____illcl1")), lit("v016"));
        }
    }
}

TEST_F(PrintModeInfoPanelTest, HeaterStandbyShowsThePanelOrTheTime)
{
    print->setHeaterStandbyMode(-1);
    // The time is already stored while the mode is -1, so its field and unit label must be hidden
    // because of the mode, not for want of a value.
    print->setHeaterStandbyTime(30);
    auto panel = show();
    EXPECT_EQ(panel->getFieldText(L("xf____hst")), lit("v016"));
    EXPECT_FALSE(hidden(*panel, L("xf____hst")));
    EXPECT_TRUE(hidden(*panel, L("xf____hstn")));
    EXPECT_TRUE(hidden(*panel, L("lb___u052hs")));

    print->setHeaterStandbyMode(1);
    panel->forceDisp();
    EXPECT_TRUE(hidden(*panel, L("xf____hst")));
    EXPECT_FALSE(hidden(*panel, L("xf____hstn")));
    EXPECT_FALSE(hidden(*panel, L("lb___u052hs")));
    EXPECT_EQ(panel->getFieldText(L("xf____hstn")), L("30"));
}

TEST_F(PrintModeInfoPanelTest, OneDotTypeShowsASingleValue)
{
    // The job's own dot sizes, smallest first.
    print->setDotSizeMode(2);
    // Stored smallest first but shown largest first: c868 takes the 7 and c870 the 3.
    print->setDotSize(std::make_shared<QList<qint32>>(QList<qint32>{3, 5, 7}));
    auto panel = show();
    EXPECT_EQ(panel->getFieldText(L("xf___p026")), lit("v018"));
    EXPECT_EQ(panel->getFieldText(L("xf___c868")), L("7"));
    EXPECT_EQ(panel->getFieldText(L("xf___c870")), L("3"));
    EXPECT_FALSE(hidden(*panel, L("lb___c868")));

    rip::DbRecords rows;
    rows.addRecord();
    rows.set("DeviceProfileName", "Uv");
    rows.set("DotTypeCode", 1);
    // The profile is shared with the registered controller, so the new record takes effect at the
    // next forceDisp. One value field then remains, and even its own label goes.
    profile->setRecord(rows.getRecord());
    panel->forceDisp();
    EXPECT_FALSE(hidden(*panel, L("xf___c868")));
    for (const char* name : {"lb___c868", "lb___c869", "lb___c870", "xf___c869", "xf___c870"})
        EXPECT_TRUE(hidden(*panel, L(name))) << name;
}

TEST_F(PrintModeInfoPanelTest, FiveLevelFanWinsWhenBothOptionsAreOn)
{
    print->setAdsorbFan(1);
    auto panel = show();
    EXPECT_EQ(panel->getFieldText(L("xf____fan")), lit("v036"));
    // The simple fan option stays on from SetUp. The same value 1 now reads v037 instead of v036,
    // so the five-level option takes precedence.
    model->set(L(rip::AbPropModel::O_ADSORB_FAN_CTRL_5), true);
    panel->forceDisp();
    EXPECT_EQ(panel->getFieldText(L("xf____fan")), lit("v037"));
}

TEST_F(PrintModeInfoPanelTest, FormFeedOfSeparationJobsNeedsOnlyEditablePages)
{
    // Both panels get the same model and document, so the differing form feed row comes from the
    // panel type alone.
    model->vertical = false;
    model->pages = true;
    print->setSendFfEveryPage(true);
    auto colour = show<rip::ClPrintModeInfoPanel>();
    auto separation = show<rip::RpPrintModeInfoPanel>();
    EXPECT_TRUE(hidden(*colour, L("xf____ff_")));
    EXPECT_FALSE(hidden(*separation, L("xf____ff_")));
    EXPECT_EQ(separation->getFieldText(L("xf____ff_")), lit("v002"));
    // The separation panel has no colour rows, the colour panel no artwork rows.
    EXPECT_EQ(separation->getComponentMapper().getComponent(L("xf____pas")), nullptr);
    // Rows of the other variant are never created, which is more than being hidden, so the mapper
    // must return null for them.
    EXPECT_EQ(colour->getComponentMapper().getComponent(L("xf____awd")), nullptr);
    EXPECT_EQ(separation->getFieldText(L("xf____awd")), lit("v003"));
}

} // namespace
