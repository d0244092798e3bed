#include "UiTestSupport.h"

#include "cmn/widgets/InchTextField.h"
#include "cmn/widgets/MmTextField.h"
#include "cmn/widgets/AbLengthTextFieldPanel.h"
#include "cmn/widgets/TimesSpinner.h"
#include "rip/ui/InchSpinnerEx.h"
#include "rip/ui/InchSpinnerExPanel.h"
#include "rip/ui/LengthUnit.h"
#include "rip/ui/MmSpinnerEx.h"
#include "rip/ui/MmSpinnerExPanel.h"
#include "rip/ui/MsecSpinnerEx.h"
#include "rip/ui/ComponentFactory.h"
#include "rip/ui/MsecSpinnerExPanel.h"
#include "rip/ui/NumberSpinnerEx.h"
#include "rip/ui/TimesSpinnerPanel.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>

#include <limits>

using cmn::ComponentEvent;
using uitest::seen;

class EntryWidgetTest : public uitest::UiTest
{
public:
    void unit(int u) { i_env->setLengthUnit(u); }

    static QStringList menuTexts(rip::StepMenuAdapter* adapter)
    {
        adapter->fillMenu();
        QStringList texts;
        for (QAction* item : adapter->getMenu()->actions())
            texts.append(item->isChecked() ? QLatin1Char('*') + item->text() : item->text());
        return texts;
    }
};

TEST_F(EntryWidgetTest, LengthFactoriesMakeTheWidgetOfTheUnitAndFallBackToMillimetres)
{
    struct Case
    {
        const char* what;
        int unit;
        bool inch;
        int warnings;
    };
    const Case cases[] = {{"millimetres", 0, false, 0}, {"inches", 1, true, 0}, {"unknown unit", 7, false, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        unit(c.unit);
        testlog::appLog()->clear();
        std::unique_ptr<rip::AbLengthSpinnerExPanel> spinner(
            rip::LengthSpinnerExPanelFactory::getInstance().create(QStringLiteral("sp100____"), &i_observer, 1));
        std::unique_ptr<cmn::AbLengthTextField> field(rip::LengthTextFieldFactory::getInstance().create(QStringLiteral("tf100____"), 1));
        std::unique_ptr<cmn::AbLengthTextFieldPanel> panel(
            rip::LengthTextFieldPanelFactory::getInstance().create(QStringLiteral("tf200____"), &i_observer, 1));
        std::unique_ptr<QLabel> label(rip::LengthUnitLabelFactory::getInstance().create(QStringLiteral("lb100____")));

        ASSERT_TRUE(spinner && field && panel && label);
        EXPECT_EQ(dynamic_cast<rip::InchSpinnerExPanel*>(spinner.get()) != nullptr, c.inch);
        EXPECT_EQ(dynamic_cast<cmn::InchTextField*>(field.get()) != nullptr, c.inch);
        EXPECT_EQ(dynamic_cast<cmn::InchTextField*>(panel->getTextField()) != nullptr, c.inch);
        EXPECT_EQ(label->text(), literal(c.inch ? "u014" : "u011"));
        EXPECT_EQ(label->objectName(), QStringLiteral("lb100____")) << "the caller's name once made";
        EXPECT_EQ(spinner->getSpinner()->objectName(), QStringLiteral("sp100____"));
        EXPECT_EQ(warnings().size(), c.warnings * 4) << "each unknown unit is logged";
    }
}

TEST_F(EntryWidgetTest, WidgetKeepsTheUnitItWasMadeWith)
{
    unit(1);
    std::unique_ptr<cmn::AbLengthTextField> field(rip::LengthTextFieldFactory::getInstance().create(QStringLiteral("tf100____"), 2));
    unit(0);
    field->setLength(25.4);
    EXPECT_EQ(field->text(), QStringLiteral("1.00"));
}

TEST_F(EntryWidgetTest, InchSpinnerConvertsLengthsAndLimits)
{
    rip::InchSpinnerEx inch(2);
    inch.setLength(25.4);
    EXPECT_EQ(inch.getTextField()->text(), QStringLiteral("1.00"));
    EXPECT_DOUBLE_EQ(inch.getLength(), 25.4);
    inch.setLength(10.0);
    EXPECT_EQ(inch.getTextField()->text(), QStringLiteral("0.39"));
    EXPECT_DOUBLE_EQ(inch.getLength(), 9.906);
    EXPECT_EQ(inch.getMaximum(), std::numeric_limits<double>::infinity()) << "no upper limit";

    rip::InchSpinnerEx limited(1);
    limited.setMaximum(1000.0);
    EXPECT_EQ(limited.getMaximum(), 39.4 * 25.4);
    EXPECT_EQ(limited.getMaximum(), 1000.7599999999999);
    EXPECT_DOUBLE_EQ(limited.getStepSize(), 1.0) << "the cap of 39.4 inches";
    limited.setLength(2000.0);
    EXPECT_DOUBLE_EQ(limited.getNumber().toDouble(), 39.4);

    rip::MmSpinnerEx mm(1);
    const double step = mm.getStepSize();
    mm.setLength(12.35);
    EXPECT_EQ(mm.getTextField()->text(), QStringLiteral("12.4"));
    EXPECT_DOUBLE_EQ(mm.getStepSize(), step) << "setting a length keeps the step";
}

TEST_F(EntryWidgetTest, StepMenusOfferTheirSteps)
{
    struct Case
    {
        const char* what;
        std::function<std::unique_ptr<rip::AbStepMenuSpinner<cmn::NumberSpinner>>()> make;
        QStringList texts; // the checked one starred
    };
    auto ex = [](int decimals, std::optional<double> minimum, std::optional<double> maximum) {
        auto s = std::make_unique<rip::NumberSpinnerEx>(decimals);
        if (minimum)
            s->setMinimum(*minimum);
        if (maximum)
            s->setMaximum(*maximum);
        return s;
    };
    const Case cases[] = {
        {"no limits, no decimals", [&] { return ex(0, std::nullopt, std::nullopt); },
         {QStringLiteral("*1"), QStringLiteral("10"), QStringLiteral("100")}},
        {"one decimal, 0 to 1000", [&] { return ex(1, 0.0, 1000.0); },
         {QStringLiteral("0.1"), QStringLiteral("*1"), QStringLiteral("10"), QStringLiteral("100")}},
        {"fixed steps",
         [] {
             auto s = std::make_unique<rip::NumberSpinnerEx>(0);
             s->setPmnStepSize({0.25, 0.5, 1, 10, 100});
             return s;
         },
         {QStringLiteral("0.25"), QStringLiteral("0.5"), QStringLiteral("*1"), QStringLiteral("10"), QStringLiteral("100")}},
        {"inch spinner, whatever its limits",
         [] {
             auto s = std::make_unique<rip::InchSpinnerEx>(1);
             s->setMaximum(50.0);
             return s;
         },
         {QStringLiteral("0.25"), QStringLiteral("0.5"), QStringLiteral("*1"), QStringLiteral("10"), QStringLiteral("100")}},
        {"mm spinner, one decimal, 0 to 500",
         [] {
             auto s = std::make_unique<rip::MmSpinnerEx>(1);
             s->setMinimum(0.0);
             s->setMaximum(500.0);
             return s;
         },
         {QStringLiteral("0.1"), QStringLiteral("*1"), QStringLiteral("10"), QStringLiteral("100")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto spinner = c.make();
        EXPECT_EQ(menuTexts(spinner->getStepMenuAdapter()), c.texts);
    }

    rip::MsecSpinnerEx seconds(1);
    const QStringList texts = menuTexts(seconds.getStepMenuAdapter());
    ASSERT_EQ(texts.size(), 20) << "0.1 up to 10^18, not capped";
    EXPECT_EQ(texts.first(), QStringLiteral("0.1"));
    EXPECT_EQ(texts.last(), QStringLiteral("1,000,000,000,000,000,000"));

    rip::NumberSpinnerEx big(0);
    big.setStepSize(1000.0);
    menuTexts(big.getStepMenuAdapter());
    EXPECT_DOUBLE_EQ(big.getStepSize(), 100.0) << "the current step is brought into the menu's range";
}

TEST_F(EntryWidgetTest, ChoosingAStepSetsItWithoutAChangeOfValue)
{
    rip::NumberSpinnerEx* spinner = place(new rip::NumberSpinnerEx(1));
    int changes = 0;
    spinner->addListener(cmn::FunctionListener::make([&](const ComponentEvent&) { ++changes; }));
    spinner->startListener();

    QTest::mouseClick(spinner->getTextField(), Qt::RightButton);
    QMenu* menu = spinner->getStepMenuAdapter()->getMenu();
    ASSERT_TRUE(menu->isVisible()) << "the popup gesture opens the menu";
    menu->actions().at(2)->trigger();
    menu->close();
    EXPECT_DOUBLE_EQ(spinner->getStepSize(), 10.0);
    EXPECT_EQ(changes, 0);

    QAction notANumber(QStringLiteral("ten"));
    notANumber.setCheckable(true);
    spinner->update(&notANumber, ComponentEvent(ComponentEvent::ItemStateChanged, &notANumber));
    EXPECT_DOUBLE_EQ(spinner->getStepSize(), 10.0);

    spinner->setEnabled(false);
    QTest::mouseClick(spinner->getTextField(), Qt::RightButton);
    EXPECT_FALSE(menu->isVisible()) << "not while disabled";

    spinner->setEnabled(true);
    spinner->setValue(3.0);
    spinner->setValue(QVariant());
    EXPECT_EQ(spinner->getTextField()->text(), QString()) << "an empty value empties the field";
    EXPECT_DOUBLE_EQ(spinner->getNumber().toDouble(), 3.0);
}

TEST_F(EntryWidgetTest, TimeAndCountSpinners)
{
    rip::MsecSpinnerExPanel seconds(1);
    seconds.setSecond(1.25);
    EXPECT_DOUBLE_EQ(seconds.getSecond(), 1.3);
    seconds.getTextField()->setText(QStringLiteral("abc"));
    EXPECT_DOUBLE_EQ(seconds.getSecond(), 1.3) << "letters leave the last value";
    EXPECT_EQ(seconds.getUnitLabel()->text(), literal("u053"));

    rip::TimesSpinnerPanel times;
    times.setValue(2.9);
    EXPECT_EQ(times.getTimes(), 2);
    EXPECT_EQ(times.getUnitLabel()->text(), literal("u071"));
    times.setTimes(7);
    EXPECT_EQ(times.getTextField()->text(), QStringLiteral("7"));
}

TEST_F(EntryWidgetTest, PanelFactoriesReportTheInnerSpinnerOnlyAfterCreation)
{
    rip::MsecSpinnerExPanel* seconds = rip::MsecSpinnerExPanelFactory::getInstance().create(QStringLiteral("sp300____"), &i_observer, 1);
    rip::TimesSpinnerPanel* times = rip::TimesSpinnerPanelFactory::getInstance().create(QStringLiteral("sp301____"), &i_observer);
    EXPECT_TRUE(i_observer.take().isEmpty());
    seconds->setSecond(2.0);
    times->setTimes(3);
    seconds->stopListener();
    seconds->setSecond(5.0);
    seconds->startListener();
    EXPECT_EQ(i_observer.take(), (QList<uitest::Seen>{seen("sp300____", ComponentEvent::StateChanged),
                                                     seen("sp301____", ComponentEvent::StateChanged)}));
    EXPECT_EQ(seconds->getSpinner()->objectName(), QStringLiteral("sp300____"));
    delete seconds;
    delete times;
}
