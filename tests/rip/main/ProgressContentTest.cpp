/*
 * Checks the rows that show a job's progress, from their arithmetic to the bar on the screen. Rows
 * are first driven directly with totals, positions and percents, and with made-up times instead of
 * waiting. The later tests put rows into a view, which can share a model with worker threads:
 * reports made there reach the widgets only when the GUI thread processes its events.
 */
#include "rip/job/ProgressViewModel.h"
#include "rip/main/exec/AbProgressContent.h"
#include "rip/main/exec/ProgressContentView.h"
#include "rip/main/exec/ProgressView.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProgressBar>
#include <QThread>

#include <thread>

namespace {

using rip::AbProgressContent;
using Counter = rip::AbProgressContent::Counter;

TEST(ProgressContentTest, OverallPercentOverPagesAndCopies)
{
    struct Case
    {
        int pages;
        int times;
        int current; // page or copy
        int percent;
        int shown;
    };
    // The shown value is the finished part plus the current share, rounded by adding 0.5: copy 1
    // of 3 at 100 gives 100/3 + 0 + 0.5 = 33.8, cut to 33.
    const Case cases[] = {
        {4, 0, 3, 50, 63},   // 50/4 + 2/4 × 100 + 0.5
        {1, 0, 1, 37, 37},   // one page: unchanged
        {0, 3, 1, 100, 33},  // end of copy 1 of 3
        {0, 3, 3, 100, 100},
        {0, 0, 0, 150, 100}, // clamped
        {0, 0, 0, -5, 0},
    };
    for (const Case& c : cases) {
        // The row type follows the counter under test: copies go to a PrgrsCmdPrn, everything else
        // to a PrgrsRender, also the clamping cases with neither total.
        auto row = c.times > 0 ? std::shared_ptr<AbProgressContent>(new rip::PrgrsCmdPrn(Counter::Times, false))
                               : std::shared_ptr<AbProgressContent>(new rip::PrgrsRender(Counter::Page));
        row->start();
        if (c.pages > 0)
            row->setTotalPages(c.pages);
        if (c.times > 0)
            row->setTotalTimes(c.times);
        if (c.times > 0)
            row->notifyTimes(c.current);
        else
            row->notifyPage(c.current);
        row->notifyPercent(c.percent);
        EXPECT_EQ(row->getCurrentPercent(), c.shown) << c.pages << "/" << c.times << "/" << c.percent;
    }
}

TEST(ProgressContentTest, CountersKeepOnlyTheirKind)
{
    rip::PrgrsRead read(Counter::Page); // reading counts copies only
    read.setTotalPages(4);
    EXPECT_EQ(read.getPages(), 0);
    read.start();
    read.notifyPercent(40);
    EXPECT_EQ(read.getCurrentPercent(), 40);

    rip::PrgrsPreRip rip; // its own page counter
    rip.setTotalPages(3);
    rip.start();
    // A lower page reported after a higher one is ignored, so the counter does not run backwards.
    rip.notifyPage(2);
    rip.notifyPage(1);
    EXPECT_EQ(rip.getCurrentPage(), 2);
}

TEST(ProgressContentTest, ShowsTimesOnlyOnceTheEstimateMeansSomething)
{
    rip::PrgrsCmdPrn row(Counter::None, false);
    row.start();
    // The given times are counted from the row's own start, so the passed time is exact and the
    // test need not sleep.
    const QDateTime start = row.getStartTime();
    ASSERT_TRUE(start.isValid());
    row.notifyPercent(5); // within the first second and at most 10 %: no estimate
    row.updateTimes(start, start.addMSecs(900));
    EXPECT_EQ(row.getRemain(), -1);
    row.notifyPercent(25);
    row.updateTimes(start, start.addMSecs(30000));
    EXPECT_EQ(row.getPassed(), 30000);
    EXPECT_EQ(row.getRemain(), 90000); // 1 200 ms per percent × 75
    // Within the same whole second the displays keep their value.
    row.updateTimes(start, start.addMSecs(30400));
    EXPECT_EQ(row.getPassed(), 30000);

    rip::PrgrsCmdPrn idle(Counter::None, false);
    idle.start();
    idle.updateTimes(idle.getStartTime(), idle.getStartTime().addMSecs(5000));
    EXPECT_EQ(idle.getRemain(), -1); // nothing at 0 %
}

TEST(ProgressContentTest, RipRowsStartOnceAndMoveUntilTheFirstPercent)
{
    rip::PrgrsRead read;
    read.start();
    const QDateTime first = read.getStartTime();
    // The pause makes the clock move on, so a second start that reset the time would be seen.
    QThread::msleep(5);
    read.start();
    EXPECT_EQ(read.getStartTime(), first);
    EXPECT_TRUE(read.isIndeterminate());
    read.notifyPercent(1);
    EXPECT_FALSE(read.isIndeterminate());
    read.notifyPercent(100);
    EXPECT_FALSE(read.isRunning());
    rip::PrgrsCmdPrn print(Counter::Times, false);
    print.start();
    EXPECT_FALSE(print.isIndeterminate());
}

TEST(ProgressContentTest, ViewStartsASecondInnerPanelAfter500Rows)
{
    rip::ProgressView view;
    QList<std::shared_ptr<rip::IfProgressRow>> rows;
    // 501 rows is one over the limit. The limit is looked at between calls, so the next call opens
    // a new panel, and getGridRowCount then speaks of that panel alone: 3, not 504.
    for (int i = 0; i < 501; ++i)
        rows.append(std::make_shared<rip::PrgrsInspectBmf>());
    view.addContents(rows);
    EXPECT_EQ(view.getInnerPanelCount(), 1); // one call stays together
    EXPECT_EQ(view.getGridRowCount(), 501);
    view.addContents({std::make_shared<rip::PrgrsFileName>(QStringLiteral("a.pdf")),
                      std::make_shared<rip::PrgrsPreRip>()});
    EXPECT_EQ(view.getInnerPanelCount(), 2);
    EXPECT_EQ(view.getGridRowCount(), 3); // separator strip, heading, row
}

TEST(ProgressContentTest, ReportsFromAWorkerReachTheBarOnTheGuiThread)
{
    auto model = std::make_shared<rip::ProgressViewModel>();
    auto row = std::make_shared<rip::PrgrsCmdPrn>(Counter::Times, false);
    model->addContents({row});
    rip::ProgressView view(model);
    ASSERT_EQ(view.getContentViews().size(), 1);
    QProgressBar* bar = view.getContentViews().first()->getProgressComponent();
    // The lambda holds its own shared pointer to the row. Joining before the check makes the
    // outcome certain: every report is made, and none can be shown until events are processed.
    std::thread worker([row] {
        row->setTotalTimes(2);
        row->notifyTimes(1);
        row->start();
        for (int p = 0; p <= 100; ++p)
            row->notifyPercent(p);
    });
    worker.join();
    EXPECT_NE(bar->value(), 50); // nothing reached the widget yet
    QCoreApplication::processEvents();
    // Copy 1 of 2 at 100 percent is 100/2 + 0.5 = 50.5, cut to 50.
    EXPECT_EQ(bar->value(), 50);
    EXPECT_EQ(bar->format(), QStringLiteral("50%"));
    // Rows the structure adds later appear in the view shown.
    std::thread adder([model] { model->addContents({std::make_shared<rip::PrgrsPreRip>()}); });
    adder.join();
    QCoreApplication::processEvents();
    EXPECT_EQ(view.getContentViews().size(), 2);
}

} // namespace
