// RIP and print in one pass: what the RIP makes goes through the print-command library to the
// job port (a file port here, whose stream is read back), and the RIP data stay only as the
// environment asks.

#include "RipTestSupport.h"

#include "platform/include/PrinterData.h"
#include "rip/dir/JobDir.h"
#include "rip/dir/LayoutDir.h"
#include "rip/properties/LocationTiles.h"
#include "rip/properties/LocationWhites.h"
#include "rip/properties/PropPortFile.h"
#include "rip/properties/XmlRip.h"

using namespace enginebinding;

namespace {

// A page the stream holds: its header and every plate's samples.
struct StreamPage
{
    platform::VxlPage page;
    QByteArray rows;
    // Each row holds the plates one after another, page.width bytes apiece, so the plate's place
    // in the list times the width is its start within the row. On a page 144 wide, sample 54 of
    // the second plate is byte 144 + 54 = 198 of its row.
    int sample(const QString& plate, int x, int y) const
    {
        for (int p = 0; p < page.plates.size(); ++p) {
            if (page.plates.at(p).name == plate)
                return quint8(rows.at(qsizetype(y) * page.rowBytes() + qsizetype(p) * page.width + x));
        }
        // No sample is negative, as quint8 gives 0 to 255, so a plate the page lacks fails a
        // comparison with 0 instead of passing for blank.
        return -1;
    }
};

class RipPrintTest : public RipTest
{
protected:
    std::unique_ptr<rip::PropPortFile> filePort()
    {
        auto port = std::make_unique<rip::PropPortFile>();
        port->set(QString::fromLatin1(rip::PropPortFile::DIRECTORY), i_dir.filePath(QStringLiteral("out")));
        return port;
    }

    // Reads the whole stream back from the folder filePort() names, so the print through that port
    // must have ended first.
    QList<StreamPage> pagesOut()
    {
        const QByteArray stream = testsupport::readFile(i_dir.filePath(QStringLiteral("out/Default.vxl")));
        QList<StreamPage> pages;
        platform::VxlReader::Handler h;
        // Opens the entry with no rows yet; the band handler below fills whichever entry is last.
        h.page = [&](const platform::VxlPage& p) { pages.append(StreamPage{p, QByteArray()}); };
        // The band's start row is left unused: rows are appended as they come, so sample() relies
        // on bands that follow their page and run from the top down.
        h.band = [&](const platform::VxlPage&, int, int count, const quint8* rows) {
            pages.last().rows.append(reinterpret_cast<const char*>(rows), qsizetype(count) * pages.last().page.rowBytes());
        };
        platform::VxlReader reader(h);
        reader.feed(stream.constData(), stream.size());
        // EXPECT and not ASSERT, since ASSERT returns without a value and this method has a result
        // to return.
        EXPECT_TRUE(reader.isComplete()) << reader.error().toStdString();
        return pages;
    }

    // The printer's copy of the environment, as the requests hand it over.
    std::shared_ptr<rip::XmlEnv> printerEnv() const { return models.printer->getAppEnvClone(); }
};

TEST_F(RipPrintTest, ColorRipPrintSendsTheRippedPageToTheJobPort)
{
    // At 72 dpi a point is a dot, so the 144 point page comes out 144 samples wide; x 54 lies in
    // the cyan patch and x 10 beside it.
    auto dir = ripLayout(patchPage(144, 72, QStringLiteral("0 0 0 0"), QStringLiteral("1 0 0 0"), 36, 18, 36), 144, 72);
    auto job = dirs[0]->getJobDir(QStringLiteral("J1"));
    auto pages = dir->createLocationPages();
    rip::CutInfo cut(job, pages, 0);
    auto port = filePort();
    auto b = binding();
    ASSERT_EQ(b->colorRipPrint(*printerEnv(), spool(), *dir->getLayoutParam(), *dir->getPrintParam(), *job->getEditParam(), *pages,
                               cut, *port), 0)
        << i_log.handler->lines().join('\n').toStdString();
    const QList<StreamPage> out = pagesOut();
    ASSERT_EQ(out.size(), 1);
    EXPECT_EQ(out.first().page.width, 144);
    EXPECT_EQ(out.first().sample(QStringLiteral("Cyan"), 54, 36), 255);
    EXPECT_EQ(out.first().sample(QStringLiteral("Cyan"), 10, 36), 0);
    EXPECT_FALSE(QFileInfo::exists(jobFile(QStringLiteral("Rip_001.bin")))) << "the printer data go with the print";
    EXPECT_EQ(ripInfo().queryBinaryFileSize(), 0);
    EXPECT_EQ(ripInfo().queryEditedScanSize(), 144) << "the RIP's results are kept";
    EXPECT_TRUE(i_observer.saw(QStringLiteral("percent 100")));

    // Kept as the environment asks, the CMYK raster beside them.
    i_env->setRipPrintCreateBinary(true);
    i_env->setRipPrintCreateCmyk(true);
    auto again = binding();
    // printerEnv() is called anew, so this clone is taken after the two switches were set. The
    // location pages, cut data and port of the first print serve again.
    ASSERT_EQ(again->colorRipPrint(*printerEnv(), spool(), *dir->getLayoutParam(), *dir->getPrintParam(), *job->getEditParam(),
                                   *pages, cut, *port), 0);
    EXPECT_EQ(ripInfo().queryBinaryFileSize(), QFileInfo(jobFile(QStringLiteral("Rip_001.bin"))).size());
    EXPECT_EQ(ripInfo().queryCmykFileSize(), QFileInfo(jobFile(QStringLiteral("Rip_001.cmyk"))).size());
    // QFileInfo gives size 0 for a file that isn't there, so the comparison above would also hold
    // with no raster at all; this one rules that out.
    EXPECT_GT(ripInfo().queryCmykFileSize(), 0);
}

TEST_F(RipPrintTest, WhiteLayersAndTilesArePrintedAsTheyAreMade)
{
    {
        // The automatic white becomes a layer of its own, sent as a page before the colour. Its
        // ink comes from the special set that setResolution() puts into the device profile.
        auto dir = ripLayout(patchPage(144, 72, QStringLiteral("0 0 0 0"), QStringLiteral("1 0 0 0"), 36, 18, 36), 144, 72,
                             [](rip::XmlEdit& e) { e.setAutoWhiteComposition(1); },
                             [](rip::XmlPrint& p) { p.setSpecialColorset(WHITE_CLEAR_SET); });
        auto job = dirs[0]->getJobDir(QStringLiteral("J1"));
        auto whites = dir->createLocationWhites();
        rip::CutInfo cut(job, whites, 0);
        auto port = filePort();
        ASSERT_EQ(binding()->whiteGenerateRipPrint(*printerEnv(), spool(), *dir->getLayoutParam(), *dir->getPrintParam(),
                                                   *job->getEditParam(), *whites, cut, *port), 0)
            << i_log.handler->lines().join('\n').toStdString();
        const QList<StreamPage> out = pagesOut();
        ASSERT_EQ(out.size(), 2) << "both layers";
        EXPECT_EQ(out.at(0).sample(QStringLiteral("White"), 10, 10), 255) << "white over the whole image first";
        EXPECT_EQ(out.at(1).sample(QStringLiteral("Cyan"), 54, 36), 255);
        EXPECT_FALSE(QFileInfo::exists(jobFile(QStringLiteral("Rip_002.bin"))));
    }
    {
        auto dir = tiledLayout(QStringLiteral("T1"));
        auto job = dirs[0]->getJobDir(QStringLiteral("T1"));
        auto tiles = dir->createLocationTiles();
        rip::CutInfo cut(job, tiles, 0);
        auto port = filePort();
        // Column 2, row 1: tiledLayout() places two tiles, and just this one is asked for.
        ASSERT_EQ(binding()->tileRipPrint(*printerEnv(), spool(), *dir->getLayoutParam(), *dir->getPrintParam(),
                                          *job->getEditParam(), *tiles, cut, *port, 2, 1), 0)
            << i_log.handler->lines().join('\n').toStdString();
        // This is the file the block above left two pages in; finding one shows that a print
        // starts the file anew rather than adding to it.
        const QList<StreamPage> out = pagesOut();
        ASSERT_EQ(out.size(), 1) << "the one tile";
        EXPECT_EQ(out.first().page.width, 72);
        EXPECT_EQ(out.first().sample(QStringLiteral("Magenta"), 36, 36), 255) << "column 2 is the left half";
    }
}

} // namespace
