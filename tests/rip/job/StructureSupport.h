#pragma once

// Job structures over real job folders: scripted stand-ins of the RIP, print, tile and
// inspection requests, and a fixture with the job stores of a temporary installation, the
// spine's sinks and channeler, and a builder whose spool build a test chooses.

#include "SpineSupport.h"

#include "rip/dir/ClDirControler.h"
#include "rip/dir/DirClasses.h"
#include "rip/dir/RpDirControler.h"
#include "rip/dir/StoreTestSupport.h"
#include "rip/job/AbPrintJobRequest.h"
#include "rip/job/AbRipJobRequest.h"
#include "rip/job/AbTileJobRequest.h"
#include "rip/job/IfPageCountReceiver.h"
#include "rip/job/CommandStructures.h"
#include "rip/job/StrctKivSpool.h"
#include "rip/job/StrctVxlPrint.h"
#include "rip/literal/JobStatLiteral.h"
#include "rip/properties/AccessXml.h"
#include "rip/properties/PropAppValue.h"
#include "rip/properties/PropJobDir.h"
#include "rip/properties/XmlEdit.h"
#include "rip/properties/XmlRip.h"
#include "rip/properties/XmlSpool.h"
#include "rip/properties/XmlVxl.h"

#include <QFileInfo>

namespace structuretest {

using namespace spine;
using rip::MethodKind;
using storetest::ROLL;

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

// A RIP step of one tile of a tiled job.
class FakeTileRip final : public Scripted<rip::AbTileJobRequest>
{
public:
    FakeTileRip(const QString& name, std::shared_ptr<Recorder> rec, Script script, const std::shared_ptr<rip::AbJobStructure>& s,
                std::shared_ptr<rip::AbMethodRequest> prev, std::shared_ptr<rip::LayoutDir> layout,
                std::shared_ptr<rip::JobDir> job, QPoint tile, QList<QPoint> tiles)
        : Scripted(name, MethodKind::KivTileRip, std::move(rec), std::move(script), s->getPrinterNo(), s, std::move(prev),
                   std::make_shared<FakeBinding>(), std::move(layout), job, job->getTileInfo(tile.x(), tile.y()), tile,
                   tiles)
    {
    }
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

enum class Chain { RipPrintCut, RipOnly, PrintOnly, Spool, SpoolRipSep, TilePrint, TileRipOnly, TileRipPrint, Vxl, LocalOnly,
                   PlateRipOnly, PlateRipPrint };
enum class Cancel { None, Queued, Running };

struct Row
{
    const char* name = "";
    Chain chain = Chain::RipOnly;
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
    // Runs inside the step of that name.
    QString duringStep = {};
    std::function<void()> during = {};
    // How long each step stays busy.
    int holdMs = 2;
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
        std::shared_ptr<rip::LayoutDir> layout;
        if (row.chain == Chain::Vxl) {
            // A printer-data file: a job of its own store, without a layout.
            cmn::STRING key;
            EXPECT_TRUE(rip::VxDirControler::getInstance()->createJob(ROLL, outsideFile(QStringLiteral("row%1.vxl").arg(index)), key, true));
            run.key = key.getString();
            run.job = rip::VxDirControler::getInstance()->getJobDir(run.key);
        } else {
            rip::AbEditableDirControler& store = row.chain == Chain::SpoolRipSep
                ? static_cast<rip::AbEditableDirControler&>(*rip::RpDirControler::getInstance())
                : static_cast<rip::AbEditableDirControler&>(*rip::ClDirControler::getInstance());
            run.key = create(store, outsideFile(QStringLiteral("row%1.ps").arg(index)), true);
            run.job = store.getJobDir(run.key);
            layout = store.getLayoutDir(run.job->getLayoutDir());
        }
        EXPECT_FALSE(run.key.isEmpty());
        if (row.chain != Chain::Spool && row.chain != Chain::SpoolRipSep && row.chain != Chain::Vxl) {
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
            s.holdMs = row.holdMs;
            if (row.cancel == Cancel::Running && step == QLatin1String(row.cancelAt))
                s.gate = run.gate;
            if (step == row.duringStep)
                s.during = row.during;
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
        case Chain::PlateRipOnly:
            run.structure = std::make_shared<rip::StrctKivWhiteGenerateRipOnly>(ROLL, key, run.job, layout);
            add("rip", std::make_shared<FakeRip>("rip", MethodKind::KivWhiteGenerateRip, i_rec, script("rip"), run.structure, prev, layout, run.job));
            break;
        case Chain::PlateRipPrint:
            run.structure = std::make_shared<rip::StrctKivWhiteGenerateRIP_Print>(ROLL, key, layout);
            add("rip", std::make_shared<FakeRip>("rip", MethodKind::KivWhiteGenerateRip, i_rec, script("rip"), run.structure, prev, layout, run.job));
            for (int copy = 1; copy <= row.copies; ++copy) {
                const QString print = QStringLiteral("print%1").arg(copy);
                add(print, std::make_shared<FakePrint>(print, MethodKind::PageLayerPrint, i_rec, script(print), run.structure, prev, layout, copy, row.copies));
            }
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
        case Chain::TileRipOnly:
        case Chain::TileRipPrint: {
            const QList<QPoint> tiles{{1, 1}, {2, 1}};
            if (row.chain == Chain::TileRipOnly)
                run.structure = std::make_shared<rip::StrctKivTileRipOnly>(ROLL, key, run.job, layout);
            else
                run.structure = std::make_shared<rip::StrctKivTileRIP_Print>(ROLL, key, run.job, layout);
            for (const QPoint tile : tiles) {
                const QString rip = QStringLiteral("rip%1-%2").arg(tile.x()).arg(tile.y());
                add(rip, std::make_shared<FakeTileRip>(rip, i_rec, script(rip), run.structure, prev, layout, run.job, tile, tiles));
                for (int copy = 1; row.chain == Chain::TileRipPrint && copy <= row.copies; ++copy) {
                    const QString print = QStringLiteral("tile%1-%2").arg(tile.x()).arg(copy);
                    add(print, std::make_shared<FakePrint>(print, MethodKind::TilePrint, i_rec, script(print), run.structure, prev, layout, copy, row.copies, tile));
                }
            }
            break;
        }
        case Chain::Vxl:
            run.structure = std::make_shared<rip::StrctVxlPrint>(ROLL, key, run.job);
            for (int copy = 1; copy <= row.copies; ++copy) {
                const QString print = QStringLiteral("print%1").arg(copy);
                add(print, std::make_shared<FakeRequest>(print, MethodKind::VxlPrint, ROLL, run.structure, prev, i_rec, script(print), true));
            }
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

} // namespace structuretest
