// The concrete job structures over real job folders: each row runs one command's chain of
// scripted steps and checks what an operator and the job store see at its end.

#include "SpineSupport.h"

#include "rip/dir/ClDirControler.h"
#include "rip/dir/DirClasses.h"
#include "rip/dir/RpDirControler.h"
#include "rip/dir/StoreTestSupport.h"
#include "rip/job/AbPrintJobRequest.h"
#include "rip/job/AbRipJobRequest.h"
#include "rip/job/AbTileJobRequest.h"
#include "rip/job/IfPageCountReceiver.h"
#include "rip/job/PrintOnlyStructures.h"
#include "rip/job/RipOnlyStructures.h"
#include "rip/job/RipPrintStructures.h"
#include "rip/job/StrctKivSpool.h"
#include "rip/job/TileStructures.h"
#include "rip/literal/JobStatLiteral.h"
#include "rip/properties/PropAppValue.h"
#include "rip/properties/AccessXml.h"
#include "rip/properties/PropJobDir.h"
#include "rip/properties/XmlEdit.h"
#include "rip/properties/XmlRip.h"
#include "rip/properties/XmlSpool.h"

#include <QFileInfo>

using namespace spine;
using rip::MethodKind;
using storetest::ROLL;

namespace {

// A RIP step of a job placed on a layout.
class FakeRip final : public Scripted<rip::AbRipJobRequest>
{
public:
    FakeRip(const QString& name, MethodKind kind, std::shared_ptr<Recorder> rec, Script script,
            const std::shared_ptr<rip::AbJobStructure>& s, std::shared_ptr<rip::AbMethodRequest> prev,
            std::shared_ptr<rip::LayoutDir> layout, std::shared_ptr<rip::JobDir> job)
        : Scripted(name, kind, std::move(rec), std::move(script), s->getPrinterNo(), s, std::move(prev),
                   std::make_shared<FakeBinding>(), std::move(layout), job, job->getRipInfo())
    {
    }
};

// A print step of one copy (a tile print when given a tile).
class FakePrint final : public Scripted<rip::AbPrintJobRequest>, public rip::IfTileRequest
{
public:
    FakePrint(const QString& name, MethodKind kind, std::shared_ptr<Recorder> rec, Script script,
              const std::shared_ptr<rip::AbJobStructure>& s, std::shared_ptr<rip::AbMethodRequest> prev,
              std::shared_ptr<rip::LayoutDir> layout, int copy, int copies, QPoint tile = {})
        : Scripted(name, kind, std::move(rec), std::move(script), s->getPrinterNo(), s, std::move(prev),
                   std::make_shared<FakeBinding>(), std::move(layout), nullptr, copy, copies)
        , i_ptTile(tile)
    {
    }
    QPoint getTileNumber() const override { return i_ptTile; }
    QList<QPoint> getTileNumbers() const override { return {i_ptTile}; }

private:
    QPoint i_ptTile;
};

// The raster-preview inspection: keeps the page count it is told.
class FakeInspect final : public Scripted<rip::AbNativeRequest>, public rip::IfPageCountReceiver
{
public:
    FakeInspect(std::shared_ptr<Recorder> rec, Script script, const std::shared_ptr<rip::AbJobStructure>& s,
                std::shared_ptr<rip::AbMethodRequest> prev)
        : Scripted(QStringLiteral("inspect"), MethodKind::InspectBmf, std::move(rec), std::move(script),
                   s->getPrinterNo(), s, std::move(prev), std::make_shared<FakeBinding>())
    {
    }
    void setPages(int pages) override { told = pages; }
    std::atomic<int> told{-1};
};

enum class Chain { RipPrintCut, RipOnly, PrintOnly, Spool, SpoolRipSep, TilePrint, LocalOnly };
enum class Cancel { None, Queued, Running };

struct Row
{
    const char* name;
    Chain chain;
    int copies = 1;
    QMap<QString, int> results;      // the scripted result of a step (0 unless named)
    Cancel cancel = Cancel::None;    // Running: while the step named "cancelAt" runs
    const char* cancelAt = "";
    int status = 0;                  // the job's status at the end (-1: the job is gone)
    QStringList messages;            // "I|W KEY|args", %n the job's name
    bool ripDataKept = true;
    std::function<void(rip::JobDir&)> prepare = {};
    std::function<void(rip::JobDir&)> check = {};
    int deleteFlags = 0;
    bool deleteOnSpoolError = false;
    bool ends = true;
};

class StructureTest : public SpineFixture<storetest::StoreTest>
{
protected:
    void SetUp() override
    {
        SpineFixture::SetUp();
        rip::DirClasses::registerClasses();
        rip::AbDirControler::setJobTabler(i_list);
        i_list->setStatusReader([](rip::JobDir& job) {
            return rip::ClassUtil::getDirControlerInstance(job.getMethod())->getJobStatus(job.getSubDir());
        });
    }

    void TearDown() override
    {
        rip::PropAppValue::getInstance().set(QString::fromLatin1(rip::PropAppValue::DEL_ON_SPOOL_ERR), false);
        i_env->setJobDeleteFlags(0);
        SpineFixture::TearDown();
    }

    // A structure over a new colour (or RIP-separation) job, with the steps of the chain.
    struct Run
    {
        std::shared_ptr<rip::AbJobStructure> structure;
        std::shared_ptr<rip::JobDir> job;
        QString key;
        QMap<QString, std::shared_ptr<rip::AbMethodRequest>> steps;
        std::shared_ptr<Gate> gate = std::make_shared<Gate>();
    };

    Run build(const Row& row, int index)
    {
        Run run;
        rip::AbEditableDirControler& store = row.chain == Chain::SpoolRipSep
            ? static_cast<rip::AbEditableDirControler&>(*rip::RpDirControler::getInstance())
            : static_cast<rip::AbEditableDirControler&>(*rip::ClDirControler::getInstance());
        run.key = create(store, outsideFile(QStringLiteral("row%1.ps").arg(index)), true);
        EXPECT_FALSE(run.key.isEmpty());
        run.job = store.getJobDir(run.key);
        const std::shared_ptr<rip::LayoutDir> layout = store.getLayoutDir(run.job->getLayoutDir());
        if (row.chain != Chain::Spool && row.chain != Chain::SpoolRipSep) {
            // A spooled job: its RIP document lists its page.
            const std::shared_ptr<rip::XmlRip> rip = run.job->createRipInfo();
            rip->setPages(std::make_shared<QList<qint32>>(QList<qint32>{1}));
            EXPECT_TRUE(run.job->saveRipInfo(rip));
        }
        EXPECT_TRUE(write(run.job->getDir() + QStringLiteral("/Rip_001.cmyk"), "cmyk"));
        EXPECT_TRUE(write(run.job->getDir() + QStringLiteral("/Rip_001.bin"), "bin"));
        if (row.prepare)
            row.prepare(*run.job);

        std::shared_ptr<rip::AbMethodRequest> prev;
        auto script = [&](const QString& step) {
            Script s;
            s.result = row.results.value(step, 0);
            s.holdMs = 2; // a step takes time: a print time of 0 would read as never printed
            if (row.cancel == Cancel::Running && step == QLatin1String(row.cancelAt))
                s.gate = run.gate;
            return s;
        };
        auto add = [&](const QString& step, std::shared_ptr<rip::AbMethodRequest> request) {
            run.structure->addMethod(request);
            run.steps.insert(step, request);
            prev = request;
        };
        const rip::AbJobStructure::Key key;
        switch (row.chain) {
        case Chain::RipPrintCut:
            run.structure = std::make_shared<rip::StrctKivColorPagesRIP_Print_Cut>(ROLL, key, layout);
            add("rip", std::make_shared<FakeRip>("rip", MethodKind::KivColorRip, i_rec, script("rip"), run.structure, prev, layout, run.job));
            for (int copy = 1; copy <= row.copies; ++copy) {
                const QString print = QStringLiteral("print%1").arg(copy);
                const QString cut = QStringLiteral("cut%1").arg(copy);
                add(print, std::make_shared<FakePrint>(print, MethodKind::ColorPagesPrint, i_rec, script(print), run.structure, prev, layout, copy, row.copies));
                add(cut, std::make_shared<FakeRequest>(cut, MethodKind::ColorPagesCut, ROLL, run.structure, prev, i_rec, script(cut), true));
            }
            break;
        case Chain::RipOnly:
            run.structure = std::make_shared<rip::StrctKivColorRipOnly>(ROLL, key, run.job, layout);
            add("rip", std::make_shared<FakeRip>("rip", MethodKind::KivColorRip, i_rec, script("rip"), run.structure, prev, layout, run.job));
            break;
        case Chain::LocalOnly:
            run.structure = std::make_shared<rip::StrctKivColorRipOnly>(ROLL, key, run.job, layout);
            add("local", std::make_shared<FakeLocalRequest>("local", run.structure, prev, i_rec, row.results.value("local")));
            break;
        case Chain::PrintOnly:
            run.structure = std::make_shared<rip::StrctColorPagesPrintOnly>(ROLL, key, layout);
            for (int copy = 1; copy <= row.copies; ++copy) {
                const QString print = QStringLiteral("print%1").arg(copy);
                add(print, std::make_shared<FakePrint>(print, MethodKind::ColorPagesPrint, i_rec, script(print), run.structure, prev, layout, copy, row.copies));
            }
            break;
        case Chain::Spool:
        case Chain::SpoolRipSep:
            run.structure = std::make_shared<rip::StrctKivSpool>(ROLL, key, run.job);
            add("prerip", std::make_shared<FakeRequest>("prerip", MethodKind::KivPreRip, ROLL, run.structure, prev, i_rec, script("prerip")));
            add("analyze", std::make_shared<FakeRequest>("analyze", MethodKind::PsAnalyze, ROLL, run.structure, prev, i_rec, script("analyze")));
            add("inspect", std::make_shared<FakeInspect>(i_rec, script("inspect"), run.structure, prev));
            break;
        case Chain::TilePrint:
            run.structure = std::make_shared<rip::StrctTilePrintOnly>(ROLL, key, run.job, layout);
            for (const QPoint tile : {QPoint(1, 1), QPoint(2, 1)}) {
                for (int copy = 1; copy <= row.copies; ++copy) {
                    const QString print = QStringLiteral("tile%1-%2").arg(tile.x()).arg(copy);
                    add(print, std::make_shared<FakePrint>(print, MethodKind::TilePrint, i_rec, script(print), run.structure, prev, layout, copy, row.copies, tile));
                }
            }
            break;
        }
        return run;
    }

    // A spooled file: PostScript, 200 mm by 100 mm of paper and preview at 1 dot per mm.
    static void spooled(rip::JobDir& job, const QString& format = QStringLiteral("PS"), int pages = 1,
                        QSize paper = QSize(200, 100))
    {
        const std::shared_ptr<rip::XmlSpool> spool = job.getSpoolInfo();
        spool->setFormat(format);
        spool->setPages(pages);
        spool->setScanDpi(25.4);
        spool->setFeedDpi(25.4);
        spool->setPaperSize(paper);
        spool->setPreviewSize(paper);
    }

    int statusOf(const Run& run) const
    {
        return rip::ClassUtil::getDirControlerInstance(run.job->getMethod())->getJobStatus(run.key);
    }
};

QStringList named(QStringList lines, const QString& name)
{
    for (QString& line : lines)
        line.replace(QStringLiteral("%n"), name);
    return lines;
}

} // namespace

TEST_F(StructureTest, ChainAndOutcomeGiveTheJobsStatusMessagesAndRipData)
{
    using rip::JobStatLiteral;
    const int printed = JobStatLiteral::IDX_JOB_PRINTED; // standby after a print
    const QList<Row> rows = {
        {"RIP-print-cut x2", Chain::RipPrintCut, 2, {}, Cancel::None, "", printed,
         {"I IJ1_JOB040_RIP_START|%n", "I IJ1_JOB041_RIP_FINISH|%n",
          "I IJ2_JOB050_CMD_START|%n|1", "I IJ2_JOB051_CMD_FINISH|%n|1", "I IJ2_JOB160_CUT_START|%n|1", "I IJ2_JOB161_CUT_FINISH|%n|1",
          "I IJ2_JOB050_CMD_START|%n|2", "I IJ2_JOB051_CMD_FINISH|%n|2", "I IJ2_JOB160_CUT_START|%n|2", "I IJ2_JOB161_CUT_FINISH|%n|2"}},
        {"RIP-print-cut, first cut fails", Chain::RipPrintCut, 2, {{"cut1", -1}}, Cancel::None, "", JobStatLiteral::IDX_FAILED,
         {"I IJ1_JOB040_RIP_START|%n", "I IJ1_JOB041_RIP_FINISH|%n", "I IJ2_JOB050_CMD_START|%n|1", "I IJ2_JOB051_CMD_FINISH|%n|1",
          "I IJ2_JOB160_CUT_START|%n|1", "I IJ1_JOB034_REMOVED|%n|1", "I EJ2_JOB162_CUT_ERR|%n|1"}},
        {"RIP-print-cut, print retry error", Chain::RipPrintCut, 1, {{"print1", -3}}, Cancel::None, "", JobStatLiteral::IDX_FAILED,
         {"I IJ1_JOB040_RIP_START|%n", "I IJ1_JOB041_RIP_FINISH|%n", "I IJ2_JOB050_CMD_START|%n|1",
          "I IJ1_JOB034_REMOVED|%n|1", "I EJ2_JOB052_CMD_ERR|%n|1"}},
        {"RIP only fails", Chain::RipOnly, 1, {{"rip", -1}}, Cancel::None, "", JobStatLiteral::IDX_FAILED,
         {"I IJ1_JOB040_RIP_START|%n", "I IJ1_JOB034_REMOVED|%n", "I EJ1_JOB042_RIP_ERR|%n"}, false},
        {"RIP only succeeds", Chain::RipOnly, 1, {}, Cancel::None, "", JobStatLiteral::IDX_JOB_STANDBY,
         {"I IJ1_JOB040_RIP_START|%n", "I IJ1_JOB041_RIP_FINISH|%n"}},
        {"cancel while queued", Chain::RipPrintCut, 1, {}, Cancel::Queued, "", JobStatLiteral::IDX_JOB_STANDBY,
         {"I IJ2_JOB032_CANCEL_DETECT|%n|1", "I IJ1_JOB034_REMOVED|%n|1"}},
        {"cancel during RIP", Chain::RipPrintCut, 1, {}, Cancel::Running, "rip", JobStatLiteral::IDX_CANCEL,
         {"I IJ1_JOB040_RIP_START|%n", "I IJ2_JOB032_CANCEL_DETECT|%n|1", "I IJ2_JOB033_CANCELED|%n|1"}, false},
        {"end code 7 keeps it running", Chain::LocalOnly, 1, {{"local", 7}}, Cancel::None, "", JobStatLiteral::IDX_JOB_WAIT_RIP,
         {}, true, {}, {}, 0, false, false},
        {"spool of an HPGL file", Chain::Spool, 1, {}, Cancel::None, "", JobStatLiteral::IDX_FAILED,
         {"I IJ1_JOB000_SPL_START|%n", "W EJ0_JOB400_FORMAT|%n", "I IJ1_JOB034_REMOVED|%n", "I EJ1_JOB002_SPL_ERR|%n"}, true,
         [](rip::JobDir& job) { spooled(job, QStringLiteral("HPGL")); }},
        {"spool of a printer-data file", Chain::Spool, 1, {}, Cancel::None, "", JobStatLiteral::IDX_FAILED,
         {"I IJ1_JOB000_SPL_START|%n", "W EJ0_JOB400_FORMAT|%n", "I IJ1_JOB034_REMOVED|%n", "I EJ1_JOB002_SPL_ERR|%n"}, true,
         [](rip::JobDir& job) { spooled(job, QStringLiteral("VXL")); }},
        {"spool without a feed size", Chain::Spool, 1, {}, Cancel::None, "", JobStatLiteral::IDX_FAILED,
         {"I IJ1_JOB000_SPL_START|%n", "W EJ0_JOB401_NO_SIZE|%n", "I IJ1_JOB034_REMOVED|%n", "I EJ1_JOB002_SPL_ERR|%n"}, true,
         [](rip::JobDir& job) { spooled(job, QStringLiteral("PS"), 1, QSize(200, 0)); }},
        {"spool of an unknown format goes on", Chain::Spool, 1, {}, Cancel::None, "", JobStatLiteral::IDX_JOB_STANDBY,
         {"I IJ1_JOB000_SPL_START|%n", "W EJ0_JOB400_FORMAT|%n", "I IJ1_JOB001_SPL_FINISH|%n"}, true,
         [](rip::JobDir& job) { spooled(job, QStringLiteral("XYZ")); }},
        {"RIP separation of 3 pages keeps 1", Chain::SpoolRipSep, 1, {}, Cancel::None, "", JobStatLiteral::IDX_JOB_STANDBY,
         {"I IJ1_JOB000_SPL_START|%n", "I IJ1_JOB402_REDUCE_PAGE|%n", "I IJ1_JOB001_SPL_FINISH|%n"}, true,
         [](rip::JobDir& job) { spooled(job, QStringLiteral("PS"), 3); },
         [](rip::JobDir& job) {
             const auto saved = std::dynamic_pointer_cast<rip::XmlSpool>(
                 rip::AccessXml::loadProperty(job.getDir() + QStringLiteral("/SpoolInfo.xml")));
             ASSERT_TRUE(saved);
             EXPECT_EQ(saved->getPages(), 1);
             EXPECT_EQ(job.getRipInfo()->getPages()->size(), 1);
         }},
        {"rotated 90 degrees at 50 % on 200 x 100", Chain::Spool, 1, {}, Cancel::None, "", JobStatLiteral::IDX_JOB_STANDBY,
         {"I IJ1_JOB000_SPL_START|%n", "I IJ1_JOB001_SPL_FINISH|%n"}, true,
         [](rip::JobDir& job) {
             spooled(job);
             job.getEditParam()->setRotate(90);
             job.getEditParam()->setScaleRatio(std::make_shared<cmn::DimDouble>(50.0, 50.0));
         },
         [](rip::JobDir& job) {
             const auto scale = job.getEditParam()->getScale();
             ASSERT_TRUE(scale);
             EXPECT_DOUBLE_EQ(scale->getWidth(), 50.0);
             EXPECT_DOUBLE_EQ(scale->getHeight(), 100.0);
         }},
        {"print with delete flag 1 removes the job", Chain::PrintOnly, 1, {}, Cancel::None, "", -1,
         {"I IJ2_JOB050_CMD_START|%n|1", "I IJ2_JOB051_CMD_FINISH|%n|1"}, false, {}, {}, 1},
        {"print with delete flags 4 and 8 keeps the job", Chain::PrintOnly, 1, {}, Cancel::None, "", printed,
         {"I IJ2_JOB050_CMD_START|%n|1", "I IJ2_JOB051_CMD_FINISH|%n|1"}, false, {}, {}, 12},
        {"failed spool with DeleteOnSpoolError", Chain::Spool, 1, {{"prerip", -1}}, Cancel::None, "", -1,
         {"I IJ1_JOB000_SPL_START|%n", "I IJ1_JOB034_REMOVED|%n", "I EJ1_JOB002_SPL_ERR|%n"}, false,
         [](rip::JobDir& job) { spooled(job); }, {}, 0, true},
        {"failed spool without DeleteOnSpoolError", Chain::Spool, 1, {{"prerip", -1}}, Cancel::None, "", JobStatLiteral::IDX_FAILED,
         {"I IJ1_JOB000_SPL_START|%n", "I IJ1_JOB034_REMOVED|%n", "I EJ1_JOB002_SPL_ERR|%n"}, true,
         [](rip::JobDir& job) { spooled(job); }},
        {"spool cancelled while queued, without DeleteOnSpoolError", Chain::Spool, 1, {}, Cancel::Queued, "", JobStatLiteral::IDX_CANCEL,
         {"I IJ1_JOB030_CANCEL_DETECT|%n", "I IJ1_JOB034_REMOVED|%n"}, true, [](rip::JobDir& job) { spooled(job); }},
        {"spool cancelled while queued, with DeleteOnSpoolError", Chain::Spool, 1, {}, Cancel::Queued, "", -1,
         {"I IJ1_JOB030_CANCEL_DETECT|%n", "I IJ1_JOB034_REMOVED|%n"}, false, [](rip::JobDir& job) { spooled(job); }, {}, 0, true},
        {"tile print of 2 tiles x 2 copies", Chain::TilePrint, 2, {}, Cancel::None, "", JobStatLiteral::IDX_JOB_STANDBY,
         {"I IJ4_JOB100_TILE_CMD_START|1|1|%n|1", "I IJ4_JOB101_TILE_CMD_FINISH|1|1|%n|1",
          "I IJ4_JOB100_TILE_CMD_START|1|1|%n|2", "I IJ4_JOB101_TILE_CMD_FINISH|1|1|%n|2",
          "I IJ4_JOB100_TILE_CMD_START|2|1|%n|1", "I IJ4_JOB101_TILE_CMD_FINISH|2|1|%n|1",
          "I IJ4_JOB100_TILE_CMD_START|2|1|%n|2", "I IJ4_JOB101_TILE_CMD_FINISH|2|1|%n|2"}, true,
         [](rip::JobDir& job) {
             job.getEditParam()->setTilePrintTile(std::make_shared<rip::XmlEdit::TileList>(rip::XmlEdit::TileList{{1, 1}, {2, 1}}));
         }},
    };

    int index = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ++index;
        i_msgs->clear();
        i_env->setJobDeleteFlags(row.deleteFlags);
        rip::PropAppValue::getInstance().set(QString::fromLatin1(rip::PropAppValue::DEL_ON_SPOOL_ERR), row.deleteOnSpoolError);
        Run run = build(row, index);
        const QString name = run.job->getInputFileName();
        const QString folder = run.job->getDir();

        // Cancel while queued: another command holds the channel the first step waits for.
        auto blocker = std::make_shared<Gate>();
        if (row.cancel == Cancel::Queued) {
            auto busy = structure(ROLL, QStringLiteral("busy"));
            busy->add(QStringLiteral("busy"), row.chain == Chain::Spool ? MethodKind::KivPreRip : MethodKind::KivColorRip,
                      gated(blocker));
            start(busy);
            ASSERT_TRUE(waitUntil([&] { return blocker->hasWaiter(); }));
        }
        start(run.structure);
        if (row.cancel == Cancel::Queued) {
            rip::JobControler::getInstance().cancelJob(run.structure->getKey());
            blocker->open();
        } else if (row.cancel == Cancel::Running) {
            ASSERT_TRUE(waitUntil([&] { return run.gate->hasWaiter(); }));
            rip::JobControler::getInstance().cancelJob(run.structure->getKey());
            EXPECT_EQ(statusOf(run), JobStatLiteral::IDX_CANCELING);
        }

        if (row.ends) {
            ASSERT_TRUE(waitUntil([&] { return run.structure->isEnded() && tableEmpty(); }));
        } else {
            ASSERT_TRUE(waitUntil([&] { return run.steps.first()->isFinish(); }));
            QThread::msleep(50);
            EXPECT_FALSE(run.structure->isEnded());
            EXPECT_EQ(rip::JobControler::getInstance().getExecutingJobCount(), 1);
        }
        EXPECT_EQ(i_msgs->lines(), named(row.messages, name));
        if (row.status < 0) {
            EXPECT_FALSE(QFileInfo::exists(folder));
        } else {
            EXPECT_EQ(statusOf(run), row.status);
            EXPECT_EQ(QFileInfo::exists(folder + QStringLiteral("/Rip_001.cmyk")), row.ripDataKept);
            EXPECT_EQ(QFileInfo::exists(folder + QStringLiteral("/Rip_001.bin")), row.ripDataKept);
        }
        if (row.check)
            row.check(*run.job);
        if (!row.ends)
            rip::JobControler::getInstance().cancelAllJobs();
    }
}
