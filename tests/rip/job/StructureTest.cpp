// The concrete job structures over real job folders: each row runs one command's chain of
// scripted steps and checks what an operator and the job store see at its end.

#include "StructureSupport.h"

#include "rip/job/ProgressRowModel.h"
#include "rip/job/ProgressViewModel.h"

using namespace structuretest;

namespace {

// The expected messages carry %n because the input file name is known only once build() has made
// the job. The list comes in by value, so the row's own list stays as written and the filled-in
// copy is returned.
QStringList named(QStringList lines, const QString& name)
{
    for (QString& line : lines)
        line.replace(QStringLiteral("%n"), name);
    return lines;
}

// Prepare hook of the tile rows. The order of the list is the order in which the tiles run, which
// the expected messages depend on: tile 1|1 comes before 2|1.
void twoTiles(rip::JobDir& job)
{
    job.getEditParam()->setTilePrintTile(std::make_shared<rip::XmlEdit::TileList>(rip::XmlEdit::TileList{{1, 1}, {2, 1}}));
}

// The plate pages written before a plate RIP; the stored RIP document of a plate RIP that
// succeeded lists its single page.
void threePlates(rip::JobDir& job)
{
    // The list is replaced in the job's own RIP document and then saved, so memory and RipInfo.xml
    // both start with three pages. A check that later finds one page in the file therefore proves
    // that the run rewrote it.
    const std::shared_ptr<rip::XmlRip> rip = job.getRipInfo();
    rip->setPages(std::make_shared<QList<qint32>>(QList<qint32>{1, 2, 3}));
    EXPECT_TRUE(job.saveRipInfo(rip));
}

// Check hook that loads RipInfo.xml afresh from the job folder instead of asking job.getRipInfo(),
// because a page list shortened in memory but not saved would otherwise pass.
void onePageStored(rip::JobDir& job)
{
    const auto saved = std::dynamic_pointer_cast<rip::XmlRip>(rip::AccessXml::loadProperty(job.getDir() + QStringLiteral("/RipInfo.xml")));
    // Guards the dereference below against a document that failed to load, is of another class or
    // has no page list. A fatal assertion leaves just this helper, so the row loop goes on.
    ASSERT_TRUE(saved && saved->getPages());
    EXPECT_EQ(*saved->getPages(), QList<qint32>{1});
}

} // namespace

// Runs the whole table in one test body: build the row's job, start it, cancel it if asked, wait
// for its end, then compare messages, status, RIP files and any extra check. An ASSERT that fails
// in the body itself ends the test, so the rows after it do not run.
TEST_F(StructureTest, ChainAndOutcomeGiveTheJobsStatusMessagesAndRipData)
{
    using rip::JobStatLiteral;
    const int printed = JobStatLiteral::IDX_JOB_PRINTED; // standby after a print
    // The rows are filled by position. After the messages come: whether the RIP data are kept, the
    // prepare hook, the check hook, the delete flags, DeleteOnSpoolError and whether the structure
    // ends; values left out take the defaults of Row. The scripted end codes are given by step
    // name, so {"cut1", -1} fails the first cut. With two copies the first row expects 2 RIP
    // messages and 2 x 4 for print and cut, 10 in all; with the first cut failing the list stops
    // after 6, since the second copy is not started.
    const QList<Row> rows = {
        {"RIP-print-cut x2", Chain::RipPrintCut, 2, {}, Cancel::None, "", printed,
         {"I IJ1_JOB040_RIP_START|%n", "I IJ1_JOB041_RIP_FINISH|%n",
          "I IJ2_JOB050_CMD_START|%n|1", "I IJ2_JOB051_CMD_FINISH|%n|1", "I IJ2_JOB160_CUT_START|%n|1", "I IJ2_JOB161_CUT_FINISH|%n|1",
          "I IJ2_JOB050_CMD_START|%n|2", "I IJ2_JOB051_CMD_FINISH|%n|2", "I IJ2_JOB160_CUT_START|%n|2", "I IJ2_JOB161_CUT_FINISH|%n|2"}},
        {"RIP-print-cut, first cut fails", Chain::RipPrintCut, 2, {{"cut1", -1}}, Cancel::None, "", JobStatLiteral::IDX_FAILED,
         {"I IJ1_JOB040_RIP_START|%n", "I IJ1_JOB041_RIP_FINISH|%n", "I IJ2_JOB050_CMD_START|%n|1", "I IJ2_JOB051_CMD_FINISH|%n|1",
          "I IJ2_JOB160_CUT_START|%n|1", "I EJ2_JOB162_CUT_ERR|%n|1"}},
        {"RIP-print-cut, print retry error", Chain::RipPrintCut, 1, {{"print1", -3}}, Cancel::None, "", JobStatLiteral::IDX_FAILED,
         {"I IJ1_JOB040_RIP_START|%n", "I IJ1_JOB041_RIP_FINISH|%n", "I IJ2_JOB050_CMD_START|%n|1",
          "I EJ2_JOB052_CMD_ERR|%n|1"}},
        {"RIP only fails", Chain::RipOnly, 1, {{"rip", -1}}, Cancel::None, "", JobStatLiteral::IDX_FAILED,
         {"I IJ1_JOB040_RIP_START|%n", "I EJ1_JOB042_RIP_ERR|%n"}, false},
        {"RIP only succeeds", Chain::RipOnly, 1, {}, Cancel::None, "", JobStatLiteral::IDX_JOB_STANDBY,
         {"I IJ1_JOB040_RIP_START|%n", "I IJ1_JOB041_RIP_FINISH|%n"}},
        {"cancel while queued", Chain::RipPrintCut, 1, {}, Cancel::Queued, "", JobStatLiteral::IDX_JOB_STANDBY,
         {"I IJ2_JOB032_CANCEL_DETECT|%n|1", "I IJ1_JOB034_REMOVED|%n|1"}},
        {"cancel during RIP", Chain::RipPrintCut, 1, {}, Cancel::Running, "rip", JobStatLiteral::IDX_CANCEL,
         {"I IJ1_JOB040_RIP_START|%n", "I IJ2_JOB032_CANCEL_DETECT|%n|1", "I IJ2_JOB033_CANCELED|%n|1"}, false},
        {"end code 7 keeps it running", Chain::LocalOnly, 1, {{"local", 7}}, Cancel::None, "", JobStatLiteral::IDX_JOB_WAIT_RIP,
         {}, true, {}, {}, 0, false, false},
        {"spool of an HPGL file", Chain::Spool, 1, {}, Cancel::None, "", JobStatLiteral::IDX_FAILED,
         {"I IJ1_JOB000_SPL_START|%n", "W EJ0_JOB400_FORMAT|%n", "I EJ1_JOB002_SPL_ERR|%n"}, true,
         [](rip::JobDir& job) { spooled(job, QStringLiteral("HPGL")); }},
        {"spool of a printer-data file", Chain::Spool, 1, {}, Cancel::None, "", JobStatLiteral::IDX_FAILED,
         {"I IJ1_JOB000_SPL_START|%n", "W EJ0_JOB400_FORMAT|%n", "I EJ1_JOB002_SPL_ERR|%n"}, true,
         [](rip::JobDir& job) { spooled(job, QStringLiteral("VXL")); }},
        {"spool without a feed size", Chain::Spool, 1, {}, Cancel::None, "", JobStatLiteral::IDX_FAILED,
         {"I IJ1_JOB000_SPL_START|%n", "W EJ0_JOB401_NO_SIZE|%n", "I EJ1_JOB002_SPL_ERR|%n"}, true,
         [](rip::JobDir& job) { spooled(job, QStringLiteral("PS"), 1, QSize(200, 0)); }},
        {"spool of an unknown format goes on", Chain::Spool, 1, {}, Cancel::None, "", JobStatLiteral::IDX_JOB_STANDBY,
         {"I IJ1_JOB000_SPL_START|%n", "W EJ0_JOB400_FORMAT|%n", "I IJ1_JOB001_SPL_FINISH|%n"}, true,
         [](rip::JobDir& job) { spooled(job, QStringLiteral("XYZ")); }},
        {"RIP separation of 3 pages keeps 1", Chain::SpoolRipSep, 1, {}, Cancel::None, "", JobStatLiteral::IDX_JOB_STANDBY,
         {"I IJ1_JOB000_SPL_START|%n", "I IJ1_JOB402_REDUCE_PAGE|%n", "I IJ1_JOB001_SPL_FINISH|%n"}, true,
         [](rip::JobDir& job) { spooled(job, QStringLiteral("PS"), 3); },
         [](rip::JobDir& job) {
             // The spool document is read back from the folder, to see that the reduction from 3
             // pages to 1 was stored and not just reported by the JOB402 message.
             const auto saved = std::dynamic_pointer_cast<rip::XmlSpool>(
                 rip::AccessXml::loadProperty(job.getDir() + QStringLiteral("/SpoolInfo.xml")));
             ASSERT_TRUE(saved);
             EXPECT_EQ(saved->getPages(), 1);
             // The page list of the RIP document has to shrink along with the spool document; this
             // one is looked at through the job object.
             EXPECT_EQ(job.getRipInfo()->getPages()->size(), 1);
         }},
        {"rotated 90 degrees at 50 % on 200 x 100", Chain::Spool, 1, {}, Cancel::None, "", JobStatLiteral::IDX_JOB_STANDBY,
         {"I IJ1_JOB000_SPL_START|%n", "I IJ1_JOB001_SPL_FINISH|%n"}, true,
         [](rip::JobDir& job) {
             // The spool data go in first, then the edit values that the size calculation has to
             // combine: a quarter turn and 50 % in both directions.
             spooled(job);
             job.getEditParam()->setRotate(90);
             job.getEditParam()->setScaleRatio(std::make_shared<cmn::DimDouble>(50.0, 50.0));
         },
         [](rip::JobDir& job) {
             const auto scale = job.getEditParam()->getScale();
             ASSERT_TRUE(scale);
             // 50 % of 200 x 100 is 100 x 50, and the quarter turn swaps the sides, which gives a
             // width of 50 and a height of 100. Without the swap the two expectations would be the
             // other way round.
             EXPECT_DOUBLE_EQ(scale->getWidth(), 50.0);
             EXPECT_DOUBLE_EQ(scale->getHeight(), 100.0);
         }},
        {"plate RIP only keeps one page", Chain::PlateRipOnly, 1, {}, Cancel::None, "", JobStatLiteral::IDX_JOB_STANDBY,
         {"I IJ1_JOB040_RIP_START|%n", "I IJ1_JOB041_RIP_FINISH|%n"}, true, threePlates, onePageStored},
        {"plate RIP and layer print keeps one page", Chain::PlateRipPrint, 1, {}, Cancel::None, "", printed,
         {"I IJ1_JOB040_RIP_START|%n", "I IJ1_JOB041_RIP_FINISH|%n", "I IJ2_JOB130_LAYER_START|%n|1",
          "I IJ2_JOB131_LAYER_FINISH|%n|1"}, true, threePlates, onePageStored},
        {"plate RIP and layer print, the layer print fails", Chain::PlateRipPrint, 1, {{"print1", -1}}, Cancel::None, "",
         JobStatLiteral::IDX_FAILED,
         {"I IJ1_JOB040_RIP_START|%n", "I IJ1_JOB041_RIP_FINISH|%n", "I IJ2_JOB130_LAYER_START|%n|1",
          "I EJ2_JOB132_LAYER_ERR|%n|1"}, true, threePlates},
        {"print with delete flag 1 removes the job", Chain::PrintOnly, 1, {}, Cancel::None, "", -1,
         {"I IJ2_JOB050_CMD_START|%n|1", "I IJ2_JOB051_CMD_FINISH|%n|1"}, false, {}, {}, 1},
        {"print with delete flags 4 and 8 keeps the job", Chain::PrintOnly, 1, {}, Cancel::None, "", printed,
         {"I IJ2_JOB050_CMD_START|%n|1", "I IJ2_JOB051_CMD_FINISH|%n|1"}, false, {}, {}, 12},
        {"print only x2 counts its copies", Chain::PrintOnly, 2, {}, Cancel::None, "", printed,
         {"I IJ2_JOB050_CMD_START|%n|1", "I IJ2_JOB051_CMD_FINISH|%n|1", "I IJ2_JOB050_CMD_START|%n|2",
          "I IJ2_JOB051_CMD_FINISH|%n|2"}},
        {"failed spool with DeleteOnSpoolError", Chain::Spool, 1, {{"prerip", -1}}, Cancel::None, "", -1,
         {"I IJ1_JOB000_SPL_START|%n", "I EJ1_JOB002_SPL_ERR|%n"}, false,
         [](rip::JobDir& job) { spooled(job); }, {}, 0, true},
        {"failed spool without DeleteOnSpoolError", Chain::Spool, 1, {{"prerip", -1}}, Cancel::None, "", JobStatLiteral::IDX_FAILED,
         {"I IJ1_JOB000_SPL_START|%n", "I EJ1_JOB002_SPL_ERR|%n"}, true,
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
         twoTiles},
        {"tile RIP fails at the second tile", Chain::TileRipOnly, 1, {{"rip2-1", -1}}, Cancel::None, "", JobStatLiteral::IDX_FAILED,
         {"I IJ3_JOB080_TILE_RIP_START|1|1|%n", "I IJ3_JOB081_TILE_RIP_FINISH|1|1|%n", "I IJ3_JOB080_TILE_RIP_START|2|1|%n",
          "I EJ3_JOB082_TILE_RIP_ERR|2|1|%n"}, false, twoTiles},
        {"tile RIP and print, the first tile print fails", Chain::TileRipPrint, 1, {{"tile1-1", -1}}, Cancel::None, "",
         JobStatLiteral::IDX_FAILED,
         {"I IJ3_JOB080_TILE_RIP_START|1|1|%n", "I IJ3_JOB081_TILE_RIP_FINISH|1|1|%n", "I IJ4_JOB100_TILE_CMD_START|1|1|%n|1",
          "I EJ4_JOB102_TILE_CMD_ERR|1|1|%n|1"}, true, twoTiles},
        {"printer-data print x2", Chain::Vxl, 2, {}, Cancel::None, "", printed,
         {"I IJ2_JOB070_PRN_START|%n|1", "I IJ2_JOB071_PRN_FINISH|%n|1", "I IJ2_JOB070_PRN_START|%n|2", "I IJ2_JOB071_PRN_FINISH|%n|2"},
         true, {},
         [](rip::JobDir& job) {
             // Loaded from the job folder under the name the class itself gives, so the check
             // covers what was saved at the end of the print.
             const auto saved = std::dynamic_pointer_cast<rip::XmlVxl>(
                 rip::AccessXml::loadProperty(job.getDir() + QLatin1Char('/') + rip::XmlVxl::getFileName()));
             ASSERT_TRUE(saved);
             // Just the presence of a print time is checked, since its value depends on the clock.
             EXPECT_TRUE(saved->getTimePrn().has_value());
         }},
        // An engine status of 1 is a failure: the job is not recorded as printed and the delete
        // flags leave it alone.
        {"printer-data print whose engine answers 1", Chain::Vxl, 2, {{"print1", 1}}, Cancel::None, "", JobStatLiteral::IDX_FAILED,
         {"I IJ2_JOB070_PRN_START|%n|1", "I EJ2_JOB072_PRN_ERR|%n|1"}, true, {}, {}, 1},
    };

    // Raised before build() is called, so the rows are numbered from 1.
    int index = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ++index;
        // The message recorder is shared by the rows. Without this the exact comparison below
        // would also see the messages of the rows before.
        i_msgs->clear();
        // The delete flags and DeleteOnSpoolError are written for each row, also when they are 0
        // and false, because the environment and the application values outlive a row. A flag of 1
        // left over from one row would remove the job of the next.
        i_env->setJobDeleteFlags(row.deleteFlags);
        rip::PropAppValue::getInstance().set(QString::fromLatin1(rip::PropAppValue::DEL_ON_SPOOL_ERR), row.deleteOnSpoolError);
        Run run = build(row, index);
        // Name and folder are taken before the start. A row with a negative status expects the job
        // to be gone at the end, and the folder path is still needed then to check that.
        const QString name = run.job->getInputFileName();
        const QString folder = run.job->getDir();

        // Cancel while queued: another command holds the channel the first step waits for.
        auto blocker = std::make_shared<Gate>();
        // The blocker has to occupy the same channel as the first step of the job under test:
        // pre-RIP for a spool, colour RIP for the other queued row. A blocker of the other kind
        // would let that step run at once and the cancel would come too late.
        if (row.cancel == Cancel::Queued) {
            auto busy = structure(ROLL, QStringLiteral("busy"));
            busy->add(QStringLiteral("busy"), row.chain == Chain::Spool ? MethodKind::KivPreRip : MethodKind::KivColorRip,
                      gated(blocker));
            start(busy);
            // Waits until the blocking step is really inside its gate. Starting the tested job
            // earlier could let it take the channel first.
            ASSERT_TRUE(waitUntil([&] { return blocker->hasWaiter(); }));
        }
        start(run.structure);
        if (row.cancel == Cancel::Queued) {
            // The cancel goes in while the channel is still held. Opening the blocker first could
            // let the job's first step start, and the row would then test a cancel of a running
            // job.
            rip::JobControler::getInstance().cancelJob(run.structure->getKey());
            // Lets the blocking command finish; as long as it runs, the wait for an empty table
            // below cannot succeed.
            blocker->open();
        } else if (row.cancel == Cancel::Running) {
            // The row names the step that stops at run.gate, here "rip". Cancelling before that
            // step has arrived would hit a job that is still queued.
            ASSERT_TRUE(waitUntil([&] { return run.gate->hasWaiter(); }));
            rip::JobControler::getInstance().cancelJob(run.structure->getKey());
            // Between the request and the end of the running step the job shows the cancelling
            // status; the final IDX_CANCEL is compared further down, after the structure has
            // ended.
            EXPECT_EQ(statusOf(run), JobStatLiteral::IDX_CANCELING);
        }

        if (row.ends) {
            // Both conditions are needed. The structure's end and the command's leaving the table
            // are separate events, and in the queued rows the table also holds the blocking
            // command.
            ASSERT_TRUE(waitUntil([&] { return run.structure->isEnded() && tableEmpty(); }));
        } else {
            ASSERT_TRUE(waitUntil([&] { return run.steps.first()->isFinish(); }));
            // A structure that wrongly ended on this code would do so shortly after its step. The
            // pause gives that a chance to show before the two expectations say that it is still
            // executing.
            QThread::msleep(50);
            EXPECT_FALSE(run.structure->isEnded());
            EXPECT_EQ(rip::JobControler::getInstance().getExecutingJobCount(), 1);
        }
        // Compares the whole list, so an extra message, one too few or a changed order fails as
        // well as a wrong text.
        EXPECT_EQ(i_msgs->lines(), named(row.messages, name));
        // A negative status marks the rows whose job is to be removed. For these the folder must
        // be gone, and status and RIP files are not looked at.
        if (row.status < 0) {
            EXPECT_FALSE(QFileInfo::exists(folder));
        } else {
            EXPECT_EQ(statusOf(run), row.status);
            // The CMYK and the binary file are expected to stay or go together. With delete flags
            // 12, which is 4 + 8, the job keeps its folder and printed status but loses both
            // files.
            EXPECT_EQ(QFileInfo::exists(folder + QStringLiteral("/Rip_001.cmyk")), row.ripDataKept);
            EXPECT_EQ(QFileInfo::exists(folder + QStringLiteral("/Rip_001.bin")), row.ripDataKept);
        }
        // Runs after the wait, when the documents the hook loads have been written; rows without a
        // hook skip it.
        if (row.check)
            row.check(*run.job);
        // The row that stays running would otherwise keep its command in the table, and the wait
        // for an empty table in a following row would run out.
        if (!row.ends)
            rip::JobControler::getInstance().cancelAllJobs();
    }
}

// A job list that reads the job's status the moment its command leaves the table of executing
// commands shows the status the job ends with, also when its steps take less than a millisecond
// (a print that quick is still a print).
TEST_F(StructureTest, TheJobsLastStatusIsStoredBeforeItsCommandLeavesTheTable)
{
    using rip::JobStatLiteral;
    const int printed = JobStatLiteral::IDX_JOB_PRINTED;
    // Fills a row by field name and leaves the other fields at their defaults. A hold time of 0
    // makes the scripted steps return at once, which leaves the smallest gap between the last
    // status and the command's exit from the table.
    const auto quick = [](const char* name, Chain chain, int copies, int status) {
        Row row;
        row.name = name;
        row.chain = chain;
        row.copies = copies;
        row.status = status;
        row.holdMs = 0;
        return row;
    };
    // The hooks below are attached by index: 4 is the spool, 5 the plate RIP and layer print, 6
    // the tile RIP and print. A row inserted above these shifts the numbers, so the indexes have
    // to move with it.
    QList<Row> rows = {
        quick("RIP and print x2", Chain::RipPrintCut, 2, printed),
        quick("print only x3", Chain::PrintOnly, 3, printed),
        quick("RIP only", Chain::RipOnly, 1, JobStatLiteral::IDX_JOB_STANDBY),
        quick("printer-data print x2", Chain::Vxl, 2, printed),
        quick("spool", Chain::Spool, 1, JobStatLiteral::IDX_JOB_STANDBY),
        quick("plate RIP and layer print", Chain::PlateRipPrint, 1, printed),
        quick("tile RIP and print", Chain::TileRipPrint, 1, printed),
    };
    rows[4].prepare = [](rip::JobDir& job) { spooled(job); };
    rows[5].prepare = threePlates;
    // Tiling is switched on in addition to the tile list, and the row expects the printed status.
    // The completed tile print of the first table sets no tiling and expects plain standby.
    rows[6].prepare = [](rip::JobDir& job) {
        twoTiles(job);
        job.getEditParam()->setTiling(true);
    };
    int index = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Run run = build(row, ++index);
        start(run.structure);
        // Looks as often as it can: the first look that finds the table empty reads the status.
        QElapsedTimer timer;
        // The 15 seconds bound the loop, so a command that stays in the table fails the test
        // instead of hanging it.
        timer.start();
        // Spins without sleeping on purpose. A pause between two looks could hide a status that is
        // stored slightly after the command has left the table, which is the very order this test
        // checks.
        while (!tableEmpty() && timer.elapsed() < 15000) {
        }
        // The loop also ends on the time limit; this tells the two reasons apart before the status
        // is judged.
        ASSERT_TRUE(tableEmpty());
        // Must come directly after the table is seen empty. Waiting for the structure's end first
        // would give a late status time to arrive.
        EXPECT_EQ(statusOf(run), row.status);
        // Leaving the table does not mean the structure has ended, so the end is waited for before
        // the run goes out of scope.
        ASSERT_TRUE(waitUntil([&] { return run.structure->isEnded(); }));
    }
}

// The progress panel of a tiled job opens each tile's steps with a heading row of the tile,
// filed under the tile's text; further steps of the same tile get no second heading.
TEST_F(StructureTest, EachTilesStepsAreHeadedByTheTile)
{
    Row row;
    row.chain = Chain::TileRipPrint;
    // Two copies give a tile more than one step, so a heading per step instead of per tile would
    // show up as extra entries.
    row.copies = 2;
    row.prepare = twoTiles;
    Run run = build(row, 1);
    start(run.structure);
    ASSERT_TRUE(waitUntil([&] { return run.structure->isEnded() && tableEmpty(); }));

    QStringList headings;
    // The top level of the panel is expected to hold headings and nothing else, in the order in
    // which the tiles were run; any other kind of row there stops the test.
    for (const auto& shown : run.structure->getProgressPanel()->getContents()) {
        const auto model = std::dynamic_pointer_cast<rip::ProgressRowModel>(shown);
        ASSERT_TRUE(model && model->isHeading());
        headings.append(model->getFileName());
    }
    EXPECT_EQ(headings, (QStringList{QStringLiteral("1,1"), QStringLiteral("2,1")}));
    // The contents filed under the key "2,1" hold exactly one entry after both copies, so the
    // later steps of the tile added no second heading.
    EXPECT_EQ(run.structure->getProgressContents(QStringLiteral("2,1")).size(), 1);
}

// The tile RIP-and-print command takes the optimised chain only when the RIP-and-print keeps
// both its CMYK and its print data.
TEST_F(StructureTest, TileRipAndPrintIsOptimisedOnlyWhenBothDataAreKept)
{
    // An input pair and the name of the builder method that must be asked. An empty optional means
    // that the setting is not present in the environment document.
    struct Case
    {
        std::optional<bool> cmyk;
        std::optional<bool> binary;
        const char* build;
    };
    // One setting alone is not enough, whichever it is, and absent settings count as not kept: the
    // last case expects the plain chain.
    const QList<Case> cases = {
        {true, true, "buildTileRIPnPrintOptimize"},
        {true, false, "buildTileRIPnPrint"},
        {false, true, "buildTileRIPnPrint"},
        {std::nullopt, std::nullopt, "buildTileRIPnPrint"},
    };
    for (const Case& c : cases) {
        i_env->setRipPrintCreateCmyk(c.cmyk);
        i_env->setRipPrintCreateBinary(c.binary);
        // The builder records its calls over the whole test. Cleared here, the list must hold
        // exactly one name after the command, so asking both builds would fail too.
        i_builder.called.clear();
        // The builder hands out nothing: the command fails after asking it.
        EXPECT_FALSE(rip::JobControler::getInstance().startTileRIPnPrint(nullptr, nullptr, 1));
        EXPECT_EQ(i_builder.called, QStringList{QString::fromLatin1(c.build)});
    }
    // The refused commands must not leave an entry behind in the table of executing commands.
    EXPECT_TRUE(tableEmpty());
}

// Unless a test gives its own, the channels take their permits from the environment document,
// each limit from its own value (a value below 1 is 1), and the threading level from the
// document or, without one there, from the RIP core.
TEST_F(StructureTest, TheChannelsTakeEachLimitFromItsOwnSetting)
{
    // Three different values, so a limit read from a neighbouring setting is noticed. The print
    // limit of 0 also covers the lower bound: it comes back as 1.
    i_env->setJobMaxPreRipParallel(2);
    i_env->setJobMaxRipParallel(3);
    i_env->setJobMaxPrintParallel(0);
    const rip::KivJobChanneler::Config config = rip::KivJobChanneler::getDefaultConfig();
    EXPECT_EQ(config.maxPreRip, 2);
    EXPECT_EQ(config.maxRip, 3);
    EXPECT_EQ(config.maxPrint, 1);
    // Calling an empty function object would throw, so its presence is asserted before the calls
    // below.
    ASSERT_TRUE(config.threading);
    // The configuration was fetched before this change, yet the call has to return the new value:
    // threading is asked for at call time, while the three limits are plain numbers. The 0 is also
    // a real setting and must not be taken for an absent one.
    i_env->setJobThreading(0);
    EXPECT_EQ(config.threading(), 0);
    i_env->setJobThreading(std::nullopt);
    rip::AppStat& stat = rip::AppStat::getInstance();
    const QString core = stat.getCoreDesc();
    // With no value in the document the level follows the core description: "Kiv" gives 2, "Other"
    // gives 1.
    stat.setCoreDesc(QStringLiteral("Kiv"));
    EXPECT_EQ(config.threading(), 2);
    stat.setCoreDesc(QStringLiteral("Other"));
    EXPECT_EQ(config.threading(), 1);
    // AppStat is a single shared instance, so the description found at the start is put back for
    // the tests that run after this one.
    stat.setCoreDesc(core);
}
