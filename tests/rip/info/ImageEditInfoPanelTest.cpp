#include "rip/info/AbImageEditInfoPanel.h"

#include "InfoFixture.h"
#include "support/LayoutAudit.h"

#include "rip/localize/LiteralLocalizer.h"
#include "rip/properties/AbPropModel.h"
#include "rip/properties/XmlEdit.h"

#include <QLineEdit>
#include <QTest>

#include <functional>
#include <memory>

namespace {

using infotest::InfoFixture;
using infotest::L;
using P = rip::AbImageEditInfoPanel;

class ImageEditInfoPanelTest : public InfoFixture
{
public:
    static QString text(P& panel, const char* name) { return panel.getComponentMapper().get<QLineEdit>(L(name))->text(); }
    static bool visible(P& panel, const char* name) { return !panel.getComponentMapper().getComponent(L(name))->isHidden(); }
    static QString literal(const char* key) { return rip::LiteralLocalizer::getInstance().getString(L(key)); }

    static void show(P& panel, const std::shared_ptr<rip::XmlEdit>& edit)
    {
        panel.forceSetProperty(edit);
        panel.forceDisp();
    }
};

// The separation panel places the label rows right after mirror (or centring), before
// reverse, copies and trimming; the colour panel places them last, after the rows its model
// offers.
TEST_F(ImageEditInfoPanelTest, VariantsPlaceTheLabelRows)
{
    setFeature(rip::AbPropModel::F_TILING, true);
    rip::ApAllImageEditInfoPanel separation(L(rip::JobPropertyDialog::PNL_IMGE), rollModel);
    const QStringList rows = separation.getRowLabels();
    ASSERT_TRUE(rows.contains(L("lb___e700")));
    EXPECT_LT(rows.indexOf(L("lb___e030")), rows.indexOf(L("lb___e700")));
    EXPECT_LT(rows.indexOf(L("lb___e710")), rows.indexOf(L("lb___e060")));
    EXPECT_LT(rows.indexOf(L("lb___e060")), rows.indexOf(L("lb___e050")));
    EXPECT_FALSE(rows.contains(L("lb___e400")));

    rip::ClAllImageEditInfoPanel colour(L(rip::JobPropertyDialog::PNL_IMGE), rollModel);
    const QStringList colourRows = colour.getRowLabels();
    EXPECT_EQ(colourRows.last(), L("lb___e710"));
    EXPECT_LT(colourRows.indexOf(L("lb___e480")), colourRows.indexOf(L("lb___e700")));
    EXPECT_FALSE(colourRows.contains(L("lb___e060")));
}

// Yes/no rows, blank detail rows when their switch is off, and an empty panel without edit
// parameters.
TEST_F(ImageEditInfoPanelTest, ValuesFollowTheirSwitches)
{
    rip::RpAllImageEditInfoPanel panel(L(rip::JobPropertyDialog::PNL_IMGE), rollModel);
    auto edit = std::make_shared<rip::XmlEdit>();
    edit->setMirror(false);
    edit->setReverse(true);
    edit->setRotate(90);
    edit->setLabelPrint(false);
    edit->setPrintDate(true);
    edit->setTiling(false);
    edit->setTileScanDivision(3);
    edit->setPanelType(0);
    edit->setPanelScanSize(100.0);
    edit->setSealReferenceLine(true);
    show(panel, edit);
    EXPECT_EQ(text(panel, "xf____mir"), literal(P::KEY_OFF));
    EXPECT_EQ(text(panel, "xf____rvs"), literal(P::KEY_ON));
    EXPECT_EQ(text(panel, "xf____rta"), literal("e021"));
    EXPECT_EQ(text(panel, "xf____rta"), QString::fromUtf8("90\u00B0")); // the bundle has the value texts too
    EXPECT_TRUE(text(panel, "xf____ptn").isEmpty());
    EXPECT_TRUE(text(panel, "xf____bls").isEmpty());
    EXPECT_TRUE(text(panel, "xf____tds").isEmpty());
    EXPECT_TRUE(text(panel, "xf____pls").isEmpty());
    EXPECT_EQ(text(panel, "xf____srl"), literal(P::KEY_ON));

    // A rotation outside the list leaves the field as it was.
    edit->setRotate(45);
    edit->setLabelPrint(true);
    show(panel, edit);
    EXPECT_EQ(text(panel, "xf____rta"), literal("e021"));
    EXPECT_EQ(text(panel, "xf____ptn"), literal(P::KEY_ON));

    panel.forceSetProperty(std::shared_ptr<rip::XmlEdit>());
    panel.forceDisp();
    EXPECT_TRUE(text(panel, "xf____mir").isEmpty());
}

// Panels by size show the lengths and blank counts, by counts the reverse; on a roll model
// with paneling, panel type 4 shows the seal rows in place of the paneling detail rows.
TEST_F(ImageEditInfoPanelTest, PanelingAgainstSeals)
{
    setFeature(rip::AbPropModel::F_PANELING, true);
    ASSERT_TRUE(rollModel->isVertical());
    rip::ClAllImageEditInfoPanel panel(L(rip::JobPropertyDialog::PNL_IMGE), rollModel);
    auto edit = std::make_shared<rip::XmlEdit>();
    edit->setPanelType(2);
    edit->setPanelScanSize(100.0);
    edit->setPanelScanCounts(4);
    struct Case {
        int way;
        bool lengths;
        bool counts;
    };
    for (const Case& c : {Case{0, true, false}, Case{1, false, true}, Case{2, true, true}}) {
        SCOPED_TRACE(c.way);
        edit->setPanelSizeWay(c.way);
        show(panel, edit);
        EXPECT_EQ(!text(panel, "xf____pls").isEmpty(), c.lengths);
        EXPECT_EQ(!text(panel, "xf____pns").isEmpty(), c.counts);
    }
    EXPECT_TRUE(visible(panel, "xf____pof"));
    EXPECT_FALSE(visible(panel, "xf____stt"));
    edit->setPanelType(4);
    show(panel, edit);
    EXPECT_FALSE(visible(panel, "xf____pof"));
    EXPECT_FALSE(visible(panel, "lb____pls"));
    EXPECT_TRUE(visible(panel, "xf____stt"));
    EXPECT_TRUE(visible(panel, "lb___e300"));
    EXPECT_EQ(text(panel, "xf____pnl"), literal("e314"));
}

// Rows that the model or the method leaves out (cut line without borders, register marks
// without cutting, paneling, tiling, compositions) are not laid out, and their fields are not
// shown: shown at its size, every variant lays out everything it shows, over nothing.
TEST_F(ImageEditInfoPanelTest, FieldsOfRowsThatAreNotLaidOutAreNotShown)
{
    using Make = std::function<std::unique_ptr<P>(const std::shared_ptr<rip::AbPropModel>&)>;
    const QString name = L(rip::JobPropertyDialog::PNL_IMGE);
    const std::pair<const char*, Make> variants[] = {
        {"colour", [&](const auto& m) { return std::make_unique<rip::ClAllImageEditInfoPanel>(name, m); }},
        {"colour appliable", [&](const auto& m) { return std::make_unique<rip::ClAppliableImageEditInfoPanel>(name, m); }},
        {"separation", [&](const auto& m) { return std::make_unique<rip::ApAllImageEditInfoPanel>(name, m); }},
        {"RIP separation appliable", [&](const auto& m) { return std::make_unique<rip::RpAppliableImageEditInfoPanel>(name, m); }},
    };
    for (const bool cutting : {false, true}) {
        setFeature(rip::AbPropModel::F_CUTTING, cutting);
        setFeature(rip::AbPropModel::F_BORDER, false);
        for (const auto& [variant, make] : variants) {
            SCOPED_TRACE(std::string(variant) + (cutting ? " on a cutter" : ""));
            std::unique_ptr<P> panel = make(rollModel);
            auto edit = std::make_shared<rip::XmlEdit>();
            edit->setRegisterMarkShape(0);
            show(*panel, edit);
            panel->adjustSize();
            panel->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(panel.get()));
            EXPECT_FALSE(visible(*panel, "xf____cut"));
            EXPECT_EQ(testsupport::layoutFaults(panel.get()), QStringList());
        }
    }
}

} // namespace
