// The raster-preview binding: the previews of the pre-RIP handed to the job's raster-preview
// file object, the order of the hand-over, the faults of the previews and of the object, the
// cancel and the statuses.

#include "RipTestSupport.h"

#include "platform/include/ZvkBmfAccs3.h"
#include "rip/bmf/BmfIo.h"
#include "rip/dir/JobDir.h"
#include "rip/dll/BmfAccess.h"
#include "rip/properties/PropSpotInput.h"

using namespace enginebinding;
using rip::BmfAccess;

namespace {

// Two pages: a magenta patch on white, and a spot colour.
QByteArray twoPages()
{
    return enginetest::postScript(144, 72,
        {QStringLiteral("0 0 0 0 setcmykcolor 0 0 144 72 rectfill 0 1 0 0 setcmykcolor 36 18 36 36 rectfill"),
         QStringLiteral("[/Separation /Gold /DeviceCMYK {pop 0 0.2 0.9 0.1}] setcolorspace 1 setcolor 0 0 144 72 rectfill")},
        QStringLiteral("%%DocumentCustomColors: (Gold)\n"));
}

// What the library hands to a raster-preview object, in order; a call named in refuse answers
// false.
class RecordingOutput final : public platform::IfZvkBmfOutput
{
public:
    bool createSpotInfo() override { return add(QStringLiteral("createSpotInfo")); }
    void notifySpotData(qint32 index, const QString& name) override { add(QStringLiteral("spot %1 %2").arg(index).arg(name)); }
    bool saveSpotInfo() override { return add(QStringLiteral("saveSpotInfo")); }
    bool openOutputChannel(qint32 page, qint32 w, qint32 h) override { return add(QStringLiteral("open %1 %2x%3").arg(page).arg(w).arg(h)); }
    bool notifyPreviewData(qint32 page, qint32 x, qint32 y, qint32 count, const QByteArray& row) override
    {
        rows[page].append(row);
        return add(QStringLiteral("row %1 %2 %3 %4").arg(page).arg(x).arg(y).arg(count));
    }
    bool closeOutputChannel(qint32 page) override { return add(QStringLiteral("close %1").arg(page)); }

    QStringList calls;
    QMap<int, QByteArray> rows;
    QString refuse;

private:
    bool add(const QString& call)
    {
        calls << call;
        return !call.startsWith(refuse) || refuse.isEmpty();
    }
};

class PagesOnly final : public platform::IfZvkBmfSpool
{
public:
    explicit PagesOnly(int n) : i_n(n) {}
    qint32 queryPages() const override { return i_n; }

private:
    int i_n;
};

class BmfAccessTest : public RipTest
{
protected:
    // A job "J1" whose two pages the pre-RIP has made previews of.
    std::shared_ptr<rip::JobDir> preRipped()
    {
        ripLayout(twoPages(), 144, 72);
        std::shared_ptr<rip::JobDir> job = dirs[0]->getJobDir(QStringLiteral("J1"));
        auto s = std::make_shared<rip::XmlSpool>(spool());
        i_env->setLongEdgePreviewSize(96);
        EXPECT_EQ(binding()->preRip(*i_env, *s), 0) << i_log.handler->lines().join('\n').toStdString();
        job->setSpoolInfo(s);
        return job;
    }

    std::unique_ptr<BmfAccess> inspection()
    {
        auto b = std::make_unique<BmfAccess>(jobDir(), workDir(), i_log.logger);
        start(*b);
        return b;
    }
};

TEST_F(BmfAccessTest, HandsThePreviewsToTheJobsRasterPreview)
{
    std::shared_ptr<rip::JobDir> job = preRipped();
    rip::BmfIo io(*job);
    auto b = inspection();
    ASSERT_EQ(b->inspectBmf(*i_env, *job->getSpoolInfo(), io), 0) << i_log.handler->lines().join('\n').toStdString();
    for (const char* name : {"page000.ppx", "page001.ppx"})
        EXPECT_EQ(testsupport::readFile(jobFile(QLatin1String(name))), testsupport::readFile(workDir() + QLatin1Char('/') + QLatin1String(name)))
            << name << ": every pixel as the pre-RIP left it";
    EXPECT_TRUE(QFileInfo::exists(jobFile(QStringLiteral("Preview_000.jpeg"))));
    EXPECT_TRUE(QFileInfo::exists(jobFile(QStringLiteral("Thumbnail_001.jpeg"))));
    EXPECT_EQ(job->getSpotInfo()->getSpot(1), QStringLiteral("Gold"));
    EXPECT_EQ(job->getSpoolInfo()->getCmykVector(), true);
    EXPECT_EQ(job->getSpoolInfo()->getRgbRaster(), false);
    const QStringList calls = i_observer.calls();
    EXPECT_TRUE(calls.contains(QStringLiteral("page 1")) && calls.contains(QStringLiteral("page 2"))) << calls.join(", ").toStdString();
    EXPECT_TRUE(calls.contains(QStringLiteral("percent 100")));
}

TEST_F(BmfAccessTest, SpotsFirstThenEachPageRowByRowFromTheTopOnce)
{
    preRipped();
    RecordingOutput out;
    auto b = inspection();
    ASSERT_EQ(BmfAccess::getLibrary()->inspectBmf(*b, PagesOnly(2), out), 0);
    QStringList expected{QStringLiteral("createSpotInfo"), QStringLiteral("spot 1 Gold"), QStringLiteral("saveSpotInfo")};
    for (int page = 1; page <= 2; ++page) {
        expected << QStringLiteral("open %1 96x48").arg(page);
        for (int y = 0; y < 48; ++y)
            expected << QStringLiteral("row %1 0 %2 96").arg(page).arg(y);
        expected << QStringLiteral("close %1").arg(page);
    }
    EXPECT_EQ(out.calls, expected);
    EXPECT_EQ(out.rows.value(2), testsupport::readFile(workDir() + QStringLiteral("/page001.ppx")));
}

TEST_F(BmfAccessTest, FaultsOfThePreviewsOrOfTheObjectFailTheInspection)
{
    preRipped();
    const QString info = workDir() + QLatin1Char('/') + QLatin1String(platform::KIV_PRERIP_INFO);
    const QByteArray goodInfo = testsupport::readFile(info);
    const QByteArray goodPage = testsupport::readFile(workDir() + QStringLiteral("/page001.ppx"));
    struct Case {
        const char* what;
        std::function<void()> spoil;
        int pages;
        QString refuse;
        const char* id;     // what the operator is shown
        bool handsOver;     // whether anything reached the object
    } cases[] = {
        {"no description", [&] { QFile::remove(info); }, 2, {}, "( 0x08018b01 )", false},
        {"a description of garbage", [&] { testsupport::writeFile(info, "\x01\x02 no keys"); }, 2, {}, "( 0x08018b01 )", false},
        {"previews of another page count", [] {}, 3, {}, "( 0x08018b04 )", false},
        {"a preview cut off", [&] { testsupport::writeFile(workDir() + QStringLiteral("/page001.ppx"), goodPage.left(500)); }, 2, {},
         "( 0x08018b02 )", false},
        {"a preview file outside the work folder",
         [&] { testsupport::writeFile(info, QByteArray(goodInfo).replace("page001.ppx", "../../outside.ppx")); }, 2, {},
         "( 0x08018b02 )", false},
        {"the object refuses a page", [] {}, 2, QStringLiteral("open 2"), "( 0x08018b03 )", true},
        {"the object refuses a row", [] {}, 2, QStringLiteral("row 1 0 7"), "( 0x08018b03 )", true},
    };
    for (const Case& c : cases) {
        testsupport::writeFile(info, goodInfo);
        testsupport::writeFile(workDir() + QStringLiteral("/page001.ppx"), goodPage);
        c.spoil();
        RecordingOutput out;
        out.refuse = c.refuse;
        auto b = inspection();
        EXPECT_EQ(BmfAccess::getLibrary()->inspectBmf(*b, PagesOnly(c.pages), out), -1) << c.what;
        EXPECT_TRUE(lastShown().contains(QLatin1String(c.id))) << c.what << ": " << lastShown().toStdString();
        EXPECT_EQ(!out.calls.isEmpty(), c.handsOver) << c.what;
        if (!out.calls.filter(QStringLiteral("open")).isEmpty()) {
            EXPECT_TRUE(out.calls.last().startsWith(QLatin1String("close")) || out.calls.last().startsWith(QLatin1String("open")))
                << c.what << ": a page taken on is closed again";
        }
    }
}

TEST_F(BmfAccessTest, ACancelClosesThePageAndEndsTheInspection)
{
    preRipped();
    RecordingOutput out;
    auto b = inspection();
    b->indicateCancel();
    EXPECT_EQ(BmfAccess::getLibrary()->inspectBmf(*b, PagesOnly(2), out), -2);
    EXPECT_EQ(out.calls.filter(QStringLiteral("open")), QStringList{QStringLiteral("open 1 96x48")});
    EXPECT_EQ(out.calls.last(), QStringLiteral("close 1"));
    EXPECT_TRUE(i_observer.saw(QStringLiteral("cancel")));
}

class FixedBmf final : public platform::ZvkBmfAccs3
{
public:
    int status = 0;
    void initialize() override {}
    void cleaning() override {}
    int inspectBmf(platform::IfNativeCallback&, const platform::IfZvkBmfSpool&, platform::IfZvkBmfOutput&) override { return status; }
};

TEST_F(BmfAccessTest, StatusesOfTheLibraryReachTheRequestAsTheFourKnownOnes)
{
    std::shared_ptr<rip::JobDir> job = preRipped();
    rip::BmfIo io(*job);
    FixedBmf lib;
    BmfAccess::setLibraryForTest(&lib);
    for (const auto& [native, seen] : QList<std::pair<int, int>>{{0, 0}, {-1, -1}, {-2, -2}, {-3, -3}, {3, -1}, {-100, -1}}) {
        lib.status = native;
        EXPECT_EQ(inspection()->inspectBmf(*i_env, *job->getSpoolInfo(), io), seen) << native;
    }
    BmfAccess::setLibraryForTest(nullptr);
}

} // namespace
