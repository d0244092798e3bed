/*
 * Feeds hand-made rasters to the print and cut commands, with no RIP run before them, and checks
 * what arrives at the port. A test builds a layout, writes each raster under the name the job's
 * RIP result gives, then passes the layout's location and cut data to the command, so the rasters
 * must be in place before that call. Prints go to a file port, whose stream is parsed back into
 * pages; the cut goes over TCP to a simulated printer, whose kept job is parsed into moves. Places
 * are compared in dots at 254 dpi, where a millimetre is ten dots.
 */
#include "PrinterIoFixture.h"

#include "rip/properties/location/LocationTestSupport.h"

#include "platform/include/PrinterData.h"
#include "rip/dll/CommandCut.h"
#include "rip/dll/CommandPrint.h"
#include "rip/properties/CutInfo.h"
#include "rip/properties/LocationJobs.h"
#include "rip/properties/LocationPages.h"
#include "rip/properties/PropPortFile.h"
#include "rip/properties/PropPortPsvr.h"

#include <QFileInfo>

#include <limits>

using rip::AbRipNativeParent;

namespace {

// The print and cut bindings on layouts of the location tests (254 dpi, ten dots a millimetre):
// each job's RIP data written where its RIP result names them.
class CommandPrintTest : public loctest::LocationTest
{
protected:
    void SetUp() override
    {
        loctest::LocationTest::SetUp();
        // The variable holds for the whole process, so it is set again for each test, to a folder
        // inside that test's own directory.
        qputenv("TOVRA_DEVICE_DIR", i_dir.filePath("devices").toLocal8Bit());
    }

    // The job's page raster: w x h dots of Cyan at the place the RIP put it.
    void writePage(const QString& job, int page, int w, int h, int originX = 0, int originY = 0)
    {
        // The name is asked of the job's RIP result rather than spelled out, so the raster lies
        // where that result says it does. The layout has to exist by then, as the job's folder is
        // reached through it.
        const QString file = dirs[0]->getJobDir(job)->getDir() + "/" + ripOf(job)->queryBinaryFileName(page);
        ASSERT_TRUE(writeTestRaster(file, w, h, {"Cyan"}, [](int, int, int) { return quint8(200); }, originX, originY,
                                    loctest::DPI));
    }

    std::unique_ptr<rip::PropPortFile> filePort()
    {
        auto port = std::make_unique<rip::PropPortFile>();
        port->set(QString::fromLatin1(rip::PropPortFile::DIRECTORY), i_dir.filePath("out"));
        return port;
    }

    // The pages of the stream the file port wrote.
    QList<platform::VxlPage> pagesOut()
    {
        const QByteArray stream = testsupport::readFile(i_dir.filePath("out/Default.vxl"));
        QList<platform::VxlPage> pages;
        platform::VxlReader::Handler h;
        // Pages are gathered at their end, so one whose end is never read does not count. The
        // samples are not kept: these tests look at page numbers and places.
        h.endPage = [&](const platform::VxlPage& p) { pages.append(p); };
        platform::VxlReader reader(h);
        reader.feed(stream.constData(), stream.size());
        EXPECT_TRUE(reader.isComplete()) << reader.error().toStdString();
        EXPECT_EQ(reader.header().model, "0102");
        return pages;
    }

    // The printer's copy of the environment, which the requests hand to the libraries.
    std::shared_ptr<rip::XmlEnv> printerEnv() const { return models.printer->getAppEnvClone(); }

    rip::CommandPrint command(const std::shared_ptr<rip::LayoutDir>& layout)
    {
        // The same printer model that printerEnv() clones its environment from.
        return rip::CommandPrint(layout->getDir(), layout->getWrkDir(), nullptr, models.printer);
    }
};

} // namespace

TEST_F(CommandPrintTest, ColorPagesPrintSendsEachPageWithItsCopies)
{
    loctest::Job job("J1", {0.0, 0.0}, {300, 200}, {1, 2});
    job.edit = [](rip::XmlEdit& e) {
        // Three copies at two to a row: the second stands 400 dots across from the first, and the
        // third wraps to a new row 250 dots further on.
        e.setDuplicateCount(3);
        e.setDuplicateScanCount(2);
        e.setDuplicateIntervalWay(rip::XmlEdit::IDX_DUP_WAY_PITCH);
        e.setDuplicatePitchScan(40.0); // 400 dots
        e.setDuplicatePitchFeed(25.0); // 250 dots
    };
    const auto layout = this->layout({job});
    writePage("J1", 1, 300, 200, 17, 5);
    writePage("J1", 2, 300, 200, 17, 300);
    const auto location = layout->createLocationPages();
    rip::CutInfo cut(layout, location);
    const auto port = filePort();
    rip::CommandPrint print = command(layout);
    ASSERT_EQ(print.colorPagesPrint(*printerEnv(), *layout->getLayoutParam(), *layout->getPrintParam(), *location, cut, *port),
              AbRipNativeParent::NATIVE_SUCCESS);

    const QList<platform::VxlPage> pages = pagesOut();
    ASSERT_EQ(pages.size(), 6);
    // All copies of a page come before the next page. Page 1 starts at (17, 5), so its copies
    // follow at 17 + 400 = 417 across and 5 + 250 = 255 down; page 2 does the same from (17, 300),
    // ending at 550.
    const QList<QPair<int, QPoint>> expected{{1, {17, 5}},    {1, {417, 5}},   {1, {17, 255}},
                                             {2, {17, 300}}, {2, {417, 300}}, {2, {17, 550}}};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(pages[i].page, expected[i].first) << i;
        EXPECT_EQ(QPoint(pages[i].x, pages[i].y), expected[i].second) << i;
    }
}

// A job's file may ask for more copies than any job can have (or none): the print refuses it
// before any printer data are put together, and nothing reaches the port.
TEST_F(CommandPrintTest, CopiesBeyondTheirLimitsAreRefusedBeforeAnythingIsSent)
{
    int n = 0;
    // From no copies at all up to the largest qint32, where adding even one more would overflow.
    for (const qint32 copies : {0, 10000, 1000000000, std::numeric_limits<qint32>::max()}) {
        SCOPED_TRACE(copies);
        // A new name each round, C1 to C4, gives each count a job of its own.
        const QString name = QStringLiteral("C%1").arg(++n);
        loctest::Job job(name, {0.0, 0.0}, {300, 200});
        job.edit = [copies](rip::XmlEdit& e) { e.setDuplicateCount(copies); };
        const auto layout = this->layout({job});
        // The raster is there, so a missing file can't be what makes the print fail.
        writePage(name, 1, 300, 200);
        const auto location = layout->createLocationPages();
        rip::CutInfo cut(layout, location);
        const auto port = filePort();
        rip::CommandPrint print = command(layout);
        EXPECT_EQ(print.colorPagesPrint(*printerEnv(), *layout->getLayoutParam(), *layout->getPrintParam(), *location, cut, *port),
                  AbRipNativeParent::NATIVE_FAILED);
        // The output folder is shared by the rounds, so a file left by an earlier count would show
        // up here too.
        EXPECT_FALSE(QFileInfo::exists(i_dir.filePath("out/Default.vxl")));
    }
}

TEST_F(CommandPrintTest, AnywherePrintPutsEachJobWhereTheLayoutHasIt)
{
    loctest::Job back("J1", {0.0, 0.0}, {300, 200});
    loctest::Job front("J2", {50.0, 30.0}, {100, 100});
    const auto layout = this->layout({back, front});
    writePage("J1", 1, 300, 200, 999, 999); // a job's own place does not count in a layout
    writePage("J2", 1, 100, 100);
    const auto location = layout->createLocationJobs();
    rip::CutInfo cut(layout, location);
    const auto port = filePort();
    rip::CommandPrint print = command(layout);
    ASSERT_EQ(print.anywherePrint(*printerEnv(), *layout->getLayoutParam(), *layout->getPrintParam(), *location, cut, *port),
              AbRipNativeParent::NATIVE_SUCCESS);

    const QList<platform::VxlPage> pages = pagesOut();
    ASSERT_EQ(pages.size(), 2);
    // The layout's bound is one place for the whole print; each job's offset is added to it, which
    // is why the 999 given to J1 must not show in the result.
    const int x = location->queryBoundX(loctest::DPI, loctest::DPI);
    const int y = location->queryBoundY(loctest::DPI, loctest::DPI);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(pages[i].x, x + location->queryJobOffsetScan(loctest::DPI, i)) << i;
        EXPECT_EQ(pages[i].y, y + location->queryJobOffsetFeed(loctest::DPI, i)) << i;
    }
    // The bound cancels out here, leaving plain numbers: 50 mm and 30 mm at ten dots each. A wrong
    // offset query could agree with a wrong print in the loop above, but not with these.
    EXPECT_EQ(pages[1].x - pages[0].x, 500); // 50 mm apart
    EXPECT_EQ(pages[1].y - pages[0].y, 300);
}

TEST_F(CommandPrintTest, ColorPagesCutSendsTheOutlinesOfThePagesCutData)
{
    loctest::Job job("J1", {0.0, 0.0}, {100, 100});
    const auto layout = this->layout({job});
    writePage("J1", 1, 100, 100);
    const QString cutFile = dirs[0]->getJobDir("J1")->getDir() + "/" + ripOf("J1")->queryCutFileName(1);
    // A filled square from dot 20 to 60 across and 10 to 50 down, the upper ends excluded. The
    // outline to be cut therefore runs along 2 mm and 6 mm, 1 mm and 5 mm.
    ASSERT_TRUE(writeTestRaster(cutFile, 100, 100, {"CutContour"},
                                [](int, int x, int y) { return quint8(x >= 20 && x < 60 && y >= 10 && y < 50 ? 255 : 0); },
                                0, 0, loctest::DPI));
    testsupport::SimulatedPrinter sim(i_dir.filePath("printer"));
    QString error;
    // Started before the port is set up, because the port number is asked of the running
    // simulator.
    ASSERT_TRUE(sim.start({"--port", "psvr", "--cutter", "--keep", "all"}, &error)) << error.toStdString();
    rip::PropPortPsvr port;
    port.setHostName("127.0.0.1");
    port.setPortNo(sim.tcpPort());
    const auto location = layout->createLocationPages();
    rip::CutInfo cut(layout, location);
    rip::CommandCut command(layout->getDir(), layout->getWrkDir(), nullptr, models.printer);
    ASSERT_EQ(command.colorPagesCut(*printerEnv(), *layout->getLayoutParam(), *layout->getPrintParam(), *location, cut, port),
              AbRipNativeParent::NATIVE_SUCCESS);

    QString title;
    QList<platform::CutMove> moves;
    // The simulator's state gives the path of the last job it kept, and the stream is read from
    // there.
    ASSERT_TRUE(platform::parseCutStream(testsupport::readFile(sim.state().value("lastJob").toString()), &title, &moves, &error));
    // 2 mm, 1 mm, 6 mm and 5 mm are 80, 40, 240 and 200 plotter steps.
    ASSERT_EQ(moves.size(), 5);
    // The first move travels to the start corner with the tool up; the other four go round the
    // square and back.
    EXPECT_FALSE(moves[0].down);
    EXPECT_EQ(QPoint(moves[0].x, moves[0].y), QPoint(80, 40));
    // Two sides on from the start is the opposite corner whichever way round the square is cut, so
    // the check does not depend on the direction.
    EXPECT_EQ(QPoint(moves[2].x, moves[2].y), QPoint(240, 200));
}
