// The pages of the status panel: ink lines and their arrangements, the two ink-set modes, the
// media margins and width, the heater texts, and the administrator rows.

#include "StatusPanelFixture.h"

#include "rip/literal/ColorLiteral.h"
#include "rip/localize/LiteralLocalizer.h"
#include "rip/printer/general/AbGeneralPanel.h"
#include "rip/printer/heater/AbHeaterPanel.h"
#include "rip/printer/heater/HeaterUnitPanel.h"
#include "rip/printer/ink/AbInkPanel.h"
#include "rip/printer/ink/Ink010401.h"
#include "rip/printer/ink/Ink030201.h"
#include "rip/printer/ink/InkComponent.h"
#include "rip/printer/media/AbMediaPanel.h"
#include "rip/printer/media/MediaImagePanel.h"
#include "rip/printer/version/VersionPanel.h"
#include "rip/ui/AbLengthSpinnerExPanel.h"
#include "rip/ui/LengthUnit.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QRadioButton>

using namespace statpaneltest;
using tovra::AbPrnStatPanel;

namespace {

QString literal(const char* key)
{
    return rip::LiteralLocalizer::getInstance().getString(L(key));
}

// An ink status of one slot: remaining percentage, and the chip's colour when it has one.
void inkSlot(rip::AbPrnStat& s, int slot, qint32 percent, qint32 chipColor = 0)
{
    s.notifyInkStatus(slot, 1, chipColor, 1, 1, L("L1"), 2030, 12, chipColor != 0 ? 500 : 0, 1, 0, 0, 0, 0);
    s.notifyInkRemain(slot, percent, 100.0f, 0);
}

const Inkset CMYK{12, 2, L("SOL"), L("CMYK"), {{L("Cyan"), 1}, {L("Magenta"), 2}, {L("Yellow"), 3}, {L("Black"), 4}}};
const Inkset LIGHT{12, 3, L("SOL"), L("LcLm"), {{L("Light cyan"), 5}, {L("Light magenta"), 6}}};

class InkPageTest : public StatusPanelTest {
protected:
    void configure(FakeControler& c) override { c.inksets = {CMYK, LIGHT}; }

    rip::AbInkPanel* inkPage() { return page<rip::AbInkPanel>(AbPrnStatPanel::PNL_INK); }
    // The slot labels of the lines "cp____ink<k>_<h>", ink by ink, for the head sets from
    // `first` to `last`.
    QStringList slotOrder(int k, int first, int last)
    {
        QStringList labels;
        for (int a = 1; a <= k; ++a)
            for (int b = first; b <= last; ++b)
                if (auto* line = component<rip::InkComponent>(inkPage()->getComponentMapper(),
                                                               QStringLiteral("cp____ink%1_%2").arg(a).arg(b)))
                    labels << line->getNumData();
        return labels;
    }
};

} // namespace

TEST_F(InkPageTest, TheFamiliesArrangeTheirSlots)
{
    for (const auto& [n, model] : {std::pair{1, "040201"}, std::pair{2, "030201"}, std::pair{3, "010501"},
                                   std::pair{4, "010401"}})
        registerPrinter(n, L(model), true);
    // One column: ink by ink, head set by head set.
    open(1, 4, 2);
    EXPECT_EQ(slotOrder(4, 1, 2), (QStringList{"1", "2", "3", "4", "5", "6", "7", "8"}));
    EXPECT_EQ(component<rip::InkComponent>(inkPage()->getComponentMapper(), L("cp____ink3_2"))->getColorIndex(), 2);

    // Two columns: 1 to 8, then letters.
    open(2, 6, 2);
    EXPECT_EQ(slotOrder(6, 1, 2),
              (QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "A", "B", "C", "D"}));
    auto* first = page<rip::AbStatusPanel>(AbPrnStatPanel::PNL_INK)->getComponentMapper().get<QLabel>(
        L(rip::Ink030201::LBL_INK_1));
    ASSERT_TRUE(first);
    // The first column's panel holds the caption and slots 1 to 8 only.
    QWidget* column = first->parentWidget();
    int inColumn = 0;
    for (rip::InkComponent* line : inkPage()->getInkLines())
        if (column->isAncestorOf(line)) {
            ++inColumn;
            EXPECT_LE(line->getNumData().toInt(), 8);
            EXPECT_NE(line->getNumData().toInt(), 0);
        }
    EXPECT_EQ(inColumn, 8);

    // The second head set counted from the back: colours 1 to 4 on slots 8, 7, 6, 5.
    open(3, 4, 2);
    EXPECT_EQ(slotOrder(4, 2, 2), (QStringList{"8", "7", "6", "5"}));
    EXPECT_EQ(slotOrder(4, 1, 1), (QStringList{"1", "2", "3", "4"}));
    EXPECT_EQ(inkPage()->getInkLine(6)->getColorIndex(), 2);

    // Two ink sets: slots 1 to 4 rear, 5 to 8 front, named by slot.
    open(4, 2, 4, 2);
    for (int slot = 1; slot <= 8; ++slot) {
        auto* line = component<rip::InkComponent>(inkPage()->getComponentMapper(), "cp____ink" + QString::number(slot));
        ASSERT_TRUE(line) << slot;
        EXPECT_EQ(line->getNumData(), QString::number(slot));
        EXPECT_EQ(line->getColorIndex(), ((slot - 1) % 4) / 2);
    }
}

TEST_F(InkPageTest, ALinePaintsItsColourNameBarAndPercentage)
{
    panel(QStringLiteral("040201"), true, 4, 2);
    stat().read([](rip::AbPrnStat& s) {
        s.notifyInkset(0, L("SOL CMYK"));
        inkSlot(s, 0, 50);
        inkSlot(s, 1, 1);
        inkSlot(s, 2, -1);
        inkSlot(s, 3, 80, 7);
    });
    rip::AbInkPanel* ink = inkPage();
    i_panel->changeCurrentTab(L(AbPrnStatPanel::PNL_INK));
    settle();
    EXPECT_EQ(text(ink, rip::AbInkPanel::TXT_INK_STAT), "SOL CMYK");

    // Geometry: the slot count's width and "100%" each plus 4; the bar 0.7 of the rest.
    rip::InkComponent* line = ink->getInkLine(1);
    const QFontMetrics m(line->font());
    const rip::InkComponent::Geometry g = line->getGeometry(301);
    EXPECT_EQ(g.width[0], m.horizontalAdvance(QStringLiteral("8")) + 4);
    EXPECT_EQ(g.width[3], m.horizontalAdvance(QStringLiteral("100%")) + 4);
    const int rest = 300 - g.width[0] - g.width[3];
    EXPECT_EQ(g.width[2], int(rest * 0.7));
    EXPECT_EQ(g.width[1], rest - g.width[2]);
    EXPECT_EQ(g.x[3], g.width[0] + g.width[1] + g.width[2]);
    EXPECT_EQ(line->getBarWidth(301), int(std::lround(50 * g.width[2] / 100.0)));

    // Slot 1: colour 1 of the table, black; slot 2 at 1 %: gray; slot 3 negative: no bar;
    // slot 4 carries a chip: its colour.
    EXPECT_EQ(line->getColorName(), "Cyan");
    EXPECT_EQ(line->getColorNameColor(), rip::InkComponent::COLOR_STR_OK);
    EXPECT_EQ(ink->getInkLine(2)->getColorName(), "Cyan");
    EXPECT_EQ(ink->getInkLine(2)->getColorNameColor(), rip::InkComponent::COLOR_STR_LOW);
    EXPECT_EQ(ink->getInkLine(3)->getColorName(), "Magenta");
    EXPECT_EQ(ink->getInkLine(3)->getPercent(), -1);
    EXPECT_EQ(ink->getInkLine(3)->getBarWidth(301), 0);
    EXPECT_EQ(ink->getInkLine(4)->getColorName(), rip::ColorLiteral::getColorName(7));
    EXPECT_EQ(ink->getInkLine(4)->getColorCode(), 7);
    // Remaining display off: 0 % and a gray name.
    line->setInkRemain(false);
    EXPECT_EQ(line->getPercent(), 0);
    EXPECT_EQ(line->getBarWidth(301), 0);
    EXPECT_EQ(line->getColorNameColor(), rip::InkComponent::COLOR_STR_LOW);

    // A slot label of letters is as wide as "W".
    const rip::InkComponent letter(L("A"), nullptr, nullptr, 0, nullptr, 12);
    EXPECT_EQ(letter.getGeometry(301).width[0], QFontMetrics(letter.font()).horizontalAdvance(QLatin1Char('W')) + 4);

    // Another ink set reported: the next redisplay reads its table and name; an unknown one
    // shows the "v000" text in red and the colour of code 15.
    stat().read([](rip::AbPrnStat& s) { s.notifyInkset(0, L("SOL LcLm")); });
    EXPECT_EQ(text(ink, rip::AbInkPanel::TXT_INK_STAT), "SOL LcLm");
    EXPECT_EQ(line->getColorName(), "Light cyan");
    stat().inksets.append({40, 40, L("UV"), L("W"), {}});
    stat().read([](rip::AbPrnStat& s) { s.notifyInkset(0, L("UV W")); });
    EXPECT_EQ(text(ink, rip::AbInkPanel::TXT_INK_STAT), literal("v000"));
    EXPECT_EQ(line->getColorName(), literal("v000"));
    EXPECT_EQ(line->getColorCode(), rip::InkComponent::COLOR_CODE_NONE);
    EXPECT_EQ(line->getColorNameColor(), rip::InkComponent::COLOR_STR_NG);
}

TEST_F(InkPageTest, TwoInkSetsAreDetectedOrChosenAndAPortWithoutStatusForcesTheChoice)
{
    // Without status, "AutoInkset" on is turned off: boxes enabled, tables empty, no remaining.
    registerPrinter(1, QStringLiteral("010401"), false);
    registerPrinter(2, QStringLiteral("010401"), true);
    open(1, 2, 4, 2);
    setup->set(L(rip::AbPropPrnSetup::AUTO_INKSET), true);
    i_panel->changeCurrentTab(L(AbPrnStatPanel::PNL_INK));
    settle();
    rip::AbInkPanel* ink = inkPage();
    EXPECT_FALSE(setup->getBoolean(L(rip::AbPropPrnSetup::AUTO_INKSET)));
    auto* detect = ink->getComponentMapper().get<QRadioButton>(L(rip::Ink010401::RDO_AUTO));
    auto* specify = ink->getComponentMapper().get<QRadioButton>(L(rip::Ink010401::RDO_SPECIFY));
    auto* rear = ink->getComponentMapper().get<QComboBox>(L(rip::Ink010401::CMB_REAR));
    auto* front = ink->getComponentMapper().get<QComboBox>(L(rip::Ink010401::CMB_FRNT));
    EXPECT_FALSE(detect->isEnabled());
    EXPECT_TRUE(specify->isChecked());
    EXPECT_TRUE(rear->isEnabled());
    EXPECT_EQ(rear->count(), 2);
    EXPECT_EQ(ink->getInkLine(1)->getPercent(), 0);
    EXPECT_EQ(ink->getInkLine(1)->getColorName(), literal("v000"));

    // A choice stores the entry's codes for that ink set and reports nothing.
    front->setCurrentIndex(1);
    EXPECT_EQ(setup->getInktype(1), 12);
    EXPECT_EQ(setup->getColorset(1), 3);
    EXPECT_EQ(stat().inkSetupReports, 0);

    // With status and detection on: the reported ink sets, boxes disabled, the "v000" entry
    // last for an ink set nobody knows.
    open(2, 2, 4, 2);
    setup->set(L(rip::AbPropPrnSetup::AUTO_INKSET), true);
    stat().read([](rip::AbPrnStat& s) {
        s.notifyInkset(0, L("SOL CMYK"));
        inkSlot(s, 0, 70);
    });
    i_panel->changeCurrentTab(L(AbPrnStatPanel::PNL_INK));
    settle();
    ink = inkPage();
    detect = ink->getComponentMapper().get<QRadioButton>(L(rip::Ink010401::RDO_AUTO));
    specify = ink->getComponentMapper().get<QRadioButton>(L(rip::Ink010401::RDO_SPECIFY));
    rear = ink->getComponentMapper().get<QComboBox>(L(rip::Ink010401::CMB_REAR));
    front = ink->getComponentMapper().get<QComboBox>(L(rip::Ink010401::CMB_FRNT));
    EXPECT_TRUE(detect->isEnabled());
    EXPECT_TRUE(detect->isChecked());
    EXPECT_FALSE(rear->isEnabled());
    EXPECT_EQ(rear->currentText(), "SOL CMYK");
    EXPECT_EQ(front->currentText(), literal("v000"));
    EXPECT_EQ(ink->getInkLine(1)->getPercent(), 70);
    EXPECT_EQ(ink->getInkLine(1)->getColorName(), "Cyan");

    // The operator switches to choosing: stored, reported, remaining display off.
    specify->click();
    EXPECT_FALSE(setup->getBoolean(L(rip::AbPropPrnSetup::AUTO_INKSET)));
    EXPECT_EQ(stat().inkSetupReports, 1);
    EXPECT_EQ(ink->getInkLine(1)->getPercent(), 0);
    EXPECT_EQ(rear->count(), 2);
}

namespace {

class MediaPageTest : public StatusPanelTest {
protected:
    rip::AbMediaPanel* mediaPage() { return page<rip::AbMediaPanel>(AbPrnStatPanel::PNL_MDA); }
    rip::AbLengthSpinnerExPanel* spinner(const char* name)
    {
        return component<rip::AbLengthSpinnerExPanel>(mediaPage()->getComponentMapper(), L(name));
    }
    void media(qint64 width, qint32 count = 1)
    {
        stat().read([=](rip::AbPrnStat& s) { s.notifyMediaStatus(width, 50000, 0.2f, count, 0, 0, 400, 30000); });
    }
    double setupValue(const char* key) const { return setup->getDouble(L(key)); }
};

} // namespace

TEST_F(MediaPageTest, NarrowerMediaCorrectsTheMarginsAlsoWhileAnotherPageIsShown)
{
    panel(QStringLiteral("010501"), true);
    setup->set(L(rip::AbPropPrnSetup::AUTO_MEDIA_WIDTH), true);
    media(1600);
    i_panel->changeCurrentTab(L(AbPrnStatPanel::PNL_MDA));
    settle();
    EXPECT_DOUBLE_EQ(mediaPage()->getMediaScan(), 1600);

    struct Case {
        double left, right, expectLeft, expectRight;
    };
    for (const Case& c : {Case{700, 1200, 100, 1000}, Case{300, 200, 0, 200}}) {
        SCOPED_TRACE(c.left);
        setup->set(L(rip::AbPropPrnSetup::MARGIN_LEFT), c.left);
        setup->set(L(rip::AbPropPrnSetup::MARGIN_RIGHT), c.right);
        media(1600);
        i_panel->changeCurrentTab(L(AbPrnStatPanel::PNL_MDA));
        settle();
        // Another page is shown when the media drops to 1000 mm.
        i_panel->changeCurrentTab(L(AbPrnStatPanel::PNL_INK));
        settle();
        media(1000);
        EXPECT_DOUBLE_EQ(setupValue(rip::AbPropPrnSetup::MARGIN_LEFT), c.expectLeft);
        EXPECT_DOUBLE_EQ(setupValue(rip::AbPropPrnSetup::MARGIN_RIGHT), c.expectRight);
    }
}

TEST_F(MediaPageTest, EachNarrowingIsCorrectedOnceWhateverEventsFollow)
{
    i_env->setLengthUnit(rip::LengthUnit::MM);
    panel(QStringLiteral("010501"), true);
    setup->set(L(rip::AbPropPrnSetup::AUTO_MEDIA_WIDTH), false);
    setup->set(L(rip::AbPropPrnSetup::USER_MEDIA_WIDTH), 1600.0);
    setup->set(L(rip::AbPropPrnSetup::MARGIN_LEFT), 700.0);
    setup->set(L(rip::AbPropPrnSetup::MARGIN_RIGHT), 1200.0);
    media(1600);
    i_panel->changeCurrentTab(L(AbPrnStatPanel::PNL_MDA));
    settle();

    // The typed width drops to 1000 mm: corrected once, though the report comes back as a
    // media event.
    spinner(rip::AbMediaPanel::TXT_W_SPECIFY)->setLength(1000);
    EXPECT_DOUBLE_EQ(setupValue(rip::AbPropPrnSetup::MARGIN_LEFT), 100);
    EXPECT_DOUBLE_EQ(setupValue(rip::AbPropPrnSetup::MARGIN_RIGHT), 1000);

    // Detected media narrows while another page is shown; the readings after it (the remaining
    // length changes) take nothing more off.
    setup->set(L(rip::AbPropPrnSetup::AUTO_MEDIA_WIDTH), true);
    setup->set(L(rip::AbPropPrnSetup::MARGIN_LEFT), 700.0);
    media(1600);
    mediaPage()->forceDisp();
    i_panel->changeCurrentTab(L(AbPrnStatPanel::PNL_INK));
    settle();
    media(1000);
    for (qint64 residual : {29000, 28000})
        stat().read([=](rip::AbPrnStat& s) { s.notifyMediaStatus(1000, 50000, 0.2f, 1, 0, 0, 400, residual); });
    EXPECT_DOUBLE_EQ(setupValue(rip::AbPropPrnSetup::MARGIN_LEFT), 100);
}

TEST_F(MediaPageTest, TypedValuesAreClampedAndStoredAndReported)
{
    panel(QStringLiteral("010501"), true);
    setup->set(L(rip::AbPropPrnSetup::AUTO_MEDIA_WIDTH), false);
    setup->set(L(rip::AbPropPrnSetup::USER_MEDIA_WIDTH), 1000.0);
    setup->set(L(rip::AbPropPrnSetup::MARGIN_LEFT), 100.0);
    setup->set(L(rip::AbPropPrnSetup::MARGIN_RIGHT), 0.0);
    media(1600);
    i_panel->changeCurrentTab(L(AbPrnStatPanel::PNL_MDA));
    settle();
    const double maxScan = models().getModelProperty(1)->getDouble(L(rip::AbPropModel::MAX_MEDIA_SCAN_SIZE));
    ASSERT_GT(maxScan, 0);

    // Above the model's widest: the widest is stored and shown; reported once.
    spinner(rip::AbMediaPanel::TXT_W_SPECIFY)->setLength(maxScan + 500);
    EXPECT_DOUBLE_EQ(setupValue(rip::AbPropPrnSetup::USER_MEDIA_WIDTH), maxScan);
    // Shown in the length unit, to its one decimal.
    EXPECT_NEAR(spinner(rip::AbMediaPanel::TXT_W_SPECIFY)->getLength(), maxScan, 2.54);
    EXPECT_EQ(stat().mediaSetupReports, 1);

    // A right margin above the width minus the left margin stores that difference.
    spinner(rip::AbMediaPanel::TXT_RIGHT)->setLength(maxScan);
    EXPECT_DOUBLE_EQ(setupValue(rip::AbPropPrnSetup::MARGIN_RIGHT), maxScan - 100);
    EXPECT_NEAR(spinner(rip::AbMediaPanel::TXT_RIGHT)->getLength(), maxScan - 100, 2.54);
    EXPECT_EQ(stat().mediaSetupReports, 2);

    // Detection chosen: stored and reported.
    mediaPage()->getComponentMapper().get<QRadioButton>(L(rip::AbMediaPanel::RDO_AUTO))->click();
    EXPECT_TRUE(setup->getBoolean(L(rip::AbPropPrnSetup::AUTO_MEDIA_WIDTH)));
    EXPECT_EQ(stat().mediaSetupReports, 3);
}

TEST_F(MediaPageTest, DetectionNeedsStatusAndTwoRollsLockTheMargins)
{
    // No status: detection off at the redisplay and not offered.
    registerPrinter(1, QStringLiteral("010501"), false);
    registerPrinter(2, QStringLiteral("010501"), true);
    registerPrinter(3, QStringLiteral("010201"), true);
    open(1);
    setup->set(L(rip::AbPropPrnSetup::AUTO_MEDIA_WIDTH), true);
    media(1600);
    mediaPage()->forceDisp();
    EXPECT_FALSE(setup->getBoolean(L(rip::AbPropPrnSetup::AUTO_MEDIA_WIDTH)));
    EXPECT_FALSE(mediaPage()->getComponentMapper().getComponent(L(rip::AbMediaPanel::RDO_AUTO))->isEnabled());

    // A twin-roll model with two rolls and detection: margins locked.
    open(2);
    ASSERT_TRUE(models().getModelProperty(2)->getBoolean(L(rip::AbPropModel::A_TWIN_ROLL)));
    setup->set(L(rip::AbPropPrnSetup::AUTO_MEDIA_WIDTH), true);
    media(1600, 2);
    mediaPage()->forceDisp();
    EXPECT_FALSE(spinner(rip::AbMediaPanel::TXT_RIGHT)->isEnabled());
    EXPECT_FALSE(spinner(rip::AbMediaPanel::TXT_LEFT)->isEnabled());
    media(1600, 1);
    mediaPage()->forceDisp();
    EXPECT_TRUE(spinner(rip::AbMediaPanel::TXT_LEFT)->isEnabled());

    // The model without detection turns it off even with status.
    open(3);
    setup->set(L(rip::AbPropPrnSetup::AUTO_MEDIA_WIDTH), true);
    media(1600);
    mediaPage()->forceDisp();
    EXPECT_FALSE(setup->getBoolean(L(rip::AbPropPrnSetup::AUTO_MEDIA_WIDTH)));
}

TEST(HeaterUnitTextTest, TemperatureTextFollowsStateAndValue)
{
    const QString off = literal(rip::HeaterUnitPanel::KEY_TEMP_OFF);
    const QString unit = literal(rip::HeaterUnitPanel::KEY_TEMP_UNIT);
    ASSERT_FALSE(off.isEmpty());
    struct Case {
        qint32 state, temperature;
        QString text;
    };
    for (const Case& c : {Case{0, 0, off}, Case{0, -1, ""}, Case{0, 45, "45 " + unit}, Case{2, 45, ""}}) {
        SCOPED_TRACE(c.temperature);
        EXPECT_EQ(rip::HeaterUnitPanel::getTemperatureText(c.state, c.temperature), c.text);
    }
}

TEST_F(StatusPanelTest, HeaterPagesHaveTheUnitsOfTheirModelAndAreEmptyUntilRead)
{
    struct Case {
        const char* model;
        QStringList units;
    };
    const QList<Case> cases{{"010501", {"pl____pre", "pn____prn", "pn____aft"}},
                            {"010301", {"pl____pre", "pn____prn"}},
                            {"040201", {"pn____prn"}}};
    for (int i = 0; i < cases.size(); ++i)
        registerPrinter(i + 1, L(cases[i].model), true);
    for (int i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].model);
        open(i + 1);
        auto* heater = page<rip::AbHeaterPanel>(AbPrnStatPanel::PNL_HTR);
        ASSERT_TRUE(heater);
        QStringList units;
        for (rip::HeaterUnitPanel* unit : heater->getUnits())
            units << unit->objectName();
        EXPECT_EQ(units, cases[i].units);
    }

    // The external heater where the model set has one; texts empty until a reading.
    open(1);
    auto* heater = page<rip::AbHeaterPanel>(AbPrnStatPanel::PNL_HTR);
    models().getModelProperty(1)->set(L(rip::AbPropModel::S_EXTERNAL_HEATER), true);
    open(1);
    heater = page<rip::AbHeaterPanel>(AbPrnStatPanel::PNL_HTR);
    ASSERT_EQ(heater->getUnits().size(), 4);
    // Each unit is titled by its heater, also after the panel's localisation.
    EXPECT_EQ(heater->getUnits()[0]->getComponentMapper().get<QLabel>(L(rip::HeaterUnitPanel::LBL_TTL))->text(),
              literal("p403"));
    EXPECT_EQ(heater->getUnits()[3]->getComponentMapper().get<QLabel>(L(rip::HeaterUnitPanel::LBL_TTL))->text(),
              literal("p406"));
    rip::HeaterUnitPanel* print = heater->getUnits()[1];
    heater->forceDisp();
    EXPECT_EQ(print->getComponentMapper().get<QLineEdit>(L(rip::HeaterUnitPanel::TXT_TMP))->text(), "");
    stat().read([](rip::AbPrnStat& s) { s.notifyHeaterStatus(1, 45, 0); });
    heater->forceDisp();
    EXPECT_EQ(print->getComponentMapper().get<QLineEdit>(L(rip::HeaterUnitPanel::TXT_TMP))->text(),
              "45 " + literal(rip::HeaterUnitPanel::KEY_TEMP_UNIT));
    EXPECT_EQ(print->getComponentMapper().get<QLineEdit>(L(rip::HeaterUnitPanel::TXT_STAT))->text(),
              stat().record().getHeaterStatusString(1));
}

TEST_F(StatusPanelTest, AdministratorRowsExistOnlyForAdministrators)
{
    struct Case {
        const char* model;
        bool admin;
        QStringList general;
        int versionRows;
    };
    const QList<Case> cases{
        {"010301", false, {"xf____830", "xf____310"}, 4},
        {"010301", true, {"xf____830", "xf____310", "xf____311", "xf____312", "xf____313", "xf____315", "xf____316"}, 6},
        {"020501", false, {"xf____830", "xf____310", "xf____317"}, 4},
        {"020501", true, {"xf____830", "xf____310", "xf____311", "xf____312", "xf____313", "xf____317", "xf____315"}, 6},
        {"010401", false, {"xf____830", "xf____310", "xf____317"}, 4},
        {"020301",
         true,
         {"xf____830", "xf____310", "xf____311", "xf____312", "xf____313", "xf____317", "xf____315", "xf____316"},
         6},
    };
    for (int i = 0; i < cases.size(); ++i)
        registerPrinter(i + 1, L(cases[i].model), true);
    registerPrinter(9, QStringLiteral("010501"), true);
    for (int i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(std::string(c.model) + (c.admin ? " admin" : ""));
        rip::AppStat::getInstance().setAdmin(c.admin);
        open(i + 1);
        auto* general = page<rip::AbGeneralPanel>(AbPrnStatPanel::PNL_GEN);
        ASSERT_TRUE(general);
        QStringList fields;
        for (const QString& name : general->getComponentMapper().getKeyIterator())
            if (name.startsWith("xf"))
                fields << name;
        // The model sets of these models have no head wiper.
        QStringList expected = c.general;
        if (models().getModelProperty(i + 1)->getBoolean(L(rip::AbPropModel::S_HEAD_WIPER)))
            expected << "xf____314";
        expected.sort();
        EXPECT_EQ(fields, expected);
        auto* version = page<rip::VersionPanel>(AbPrnStatPanel::PNL_VER);
        int rows = 0;
        for (const QString& name : version->getComponentMapper().getKeyIterator())
            rows += name.startsWith("xf") ? 1 : 0;
        EXPECT_EQ(rows, c.versionRows);
        EXPECT_EQ(has(version, rip::VersionPanel::TXT_MAKER), c.admin);

        // Every field empty before a reading; filled from a ready record.
        general->forceDisp();
        EXPECT_EQ(text(general, rip::AbGeneralPanel::TXT_STAT), "");
        stat().read([](rip::AbPrnStat& s) {
            s.notifyGeneralStatus(1, 0, {}, {}, {}, {}, 1500, 3600, 12, 9000, 0, 3, 4, 1.5f, 0, L("P"));
            s.notifyLiteralStatus(L("1.0"), L("Maker"), L("Model"), L("E1"), L("CMD"), L("2"));
        });
        for (const QString& name : std::as_const(fields))
            EXPECT_FALSE(general->getComponentMapper().get<QLineEdit>(name)->text().isEmpty()) << name.toStdString();
        version->forceDisp();
        EXPECT_EQ(text(version, rip::VersionPanel::TXT_MODEL), "Model");
        EXPECT_EQ(text(version, rip::VersionPanel::TXT_MAKER), c.admin ? "Maker" : "<none>");
    }

    // The head gap of 010501 stands under its own label.
    rip::AppStat::getInstance().setAdmin(false);
    open(9);
    auto* general = page<rip::AbGeneralPanel>(AbPrnStatPanel::PNL_GEN);
    EXPECT_TRUE(has(general, rip::AbGeneralPanel::LBL_PRNTG));
    EXPECT_FALSE(has(general, rip::AbGeneralPanel::LBL_HEADG));
    EXPECT_TRUE(has(general, rip::AbGeneralPanel::TXT_HEADG));
}

TEST_F(MediaPageTest, ThePictureShowsOneRollOrTwoWithTheGapAndWritesWidthsInTheLengthUnit)
{
    panel(QStringLiteral("010501"), true);
    ASSERT_TRUE(models().getModelProperty(1)->getBoolean(L(rip::AbPropModel::A_TWIN_ROLL)));
    struct Case {
        qint32 unit;
        qint32 count;
        QStringList texts;
    };
    // 1600 mm in all, the left roll's edge at 1000 mm, the right roll 400 mm wide.
    const QList<Case> cases{{rip::LengthUnit::MM, 1, {"1600"}},
                            {rip::LengthUnit::MM, 2, {"600", "600", "400"}},
                            {rip::LengthUnit::INCH, 1, {"63.0"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.texts.join(' ').toStdString());
        i_env->setLengthUnit(c.unit);
        const std::shared_ptr<rip::AbPropModel> model = models().getModelProperty(1);
        rip::MediaImagePanel picture(L(rip::AbMediaPanel::PNL_MEDIA_IMAGE), &stat().record(), model);
        stat().read([&](rip::AbPrnStat& s) { s.notifyMediaStatus(1600, 50000, 0.2f, c.count, 0, 400, 1000, 30000); });
        picture.forceDisp(std::shared_ptr<const rip::AbPrnStat>(stat().record().clone()));
        QStringList texts;
        QList<QColor> colours;
        for (const rip::MediaImagePanel::Stretch& s : picture.getStretches(320)) {
            texts << s.text;
            colours << s.color;
        }
        EXPECT_EQ(texts, c.texts);
        if (c.count == 2) {
            // T = (320 - 20) / 3: rolls 10..110 and 210..310, the gap in red.
            EXPECT_TRUE(picture.isTwinDisplay());
            EXPECT_EQ(picture.getRolls(320), (QList<QPair<int, int>>{{10, 110}, {210, 310}}));
            EXPECT_EQ(colours, (QList<QColor>{Qt::blue, Qt::red, Qt::blue}));
        } else {
            EXPECT_EQ(picture.getRolls(320), (QList<QPair<int, int>>{{10, 310}}));
        }
    }
}
