#include "UiTestSupport.h"

#include "cmn/widgets/TextField.h"
#include "rip/ui/PageCountPanel.h"
#include "rip/ui/PassedTimePanel.h"
#include "rip/ui/RemainTimePanel.h"
#include "rip/ui/TileNumberPanel.h"
#include "rip/ui/TimesCountPanel.h"

class DisplayPanelTest : public uitest::UiTest
{
};

TEST_F(DisplayPanelTest, DurationsShowInSecondsMinutesOrHours)
{
    struct Case
    {
        qint64 ms;
        const char* text;
        const char* unit;
    };
    const Case cases[] = {
        {0, "0", "u053"},
        {59999, "59", "u053"},
        {60000, "1", "u052"},
        {3599999, "59", "u052"},
        {3600000, "1.0", "u051"},
        {5400000, "1.5", "u051"},
        {7200000, "2.0", "u051"},
        {4500000, "1.2", "u051"}, // 1.25 hours, half to even
    };
    rip::PassedTimePanel passed;
    rip::RemainTimePanel remain;
    EXPECT_EQ(passed.getText(), QString());
    EXPECT_EQ(passed.getUnitText(), literal("u052")) << "a new display";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ms);
        for (rip::AbDurationPanel* panel : std::initializer_list<rip::AbDurationPanel*>{&passed, &remain}) {
            panel->setTime(c.ms);
            EXPECT_EQ(panel->getText(), QString::fromLatin1(c.text));
            EXPECT_EQ(panel->getUnitText(), literal(c.unit));
        }
    }
    passed.setTime(std::optional<qint64>());
    EXPECT_EQ(passed.getText(), QString());
    EXPECT_EQ(passed.getUnitText(), QString());
    passed.clear();
    EXPECT_EQ(passed.getUnitText(), literal("u052"));
}

TEST_F(DisplayPanelTest, CountsShowTheirTotalAndLoseTheirUnitForGood)
{
    rip::PageCountPanel pages;
    pages.setPage(3);
    EXPECT_EQ(pages.getText(), QStringLiteral("3"));
    pages.setTotal(12);
    pages.setPage(3);
    EXPECT_EQ(pages.getText(), QStringLiteral("3 / 12"));
    EXPECT_EQ(pages.getTextField()->getColumns(), 4);
    EXPECT_EQ(pages.getUnitText(), literal("u061"));

    rip::TimesCountPanel copies;
    copies.setTimes(1234);
    EXPECT_EQ(copies.getText(), QStringLiteral("1,234"));
    copies.setTimes(std::optional<qint32>());
    EXPECT_EQ(copies.getText(), QString());
    EXPECT_EQ(copies.getUnitText(), QString());
    copies.setTimes(2);
    EXPECT_EQ(copies.getText(), QStringLiteral("2"));
    EXPECT_EQ(copies.getUnitText(), QString()) << "the unit does not come back";
    EXPECT_EQ(copies.getTextField()->getColumns(), 1);

    EXPECT_EQ(rip::TileNumberPanel(QPoint(2, 10)).getText(), QStringLiteral("2 - 10"));
}
