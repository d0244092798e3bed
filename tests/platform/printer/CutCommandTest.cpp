// The cut-command library over a raster of cut lines: the outline of what the cut plates hold,
// in plotter steps at the raster's scan and feed resolutions, where the raster goes on the media.

#include "cmn/dll/NativeLibraryLoader.h"
#include "platform/include/PrinterData.h"
#include "platform/include/PrinterLink.h"
#include "platform/include/PrinterPort.h"
#include "platform/include/RasterFile.h"
#include "platform/include/ZvkCmdCut3.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <algorithm>
#include <vector>

using namespace platform;

namespace {

// Stands in for the program that calls the library: it never asks for a cancel, ignores progress
// and keeps the error texts, which the test prints when the cut fails.
class QuietCallback final : public IfNativeCallback
{
public:
    QStringList errors;
    QString querySourcePath() override { return {}; }
    QString queryJobDir() override { return {}; }
    QString queryJobWorkDir() override { return {}; }
    bool queryCancel() override { return false; }
    bool notifyProgress(int, int, int) override { return false; }
    void notifyPhaseChanged(int) override {}
    void notifyPageChanged(int) override {}
    void notifyPercent(int) override {}
    void notifyLog(int, const QString&, const QString&, int) override {}
    void notifyError(int, int, const QString& text, const QString&, int) override { errors << text; }
};

// One raster whose plates named like cut lines are cut, placed where the raster says.
class OneRaster final : public IfZvkPrintSource
{
public:
    explicit OneRaster(QString path) : i_sPath(std::move(path)) {}
    QString queryModelCode() override { return QStringLiteral("0102"); }
    QString querySubCode() override { return QStringLiteral("01"); }
    int queryPass() override { return 8; }
    QString queryTitle() override { return QStringLiteral("cut"); }
    int queryItemCount() override { return 1; }
    ZvkPrintItem queryItem(int) override { return {i_sPath, QString(), 1}; }
    // Gives no place of its own, so the raster's originX and originY decide; the edges the test
    // expects include them.
    ZvkPlace queryItemPlace(int, int, int) override { return {false, 0, 0}; }
    // Goes by the start of the name, case included: CutContour and CutThrough are cut, Cyan is
    // not.
    bool isCutName(const QString& plate) override { return plate.startsWith(QLatin1String("Cut")); }

private:
    QString i_sPath;
};

// A file port.
class FilePort final : public IfZvkPortQuery
{
public:
    explicit FilePort(QString path) : i_sPath(std::move(path)) {}
    // The plot goes to the path from queryOutputFilePath, which the test reads back; device, host
    // and printer names stay empty.
    qint32 queryPortCode() override { return portcode::FILE; }
    qint32 queryOutBufSize() override { return 1 << 20; }
    qint32 queryOutBufMin() override { return 4096; }
    qint32 queryOutBufMax() override { return 1 << 20; }
    bool queryFixedLengthTransfer() override { return false; }
    bool querySynchronous() override { return true; }
    qint32 queryPrinterSendErrorRetryCounts() override { return 0; }
    qint32 queryPrinterSendErrorRetryInterval() override { return 0; }
    bool queryThroughputLog() override { return false; }
    qint32 queryVxlBuffers() override { return 1; }
    qint32 queryVxlBufferLines() override { return 64; }
    qint32 queryVxlTransWorkers() override { return 1; }
    QString queryPlotDevicePath() override { return {}; }
    QString queryStatusDevicePath() override { return {}; }
    QString queryPortName() override { return {}; }
    QString queryHostName() override { return {}; }
    qint32 queryPortNo() override { return 0; }
    qint32 queryConnectTimeout() override { return 0; }
    qint32 querySoBufSize() override { return 0; }
    QString queryPrinterName() override { return {}; }
    qint32 queryWriteTimeout() override { return 0; }
    QString queryOutputFilePath() override { return i_sPath; }
    qint32 querySimulatedMbps() override { return 0; }
    bool queryVxlFileOutput() override { return false; }
    QString queryVxlDebugFilePath() override { return {}; }
    qint32 getVxlFileIndex() override { return 0; }

private:
    QString i_sPath;
};

} // namespace

// A 10 x 20 dot rectangle at column 10, row 20 of a raster placed 1 inch from the media's
// origin both ways, at 300 dpi across and 600 dpi along the feed: 40 steps a millimetre.
TEST(CutCommandTest, TheOutlineOfEveryCutPlateIsCutAtTheRastersResolutions)
{
    QTemporaryDir dir;
    // Resolving gives only a symbol's address, so the cast must match the signature of the
    // exported function. A null ends the test before the call.
    auto factory = reinterpret_cast<ZvkCmdCut3Factory>(cmn::NativeLibraryLoader::resolve("ZvkCmdCut3", ZVKCMDCUT3_FACTORY, nullptr));
    ASSERT_NE(factory, nullptr);
    struct Case
    {
        const char* name;
        int rectanglePlate; // of Cyan, CutContour, CutThrough
    };
    // Each case leaves the other cut plate blank, so a library that looked only at the first one
    // would fail the second case.
    for (const Case c : {Case{"on the first cut plate", 1}, Case{"on the second cut plate", 2}}) {
        SCOPED_TRACE(c.name);
        engine::RasterHeader hdr;
        hdr.width = 30;
        hdr.height = 60;
        hdr.scanDpi = 300;
        hdr.feedDpi = 600;
        // Origins count dots at their own resolution: 300 at 300 dpi and 600 at 600 dpi are both
        // one inch, or 1016 steps.
        hdr.originX = 300;
        hdr.originY = 600;
        hdr.bandHeight = 60;
        hdr.plates = {{1, QStringLiteral("Cyan")}, {0, QStringLiteral("CutContour")}, {0, QStringLiteral("CutThrough")}};
        std::vector<quint8> rows(size_t(hdr.rowBytes() * hdr.height), 0);
        // If this row were cut too, the outline would reach up and left to 1016 steps, and the
        // edges expected below would not hold.
        std::fill(rows.begin(), rows.begin() + hdr.width, 255); // cyan in the first row, never cut
        // A row holds its plates one after the other, each width bytes long, so column 10 is byte
        // 40 of the row on plate 1 and byte 70 on plate 2. The ends are exclusive: the last dot is
        // column 19 of row 39.
        for (int y = 20; y < 40; ++y)
            for (int x = 10; x < 20; ++x)
                rows[size_t(hdr.rowBytes() * y + qint64(hdr.width) * c.rectanglePlate + x)] = 255;
        const QString raster = dir.filePath(QStringLiteral("Rip_001.bin"));
        engine::RasterWriter writer;
        QString error;
        // The chain stops at the first step that fails, so error tells of that step. The writer is
        // closed before the cut reads the file.
        ASSERT_TRUE(writer.open(raster, hdr, &error) && writer.write(rows.data(), hdr.height, &error) && writer.close(&error))
            << error.toStdString();

        QuietCallback cb;
        OneRaster source(raster);
        const QString out = dir.filePath(QStringLiteral("plot.cut"));
        FilePort port(out);
        ASSERT_EQ(factory()->cut(cb, QStringLiteral("colorPagesCut"), source, port), ZVK_SUCCESS) << cb.errors.join('|').toStdString();
        QString title;
        QList<CutMove> moves;
        ASSERT_TRUE(parseCutStream(testsupport::readFile(out), &title, &moves, &error)) << error.toStdString();
        // Another count ends the test here, as first() below needs a list that is not empty.
        ASSERT_EQ(moves.size(), 5); // lifted to the first corner, then round the four sides
        EXPECT_FALSE(moves.first().down);
        // The bounds grow from the first move, so the check does not depend on the corner or the
        // direction the outline starts with.
        qint32 left = moves.first().x, right = left, top = moves.first().y, bottom = top;
        for (const CutMove& m : moves) {
            left = qMin(left, m.x);
            right = qMax(right, m.x);
            top = qMin(top, m.y);
            bottom = qMax(bottom, m.y);
        }
        // Columns 310 to 320 at 300 dpi, rows 620 to 640 at 600 dpi.
        EXPECT_EQ(left, 1050);
        // The edge is the outer side of the last dot: 320 / 300 x 1016 is 1083.7, rounded to 1084,
        // where column 319 would give 1080.
        EXPECT_EQ(right, 1084);
        EXPECT_EQ(top, 1050);
        // 20 rows at 600 dpi are as long as 10 columns at 300 dpi, so the outline is square in
        // steps. Using one resolution for both directions would break that.
        EXPECT_EQ(bottom, 1084);
    }
}
