// The scanner binding over the simulated scanner: the scanner list, the scan of the colour chart,
// its image, the measured colours, the library's faults and status codes, and the image and
// record objects the library fills.

#include "cmn/color/Cmyk.h"
#include "cmn/color/Lab.h"
#include "cmn/math/DimDouble.h"
#include "cmn/math/PtDouble.h"
#include "cmn/math/RectDouble.h"
#include "cmn/util/IfTypecastGetter.h"
#include "platform/ZvkScnCtrl3/ColorChart.h"
#include "platform/include/ZvkScnCtrl3.h"
#include "rip/scanner/ScannerControl.h"
#include "rip/scanner/ScannerImage.h"
#include "rip/scanner/ScannerRecords.h"
#include "support/BindingTestSupport.h"

#include <QDir>
#include <QFile>

#include <cmath>
#include <stdexcept>

using namespace rip;

namespace {

constexpr double MM_PER_INCH = 25.4;

// The chart at its default layout: 6 x 4 patches of 40 pixels, a border of 10, 100 dpi.
const platform::ColorChartLayout CHART;

// Pixels of the chart to mm: a patch of 40 pixels at 100 dpi is 40 * 25.4 / 100 = 10.16 mm.
double chartMm(double pixels)
{
    return pixels * MM_PER_INCH / CHART.dpi;
}

// The centre of patch (column, row) in mm on the sheet.
cmn::PtDouble patchCentre(int column, int row)
{
    // For patch (2, 1) this gives x = 10 + 80 + 20 = 110 pixels or 27.94 mm, and y = 10 + 40 + 20
    // = 70 pixels or 17.78 mm. Dividing by 2.0 keeps the half pixel of an odd patch size.
    return cmn::PtDouble(chartMm(CHART.border + column * CHART.patch + CHART.patch / 2.0),
                         chartMm(CHART.border + row * CHART.patch + CHART.patch / 2.0));
}

class ScannerTest : public testsupport::InstallationFixture
{
protected:
    // Leaves a chart picture but no Scanner.json, so a test starts with the simulation's default
    // scanner until it calls writeState(). A failed ASSERT here keeps the test body from running.
    void SetUp() override
    {
        InstallationFixture::SetUp();
        i_log = testsupport::RecordingLog::make(QStringLiteral("scanner"));
        ASSERT_TRUE(QDir().mkpath(simulation()));
        ASSERT_TRUE(platform::makeColorChart(CHART).save(simulation() + QStringLiteral("/ColorChart.png")));
    }

    QString simulation() const { return path(QStringLiteral("Simulation")); }

    // Replaces the whole state file, so nothing of an earlier state carries over. A failed ASSERT
    // in a helper ends the helper, not the test that called it.
    void writeState(const QByteArray& json)
    {
        ASSERT_TRUE(testsupport::writeFile(simulation() + QStringLiteral("/Scanner.json"), json));
    }

    // Lists the scanners, chooses the first and scans.
    void scan(ScannerControl& sc)
    {
        // The order matters: startScan() fails with -1 while no scanner is chosen, and the index
        // refers to a position in the list just read.
        ScannerRecords list;
        ASSERT_EQ(sc.getScannerInfo(*i_env, list), 0);
        ASSERT_GE(list.size(), 1);
        sc.setScannerIndex(0);
        ASSERT_EQ(sc.startScan(), 0);
    }

    testsupport::RecordingLog i_log;
};

TEST_F(ScannerTest, ListsTheConnectedScanners)
{
    ScannerControl sc(i_log.logger);
    ScannerRecords list;
    ASSERT_EQ(sc.getScannerInfo(*i_env, list), 0);
    ASSERT_EQ(list.size(), 1);
    EXPECT_EQ(list.getRecord().getString(QString::fromLatin1(ScannerRecord::SCN_NAME)),
              QString::fromLatin1(platform::ZVK_SCN_DEFAULT_NAME));

    // The same ScannerControl is used after the file has changed, so the new count shows that the
    // state is read again on a later call. A fresh ScannerRecords keeps earlier records out of the
    // count.
    writeState(R"({"scanners": [{"ScannerName": "Desk A"}, {"ScannerName": "Desk B", "Resolution": 50}]})");
    ScannerRecords two;
    ASSERT_EQ(sc.getScannerInfo(*i_env, two), 0);
    ASSERT_EQ(two.size(), 2);
    EXPECT_EQ(two.getRecord(1).getString(QStringLiteral("ScannerName")), QStringLiteral("Desk B"));
    EXPECT_EQ(two.getRecord(1).getInteger(QStringLiteral("Resolution")), 50);

    // An empty list is a success with status 0; callers have to look at the size, not at the
    // status, to learn that no scanner is there.
    writeState(R"({"scanners": []})");
    ScannerRecords none;
    EXPECT_EQ(sc.getScannerInfo(*i_env, none), 0);
    EXPECT_EQ(none.size(), 0) << "no scanner connected: the editor shows that none is there";
}

TEST_F(ScannerTest, ScansTheChartAtItsSizeAndDeliversItsLinesInOrder)
{
    ScannerControl sc(i_log.logger);
    scan(sc);
    cmn::DimDouble size;
    ASSERT_EQ(sc.getManuscriptSize(size), 0);
    // With the default layout the sheet is 20 + 6 * 40 = 260 by 20 + 4 * 40 = 180 pixels, or 66.04
    // x 45.72 mm.
    const int w = 2 * CHART.border + CHART.columns * CHART.patch;
    const int h = 2 * CHART.border + CHART.rows * CHART.patch;
    EXPECT_NEAR(size.getWidth(), chartMm(w), 0.01);
    EXPECT_NEAR(size.getHeight(), chartMm(h), 0.01);

    // The whole sheet at half its size: the longer edge is the one asked for.
    ScannerImage image;
    // A default RectDouble asks for the whole sheet. The longer edge of 260 pixels is requested as
    // 130, so the height follows as 90 and the resolution drops from 100 to 50 dpi.
    ASSERT_EQ(sc.getScannerImage(w / 2, cmn::RectDouble(), image), 0);
    ASSERT_FALSE(image.getScannerImage().isNull());
    EXPECT_EQ(image.getScannerImage().width(), w / 2);
    EXPECT_EQ(image.getScannerImage().height(), h / 2);
    EXPECT_EQ(image.getScanDpi(), CHART.dpi / 2);
    EXPECT_EQ(image.getFeedDpi(), CHART.dpi / 2);
    const QList<QColor> patches = platform::colorChartPatches();
    for (int row = 0; row < CHART.rows; ++row) {
        for (int col = 0; col < CHART.columns; ++col) {
            // The patch centre in full-size pixels, halved like the image: column 0 gives (10 +
            // 20) / 2 = 15, column 5 gives (10 + 200 + 20) / 2 = 115. Sampling the centre stays
            // clear of the edges, where scaling could mix neighbours.
            const int x = (CHART.border + col * CHART.patch + CHART.patch / 2) / 2;
            const int y = (CHART.border + row * CHART.patch + CHART.patch / 2) / 2;
            // The patch list runs row by row, so patch (2, 1) is entry 1 * 6 + 2 = 8.
            EXPECT_EQ(QColor(image.getScannerImage().pixel(x, y)), patches.at(row * CHART.columns + col))
                << "patch " << col << ", " << row << ": red, green and blue in their places";
        }
    }

    // A trim area: patch (2, 1) alone, at the scan's own resolution.
    const cmn::PtDouble c = patchCentre(2, 1);
    const double side = chartMm(CHART.patch);
    ScannerImage patch;
    // An edge of 0 asks for no scaling. The area starts at 27.94 - 5.08 = 22.86 mm and 17.78 -
    // 5.08 = 12.70 mm, which is pixel (90, 50), and covers 40 x 40 pixels.
    ASSERT_EQ(sc.getScannerImage(0, cmn::RectDouble(c.getX() - side / 2, c.getY() - side / 2, side, side), patch), 0);
    ASSERT_EQ(patch.getScannerImage().size(), QSize(CHART.patch, CHART.patch));
    EXPECT_EQ(QColor(patch.getScannerImage().pixel(CHART.patch / 2, CHART.patch / 2)), patches.at(CHART.columns + 2));
}

// The sheet is its pixels at the resolution its picture file states: 200 x 100 pixels at 50 dpi
// are 101.60 x 50.80 mm, though the file keeps 50 dpi as 1969 pixels per metre.
TEST_F(ScannerTest, TheSheetIsItsPixelsAtTheResolutionItsFileStates)
{
    // The layout gives 2 * 25 + 3 * 50 = 200 by 2 * 25 + 50 = 100 pixels.
    platform::ColorChartLayout sheet;
    sheet.columns = 3;
    sheet.rows = 1;
    sheet.patch = 50;
    sheet.border = 25;
    sheet.dpi = 50;
    // Overwrites the chart saved by SetUp(); this has to happen before the scan.
    ASSERT_TRUE(platform::makeColorChart(sheet).save(simulation() + QStringLiteral("/ColorChart.png")));
    ScannerControl sc(i_log.logger);
    scan(sc);
    cmn::DimDouble size;
    ASSERT_EQ(sc.getManuscriptSize(size), 0);
    // The tolerance is tight on purpose: taking 1969 pixels per metre literally would give 200 /
    // 1969 m = 101.574 mm, which is 0.026 mm off and fails.
    EXPECT_NEAR(size.getWidth(), 101.60, 0.005);
    EXPECT_NEAR(size.getHeight(), 50.80, 0.005);
}

TEST_F(ScannerTest, MeasuresTheColourAtAPoint)
{
    ScannerControl sc(i_log.logger);
    scan(sc);
    // One row holds the point in mm, the expected Lab values and the expected ink percentages. Lab
    // is compared within 0.5, the percentages exactly.
    struct Case {
        const char* what;
        cmn::PtDouble at;
        double L, a, b;
        int c, m, y, k;
    } cases[] = {
        {"red patch", patchCentre(0, 0), 54.29, 80.80, 69.89, 0, 100, 100, 0},
        {"black patch", patchCentre(5, 1), 0.0, 0.0, 0.0, 0, 0, 0, 100},
        {"mid grey", patchCentre(2, 1), 63.6, 0.0, 0.0, 0, 0, 0, 40},
        {"white border", cmn::PtDouble(chartMm(2), chartMm(2)), 100.0, 0.0, 0.0, 0, 0, 0, 0},
    };
    for (const Case& t : cases) {
        // The start value 7 occurs in no row, so an output left unfilled cannot pass.
        cmn::Cmyk cmyk(7, 7, 7, 7);
        cmn::Lab lab;
        ASSERT_EQ(sc.getScannerPointMeasure(t.at, cmyk, lab), 0) << t.what;
        EXPECT_NEAR(lab.getL(), t.L, 0.5) << t.what;
        EXPECT_NEAR(lab.getA(), t.a, 0.5) << t.what;
        EXPECT_NEAR(lab.getB(), t.b, 0.5) << t.what;
        EXPECT_EQ(cmyk, cmn::Cmyk(t.c, t.m, t.y, t.k)) << t.what;
    }
}

TEST_F(ScannerTest, FaultsOfTheScannerFailWithoutFillingTheOutputs)
{
    ScannerControl sc(i_log.logger);
    // Given a value other than zero, so that the comparison below notices even an output cleared
    // on failure.
    cmn::DimDouble size(1, 1);
    EXPECT_EQ(sc.startScan(), -1) << "no scanner chosen";
    EXPECT_EQ(sc.getManuscriptSize(size), -1);
    EXPECT_EQ(size, cmn::DimDouble(1, 1));

    scan(sc);
    cmn::Cmyk cmyk(1, 2, 3, 4);
    cmn::Lab lab(1, 2, 3);
    // The sheet is 66.04 x 45.72 mm, so -1 and 1000 lie outside it. NaN is a case of its own: it
    // compares false with any number, so a test such as x < 0 || x > width would let it pass.
    for (const cmn::PtDouble& off : {cmn::PtDouble(-1, 5), cmn::PtDouble(5, 1000), cmn::PtDouble(std::nan(""), 1)}) {
        EXPECT_EQ(sc.getScannerPointMeasure(off, cmyk, lab), -1) << "a point off the sheet";
        EXPECT_EQ(cmyk, cmn::Cmyk(1, 2, 3, 4));
        EXPECT_EQ(lab, cmn::Lab(1, 2, 3));
    }
    ScannerImage image;
    EXPECT_EQ(sc.getScannerImage(100, cmn::RectDouble(500, 500, 10, 10), image), -1) << "a trim area off the sheet";
    // The caller sees a plain -1; the detailed code has to appear in the log.
    EXPECT_TRUE(i_log.handler->contains(QStringLiteral("( 0x08018a04 )"))) << i_log.handler->lines().join('\n').toStdString();

    // The chart is gone: the scan fails, and so does everything after it.
    QFile::remove(simulation() + QStringLiteral("/ColorChart.png"));
    sc.setScannerIndex(0);
    // The earlier scan had succeeded, yet the size below is refused as well: a failed start does
    // not leave the previous sheet available.
    EXPECT_EQ(sc.startScan(), -1);
    EXPECT_EQ(sc.getManuscriptSize(size), -1);

    // Failures the simulation is told to make, with their own status.
    QFile::remove(simulation() + QStringLiteral("/Scanner.json"));
    // The chart is put back so that the injected failure is the one cause left for startScan() to
    // fail.
    ASSERT_TRUE(platform::makeColorChart(CHART).save(simulation() + QStringLiteral("/ColorChart.png")));
    writeState(R"({"fail": {"startScan": -3}})");
    ScannerRecords list;
    // Listing still succeeds, because the state names startScan alone as failing.
    ASSERT_EQ(sc.getScannerInfo(*i_env, list), 0);
    sc.setScannerIndex(0);
    EXPECT_EQ(sc.startScan(), -3);
}

// A library that answers every operation with the status it is given, and hands over what a
// test sets up.
class ScriptedScanner final : public platform::ZvkScnCtrl3
{
public:
    // Returned by the operations that have a status. It does not stop them from writing their
    // outputs, so a test can combine a failure with filled values.
    int status = 0;
    // Optional hooks that act as the library's side of the callbacks; left empty, nothing is
    // delivered and just the status comes back.
    std::function<void(platform::IfZvkScnImage&)> image;
    std::function<void(platform::IfZvkScnRecords&)> records;
    void initialize() override {}
    void cleaning() override {}
    void closeScanner(platform::IfNativeCallback&) override { ++closed; }
    int getManuscriptSize(platform::IfNativeCallback&, double& w, double& h) override
    {
        // Written even when the status is a failure, which lets a test check that the binding
        // holds these values back.
        w = 10;
        h = 20;
        return status;
    }
    int getScannerImage(platform::IfNativeCallback&, int, double, double, double, double, platform::IfZvkScnImage& i) override
    {
        if (image)
            image(i);
        return status;
    }
    int getScannerInfo(platform::IfNativeCallback&, const platform::IfZvkScnEnv&, platform::IfZvkScnRecords& r) override
    {
        if (records)
            records(r);
        return status;
    }
    int getScannerPointMeasure(platform::IfNativeCallback&, double, double, platform::ZvkScnMeasure& m) override
    {
        // Ink values first, then Lab. 150 and -3 are deliberately outside 0 to 100 and are
        // expected back as 100 and 0.
        m = platform::ZvkScnMeasure{150, -3, 50, 20, 50, 1, 2};
        return status;
    }
    void setScannerIndex(platform::IfNativeCallback&, int) override {}
    int startScan(platform::IfNativeCallback&) override { return status; }
    int closed = 0;
};

class ScriptedScannerTest : public ScannerTest
{
protected:
    // The replacement is set through a static function, so it applies to the ScannerControl
    // objects created afterwards and not to one instance.
    void SetUp() override
    {
        ScannerTest::SetUp();
        ScannerControl::setLibraryForTest(&i_lib);
    }
    // The library must be taken out again here: i_lib is a member of the fixture and dies with it,
    // which would leave the static setting pointing at a destroyed object.
    void TearDown() override
    {
        ScannerControl::setLibraryForTest(nullptr);
        ScannerTest::TearDown();
    }
    ScriptedScanner i_lib;
};

TEST_F(ScriptedScannerTest, StatusesOtherThanTheFourKnownOnesCountAsFailure)
{
    // The first four statuses pass through unchanged. The rest become -1, including the positive
    // ones and -4, just below the known range.
    const struct {
        int library;
        int binding;
    } cases[] = {{0, 0}, {-1, -1}, {-2, -2}, {-3, -3}, {1, -1}, {5, -1}, {-4, -1}, {0x7FFFFFFF, -1}};
    for (const auto& c : cases) {
        i_lib.status = c.library;
        // Created inside the loop so that it ends with each pass; the count of closings after the
        // loop depends on this.
        ScannerControl sc(i_log.logger);
        cmn::DimDouble size;
        cmn::Cmyk cmyk;
        cmn::Lab lab;
        // No scanner is chosen here and status 0 still comes through, so the binding leaves that
        // check to the library.
        EXPECT_EQ(sc.startScan(), c.binding) << c.library;
        EXPECT_EQ(sc.getManuscriptSize(size), c.binding) << c.library;
        EXPECT_EQ(size.getWidth(), c.binding == 0 ? 10.0 : 0.0) << "filled only on success";
        EXPECT_EQ(sc.getScannerPointMeasure(cmn::PtDouble(), cmyk, lab), c.binding) << c.library;
        if (c.binding == 0) {
            EXPECT_EQ(cmyk, cmn::Cmyk(100, 0, 50, 20)) << "percentages from the library are kept within 0 to 100";
            EXPECT_EQ(lab, cmn::Lab(50, 1, 2));
        }
    }
    EXPECT_TRUE(i_log.handler->contains(QStringLiteral("Unknown native status [5]")));
    // Eight rows mean eight bindings and therefore eight closings, also for those whose calls
    // failed.
    EXPECT_EQ(i_lib.closed, int(std::size(cases))) << "each binding closes what it opened when it ends";
}

TEST_F(ScriptedScannerTest, ARecordSetBeforeAnyRecordWasAddedFailsTheList)
{
    // The library itself reports status 0 here, so the -1 below comes from the early set alone,
    // although a proper record was meant to follow.
    i_lib.records = [](platform::IfZvkScnRecords& r) {
        r.set(QStringLiteral("ScannerName"), QStringLiteral("early"));
        r.addRecord();
        r.set(QStringLiteral("ScannerName"), QStringLiteral("late"));
    };
    ScannerControl sc(i_log.logger);
    ScannerRecords list;
    EXPECT_EQ(sc.getScannerInfo(*i_env, list), -1);
}

TEST_F(ScriptedScannerTest, ImageDataOutsideTheImageOrTheLineIsNotTaken)
{
    // Offsets and counts the library hands over, against a 4 x 2 image; 0xFF bytes read as 255.
    QByteArray line;
    // Builds 12 bytes, three per pixel in the order blue, green, red. Blue is x * 40, so the
    // pixels carry 0, 40, 80 and 120 and can be told apart.
    for (int x = 0; x < 4; ++x)
        line += QByteArray::fromHex("8000ff").replace(0, 1, QByteArray(1, char(x * 40)));
    // The size call gives scan dpi, feed dpi, width and height. The data calls give the first
    // pixel, the row, the pixel count and the bytes.
    i_lib.image = [&](platform::IfZvkScnImage& img) {
        img.notifyImegeSize(100, 200, 4, 2);
        img.notifyImegeData(0, 0, 4, line);                  // the whole first line
        img.notifyImegeData(2, 1, 10, line);                 // beyond the right edge: two pixels
        img.notifyImegeData(-1, 1, 2, line);                 // negative offset: nothing
        img.notifyImegeData(0, 2, 4, line);                  // below the last row: nothing
        img.notifyImegeData(0, -1, 4, line);                 // above the first row: nothing
        img.notifyImegeData(0, 1, 4, line.left(4));          // a line of one pixel and a bit: one pixel
    };
    ScannerControl sc(i_log.logger);
    ScannerImage image;
    ASSERT_EQ(sc.getScannerImage(0, cmn::RectDouble(), image), 0);
    const QImage& i = image.getScannerImage();
    ASSERT_EQ(i.size(), QSize(4, 2));
    EXPECT_EQ(image.getScanDpi(), 100);
    EXPECT_EQ(image.getFeedDpi(), 200);
    for (int x = 0; x < 4; ++x)
        EXPECT_EQ(QColor(i.pixel(x, 0)), QColor(255, 0, x * 40)) << "blue, green, red bytes; 255 stays 255";
    EXPECT_EQ(QColor(i.pixel(0, 1)), QColor(255, 0, 0));
    EXPECT_EQ(QColor(i.pixel(1, 1)), QColor(Qt::white)) << "untouched";
    // Blue is 80 and not 0: data that starts at pixel 2 is read from the third pixel of the
    // buffer, so the offset counts in the line's bytes as well as in the image.
    EXPECT_EQ(QColor(i.pixel(2, 1)), QColor(255, 0, 80));
    EXPECT_EQ(QColor(i.pixel(3, 1)), QColor(255, 0, 120));

    // A zero edge, a negative edge, an edge one over the limit, and a size of 900 million pixels.
    // Data that arrives after a refused size must be ignored, leaving the image null.
    for (const QSize& bad : {QSize(0, 5), QSize(-3, 5), QSize(ScannerImage::MAX_IMAGE_EDGE + 1, 1), QSize(30000, 30000)}) {
        ScannerImage refused;
        refused.notifyImegeSize(72, 72, bad.width(), bad.height());
        refused.notifyImegeData(0, 0, 1, line);
        EXPECT_TRUE(refused.getScannerImage().isNull()) << bad.width() << " x " << bad.height();
    }
    // Resets the resolution together with the picture, so an object used again reports nothing of
    // its last scan.
    image.initScannerImage();
    EXPECT_TRUE(image.getScannerImage().isNull());
    EXPECT_EQ(image.getScanDpi(), 0);
}

TEST(ScannerRecordsTest, ValuesKeepTheirTypeAndASetNeedsARecord)
{
    ScannerRecords list;
    EXPECT_THROW(list.set(QStringLiteral("ScannerName"), QStringLiteral("x")), std::out_of_range);
    list.addRecord();
    // A plain literal on purpose: C++ overload rules prefer converting const char* to bool over
    // building a QString, so reading "Desk" back shows it was kept as text.
    list.set(QStringLiteral("ScannerName"), "Desk");
    list.set(QStringLiteral("Resolution"), qint32(300));
    list.set(QStringLiteral("Gamma"), 2.2);
    list.set(QStringLiteral("Duplex"), true);
    const ScannerRecord& r = list.getRecord();
    EXPECT_EQ(r.getString(QStringLiteral("ScannerName")), QStringLiteral("Desk"));
    EXPECT_EQ(r.getInteger(QStringLiteral("Resolution")), 300);
    EXPECT_EQ(r.getDouble(QStringLiteral("Gamma")), 2.2);
    EXPECT_TRUE(r.getBoolean(QStringLiteral("Duplex")));
    // Getters do not convert: text is not parsed as a number, and a 32-bit value is not widened
    // for getLong().
    EXPECT_THROW(r.getInteger(QStringLiteral("ScannerName")), cmn::TypecastException);
    EXPECT_THROW(r.getLong(QStringLiteral("Resolution")), cmn::TypecastException);
    // A missing key gives a null string, whereas a value of the wrong type throws.
    EXPECT_TRUE(r.getString(QStringLiteral("Missing")).isNull());
    // The keys come back sorted, not in the order they were set.
    EXPECT_EQ(r.keys(), (QStringList{"Duplex", "Gamma", "Resolution", "ScannerName"}));
    EXPECT_THROW(list.getRecord(1), std::out_of_range);
    // Adding and removing an equal record shows that removal goes by value and takes one match:
    // the list grows to two records and ends with one.
    const ScannerRecord copy = r;
    list.addRecord(copy);
    list.removeRecord(copy);
    EXPECT_EQ(list.size(), 1);
}

} // namespace
