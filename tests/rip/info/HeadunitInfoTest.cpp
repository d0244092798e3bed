/*
 * Checks the print-mode information panel for a printer with head units: the head unit row, the
 * error shown when counting the units fails, and lengths converted to the chosen unit. The fixture
 * registers a model and a printer in the test database, and show builds a new panel from the
 * current print settings. Settings, options and failures therefore have to be in place before show
 * is called.
 */
#include "rip/db/ProfileDbFixture.h"

#include "cmn/widgets/AbLengthTextField.h"
#include "rip/editor/print/mode/HeadunitClasses.h"
#include "rip/info/AbPrintModeInfoPanel.h"
#include "rip/properties/XmlPrint.h"

#include <QLabel>

namespace {

QString L(const char* s) { return QString::fromLatin1(s); }
QString lit(const char* key) { return rip::LiteralLocalizer::getInstance().getString(L(key)); }

// A printer of a model with four head units in the profile database, shown in the print-mode
// information of its colour jobs.
class HeadunitInfoTest : public dbtest::ProfileDbFixture
{
protected:
    void SetUp() override
    {
        ProfileDbFixture::SetUp();
        rip::HeadunitClasses::registerClasses();
        // The model code ties things together: the printer is added with the same code, and
        // noModelErrors expects it in the message.
        i_model = i_models.addModel(L("020501"), true);
        i_model->set(L(rip::AbPropModel::O_USE_HEADUNIT), true);
        i_models.addPrinter(PRINTER, L("020501"));
        i_print = std::make_shared<rip::XmlPrint>();
        i_print->setPrinter(PRINTER);
    }

    // The caller owns the panel. One display has already taken place on return, which matters
    // where calls or messages are counted.
    std::unique_ptr<rip::ClPrintModeInfoPanel> show()
    {
        auto panel = std::make_unique<rip::ClPrintModeInfoPanel>(L("pl____mod"), PRINTER, i_model);
        panel->forceSetProperty(i_print);
        panel->forceDisp();
        return panel;
    }

    int noModelErrors() const
    {
        const QString text = rip::MsgLocalizer::getInstance().getFormatString(L("EJ1_PRF001_NO_MODEL"), L("020501"));
        int n = 0;
        for (const rip::ScriptedMsgPresenter::Entry& e : i_presenter->messages())
            n += e.kind == rip::MsgKind::Error && e.text == text;
        return n;
    }

    static constexpr int PRINTER = 1;
    std::shared_ptr<dbtest::TestPropModel> i_model;
    std::shared_ptr<rip::XmlPrint> i_print;
};

TEST_F(HeadunitInfoTest, HeadUnitRowShowsTheUnitsOrThePanelSetting)
{
    struct Case
    {
        const char* what;
        std::optional<qint32> stored;
        QString shown;
    };
    // The stored value is a bit mask with unit 1 in the lowest bit: 6 is 2 + 4, so units 2 and 3;
    // 15 is 1 + 2 + 4 + 8, so all four. -1 is not read as a mask.
    const Case cases[] = {
        {"units 2 and 3", 6, L("2,3")},
        {"all four units", 15, L("1,2,3,4")},
        {"the printer's own setting", -1, lit("v016")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        i_print->setUseHeadunit(c.stored);
        EXPECT_EQ(show()->getFieldText(L("xf____uhd")), c.shown);
    }
    // Three cases build three panels, hence three calls in total.
    EXPECT_EQ(i_pdb.calls(L("getHeadunitCount")), 3) << "each panel counts the units once";
    EXPECT_EQ(noModelErrors(), 0);
}

TEST_F(HeadunitInfoTest, AFailedCountIsShownOncePerPanel)
{
    i_pdb.fail(L("getHeadunitCount"));
    i_print->setUseHeadunit(6);
    auto panel = show();
    // Second display of the same panel: the error from the first must not be repeated.
    panel->forceDisp();
    EXPECT_EQ(noModelErrors(), 1);
    EXPECT_EQ(panel->getFieldText(L("xf____uhd")), L("2,3")) << "the stored units still read as units";
}

TEST_F(HeadunitInfoTest, LengthsAreShownInTheEnvironmentsUnit)
{
    // The stored lengths are in millimetres and are divided by 25.4 for display: 50.8 gives 2.0
    // and 2.54 gives 0.1.
    i_env->setLengthUnit(rip::XmlEnv::IDX_UNIT_LEN_INCH);
    i_model->set(L(rip::AbPropModel::O_AFTER_FEED), true);
    i_model->set(L(rip::AbPropModel::O_HEAD_HEIGHT), true);
    i_model->set(L(rip::AbPropModel::O_DISTANCE_CORRECTION), true);
    i_print->setBeforeMargin(25.4);
    i_print->setAfterMargin(50.8);
    i_print->setAfterFeed(127.0);
    i_print->setHeadHeightMode(0);
    i_print->setHeadHeight(2.54);
    i_print->setDistance(254.0);
    i_print->setDistanceCorrect(508.0);
    auto panel = show();
    const struct
    {
        const char* field;
        const char* shown;
    } fields[] = {{"xf____bfr", "1.0"}, {"xf____aft", "2.0"}, {"xf____fed", "5.0"},
                  {"xf____hhgn", "0.1"}, {"xf____dstn", "10.0"}, {"xf____dscn", "20.0"}};
    for (const auto& f : fields) {
        SCOPED_TRACE(f.field);
        EXPECT_TRUE(dynamic_cast<cmn::AbLengthTextField*>(panel->getComponentMapper().getComponent(L(f.field))));
        EXPECT_EQ(panel->getFieldText(L(f.field)), L(f.shown));
    }
    for (const char* unit : {"lb____bfr", "lb____aft", "lb____fed", "lb____hhg"}) {
        auto* label = dynamic_cast<QLabel*>(panel->getComponentMapper().getComponent(L(unit)));
        ASSERT_TRUE(label) << unit;
        EXPECT_EQ(label->text(), lit("u014")) << unit;
    }
}

} // namespace
