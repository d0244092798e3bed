/*
 * Checks which rows the cutting information panel shows, and with what text or picture, for given
 * edit and print settings. A test changes edit or print, calls show to hand both over and refresh,
 * then reads the fields through text and visible. The panel lives through the whole test, so later
 * steps also check that rows from an earlier display are hidden, replaced or kept as they should
 * be.
 */
#include "rip/info/CutInfoPanel.h"

#include "InfoFixture.h"

#include "rip/localize/LiteralLocalizer.h"
#include "rip/properties/XmlEdit.h"
#include "rip/properties/XmlPrint.h"
#include "rip/resource/ResourceLiteral.h"

#include <QLineEdit>

namespace {

using infotest::InfoFixture;
using infotest::L;
using P = rip::CutInfoPanel;

class CutInfoPanelTest : public InfoFixture
{
public:
    void SetUp() override
    {
        // The base set-up comes first, since the panel below is built with rollModel, which this
        // class does not create itself.
        InfoFixture::SetUp();
        edit = std::make_shared<rip::XmlEdit>();
        print = std::make_shared<rip::XmlPrint>();
        panel = std::make_unique<P>(L(rip::JobPropertyDialog::PNL_CDEF), rollModel);
    }

    void show()
    {
        panel->forceSetProperty(edit);
        panel->forceSetProperty(print);
        panel->forceDisp();
    }

    QString text(const char* name) const { return panel->getComponentMapper().get<QLineEdit>(L(name))->text(); }
    // Reads the widget's own hidden state, because the panel is not put on screen here and
    // isVisible would be false for every field.
    bool visible(const char* name) const { return !panel->getComponentMapper().getComponent(L(name))->isHidden(); }
    static QString literal(const char* key) { return rip::LiteralLocalizer::getInstance().getString(L(key)); }

    std::shared_ptr<rip::XmlEdit> edit;
    std::shared_ptr<rip::XmlPrint> print;
    std::unique_ptr<P> panel;
};

// Register-mark detection off shows the off text and hides the repeat and search rows; roll
// detection shows its picture, both repeat counts and the two search-position pictures.
TEST_F(CutInfoPanelTest, DetectionModeChoosesItsRows)
{
    edit->setCutDetectMark(0);
    show();
    EXPECT_EQ(text(P::TXT_DETECT), literal(P::KEY_OFF));
    EXPECT_FALSE(visible(P::LBL_REPEAT));
    EXPECT_FALSE(visible(P::PNL_REPEAT_SCAN));
    EXPECT_FALSE(visible(P::IMG_SEARCH_FIRST));

    edit->setCutDetectMark(1);
    edit->setCutRepeatScanCounts(3);
    edit->setCutRepeatFeedCounts(2);
    // The stored numbers are not the picture numbers: 2 selects picture 2_1 for the first position
    // and 5 selects picture 4 for the next.
    edit->setCutSearchPosition(std::make_shared<rip::XmlEdit::IntArray>(rip::XmlEdit::IntArray{2, 5}));
    show();
    EXPECT_FALSE(visible(P::TXT_DETECT));
    EXPECT_TRUE(visible(P::IMG_DETECT));
    EXPECT_EQ(panel->getPictureName(L(P::IMG_DETECT)), L(rip::ResourceLiteral::IMG_DETECT_MARK_ROLL));
    EXPECT_TRUE(visible(P::PNL_REPEAT_SCAN));
    // The row is visible, yet this field in it stays hidden in roll detection; the scan and feed
    // counts are shown.
    EXPECT_FALSE(visible(P::NUM_REPEAT_LEAF));
    EXPECT_EQ(text(P::NUM_REPEAT_SCAN), L("3"));
    EXPECT_EQ(text(P::NUM_REPEAT_FEED), L("2"));
    EXPECT_EQ(panel->getPictureName(L(P::IMG_SEARCH_FIRST)), L(rip::ResourceLiteral::IMG_SEARCH_POSITION_2_1));
    EXPECT_EQ(panel->getPictureName(L(P::IMG_SEARCH_NEXT)), L(rip::ResourceLiteral::IMG_SEARCH_POSITION_4));
}

// Heaters after print: a positive value shows in its number field, 0 shows the off text.
TEST_F(CutInfoPanelTest, HeatersShowValuesOrOff)
{
    print->setAfterPrintHeater(true);
    print->setAfterPrintPreHeater(40);
    print->setAfterPrintPrintHeater(0);
    print->setAfterPrintAfterHeater(50);
    print->setAfterPrintHeaterTime(0);
    show();
    EXPECT_EQ(text(P::TXT_HEATER), literal(P::KEY_ON));
    EXPECT_EQ(text("xf____prhn"), L("40"));
    // The unit label goes with the number field: with a value of 40 both appear and the off text
    // field is hidden.
    EXPECT_TRUE(visible("lb___u021prh"));
    EXPECT_FALSE(visible("xf____prh"));
    EXPECT_EQ(text("xf____pth"), literal(P::KEY_OFF));
    EXPECT_FALSE(visible("xf____pthn"));
    EXPECT_EQ(text("xf____pfhn"), L("50"));
    EXPECT_EQ(text("xf____hwt"), literal(P::KEY_OFF));

    // The 40 for the pre-heater is still stored, but the main switch hides the row regardless of
    // the single values.
    print->setAfterPrintHeater(false);
    show();
    EXPECT_FALSE(visible("lb___p403"));
    EXPECT_FALSE(visible("xf____prhn"));
}

// Speed, pressure and offset not set (-1) show the "not set" text without unit; set values
// show with their unit; a tool code without a text leaves the field as it was.
TEST_F(CutInfoPanelTest, OptionalValuesAndTool)
{
    struct Case {
        const char* name;
        int speed;
        double offset;
        bool speedSet;
        bool offsetSet;
    };
    // The unset case runs first, so the second pass also proves that the number fields come back
    // after being hidden.
    for (const Case& c : {Case{"not set", -1, -1.0, false, false}, Case{"set", 10, 0.25, true, true}}) {
        SCOPED_TRACE(c.name);
        edit->setCutOuterFrameCutSpeed(c.speed);
        edit->setCutOuterFrameCutOffset(c.offset);
        show();
        EXPECT_EQ(visible("xf____spd"), c.speedSet);
        EXPECT_EQ(visible("lb___u172"), c.speedSet);
        EXPECT_EQ(visible("xf____spdt"), !c.speedSet);
        EXPECT_EQ(text(c.speedSet ? "xf____spd" : "xf____spdt"), c.speedSet ? L("10") : literal(P::KEY_NOT_SET));
        EXPECT_EQ(text(c.offsetSet ? "xf____ofs" : "xf____ofst"), c.offsetSet ? L("0.25") : literal(P::KEY_NOT_SET));
    }
    edit->setCutOuterFrameCutTool(L("CT2"));
    show();
    EXPECT_EQ(text(P::TXT_TOOL), L("CUT2"));
    // This relies on the display just before it: CUT2 is the text of CT2, and XYZ must neither
    // replace nor clear it.
    edit->setCutOuterFrameCutTool(L("XYZ"));
    show();
    EXPECT_EQ(text(P::TXT_TOOL), L("CUT2"));

    // Without the print parameters every field is emptied.
    panel->forceSetProperty(std::shared_ptr<rip::XmlPrint>());
    // edit is still set and holds the tool code, so the blank field results from the missing print
    // parameters alone.
    panel->forceDisp();
    EXPECT_TRUE(text(P::TXT_TOOL).isEmpty());
}

} // namespace
