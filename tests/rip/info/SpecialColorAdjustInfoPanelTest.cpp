/*
 * Drives a SpecialColorAdjustInfoPanel with hand-built print and edit parameters and reads back
 * which components it maps, hides and fills. The fixture prepares a model, one device profile and
 * a printer controller; the last two are installed process-wide, so TearDown takes them out again.
 * A test first changes the slots, the parameters or the model and then calls show, which builds
 * the panel and hands it the edit parameters, the print parameters and the display call in that
 * order. The checks reach the widgets by name through the panel's component mapper.
 */
#include "InfoTestSupport.h"

#include "cmn/util/NameItem.h"
#include "cmn/widgets/FormattedTextField.h"
#include "rip/db/AbDeviceProfileControler.h"
#include "rip/db/DbRecords.h"
#include "rip/db/DeviceProfile.h"
#include "rip/db/SpecialInksetItem.h"
#include "rip/info/SpecialColorAdjustInfoPanel.h"
#include "rip/instance/ClassUtil.h"
#include "rip/localize/LiteralLocalizer.h"
#include "rip/properties/ModelItem.h"
#include "rip/printer/AbPrnStat.h"
#include "rip/printer/AbPrnStatControler.h"
#include "rip/printer/PrnStatControlers.h"
#include "rip/properties/AbPropModel.h"
#include "rip/properties/XmlEdit.h"
#include "rip/properties/XmlPrint.h"

#include <QLineEdit>

#include <gtest/gtest.h>

using rip::SpecialColorAdjustInfoPanel;
using rip::XmlEdit;
using rip::XmlPrint;

namespace {

using infotest::L;
using infotest::lit;

constexpr int PRINTER = 1;
constexpr qint32 PROFILE = 21;

class TestModel final : public rip::AbPropModel {
public:
    TestModel() : rip::AbPropModel(rip::ModelItem(L("0401"), L("01"), L("Test"))) {}
};

using infotest::TestProfiles;

// A printer whose status reports the colours of five ink slots.
class LoadedInks final : public rip::AbPrnStatControler {
public:
    class Status final : public rip::AbPrnStat {
    public:
        explicit Status(rip::AbPrnStatControler& c) : rip::AbPrnStat(c) {}
    };
    qint32 getValidInktype(qint32) override { return 0; }
    qint32 getValidColorset(qint32) override { return 0; }
    bool init() override { return true; }
    int getInkSlotCount() override { return 5; }
    int _getInkSlotCount() override { return 5; }
    // Puts a fresh status in place of the one held so far. Slot n reports colours[n], so load({1,
    // 2, 3, 4, 15}) puts colour 15 in the fifth slot. A test that never calls this runs without
    // ink colours from the printer.
    void load(const QList<qint32>& colours)
    {
        auto status = std::make_shared<Status>(*this);
        // The loop follows the list, not getInkSlotCount, so a list should hold at most five
        // colours.
        for (int slot = 0; slot < colours.size(); ++slot)
            status->notifyInkStatus(slot, 1, colours[slot], 0, 0, QString(), 0, 0, 0, 0, 0, 0, 0, 0);
        i_statPrn = status;
    }
};

// Builds the shared array that the per-ink setters take. The position of a value is the position
// of its ink in the chosen ink set.
std::shared_ptr<XmlEdit::IntArray> ints(std::initializer_list<qint32> values)
{
    auto a = std::make_shared<XmlEdit::IntArray>();
    for (qint32 v : values)
        a->append(v);
    return a;
}

// The profile of the job holds the ink sets 1 ([131, 136]), 2 (clear only) and 3 (131, 133,
// 8); the model composes simultaneously and names overprint colours.
class SpecialColorAdjustInfoPanelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        model = std::make_shared<TestModel>();
        // The flags have to stand before show passes the model to the panel's constructor. A test
        // that needs another value overwrites it before that call.
        model->set(L("F_AutoSpecialColorComposition"), true);
        model->set(L("F_Composition"), false);
        model->set(L(rip::AbPropModel::F_OVER_PRINT_COLOR_SPECIFICATION), true);
        model->set(L(rip::AbPropModel::F_AUTO_SPECIAL_COLOR_COMPOSITION_QUALITY), true);

        auto profile = std::make_shared<rip::DeviceProfile>();
        profile->setCode(PROFILE);
        rip::DbRecords rows;
        rows.addRecord();
        // The job refers to its profile by name, so this text must equal the one given to
        // setDeviceProfileName below; otherwise the ink sets are not found.
        rows.set("DeviceProfileName", "Special");
        profile->setRecord(rows.getRecord());
        const auto set = [](qint32 code, std::initializer_list<qint32> inks) {
            QList<std::shared_ptr<cmn::NameItem>> items;
            for (qint32 c : inks)
                items.append(std::make_shared<cmn::NameItem>(c, QString::number(c)));
            return std::make_shared<rip::SpecialInksetItem>(code, QString::number(code), items);
        };
        // In the tests 136 and 137 act as clear inks, while 131 is a generic code that the colour
        // of a loaded slot can replace.
        profile->setSpecialInksets({set(1, {131, 136}), set(2, {136, 137}), set(3, {131, 133, 8})});
        profiles.setDeviceProfiles({{PROFILE, profile}});
        infotest::installProfiles(profiles);

        printer = std::make_shared<LoadedInks>();
        // Controllers kept from an earlier test are dropped first, so that the factory set next is
        // the one asked.
        rip::PrnStatControlers::disposeInstance();
        // The lambda captures the fixture, which dies after each test; TearDown therefore has to
        // remove the factory. Printers other than PRINTER get no controller.
        rip::PrnStatControlers::setControlerFactory(
            [this](int n) -> std::shared_ptr<rip::AbPrnStatControler> { return n == PRINTER ? printer : nullptr; });

        print = std::make_shared<XmlPrint>();
        print->setPrinter(PRINTER);
        print->setDeviceProfileName(L("Special"));
        edit = std::make_shared<XmlEdit>();
    }
    void TearDown() override
    {
        rip::PrnStatControlers::disposeInstance();
        rip::PrnStatControlers::setControlerFactory({});
        infotest::uninstallProfiles();
    }

    // Builds a filled panel for one ink set. The set's code goes into the print parameters before
    // the panel receives them, and forceDisp comes last because it displays what both property
    // calls handed over. Whatever a test changes in print, edit, model or printer must be changed
    // before this call, or handed to the panel again.
    std::unique_ptr<SpecialColorAdjustInfoPanel> show(qint32 inkset)
    {
        auto panel = std::make_unique<SpecialColorAdjustInfoPanel>(L("pl____sad"), PRINTER, model);
        print->setSpecialColorset(inkset);
        panel->forceSetProperty(edit);
        panel->forceSetProperty(print);
        panel->forceDisp();
        return panel;
    }
    static bool hidden(SpecialColorAdjustInfoPanel& p, const char* name)
    {
        QWidget* c = p.getComponentMapper().getComponent(L(name));
        EXPECT_TRUE(c) << name;
        // isHidden looks at the widget's own state. isVisible would be false for every child here,
        // since the panel is never put on the screen. A missing component has already failed the
        // expectation and counts as hidden, which avoids following a null pointer.
        return !c || c->isHidden();
    }
    // Reads a numeric field. A missing component or one of another type fails the test and gives
    // nullopt, as does an empty field without a failure; nullopt is unequal to any number it is
    // compared with.
    static std::optional<double> number(SpecialColorAdjustInfoPanel& p, const QString& name)
    {
        auto* f = dynamic_cast<cmn::FormattedTextField*>(p.getComponentMapper().getComponent(name));
        EXPECT_TRUE(f) << name.toStdString();
        return f ? f->getValue() : std::nullopt;
    }
    // Whether a component of that name is in the panel's map.
    static bool mapped(SpecialColorAdjustInfoPanel& p, const char* name)
    {
        return p.getComponentMapper().getComponent(L(name)) != nullptr;
    }

    std::shared_ptr<TestModel> model;
    TestProfiles profiles;
    std::shared_ptr<LoadedInks> printer;
    std::shared_ptr<XmlPrint> print;
    std::shared_ptr<XmlEdit> edit;
};

// Ink set 1 is [131, 136]. The fifth slot holds 15, which takes the place of the generic 131,
// while 136 stays as it is. Row names end in the colour as three digits and the ink's index: 0150
// is colour 15 at index 0, 1361 is colour 136 at index 1.
TEST_F(SpecialColorAdjustInfoPanelTest, GenericInkTakesTheLoadedColourAndClearInkItsOwnRows)
{
    printer->load({1, 2, 3, 4, 15});
    // 255 is shown as 100 percent. The 77 belongs to the clear ink, which has no maximum-density
    // row, so it must not appear anywhere.
    edit->setSpecialInkEmphasisMaxDensity(ints({255, 77}));
    // The values run to 255 and are shown as whole percents: 128 * 100 / 255 is 50.2, shown as 50,
    // and 1 gives 0.4, shown as 0.
    edit->setSpecialColorCompositionDensity(ints({128, 1}));
    print->setOverPrintColor(std::make_shared<QList<bool>>(QList<bool>{true, false}));
    const auto panel = show(1);

    EXPECT_EQ(panel->getInkCodes(), QList<qint32>({15, 136}));
    // Ink 0 is named by colour 15 in the maximum-density, density and overprint rows.
    for (const char* name : {"lb_mii0150", "lb__ii0150", "lb_oii0150", "xf___p6020", "xf___p6120", "xf___p6220"})
        EXPECT_TRUE(mapped(*panel, name)) << name;
    // The clear ink has a clear-density and an overprint row, no maximum density.
    for (const char* name : {"lb__ii1361", "xf___p6121", "lb_oii1361", "xf___p6221"})
        EXPECT_TRUE(mapped(*panel, name)) << name;
    EXPECT_FALSE(mapped(*panel, "xf___p6021"));

    EXPECT_EQ(number(*panel, L("xf___p6020")), 100.0); // maxima entry 0
    EXPECT_EQ(number(*panel, L("xf___p6120")), 50.0);  // densities entry 0
    EXPECT_EQ(number(*panel, L("xf___p6121")), 0.0);   // the clear ink: densities entry 1
    EXPECT_EQ(panel->getFieldText(L("xf___p6220")), lit("v002"));
    EXPECT_EQ(panel->getFieldText(L("xf___p6221")), lit("v003"));
    // The set mixes both kinds of ink, so the clear block and the block for the other inks are
    // shown together.
    EXPECT_FALSE(hidden(*panel, "xf___p618"));
    EXPECT_FALSE(hidden(*panel, "xf___p601"));
}

// No status is loaded, so nothing can replace 131 and 133 and the codes of ink set 3 come back
// unchanged and in order.
TEST_F(SpecialColorAdjustInfoPanelTest, WithoutStatusGenericCodesStay)
{
    const auto panel = show(3);
    EXPECT_EQ(panel->getInkCodes(), QList<qint32>({131, 133, 8}));
    EXPECT_TRUE(mapped(*panel, "lb_mii1310"));
    // Without clear ink the clear block is hidden.
    for (const char* name : {"lb___p618", "xf___p618", "xf___p619", "pl____inkc"})
        EXPECT_TRUE(hidden(*panel, name)) << name;
    EXPECT_FALSE(hidden(*panel, "pl____ink"));
}

// Ink set 2 holds only 136 and 137. The whole block for other inks must go, even though the model
// supports it, while the overprint colours and the adjustment file remain.
TEST_F(SpecialColorAdjustInfoPanelTest, OnlyClearInksShowTheClearBlockOverprintColoursAndFile)
{
    edit->setSpecialColorAdjustFile(L("Gloss"));
    edit->setClearComposition(true);
    edit->setClearCompositionArea(2);
    const auto panel = show(2);
    for (const char* name : {"xf___p601", "pl____mik", "xf___p606", "xf___p607", "xf___p621", "xf___e620", "xf___p613",
                             "xf___p608", "xf___p609", "pl____ink"})
        EXPECT_TRUE(hidden(*panel, name)) << name;
    for (const char* name : {"xf___p618", "xf___p619", "pl____inkc", "pl____opc", "xf____adj"})
        EXPECT_FALSE(hidden(*panel, name)) << name;
    EXPECT_EQ(panel->getFieldText(L("xf___p618")), lit("v002"));
    EXPECT_EQ(panel->getFieldText(L("xf___p619")), lit("e613"));
    EXPECT_EQ(panel->getFieldText(L("xf____adj")), L("Gloss"));
}

// The two points are shown on different scales: 255 becomes 100 percent for CMYK but stays 255 for
// RGB.
TEST_F(SpecialColorAdjustInfoPanelTest, PointsOrderAndQuality)
{
    edit->setSpecialInkEmphasis(true);
    edit->setSpecialInkEmphasisCmykPoint(255);
    edit->setSpecialInkEmphasisRgbPoint(255);
    print->setSpecialColorCompositionOrder(1);
    print->setSpecialColorCompositionQuality(2);
    const auto panel = show(3);
    EXPECT_EQ(panel->getFieldText(L("xf___p601")), lit("v002"));
    EXPECT_EQ(number(*panel, L("xf___p606")), 100.0);
    EXPECT_EQ(number(*panel, L("xf___p607")), 255.0);
    EXPECT_EQ(panel->getFieldText(L("xf___e620")), lit("p611"));
    EXPECT_EQ(panel->getFieldText(L("xf___p613")), lit("p616"));
    // 128 is 50.2 percent and 1 is 0.4 percent, so both lose their fraction. These two inputs do
    // not tell rounding from cutting off.
    EXPECT_EQ(SpecialColorAdjustInfoPanel::_ValueToPer(128), 50);
    EXPECT_EQ(SpecialColorAdjustInfoPanel::_ValueToPer(1), 0);
}

// Going from three inks to two must take away the rows with index 2, which belonged to colour 8.
TEST_F(SpecialColorAdjustInfoPanelTest, FewerInksRemoveTheOldRows)
{
    const auto panel = show(3);
    // Makes sure the row was there, so that its absence below proves a removal.
    ASSERT_TRUE(mapped(*panel, "xf___p6222"));
    print->setSpecialColorset(1);
    // Setting the property alone has to rebuild the rows; forceDisp is not called before the
    // checks.
    panel->forceSetProperty(print);
    EXPECT_FALSE(mapped(*panel, "xf___p6222"));
    EXPECT_FALSE(mapped(*panel, "lb_oii0082"));
    // Leaving the map is not enough: the widget itself must no longer be a child of the panel,
    // where it would still take up room.
    EXPECT_EQ(panel->findChild<QWidget*>(L("lb_oii0082")), nullptr);

    // No print parameters: the fields are emptied, the rows stay.
    panel->forceSetProperty(std::shared_ptr<XmlPrint>());
    panel->forceDisp();
    EXPECT_TRUE(mapped(*panel, "xf___p6221"));
    EXPECT_EQ(panel->getFieldText(L("xf___p6221")), QString());
}

// Ink set 1 contains a clear ink, so the clear block is hidden here because of the model and not
// for lack of such an ink.
TEST_F(SpecialColorAdjustInfoPanelTest, ModelWithoutCompositionPlacesNoCompositionRows)
{
    model->set(L("F_AutoSpecialColorComposition"), false);
    const auto panel = show(1);
    for (const char* name : {"xf___p621", "xf___e620", "xf___p608", "xf___p618", "pl____opc"})
        EXPECT_TRUE(hidden(*panel, name)) << name;
    EXPECT_FALSE(hidden(*panel, "xf___p601"));
    EXPECT_FALSE(hidden(*panel, "xf____adj"));
}

} // namespace
