#include "SpineSupport.h"

#include "cmn/util/OrderedSemaphore.h"
#include "rip/job/AbMethodChannel.h"
#include "rip/job/ChannelMpRipPrint.h"

#include <QThread>

#include <future>

using namespace spine;
using rip::MethodKind;
using Route = rip::KivJobChanneler::Route;

namespace {

class ChannelTest : public SpineTest
{
};

// A semaphore that writes down when a permit is taken and given back.
class RecordingSemaphore final : public cmn::OrderedSemaphore
{
public:
    RecordingSemaphore(QString name, std::shared_ptr<Recorder> recorder)
        : OrderedSemaphore(1, 10), i_sName(std::move(name)), i_rec(std::move(recorder)) {}
    bool lock(Token token) override
    {
        const bool granted = OrderedSemaphore::lock(token);
        if (granted)
            i_rec->add(QStringLiteral("lock ") + i_sName);
        return granted;
    }
    void unlock() override
    {
        i_rec->add(QStringLiteral("unlock ") + i_sName);
        OrderedSemaphore::unlock();
    }

private:
    QString i_sName;
    std::shared_ptr<Recorder> i_rec;
};

} // namespace

TEST_F(ChannelTest, RequestsOfAChannelRunInTheOrderTheyWereQueued)
{
    // Five RIP-only commands of one printer: the first holds the RIP channel while the others queue.
    auto gate = std::make_shared<Gate>();
    QList<std::shared_ptr<FakeStructure>> all;
    for (int i = 0; i < 5; ++i) {
        auto s = structure(1, QStringLiteral("S%1").arg(i));
        Script script;
        if (i == 0)
            script.gate = gate;
        s->add(QStringLiteral("rip%1").arg(i), MethodKind::KivColorRip, script);
        all.append(s);
    }
    for (const auto& s : all)
        start(s);
    ASSERT_TRUE(waitUntil([&] { return gate->hasWaiter(); }));
    gate->open();
    ASSERT_TRUE(waitUntil([&] { return tableEmpty(); }));

    QStringList runs;
    for (const QString& line : i_rec->lines()) {
        if (line.startsWith(QLatin1String("run ")))
            runs << line.mid(4);
    }
    EXPECT_EQ(runs, (QStringList{"rip0", "rip1", "rip2", "rip3", "rip4"}));
}

TEST_F(ChannelTest, RoutingTableByKindAndThreadingLevel)
{
    struct Row
    {
        MethodKind kind;
        Route level0, level1, level2;
    };
    const QList<Row> rows = {
        {MethodKind::PsAnalyze, Route::PsAnalyze, Route::PsAnalyze, Route::PsAnalyze},
        {MethodKind::KivPreRip, Route::RipPrint, Route::Rip, Route::PreRip},
        {MethodKind::InspectBmf, Route::BmfAccess, Route::BmfAccess, Route::BmfAccess},
        {MethodKind::KivColorRip, Route::RipPrint, Route::Rip, Route::Rip},
        {MethodKind::KivWhiteGenerateRip, Route::RipPrint, Route::Rip, Route::Rip},
        {MethodKind::KivTileRip, Route::RipPrint, Route::Rip, Route::Rip},
        {MethodKind::KivRipRip, Route::RipPrint, Route::Rip, Route::Rip},
        {MethodKind::KivAppRip, Route::RipPrint, Route::Rip, Route::Rip},
        {MethodKind::AnywherePrint, Route::RipPrint, Route::Print, Route::Print},
        {MethodKind::JobLayerPrint, Route::RipPrint, Route::Print, Route::Print},
        {MethodKind::TilePrint, Route::RipPrint, Route::Print, Route::Print},
        {MethodKind::TileAnywherePrint, Route::RipPrint, Route::Print, Route::Print},
        {MethodKind::PanelPrint, Route::RipPrint, Route::Print, Route::Print},
        {MethodKind::ColorPagesPrint, Route::RipPrint, Route::Print, Route::Print},
        {MethodKind::PageLayerPrint, Route::RipPrint, Route::Print, Route::Print},
        {MethodKind::RipPagesPrint, Route::RipPrint, Route::Print, Route::Print},
        {MethodKind::AppPagesPrint, Route::RipPrint, Route::Print, Route::Print},
        {MethodKind::KivColorRipPrint, Route::RipPrint, Route::RipPrint, Route::RipPrint},
        {MethodKind::KivWhiteGenerateRipPrint, Route::RipPrint, Route::RipPrint, Route::RipPrint},
        {MethodKind::KivTileRipPrint, Route::RipPrint, Route::RipPrint, Route::RipPrint},
        {MethodKind::ColorPagesCut, Route::RipPrint, Route::Print, Route::Print},
        {MethodKind::VxlPrint, Route::RipPrint, Route::Print, Route::Print},
        {MethodKind::Other, Route::None, Route::None, Route::None},
    };
    auto s = structure(1, QStringLiteral("S"));
    for (const Row& row : rows) {
        const auto request = std::make_shared<FakeRequest>(QStringLiteral("r"), row.kind, 1, s, nullptr, i_rec);
        SCOPED_TRACE(static_cast<int>(row.kind));
        EXPECT_EQ(rip::KivJobChanneler::getRoute(request.get(), 0), row.level0);
        EXPECT_EQ(rip::KivJobChanneler::getRoute(request.get(), 1), row.level1);
        EXPECT_EQ(rip::KivJobChanneler::getRoute(request.get(), 2), row.level2);
        // Levels outside 0..2 count as the nearest one.
        EXPECT_EQ(rip::KivJobChanneler::getRoute(request.get(), -1), row.level0);
        EXPECT_EQ(rip::KivJobChanneler::getRoute(request.get(), 7), row.level2);
    }
    // Program-side steps go to the shared local channel, whatever their kind.
    const auto local = std::make_shared<FakeLocalRequest>(QStringLiteral("l"), s, nullptr, i_rec);
    EXPECT_EQ(rip::KivJobChanneler::getRoute(local.get(), 0), Route::Local);
    EXPECT_EQ(rip::KivJobChanneler::getRoute(nullptr, 2), Route::Local);
}

TEST_F(ChannelTest, ChannelsArePerPrinterAndMadeOnDemandForALaterPrinter)
{
    auto& channeler = rip::KivJobChanneler::getInstance();
    auto s1 = structure(1, QStringLiteral("S1"));
    auto s7 = structure(7, QStringLiteral("S7"));
    const auto rip1 = std::make_shared<FakeRequest>(QStringLiteral("a"), MethodKind::KivColorRip, 1, s1, nullptr, i_rec);
    const auto print1 = std::make_shared<FakeRequest>(QStringLiteral("b"), MethodKind::ColorPagesPrint, 1, s1, nullptr, i_rec);
    const auto rip7 = std::make_shared<FakeRequest>(QStringLiteral("c"), MethodKind::KivColorRip, 7, s7, nullptr, i_rec);
    const auto other = std::make_shared<FakeRequest>(QStringLiteral("d"), MethodKind::Other, 1, s1, nullptr, i_rec);

    EXPECT_FALSE(channeler.hasChannels(7));
    rip::AbMethodChannel* ripChannel1 = channeler.getChannel(1, rip1.get());
    rip::AbMethodChannel* ripChannel7 = channeler.getChannel(7, rip7.get());
    ASSERT_NE(ripChannel1, nullptr);
    ASSERT_NE(ripChannel7, nullptr);
    EXPECT_TRUE(channeler.hasChannels(7));
    EXPECT_NE(ripChannel1, ripChannel7);
    EXPECT_EQ(channeler.getChannel(1, rip1.get()), ripChannel1);
    EXPECT_NE(channeler.getChannel(1, print1.get()), ripChannel1);
    EXPECT_EQ(channeler.getChannel(1, other.get()), nullptr);

    // Level 0: every engine step of the printer on one channel.
    i_nThreading = 0;
    EXPECT_EQ(channeler.getChannel(1, rip1.get()), channeler.getChannel(1, print1.get()));
    EXPECT_EQ(channeler.getChannel(1, rip1.get())->getName(), QStringLiteral("ChannelMpRipPrint"));
}

// The print permits bound how many printers print at once, and each printer's prints run in
// their order. A refused permit and a print waiting for the older print of its printer are
// woken by the release and by the older structure leaving the job table: with a retry time of
// ten minutes (far beyond the test's time-out) every print still runs.
TEST_F(ChannelTest, DefaultPermitsKeepTwoPrintersFromPrintingTogether)
{
    struct Case
    {
        int printPermits;
        int retryMs;
        int expectedMostAtOnce;
    };
    for (const Case c : {Case{1, 20, 1}, Case{2, 20, 2}, Case{1, 600000, 1}}) {
        SCOPED_TRACE(testing::Message() << c.printPermits << " permit(s), retry " << c.retryMs << " ms");
        rip::JobControler::getInstance().cancelAllJobs();
        rip::KivJobChanneler::disposeInstance();
        configure(1, 1, c.printPermits, c.retryMs);
        i_rec = std::make_shared<Recorder>();
        std::atomic<int> now{0};
        std::atomic<int> most{0};
        auto busy = [&] {
            const int n = ++now;
            int seen = most.load();
            while (n > seen && !most.compare_exchange_weak(seen, n)) {
            }
            QThread::msleep(150);
            --now;
        };
        for (int copy = 0; copy < 2; ++copy) {
            for (int printer : {1, 2}) {
                auto s = structure(printer, QStringLiteral("P%1-%2").arg(printer).arg(copy));
                Script script;
                script.during = busy;
                s->add(QStringLiteral("print%1-%2").arg(printer).arg(copy), MethodKind::ColorPagesPrint, script, true);
                start(s);
            }
        }
        const bool done = waitUntil([&] { return tableEmpty(); }, 30000);
        if (!done)
            rip::JobControler::getInstance().cancelAllJobs();
        ASSERT_TRUE(done);
        EXPECT_EQ(most.load(), c.expectedMostAtOnce);
        for (int printer : {1, 2}) {
            const qsizetype first = i_rec->indexOf(QStringLiteral("run print%1-0").arg(printer));
            EXPECT_GE(first, 0);
            EXPECT_LT(first, i_rec->indexOf(QStringLiteral("run print%1-1").arg(printer)));
        }
    }
}

TEST_F(ChannelTest, RipAndPrintWorkerTakesRipThenPrintAndGivesBackPrintThenRip)
{
    RecordingSemaphore ripSem(QStringLiteral("rip"), i_rec);
    RecordingSemaphore printSem(QStringLiteral("print"), i_rec);
    rip::ChannelMpRipPrint channel(ripSem, printSem, 1);

    // The print permit is taken elsewhere: the worker holds the RIP permit while it waits.
    int other = 0;
    ASSERT_TRUE(printSem.lock(&other));
    auto s = structure(1, QStringLiteral("S"));
    auto request = s->add(QStringLiteral("ripprint"), MethodKind::KivColorRipPrint, {}, true);
    channel.putRequest(request);
    ASSERT_TRUE(waitUntil([&] { return ripSem.getUseCount() == 1 && printSem.getRequestLine().size() == 1; }));
    QThread::msleep(50);
    EXPECT_FALSE(request->isStarted());
    printSem.unlock();

    ASSERT_TRUE(waitUntil([&] { return request->isFinish() && ripSem.getUseCount() == 0; }));
    QStringList permits;
    for (const QString& line : i_rec->lines()) {
        if (line.startsWith(QLatin1String("lock")) || line.startsWith(QLatin1String("unlock")) || line.startsWith(QLatin1String("run")))
            permits << line;
    }
    EXPECT_EQ(permits, (QStringList{"lock print", "lock rip", "unlock print", "lock print", "run ripprint",
                                    "unlock print", "unlock rip"}));
    channel.stopWorkers();
    channel.joinWorkers();
}

TEST_F(ChannelTest, APrintWaitsForTheOlderPrintOfItsPrinterButNotForAnOlderRip)
{
    configure(1, 2, 1); // two RIP permits: the blocked RIP-only command leaves one
    // Older RIP-only command still running: it does not hold back the printer.
    auto ripGate = std::make_shared<Gate>();
    auto ripOnly = structure(1, QStringLiteral("R"));
    const Script blocked = gated(ripGate);
    ripOnly->add(QStringLiteral("ripOnly"), MethodKind::KivColorRip, blocked);
    start(ripOnly);
    ASSERT_TRUE(waitUntil([&] { return ripGate->hasWaiter(); }));

    auto early = structure(1, QStringLiteral("E"));
    early->add(QStringLiteral("earlyRipPrint"), MethodKind::KivColorRipPrint, {}, true);
    start(early);
    ASSERT_TRUE(waitUntil([&] { return i_rec->has(QStringLiteral("result E 0 earlyRipPrint")); }));

    // An older print structure whose print waits behind its RIP on the RIP channel (queued
    // after the blocked RIP-only command): the newer RIP-and-print waits for it.
    auto older = structure(1, QStringLiteral("A"));
    older->add(QStringLiteral("olderRip"), MethodKind::KivColorRip);
    older->add(QStringLiteral("olderPrint"), MethodKind::ColorPagesPrint, {}, true);
    start(older);
    auto newer = structure(1, QStringLiteral("B"));
    newer->add(QStringLiteral("newerRipPrint"), MethodKind::KivColorRipPrint, {}, true);
    start(newer);

    QThread::msleep(200);
    EXPECT_FALSE(i_rec->has(QStringLiteral("run newerRipPrint")));
    ripGate->open();
    ASSERT_TRUE(waitUntil([&] { return tableEmpty(); }));
    EXPECT_LT(i_rec->indexOf(QStringLiteral("result A 0 olderPrint")), i_rec->indexOf(QStringLiteral("run newerRipPrint")));
}

TEST_F(ChannelTest, PrintersOfOtherNumbersDoNotHoldEachOtherBack)
{
    auto gate = std::make_shared<Gate>();
    auto older = structure(2, QStringLiteral("A"));
    const Script blocked = gated(gate);
    older->add(QStringLiteral("rip2"), MethodKind::KivColorRip, blocked);
    older->add(QStringLiteral("print2"), MethodKind::ColorPagesPrint, {}, true);
    start(older);
    auto newer = structure(1, QStringLiteral("B"));
    newer->add(QStringLiteral("print1"), MethodKind::ColorPagesPrint, {}, true);
    start(newer);

    ASSERT_TRUE(waitUntil([&] { return i_rec->has(QStringLiteral("result B 0 print1")); }));
    EXPECT_FALSE(i_rec->has(QStringLiteral("run print2")));
    gate->open();
    ASSERT_TRUE(waitUntil([&] { return tableEmpty(); }));
}

TEST_F(ChannelTest, ShutDownJoinsEveryWorkerWhereverItWaits)
{
    // Workers of two printers and the shared channels, waiting on an empty queue, on their
    // previous request, for the first-print turn and for a permit.
    auto& channeler = rip::KivJobChanneler::getInstance();
    int holder = 0;
    ASSERT_TRUE(channeler.getPrintSemaphore().lock(&holder));
    auto gate = std::make_shared<Gate>();

    auto a = structure(1, QStringLiteral("A"));
    const Script blocked = gated(gate);
    a->add(QStringLiteral("ripA"), MethodKind::KivColorRip, blocked);
    a->add(QStringLiteral("printA"), MethodKind::ColorPagesPrint, {}, true);   // waits for ripA
    start(a);
    auto b = structure(1, QStringLiteral("B"));
    b->add(QStringLiteral("ripPrintB"), MethodKind::KivColorRipPrint, {}, true); // waits for A's turn
    start(b);
    auto c = structure(2, QStringLiteral("C"));
    c->add(QStringLiteral("printC"), MethodKind::ColorPagesPrint, {}, true);    // waits for the permit
    start(c);
    auto d = structure(2, QStringLiteral("D"));
    d->add(QStringLiteral("analyze"), MethodKind::PsAnalyze);
    d->add(QStringLiteral("inspect"), MethodKind::InspectBmf);                  // shared channels
    start(d);
    ASSERT_TRUE(waitUntil([&] { return gate->hasWaiter(); }));
    ASSERT_TRUE(waitUntil([&] { return channeler.getPrintSemaphore().getRequestLine().size() == 1; }));
    EXPECT_GT(rip::JobControler::getInstance().getMethodChannelCount(), 8);
    gate->open(); // the running step ends; nothing else may start after the stop

    auto done = std::async(std::launch::async, [] { rip::KivJobChanneler::disposeInstance(); });
    ASSERT_EQ(done.wait_for(std::chrono::seconds(20)), std::future_status::ready);
    EXPECT_EQ(rip::JobControler::getInstance().getMethodChannelCount(), 0);
}
