// The status panel of a printer: which pages each model gets on a port with and without status,
// the refresh button, and which page redisplays on a status event or a tab change.

#include "StatusPanelFixture.h"

#include "rip/printer/general/AbGeneralPanel.h"
#include "rip/printer/ink/AbInkPanel.h"
#include "rip/printer/ink/InkComponent.h"

#include <QPushButton>
#include <QTest>

#include <future>

using namespace statpaneltest;
using tovra::AbPrnStatPanel;

namespace {

QStringList tabNames(const AbPrnStatPanel& p)
{
    QStringList names;
    for (rip::AbStatusPanel* page : p.getPages())
        names << page->objectName();
    return names;
}

// What a model shows, worked out from the model families rather than from the page table.
QStringList expectedTabs(const QString& model, bool status)
{
    const QString family = model.left(2);
    const bool flatbed = family == "03" || family == "04" || family == "06";
    const bool heaters = QStringList{"010301", "010302", "010501", "010502", "013301", "013302", "013303", "020501",
                                     "040201", "040202", "040203"}
                             .contains(model);
    // Model 010201 has neither a general, an ink nor a heater page.
    const bool only = model == "010201";
    QStringList tabs;
    if (status && !only)
        tabs << AbPrnStatPanel::PNL_GEN;
    if (!flatbed)
        tabs << AbPrnStatPanel::PNL_MDA;
    if (!only)
        tabs << AbPrnStatPanel::PNL_INK;
    if (status && heaters)
        tabs << AbPrnStatPanel::PNL_HTR;
    if (status)
        tabs << AbPrnStatPanel::PNL_VER;
    return tabs;
}

} // namespace

TEST_F(StatusPanelTest, EveryModelGetsThePagesItsPortAndFamilyCallFor)
{
    const QStringList& models = AbPrnStatPanel::getModelKeys();
    ASSERT_EQ(models.size(), 32);
    for (int i = 0; i < models.size(); ++i) {
        registerPrinter(2 * i + 1, models[i], true);
        registerPrinter(2 * i + 2, models[i], false);
    }
    for (int n = 1; n <= 2 * models.size(); ++n) {
        const QString model = models[(n - 1) / 2];
        const bool status = n % 2 == 1;
        SCOPED_TRACE((model + (status ? " with status" : " without status")).toStdString());
        AbPrnStatPanel& p = open(n);
        EXPECT_EQ(tabNames(p), expectedTabs(model, status));
        ASSERT_TRUE(p.getRefreshButton());
        EXPECT_EQ(p.getRefreshButton()->isEnabled(), status);
        // The first tab is the page shown.
        ASSERT_FALSE(p.getPages().isEmpty());
        EXPECT_EQ(p.getCurrentPanel(), p.getPages().first());
        EXPECT_EQ(p.getTabbedPane()->currentIndex(), 0);
    }
}

TEST_F(StatusPanelTest, TheRefreshButtonStaysDisabledUntilTheReadingEndsWhateverItsOutcome)
{
    AbPrnStatPanel& p = panel(QStringLiteral("010501"), true);
    QPushButton* button = p.getRefreshButton();
    ASSERT_TRUE(button->isEnabled());

    // A reading that waits: the button is disabled while it runs, and a second press does
    // nothing.
    std::promise<bool> release;
    std::shared_future<bool> answer = release.get_future().share();
    stat().onRefresh = [answer] { return answer.get(); };
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_FALSE(button->isEnabled());
    EXPECT_TRUE(p.isRefreshing());
    release.set_value(false);
    QTRY_VERIFY(button->isEnabled());
    EXPECT_EQ(stat().refreshes, 1);

    // A failed reading redisplays nothing; a reading that raises is handled and ends the same.
    auto* general = p.getPages().first();
    stat().record().setStatusReady(true);
    stat().record().notifyGeneralStatus(1, 0, {}, {}, {}, {}, 1000, 0, 0, 0, 0, 0, 0, 0, 0, L("P1"));
    stat().onRefresh = [] { return false; };
    QTest::mouseClick(button, Qt::LeftButton);
    QTRY_VERIFY(button->isEnabled());
    EXPECT_EQ(text(general, rip::AbGeneralPanel::TXT_LNPRN), "");
    stat().onRefresh = []() -> bool { throw std::runtime_error("port gone"); };
    QTest::mouseClick(button, Qt::LeftButton);
    QTRY_VERIFY(button->isEnabled());
    EXPECT_EQ(text(general, rip::AbGeneralPanel::TXT_LNPRN), "");

    // A good reading redisplays the page shown.
    stat().onRefresh = [] { return true; };
    QTest::mouseClick(button, Qt::LeftButton);
    QTRY_VERIFY(button->isEnabled());
    EXPECT_EQ(text(general, rip::AbGeneralPanel::TXT_LNPRN), stat().record().getPrintLengthString());
    EXPECT_NE(text(general, rip::AbGeneralPanel::TXT_LNPRN), "");
}

TEST_F(StatusPanelTest, OnlyThePageShownFollowsItsEventsAndATabChangeBringsAPageUpToDate)
{
    AbPrnStatPanel& p = panel(QStringLiteral("010501"), true);
    auto* general = p.getPages().first();
    auto* version = page<rip::AbStatusPanel>(AbPrnStatPanel::PNL_VER);
    ASSERT_TRUE(version);

    // A reading: the general page (shown) follows, the version page (not shown) does not.
    stat().read([](rip::AbPrnStat& s) {
        s.notifyLiteralStatus(L("1.0"), L("Maker"), L("Model A"), L("E1"), L("CMD"), L("2"));
        s.notifyGeneralStatus(1, 0, {}, {}, {}, {}, 2500, 0, 0, 0, 0, 0, 0, 0, 0, L("P1"));
    });
    EXPECT_EQ(text(general, rip::AbGeneralPanel::TXT_LNPRN), stat().record().getPrintLengthString());
    EXPECT_EQ(text(version, "xf____301"), "");

    // Selecting its tab redisplays it, with no event since.
    p.getTabbedPane()->setCurrentWidget(version);
    EXPECT_EQ(p.getCurrentPanel(), version);
    settle();
    EXPECT_EQ(text(version, "xf____301"), "Model A");

    // By name, as the controller asks for the media page; an unknown name changes nothing.
    p.changeCurrentTab(L(AbPrnStatPanel::PNL_MDA));
    EXPECT_EQ(p.getCurrentPanel()->objectName(), AbPrnStatPanel::PNL_MDA);
    p.changeCurrentTab(L("pl___x999"));
    EXPECT_EQ(p.getCurrentPanel()->objectName(), AbPrnStatPanel::PNL_MDA);
}

TEST_F(StatusPanelTest, AStatusEventFromAnotherThreadRedisplaysOnTheGuiThread)
{
    AbPrnStatPanel& p = panel(QStringLiteral("010501"), true);
    auto* general = p.getPages().first();
    std::thread reader([this] {
        stat().read([](rip::AbPrnStat& s) {
            s.notifyGeneralStatus(1, 0, {}, {}, {}, {}, 4200, 0, 0, 0, 0, 0, 0, 0, 0, L("P1"));
        });
    });
    reader.join();
    // Nothing changed on the reading thread; the queued redisplay does it.
    EXPECT_EQ(text(general, rip::AbGeneralPanel::TXT_LNPRN), "");
    QTRY_COMPARE(text(general, rip::AbGeneralPanel::TXT_LNPRN), stat().record().getPrintLengthString());
    (void)p;
}
