// The RIP of the engine program: what lands where in the raster files.

#include "EngineTestSupport.h"

#include "platform/engine/EnginePipe.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>

#include <thread>

using namespace enginetest;
using platform::KivTicket;

namespace {

// A 144 x 72 pt page, white but for a patch of C 0.1 M 0.2 Y 0.3 K 0.4 at 72..108 x 36..72 pt
// (from the top: columns 72..107, rows 0..35 at 72 dpi).
const QString PATCH = QStringLiteral("0.1 0.2 0.3 0.4 setcmykcolor 72 36 36 36 rectfill");
// A spot colour "Gold" (alternate C 0 M 0.2 Y 0.8 K 0.1) over the left half.
const QString GOLD = QStringLiteral("[/Separation (Gold) /DeviceCMYK {dup 0 mul exch dup 0.2 mul exch dup 0.8 mul exch 0.1 mul}] "
                                    "setcolorspace 1 setcolor 0 0 72 72 rectfill");

// Runs the engine on RIP tickets and reads the raster files back to see which ink landed on which
// dot. Many pages are rendered at 72 dpi, where one point is one dot; PostScript counts from the
// bottom, the raster from the top. Unless a test redirects it, the raster goes to Rip_001.bin in
// the job folder, which later runs of the same test overwrite. The tests towards the end render
// the same page through the pipe and directly into files, and demand equal bytes and equal result
// lines.
class EngineRipTest : public EngineTest
{
};

TEST_F(EngineRipTest, CmykPatchKeepsItsValuesAtItsPlace)
{
    const QString in = writeInput(QStringLiteral("patch.ps"), postScript(144, 72, {PATCH}));
    KivTicket t = ripTicket(in, 72);
    // This second file for the same page makes the rows go through the pipe; both files must then
    // hold the same patch.
    t.set(QStringLiteral("Output.1.Cmyk"), jobFile(QStringLiteral("Rip_001.cmyk")));
    // The placement is only recorded, as the origin in the header. The patch is still looked for
    // at its own columns and rows below, so the dots must not move.
    t.set(QStringLiteral("Placement"), QStringLiteral("100,250"));
    const EngineResult r = run(t);
    ASSERT_EQ(r.status, 0) << r.dump().toStdString();
    const QString bin = jobFile(QStringLiteral("Rip_001.bin"));
    const QString cmyk = jobFile(QStringLiteral("Rip_001.cmyk"));
    const auto hdr = rasterHeader(bin);
    EXPECT_EQ(hdr.width, 144);
    EXPECT_EQ(hdr.height, 72);
    EXPECT_EQ(hdr.originX, 100);
    EXPECT_EQ(hdr.originY, 250);
    // The first two fields are the result's name and the page number, so the size starts at the
    // third.
    EXPECT_EQ(r.result(QStringLiteral("EditedSize"), QStringLiteral("1")).fields.mid(2), (QStringList{"144", "72"}));
    EXPECT_EQ(r.result(QStringLiteral("BinaryFileSize"), QStringLiteral("1")).longField(2), QFileInfo(bin).size());
    EXPECT_EQ(r.result(QStringLiteral("CmykFileSize"), QStringLiteral("1")).longField(2), QFileInfo(cmyk).size());
    // 0.1 .. 0.4 of 255, inside the patch, in both files; nothing beside it.
    const int want[4] = {26, 51, 77, 102};
    const char* names[4] = {"Cyan", "Magenta", "Yellow", "Black"};
    for (int i = 0; i < 4; ++i) {
        for (const QString& f : {bin, cmyk}) {
            // Two probes lie in the patch, one in its middle and one a single dot inside its top
            // left corner. The two at zero lie left of it, at column 70, and below it, at row 40.
            // A raster shifted by a few dots would fail one of them.
            EXPECT_NEAR(sample(f, QLatin1String(names[i]), 90, 18), want[i], 1) << names[i];
            EXPECT_NEAR(sample(f, QLatin1String(names[i]), 73, 1), want[i], 1) << names[i];
            EXPECT_EQ(sample(f, QLatin1String(names[i]), 70, 18), 0) << names[i];
            EXPECT_EQ(sample(f, QLatin1String(names[i]), 90, 40), 0) << names[i];
        }
    }
    QStringList plates;
    for (const auto& l : r.results(QStringLiteral("PrintPlate"), QStringLiteral("1")))
        plates.append(l.field(2) + QLatin1Char(':') + l.field(3));
    // Each entry is the ink number and a flag that is 1 when the plate holds ink; the patch uses
    // all four process inks.
    EXPECT_EQ(plates, (QStringList{"1:1", "2:1", "3:1", "4:1"}));
    // The ink used is what the raster holds: each plate's values, in square millimetres at
    // full ink.
    platform::engine::RasterReader reader;
    QString error;
    ASSERT_TRUE(reader.open(bin, &error)) << error.toStdString();
    // A row holds its plates one after another, so rowBytes covers all four: 4 x 144 = 576 here.
    // Magenta of dot (90, 18) lies at 576 x 18 + 144 + 90 = 10602.
    std::vector<quint8> rows(size_t(hdr.rowBytes() * hdr.height));
    ASSERT_TRUE(reader.readRows(0, hdr.height, rows.data()));
    // One dot at 72 dpi is 0.3528 mm wide and covers 0.1245 square millimetres; dividing by 255
    // makes a byte of 255 count as a fully covered dot. Black at 102 over the 36 x 36 dots of the
    // patch sums to 132192, which gives 64.5 and is reported as 65.
    const double mm2 = (25.4 / 72) * (25.4 / 72) / 255.0;
    for (int i = 0; i < 4; ++i) {
        qint64 sum = 0;
        for (int y = 0; y < hdr.height; ++y) {
            for (int x = 0; x < hdr.width; ++x)
                sum += rows[size_t(hdr.rowBytes() * y + qint64(i) * hdr.width + x)];
        }
        EXPECT_EQ(r.result(QStringLiteral("InkUsed"), QString::number(i + 1)).longField(2), std::llround(sum * mm2)) << names[i];
    }
}

// The ink a job uses is what all its pages hold, plate by plate, whether the pages come through
// the pipe or are rendered into their files.
TEST_F(EngineRipTest, InkUsedIsThatOfEveryPage)
{
    const QString in = writeInput(QStringLiteral("two.ps"),
                                  postScript(144, 72, {PATCH, QStringLiteral("1 0 0 0.5 setcmykcolor 0 0 100 72 rectfill")}));
    const double mm2 = (25.4 / 72) * (25.4 / 72) / 255.0;
    // Both passes must report the same kind of total. The extra CMYK files send the first pass
    // through the pipe; without them the pages are rendered into their raster files.
    for (const bool pipe : {true, false}) {
        SCOPED_TRACE(pipe ? "through the pipe" : "rendered into the files");
        KivTicket t = ripTicket(in, 72);
        t.set(QStringLiteral("Pages"), QStringLiteral("1,2"));
        t.set(QStringLiteral("Output.2.Binary"), jobFile(QStringLiteral("Rip_002.bin")));
        if (pipe) {
            t.set(QStringLiteral("Output.1.Cmyk"), jobFile(QStringLiteral("Rip_001.cmyk")));
            t.set(QStringLiteral("Output.2.Cmyk"), jobFile(QStringLiteral("Rip_002.cmyk")));
        }
        const EngineResult r = run(t);
        ASSERT_EQ(r.status, 0) << r.dump().toStdString();
        // Built anew in each pass from the rasters that this pass wrote, so the expected ink never
        // comes from the engine's own report.
        qint64 want[4] = {0, 0, 0, 0};
        for (const char* file : {"Rip_001.bin", "Rip_002.bin"}) {
            const QString bin = jobFile(QLatin1String(file));
            const auto hdr = rasterHeader(bin);
            platform::engine::RasterReader reader;
            QString error;
            ASSERT_TRUE(reader.open(bin, &error)) << error.toStdString();
            std::vector<quint8> rows(size_t(hdr.rowBytes() * hdr.height));
            ASSERT_TRUE(reader.readRows(0, hdr.height, rows.data()));
            for (int i = 0; i < 4; ++i) {
                qint64 sum = 0;
                for (int y = 0; y < hdr.height; ++y)
                    for (int x = 0; x < hdr.width; ++x)
                        sum += rows[size_t(hdr.rowBytes() * y + qint64(i) * hdr.width + x)];
                // Each page is rounded before it is added, because the total is made of whole page
                // values: two pages of 10.4 count 10 + 10 = 20, where rounding their sum would
                // give 21.
                want[i] += std::llround(sum * mm2);
            }
        }
        // Both pages hold cyan and black: neither page alone is the total.
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(r.result(QStringLiteral("InkUsed"), QString::number(i + 1)).longField(2), want[i]) << i + 1;
    }
}

TEST_F(EngineRipTest, SpotColourGetsItsPlateOrItsProcessColour)
{
    const QString in = writeInput(QStringLiteral("spot.ps"), postScript(144, 72, {GOLD + QLatin1Char('\n') + PATCH}));
    struct Case {
        const char* name;
        Keys keys;
        int plateInk;        // ink of the Gold plate, -1: no plate
        int magentaInGold;   // magenta where only Gold is
    };
    // With a plate of its own, Gold leaves no magenta behind; the plate has ink 0 unless the
    // ticket names one, such as 131. Without any key the spot is printed in its alternate colour,
    // whose magenta is 0.2 x 255 = 51, and no Gold plate may appear.
    const QList<Case> cases = {
        {"separate plate", {{"Spot.Mode", "separate"}}, 0, 0},
        {"printed with an ink", {{"Spot.1.Name", "Gold"}, {"Spot.1.Ink", "131"}}, 131, 0},
        {"composite", {}, -1, 51},
    };
    for (const Case& c : cases) {
        const EngineResult r = run(ripTicket(in, 72, c.keys));
        ASSERT_EQ(r.status, 0) << c.name << r.dump().toStdString();
        const QString bin = jobFile(QStringLiteral("Rip_001.bin"));
        const auto hdr = rasterHeader(bin);
        // The plate is looked up by name because its place among the plates is not what is tested;
        // -1 stands for not found, like the -1 in the cases.
        int plate = -1;
        for (int p = 0; p < hdr.plates.size(); ++p) {
            if (hdr.plates.at(p).name == QLatin1String("Gold"))
                plate = p;
        }
        if (c.plateInk < 0) {
            EXPECT_EQ(plate, -1) << c.name;
        } else {
            ASSERT_GE(plate, 0) << c.name;
            EXPECT_EQ(hdr.plates.at(plate).ink, c.plateInk) << c.name;
            EXPECT_EQ(sample(bin, QStringLiteral("Gold"), 20, 20), 255) << c.name;
            // Dot (100, 60) lies right of Gold and below the patch, so a Gold plate must be blank
            // there.
            EXPECT_EQ(sample(bin, QStringLiteral("Gold"), 100, 60), 0) << c.name;
        }
        EXPECT_NEAR(sample(bin, QStringLiteral("Magenta"), 20, 20), c.magentaInGold, 1) << c.name;
        EXPECT_NEAR(sample(bin, QStringLiteral("Black"), 90, 18), 102, 1) << c.name; // the patch stays
    }
}

TEST_F(EngineRipTest, ImagesFromTheImageReaders)
{
    // Left half white, right half the colour; 40 x 20 pixels at 20 dpi (2 x 1 inch).
    const auto image = [](QImage::Format format, QColor colour) {
        QImage img(40, 20, format);
        img.fill(Qt::white);
        for (int y = 0; y < 20; ++y) {
            for (int x = 20; x < 40; ++x)
                img.setPixelColor(x, y, colour);
        }
        // Qt stores the resolution in whole dots per metre: 20 dpi is 787.4 and becomes 787. The
        // page must still come out as exactly 80 x 40 dots at 40 dpi, so the small loss must not
        // cost a row or a column.
        img.setDotsPerMeterX(int(20 / 0.0254 + 0.5));
        img.setDotsPerMeterY(int(20 / 0.0254 + 0.5));
        return img;
    };
    struct Case {
        const char* file;
        const char* format;
        QImage img;
        const char* plate;
        int low, high;  // expected range of that plate in the coloured half
    };
    // A gray of 64 becomes black ink of 255 - 64 = 191, give or take one. The coloured images have
    // to be converted from RGB to ink, so for them only a strong dominant plate is asked for, not
    // an exact value.
    const QList<Case> cases = {
        {"gray.tif", "TIFF", image(QImage::Format_Grayscale8, QColor(64, 64, 64)), "Black", 190, 192},
        {"gray.bmp", "BMP", image(QImage::Format_Grayscale8, QColor(64, 64, 64)), "Black", 190, 192},
        {"red.jpg", "JPEG", image(QImage::Format_RGB32, QColor(255, 0, 0)), "Magenta", 200, 255},
        {"blue.tif", "TIFF", image(QImage::Format_RGB32, QColor(0, 0, 255)), "Cyan", 200, 255},
    };
    for (const Case& c : cases) {
        const QString in = writeImage(QLatin1String(c.file), c.img, c.format);
        const EngineResult r = run(ripTicket(in, 40)); // twice the image's resolution
        ASSERT_EQ(r.status, 0) << c.file << r.dump().toStdString();
        const QString bin = jobFile(QStringLiteral("Rip_001.bin"));
        const auto hdr = rasterHeader(bin);
        EXPECT_EQ(hdr.width, 80) << c.file;
        EXPECT_EQ(hdr.height, 40) << c.file;
        // The colour begins at image column 20, which is raster column 40 here: column 60 is the
        // middle of the coloured half and column 10 lies well inside the white one.
        const int v = sample(bin, QLatin1String(c.plate), 60, 20);
        EXPECT_GE(v, c.low) << c.file;
        EXPECT_LE(v, c.high) << c.file;
        for (const char* p : {"Cyan", "Magenta", "Yellow", "Black"})
            EXPECT_LE(sample(bin, QLatin1String(p), 10, 20), 2) << c.file << " " << p; // white stays white
    }
}

TEST_F(EngineRipTest, TurnMirrorTrimAndScalePlaceThePatch)
{
    // A black square at the top left corner of a 144 x 72 pt page: columns 0..17, rows 0..17.
    const QString in = writeInput(QStringLiteral("corner.ps"), postScript(144, 72, {QStringLiteral("0 0 0 1 setcmykcolor 0 54 18 18 rectfill")}));
    struct Case {
        const char* name;
        Keys keys;
        int w, h;
        QPoint inside, outside;
    };
    // Mirroring comes before turning: mirrored, the square sits at the top right, and the quarter
    // turn brings it to the top left at (5, 5). Turning first would end at the bottom right. Trim
    // gives left, top, right and bottom: 144 - 10 - 20 = 114 columns and 72 - 10 = 62 rows remain,
    // and of the square columns and rows 0..7. The fixed size stretches the width by two and
    // halves the height, so the square covers columns 0..35 and rows 0..8.
    const QList<Case> cases = {
        {"as it is", {}, 144, 72, {5, 5}, {30, 5}},
        // A quarter turn of 90 brings the page's top to its left side, as the editor shows it.
        {"turned 90", {{"Rotate", "90"}}, 72, 144, {5, 138}, {5, 5}},
        {"turned 180", {{"Rotate", "180"}}, 144, 72, {138, 66}, {5, 5}},
        {"turned 270", {{"Rotate", "270"}}, 72, 144, {66, 5}, {5, 5}},
        {"mirrored", {{"Mirror", "1"}}, 144, 72, {138, 5}, {5, 5}},
        {"mirrored and turned 90", {{"Mirror", "1"}, {"Rotate", "90"}}, 72, 144, {5, 5}, {66, 138}},
        {"mirrored and turned 270", {{"Mirror", "1"}, {"Rotate", "270"}}, 72, 144, {66, 138}, {5, 5}},
        {"trimmed", {{"Trim", "10,10,20,0"}}, 114, 62, {2, 2}, {20, 2}},
        {"trimmed at the top only", {{"Trim", "0,10,0,0"}}, 144, 62, {5, 2}, {5, 10}},
        {"region of a tile", {{"Region", "0,0,20,20"}}, 20, 20, {10, 10}, {19, 19}},
        // The region lies in the trimmed page: from page column and row 10 on here.
        {"region of a trimmed page", {{"Trim", "10,10,20,0"}, {"Region", "0,0,20,20"}}, 20, 20, {2, 2}, {10, 2}},
        {"half scale", {{"Scale.Ratio", "50x50"}}, 72, 36, {4, 4}, {12, 4}},
        {"fixed size", {{"Scale.Size", "288x36"}}, 288, 36, {30, 4}, {40, 4}},
    };
    for (const Case& c : cases) {
        const EngineResult r = run(ripTicket(in, 72, c.keys));
        ASSERT_EQ(r.status, 0) << c.name << r.dump().toStdString();
        const QString bin = jobFile(QStringLiteral("Rip_001.bin"));
        const auto hdr = rasterHeader(bin);
        EXPECT_EQ(hdr.width, c.w) << c.name;
        EXPECT_EQ(hdr.height, c.h) << c.name;
        // The square is solid black on unprinted paper, so both probes are exact and need no
        // tolerance.
        EXPECT_EQ(sample(bin, QStringLiteral("Black"), c.inside.x(), c.inside.y()), 255) << c.name;
        EXPECT_EQ(sample(bin, QStringLiteral("Black"), c.outside.x(), c.outside.y()), 0) << c.name;
    }
}

TEST_F(EngineRipTest, TilesAreCutFromOneRenderingWithTheirRoomAndCornerMarks)
{
    // Yellow, with a black square at the top left corner (columns and rows 0..17).
    const QString in = writeInput(QStringLiteral("tiles.ps"), postScript(144, 72, {QStringLiteral(
        "0 0 1 0 setcmykcolor 0 0 144 72 rectfill 0 0 0 1 setcmykcolor 0 54 18 18 rectfill")}));
    // The second part takes page columns 64..143 and rows 10..49, overlapping the first in columns
    // 64..79. The black square ends at column 17, so none of it reaches the second tile.
    KivTicket t = ripTicket(in, 72, {{"Tiles", "2"},
                                     {"Tile.1.Region", "0,0,80,72"},
                                     {"Tile.2.Region", "64,10,80,40"},
                                     // left 5, top 4, right 6, bottom 3 around the part
                                     {"Tile.2.Room", "5,4,6,3"},
                                     // feed out 2, scan out 3, feed in 6, scan in 5, bars 1 wide
                                     {"Tile.2.Marks", "2,3,6,5,1,1"},
                                     {"Tile.2.Placement", "100,200"}});
    // The output belongs to the tiles now; the page's own raster, which ripTicket asks for, is
    // taken out.
    t.remove(QStringLiteral("Output.1.Binary"));
    t.set(QStringLiteral("Tile.1.Output.Binary"), jobFile(QStringLiteral("Tile_01.bin")));
    t.set(QStringLiteral("Tile.2.Output.Binary"), jobFile(QStringLiteral("Tile_02.bin")));
    const EngineResult r = run(t);
    ASSERT_EQ(r.status, 0) << r.dump().toStdString();
    // Each start of the interpreter is logged with its arguments, so the log lines that name the
    // raster device count the renderings. Two tiles must not cost two.
    int renderings = 0;
    for (const auto& l : r.lines)
        renderings += l.kind == QLatin1String("LOG") && l.tail.contains(QLatin1String("-sDEVICE=pamcmyk32")) ? 1 : 0;
    EXPECT_EQ(renderings, 1);

    const QString first = jobFile(QStringLiteral("Tile_01.bin"));
    EXPECT_EQ(rasterHeader(first).width, 80);
    EXPECT_EQ(rasterHeader(first).height, 72);
    EXPECT_EQ(sample(first, QStringLiteral("Black"), 5, 5), 255);
    EXPECT_EQ(sample(first, QStringLiteral("Yellow"), 40, 40), 255);
    // With tiles, the number after the result's name is that of the tile, not of the page.
    EXPECT_EQ(r.result(QStringLiteral("EditedSize"), QStringLiteral("1")).fields.mid(2), (QStringList{"80", "72"}));

    const QString second = jobFile(QStringLiteral("Tile_02.bin"));
    const auto hdr = rasterHeader(second);
    // The room is added on each side: 91 x 47 dots, with the part at columns 5..84 and rows 4..43.
    // The yellow probes below sit on two opposite corners of the part and just outside it.
    EXPECT_EQ(hdr.width, 5 + 80 + 6);
    EXPECT_EQ(hdr.height, 4 + 40 + 3);
    EXPECT_EQ(hdr.originX, 100);
    EXPECT_EQ(hdr.originY, 200);
    EXPECT_EQ(r.result(QStringLiteral("EditedSize"), QStringLiteral("2")).fields.mid(2), (QStringList{"91", "47"}));
    EXPECT_EQ(r.result(QStringLiteral("BinaryFileSize"), QStringLiteral("2")).longField(2), QFileInfo(second).size());
    // The part at its place in the room, the room blank but for the marks.
    EXPECT_EQ(sample(second, QStringLiteral("Yellow"), 5, 4), 255);
    EXPECT_EQ(sample(second, QStringLiteral("Yellow"), 84, 43), 255);
    EXPECT_EQ(sample(second, QStringLiteral("Yellow"), 4, 20), 0);
    EXPECT_EQ(sample(second, QStringLiteral("Yellow"), 45, 44), 0);
    struct Dot {
        int x, y, black;
    };
    // Outwards a bar reaches its given length plus one bar width, so that the two bars meet around
    // the corner: 2 + 1 = 3 rows up, 3 + 1 = 4 columns left. At the top left the feed bar is
    // column 4, rows 1..9, and the scan bar row 3, columns 1..9. Each end is probed together with
    // the first blank dot beyond it.
    const QList<Dot> marks = {
        // top left: the feed bar beside the left side from 3 above the corner to 6 along it, the
        // scan bar above the top from 4 left of it to 5 along it
        {4, 1, 255}, {4, 9, 255}, {4, 0, 0}, {4, 10, 0}, {1, 3, 255}, {9, 3, 255}, {0, 3, 0}, {10, 3, 0},
        // bottom right, likewise, cut at the raster's edge
        {85, 38, 255}, {85, 46, 255}, {85, 37, 0}, {80, 44, 255}, {88, 44, 255}, {79, 44, 0},
        // nothing over the part, nothing in the room away from the corners
        {5, 4, 0}, {84, 43, 0}, {45, 1, 0}, {1, 24, 0},
    };
    for (const Dot& d : marks)
        EXPECT_EQ(sample(second, QStringLiteral("Black"), d.x, d.y), d.black) << d.x << "," << d.y;
    QStringList plates;
    for (const auto& l : r.results(QStringLiteral("PrintPlate"), QStringLiteral("2")))
        plates.append(l.field(2) + QLatin1Char(':') + l.field(3));
    // Plates without ink are still listed, with flag 0. Black is flagged only because of the
    // corner marks, as this part of the page holds nothing but yellow; marks therefore count as
    // ink of the tile.
    EXPECT_EQ(plates, (QStringList{"1:0", "2:0", "3:1", "4:1"}));
    EXPECT_EQ(r.results(QStringLiteral("TileInkUsed"), QStringLiteral("2")).size(), 4);
}

TEST_F(EngineRipTest, BandsOfAnyHeightGiveTheSameRaster)
{
    const QString in = writeInput(QStringLiteral("patch.ps"), postScript(144, 72, {PATCH}));
    QByteArray first;
    // One row at a time, a height that does not divide the page's 144 turned rows (20 bands of 7
    // leave 4), and one larger than the page. The quarter turn makes the test harder, since each
    // output row then draws on many input rows.
    for (const char* band : {"1", "7", "256"}) {
        KivTicket t = ripTicket(in, 72);
        t.set(QStringLiteral("BandHeight"), band);
        t.set(QStringLiteral("Rotate"), QStringLiteral("90"));
        const EngineResult r = run(t);
        ASSERT_EQ(r.status, 0) << band << r.dump().toStdString();
        const QByteArray bytes = testsupport::readFile(jobFile(QStringLiteral("Rip_001.bin")));
        // the header records the band height; the rows must agree
        const QByteArray rows = bytes.mid(56 + 4 * 64);
        // The first band height sets the standard that the later ones are held to.
        if (first.isEmpty())
            first = rows;
        EXPECT_EQ(rows, first) << band;
    }
}

TEST_F(EngineRipTest, SeparationJobsWriteOnePlatePerFile)
{
    const QString in = writeInput(QStringLiteral("patch.ps"), postScript(144, 72, {PATCH}));
    KivTicket t = ripTicket(in, 72);
    t.remove(QStringLiteral("Output.1.Binary"));
    t.set(QStringLiteral("Separation"), QStringLiteral("rip"));
    t.set(QStringLiteral("Separation.Plates"), QStringLiteral("1,4"));
    t.set(QStringLiteral("Separation.Ink"), QStringLiteral("4"));
    // The number in the key means a plate here, not a page: output 1 takes cyan and output 4
    // black. All four names are given although only plates 1 and 4 are asked for, so that a file
    // written for plate 2 would be noticed. The number is padded to three digits, as in
    // Rip_004.bin.
    for (int n = 1; n <= 4; ++n)
        t.set(QStringLiteral("Output.%1.Binary").arg(n), jobFile(QStringLiteral("Rip_%1.bin").arg(n, 3, 10, QLatin1Char('0'))));
    EngineResult r = run(t);
    ASSERT_EQ(r.status, 0) << r.dump().toStdString();
    EXPECT_NEAR(sample(jobFile(QStringLiteral("Rip_001.bin")), QStringLiteral("Cyan"), 90, 18), 26, 1);
    EXPECT_NEAR(sample(jobFile(QStringLiteral("Rip_004.bin")), QStringLiteral("Black"), 90, 18), 102, 1);
    EXPECT_EQ(rasterHeader(jobFile(QStringLiteral("Rip_004.bin"))).plates.size(), 1);
    EXPECT_FALSE(QFileInfo::exists(jobFile(QStringLiteral("Rip_002.bin")))); // not printed

    // This run replaces Rip_001.bin of the run before. Its single plate carries another name and
    // ink 4, so a file left over from the first run would not pass.
    KivTicket a = ripTicket(in, 72);
    a.set(QStringLiteral("Separation"), QStringLiteral("application"));
    r = run(a);
    ASSERT_EQ(r.status, 0) << r.dump().toStdString();
    // The four inks are merged into one: 0.9 x 0.8 x 0.7 x 0.6 = 0.3024 of the paper stays bare,
    // which leaves 0.6976 x 255 = 177.9.
    const auto hdr = rasterHeader(jobFile(QStringLiteral("Rip_001.bin")));
    ASSERT_EQ(hdr.plates.size(), 1);
    EXPECT_EQ(hdr.plates.first().ink, 4);
    // the cover of C .1, M .2, Y .3, K .4: 1 - .9 x .8 x .7 x .6
    EXPECT_NEAR(sample(jobFile(QStringLiteral("Rip_001.bin")), QStringLiteral("Plate"), 90, 18), 178, 2);
}

TEST_F(EngineRipTest, GeneratedWhiteSpecialAndClearPlates)
{
    const QString in = writeInput(QStringLiteral("patch.ps"), postScript(144, 72, {PATCH}));
    KivTicket t = ripTicket(in, 72);
    // Inks and densities go together by position: 131 with 255, 144 with 100 and 136 with 200. The
    // same order has to come back in the header and in the PrintPlate lines.
    t.set(QStringLiteral("Special.Inks"), QStringLiteral("131,144,136"));
    t.set(QStringLiteral("Special.White"), QStringLiteral("2"));      // where there is ink
    t.set(QStringLiteral("Special.WhiteInk"), QStringLiteral("131"));
    t.set(QStringLiteral("Special.Composition"), QStringLiteral("1"));
    t.set(QStringLiteral("Special.CompositionArea"), QStringLiteral("1")); // whole image
    t.set(QStringLiteral("Special.CompositionDensity"), QStringLiteral("255,100,200"));
    t.set(QStringLiteral("Special.Clear"), QStringLiteral("1"));
    t.set(QStringLiteral("Special.ClearArea"), QStringLiteral("2"));
    t.set(QStringLiteral("Content"), QStringLiteral("plates"));
    const EngineResult r = run(t);
    ASSERT_EQ(r.status, 0) << r.dump().toStdString();
    const QString bin = jobFile(QStringLiteral("Rip_001.bin"));
    const auto hdr = rasterHeader(bin);
    QList<int> inks;
    for (const auto& p : hdr.plates)
        inks.append(p.ink);
    EXPECT_EQ(inks, (QList<int>{131, 144, 136})); // no process plates
    // Column 90 lies in the patch and column 10 on bare paper. White and clear follow the ink and
    // are blank at column 10, while ink 144 covers the whole image and has its 100 there too.
    EXPECT_EQ(sample(bin, QStringLiteral("White"), 90, 18), 255);
    EXPECT_EQ(sample(bin, QStringLiteral("White"), 10, 18), 0);
    EXPECT_EQ(sample(bin, QStringLiteral("Special 144"), 10, 18), 100);
    EXPECT_EQ(sample(bin, QStringLiteral("Clear"), 90, 18), 200);
    EXPECT_EQ(sample(bin, QStringLiteral("Clear"), 10, 18), 0);
    QStringList plates;
    for (const auto& l : r.results(QStringLiteral("PrintPlate"), QStringLiteral("1")))
        plates.append(l.field(2) + QLatin1Char(':') + l.field(3));
    EXPECT_EQ(plates, (QStringList{"131:1", "144:1", "136:1"}));
}

TEST_F(EngineRipTest, CutSpotsGoToTheCutDataNotToThePrint)
{
    const QString in = writeInput(QStringLiteral("cut.ps"), postScript(144, 72, {
        QStringLiteral("[/Separation (CutContour) /DeviceCMYK {dup 1 mul exch dup 0 mul exch dup 0 mul exch 0 mul}] setcolorspace 1 setcolor "
                       "2 setlinewidth 10 10 50 50 rectstroke\n") + PATCH}));
    // The frame is stroked 2 points wide around 60 pt, so its top edge fills rows 11 and 12. Its
    // alternate colour is full cyan: if it were printed as well, the cyan probe on that edge would
    // show it. Row 37 lies inside the frame, where nothing is stroked.
    KivTicket t = ripTicket(in, 72);
    t.set(QStringLiteral("Cut.Mode"), QStringLiteral("1"));
    t.set(QStringLiteral("Cut.1.Name"), QStringLiteral("CutContour"));
    t.set(QStringLiteral("Output.1.Cut"), jobFile(QStringLiteral("Cut_001.bin")));
    const EngineResult r = run(t);
    ASSERT_EQ(r.status, 0) << r.dump().toStdString();
    const QString cut = jobFile(QStringLiteral("Cut_001.bin"));
    // the frame's top edge lies at 60 pt, row 12 from the top
    EXPECT_EQ(sample(cut, QStringLiteral("CutContour"), 35, 12), 255);
    EXPECT_EQ(sample(cut, QStringLiteral("CutContour"), 35, 37), 0);
    EXPECT_EQ(sample(jobFile(QStringLiteral("Rip_001.bin")), QStringLiteral("Cyan"), 35, 12), 0); // not printed
    EXPECT_EQ(r.result(QStringLiteral("CutFileSize"), QStringLiteral("1")).longField(2), QFileInfo(cut).size());
}

TEST_F(EngineRipTest, TwoRipsAtOnceKeepTheirOwnPages)
{
    const QString a = writeInput(QStringLiteral("a.ps"), postScript(144, 72, {QStringLiteral("1 0 0 0 setcmykcolor 0 0 144 72 rectfill")}));
    const QString b = writeInput(QStringLiteral("b.ps"), postScript(144, 72, {QStringLiteral("0 0 0 1 setcmykcolor 0 0 144 72 rectfill")}));
    KivTicket ta = ripTicket(a, 144);
    ta.set(QStringLiteral("Output.1.Binary"), jobFile(QStringLiteral("A_001.bin")));
    KivTicket tb = ripTicket(b, 144);
    tb.set(QStringLiteral("Output.1.Binary"), jobFile(QStringLiteral("B_001.bin")));
    EngineResult ra;
    EngineResult rb;
    // The second RIP runs in its own thread while this one runs the first. That thread alone
    // writes rb, which may be read only after the join. No ASSERT may stand between start and
    // join: it would return from the test with the thread still joinable, and its destructor would
    // end the program.
    std::thread other([&] { rb = run(tb); });
    ra = run(ta);
    other.join();
    ASSERT_EQ(ra.status, 0) << ra.dump().toStdString();
    ASSERT_EQ(rb.status, 0) << rb.dump().toStdString();
    // Each page is solid in one ink, so a row that strayed from the other run would show as the
    // foreign ink or as a gap in its own.
    EXPECT_EQ(sample(jobFile(QStringLiteral("A_001.bin")), QStringLiteral("Cyan"), 100, 100), 255);
    EXPECT_EQ(sample(jobFile(QStringLiteral("A_001.bin")), QStringLiteral("Black"), 100, 100), 0);
    EXPECT_EQ(sample(jobFile(QStringLiteral("B_001.bin")), QStringLiteral("Black"), 100, 100), 255);
    EXPECT_EQ(sample(jobFile(QStringLiteral("B_001.bin")), QStringLiteral("Cyan"), 100, 100), 0);
}

TEST_F(EngineRipTest, PagesOfOneSizeComeFromOneInterpreterRun)
{
    // Three pages, each in another process colour; the second one larger.
    QByteArray ps = postScript(144, 72, {QStringLiteral("1 0 0 0 setcmykcolor 0 0 144 72 rectfill"),
                                         QStringLiteral("<< /PageSize [288 72] >> setpagedevice 0 1 0 0 setcmykcolor 0 0 288 72 rectfill"),
                                         QStringLiteral("0 0 0 1 setcmykcolor 0 0 144 72 rectfill"),
                                         QStringLiteral("0 0 1 0 setcmykcolor 0 0 144 72 rectfill")});
    const QString in = writeInput(QStringLiteral("four.ps"), ps);
    struct Case {
        const char* name;
        QString pages;
        int runs;   // runs of the interpreter that render
    };
    // Pages share a run only when they follow each other in the file and have the same size. Pages
    // 4 and 3 have one size but are asked for backwards, so they need two runs.
    const QList<Case> cases = {
        {"in order", QStringLiteral("1,2,3,4"), 3},    // 1 | 2 (other size) | 3, 4
        {"backwards", QStringLiteral("4,3"), 2},
    };
    // In page order, which is not the usual order of plates: page 3 is black and page 4 yellow.
    const char* plates[4] = {"Cyan", "Magenta", "Black", "Yellow"};
    for (const Case& c : cases) {
        KivTicket t = ripTicket(in, 72);
        t.set(QStringLiteral("Pages"), c.pages);
        for (int p = 1; p <= 4; ++p)
            t.set(QStringLiteral("Output.%1.Binary").arg(p), jobFile(QStringLiteral("Rip_%1.bin").arg(p, 3, 10, QLatin1Char('0'))));
        const EngineResult r = run(t);
        ASSERT_EQ(r.status, 0) << c.name << r.dump().toStdString();
        int runs = 0;
        // A log line counts when its text starts with the interpreter's name and names the raster
        // device, so a call of the interpreter with another device is left out.
        for (const auto& l : r.lines)
            runs += l.textFrom(1).startsWith(QLatin1String("gs\t")) && l.textFrom(1).contains(QLatin1String("pamcmyk32"));
        EXPECT_EQ(runs, c.runs) << c.name;
        for (const QString& p : c.pages.split(QLatin1Char(','))) {
            const QString f = jobFile(QStringLiteral("Rip_%1.bin").arg(p.toInt(), 3, 10, QLatin1Char('0')));
            EXPECT_EQ(sample(f, QLatin1String(plates[p.toInt() - 1]), 100, 30), 255) << c.name << " page " << p.toStdString();
            EXPECT_EQ(rasterHeader(f).width, p == QLatin1String("2") ? 288 : 144) << c.name;
        }
    }
}

TEST_F(EngineRipTest, ProgressReportsPagesAndEndsAtHundred)
{
    const QString in = writeInput(QStringLiteral("two.ps"), postScript(144, 72, {PATCH, PATCH}));
    KivTicket t = ripTicket(in, 144);
    t.set(QStringLiteral("Pages"), QStringLiteral("1,2"));
    // At 144 dpi the page has 144 rows, nine bands of 16. That gives enough steps for the test to
    // see more than two reports for each page.
    t.set(QStringLiteral("BandHeight"), QStringLiteral("16"));
    t.set(QStringLiteral("Output.2.Binary"), jobFile(QStringLiteral("Rip_002.bin")));
    const EngineResult r = run(t);
    ASSERT_EQ(r.status, 0) << r.dump().toStdString();
    QList<int> pages;
    QMap<int, QList<int>> percents;
    for (const auto& l : r.lines) {
        if (l.kind == QLatin1String(platform::kivline::PAGE))
            pages.append(l.intField(0));
        // Field 2 is the percentage and field 4 the page. Reports of other phases are passed over,
        // since only the output phase has to climb to 100 for each page.
        if (l.kind == QLatin1String(platform::kivline::PROGRESS) && l.intField(0) == platform::KIV_PHASE_OUTPUT)
            percents[l.intField(4)].append(l.intField(2));
    }
    EXPECT_EQ(pages, (QList<int>{1, 2}));
    for (const int p : {1, 2}) {
        // A page without reports gets an empty list from the map's index operator and stops the
        // test here, before last() is called on an empty list.
        ASSERT_GT(percents[p].size(), 2) << p;
        EXPECT_TRUE(std::is_sorted(percents[p].begin(), percents[p].end())) << p;
        EXPECT_EQ(percents[p].last(), 100) << p;
    }
}

} // namespace

// A page whose rows only pass into the four process plates of its one file is rendered into
// that file and split there; with a second file the same page goes through the pipe. Both give
// the same bytes, plates and ink, for pages whose rows the interpreter writes in many pieces.
TEST_F(EngineRipTest, APageSplitWhereItWasRenderedIsThePageThroughThePipe)
{
    // The shading runs from one corner of the page to the other, so the values change along rows
    // and down columns. Rows that were swapped, shifted or put on the wrong plate would change the
    // bytes, where a flat page could hide it.
    const QString shade = QStringLiteral("<< /ShadingType 2 /ColorSpace /DeviceCMYK /Coords [0 0 %1 %2] /Extend [true true] "
                                         "/Function << /FunctionType 2 /Domain [0 1] /C0 [0.1 0 0.3 0] /C1 [0 0.6 0.1 0.2] /N 1 >> >> shfill");
    struct Case {
        const char* name;
        int w, h, dpi;
        QString body;
    };
    const QList<Case> cases = {
        {"a shaded page of 8 MB", 595, 842, 150, shade.arg(595).arg(842) + QLatin1Char(' ') + PATCH},
        {"a patch, a few rows", 144, 72, 72, PATCH},
        {"a page of one column", 1, 600, 72, QStringLiteral("0 0 0 1 setcmykcolor 0 0 1 300 rectfill")},
    };
    // Unturned, the page is split in its file; turned by a quarter, it is turned from the
    // interpreter's spool file into its raster.
    const QList<Keys> turns = {{}, {{"Rotate", "90"}}, {{"Rotate", "270"}, {"Mirror", "1"}, {"Trim", "3,5,7,2"}}};
    for (const Case& c : cases) {
        for (const Keys& turn : turns) {
            SCOPED_TRACE(c.name);
            SCOPED_TRACE(turn.isEmpty() ? std::string("unturned") : turn.first().second.toStdString());
            // The trim takes 3 + 7 = 10 columns, and this page is one column wide.
            if (c.w == 1 && turn.size() > 1)
                continue; // trimming leaves nothing of it
            const QString in = writeInput(QStringLiteral("page.ps"), postScript(c.w, c.h, {c.body}));
            const QString bin = jobFile(QStringLiteral("Rip_001.bin"));
            QByteArray through;
            QStringList results[2];
            // The flag is also the index: results[1] belongs to the pipe and results[0] to the
            // direct way. The pipe goes first because its bytes are what the second pass is
            // compared with.
            for (const bool pipe : {true, false}) {
                KivTicket t = ripTicket(in, c.dpi, turn);
                t.set(QStringLiteral("Input.PageSize.1"), QStringLiteral("%1x%2").arg(c.w).arg(c.h));
                if (pipe)
                    t.set(QStringLiteral("Output.1.Cmyk"), jobFile(QStringLiteral("Rip_001.cmyk")));
                const EngineResult r = run(t);
                ASSERT_EQ(r.status, 0) << r.dump().toStdString();
                for (const auto& l : r.lines) {
                    // Only the pass through the pipe writes a CMYK file, so results about that
                    // file are left out; otherwise the two lists could never be equal.
                    if (l.kind == QLatin1String(platform::kivline::RESULT) && !l.field(0).startsWith(QLatin1String("Cmyk")))
                        results[pipe].append(l.textFrom(0));
                }
                const QByteArray bytes = testsupport::readFile(bin);
                // The header takes 56 + 4 x 64 = 312 bytes, followed by four bytes for each dot.
                // The patch page of 144 x 72 dots comes to 41472 + 312 = 41784.
                EXPECT_EQ(bytes.size(), 56 + 4 * 64 + qint64(rasterHeader(bin).width) * rasterHeader(bin).height * 4);
                if (pipe)
                    through = bytes;
                else
                    EXPECT_TRUE(bytes == through) << "the raster differs from the one through the pipe";
                // nothing of the interpreter's output is left beside the raster
                EXPECT_TRUE(QDir(jobDir()).entryList({QStringLiteral(".kivrip*")}, QDir::Files | QDir::Hidden).isEmpty());
            }
            // Compared as whole lists, so the two ways must agree on the order of the results as
            // well as on their values.
            EXPECT_EQ(results[0], results[1]);
        }
    }
}

// Tiles of a page turned by a quarter are turned from the interpreter's spool file straight into
// their files: byte for byte and ink for ink the tiles cut from the page through the pipe, their
// room blank but for the marks, where tiles overlap each with its own copy.
TEST_F(EngineRipTest, TurnedTilesTurnedIntoTheirFilesAreTheTilesThroughThePipe)
{
    const QString shade = QStringLiteral("<< /ShadingType 2 /ColorSpace /DeviceCMYK /Coords [0 0 595 842] /Extend [true true] "
                                         "/Function << /FunctionType 2 /Domain [0 1] /C0 [0.1 0 0.3 0] /C1 [0 0.6 0.1 0.2] /N 1 >> >> shfill");
    const QString in = writeInput(QStringLiteral("page.ps"), postScript(595, 842, {shade + QLatin1Char(' ') + PATCH}));
    // The turned page is 1754 dots wide (1744 trimmed): the second tile's part ends there.
    const QList<QPair<Keys, int>> turns = {{{{"Rotate", "90"}}, 20 + 1754 - 950 + 25},
                                           {{{"Rotate", "270"}, {"Mirror", "1"}, {"Trim", "3,5,7,2"}}, 20 + 1744 - 950 + 25}};
    // The first tile has a raster and a CMYK file, the second a raster only; the order here is the
    // one used for the ticket and for the comparison.
    const QStringList files = {QStringLiteral("Tile_01.bin"), QStringLiteral("Tile_01.cmyk"), QStringLiteral("Tile_02.bin")};
    for (const auto& [turn, secondWidth] : turns) {
        SCOPED_TRACE(turn.size() > 1 ? "270 mirrored and trimmed" : "90");
        QList<QByteArray> tiles[2];
        QStringList results[2];
        for (const bool pipe : {true, false}) {
            KivTicket t = ripTicket(in, 150, turn);
            t.set(QStringLiteral("Input.PageSize.1"), QStringLiteral("595x842"));
            t.remove(QStringLiteral("Output.1.Binary"));
            t.set(QStringLiteral("Tiles"), QStringLiteral("2"));
            t.set(QStringLiteral("Tile.1.Region"), QStringLiteral("0,0,1000,900"));
            // overlapping the first, reaching past the page's right side and bottom
            t.set(QStringLiteral("Tile.2.Region"), QStringLiteral("950,850,900,500"));
            // The room counts in dots and stays blank but for the marks. Given marks longer than a
            // few dots, both ways have to draw them at the same place for the files to agree.
            t.set(QStringLiteral("Tile.2.Room"), QStringLiteral("20,15,25,30"));
            t.set(QStringLiteral("Tile.2.Marks"), QStringLiteral("8,9,30,25,4,3"));
            t.set(QStringLiteral("Tile.2.Placement"), QStringLiteral("100,200"));
            t.set(QStringLiteral("Tile.1.Output.Binary"), jobFile(files.at(0)));
            t.set(QStringLiteral("Tile.1.Output.Cmyk"), jobFile(files.at(1)));
            t.set(QStringLiteral("Tile.2.Output.Binary"), jobFile(files.at(2)));
            // Both passes ask for the same files, CMYK included, so the outputs cannot choose the
            // way here and the environment variable does. The object has to live until after run,
            // hence the named variable.
            const ScopedEnv through("TOVRA_KIV_PIPE_ONLY", pipe ? "1" : "0");
            const EngineResult r = run(t);
            ASSERT_EQ(r.status, 0) << r.dump().toStdString();
            for (const auto& l : r.lines) {
                // Nothing is left out this time, since both passes write the same CMYK file.
                if (l.kind == QLatin1String(platform::kivline::RESULT))
                    results[pipe].append(l.textFrom(0));
            }
            for (const QString& f : files)
                tiles[pipe].append(testsupport::readFile(jobFile(f)));
            EXPECT_TRUE(QDir(jobDir()).entryList({QStringLiteral(".kivrip*")}, QDir::Files | QDir::Hidden).isEmpty());
        }
        // The part is cut at the page's right side: columns 950..1753 are 804, and with the room
        // 20 + 804 + 25 = 849. The trim is taken from the turned page, 3 + 7 = 10 dots of its
        // width, which makes the other case 839.
        EXPECT_EQ(rasterHeader(jobFile(files.at(2))).width, secondWidth);
        for (int i = 0; i < files.size(); ++i)
            EXPECT_TRUE(tiles[0].at(i) == tiles[1].at(i)) << files.at(i).toStdString() << " differs from the one through the pipe";
        EXPECT_EQ(results[0], results[1]);
        // Two tiles with four plates each.
        EXPECT_EQ(results[1].filter(QStringLiteral("TileInkUsed")).size(), 8);
    }
}

// Pages of one interpreter run whose rows only pass into their files are moved from its
// output into their files by the kernel and split there: byte for byte, plate for plate and
// ink for ink what the pipe gives. A page of the run that fails leaves none of the files.
TEST_F(EngineRipTest, PagesOfOneRunMovedIntoTheirFilesAreThePagesThroughThePipe)
{
    const QString shade = QStringLiteral("<< /ShadingType 2 /ColorSpace /DeviceCMYK /Coords [0 0 595 842] /Extend [true true] "
                                         "/Function << /FunctionType 2 /Domain [0 1] /C0 [0.1 0 0.3 0] /C1 [0 0.6 0.1 0.2] /N 1 >> >> shfill");
    // All three pages have one size and are asked for in order, so a single run can render them.
    // Their contents differ, and a page that ended up in its neighbour's file would not match.
    const QString in = writeInput(QStringLiteral("pages.ps"), postScript(595, 842, {shade, PATCH, shade + QLatin1Char(' ') + PATCH}));
    const auto ticket = [&](const QString& input, bool pipe) {
        KivTicket t = ripTicket(input, 150);
        t.set(QStringLiteral("Pages"), QStringLiteral("1,2,3"));
        for (int p = 1; p <= 3; ++p) {
            t.set(QStringLiteral("Input.PageSize.%1").arg(p), QStringLiteral("595x842"));
            t.set(QStringLiteral("Output.%1.Binary").arg(p), jobFile(QStringLiteral("Rip_%1.bin").arg(p)));
            if (pipe)
                t.set(QStringLiteral("Output.%1.Cmyk").arg(p), jobFile(QStringLiteral("Rip_%1.cmyk").arg(p)));
        }
        return t;
    };
    QList<QByteArray> rasters[2];
    QStringList results[2];
    for (const bool pipe : {true, false}) {
        const EngineResult r = run(ticket(in, pipe));
        ASSERT_EQ(r.status, 0) << r.dump().toStdString();
        int renderings = 0;
        for (const auto& l : r.lines) {
            if (l.kind == QLatin1String(platform::kivline::RESULT) && !l.field(0).startsWith(QLatin1String("Cmyk")))
                results[pipe].append(l.textFrom(0));
            renderings += l.kind == QLatin1String("LOG") && l.tail.contains(QLatin1String("-sDEVICE=pamcmyk32")) ? 1 : 0;
        }
        // Holds for both passes: the way the rows take must not change how often the interpreter
        // starts.
        EXPECT_EQ(renderings, 1);
        for (int p = 1; p <= 3; ++p)
            rasters[pipe].append(testsupport::readFile(jobFile(QStringLiteral("Rip_%1.bin").arg(p))));
    }
    // 595 x 842 pt at 150 dpi are 1240 x 1754 dots, about 8.7 MB for each page.
    EXPECT_EQ(rasters[0].at(0).size(), 56 + 4 * 64 + qint64(1240) * 1754 * 4);
    for (int p = 0; p < 3; ++p)
        EXPECT_TRUE(rasters[0].at(p) == rasters[1].at(p)) << "page " << p + 1 << " differs from the one through the pipe";
    EXPECT_EQ(results[0], results[1]);

    // The unknown operator stops the second page after its patch. The first page is complete by
    // then and the third is never reached, yet no file may remain, not even that of the good first
    // page.
    const QString failing = writeInput(QStringLiteral("fails.ps"), postScript(595, 842, {PATCH, PATCH + QStringLiteral(" nosuchoperator"), PATCH}));
    // The passes above left good files under these names; without removing them the check for
    // absence would say nothing about this run.
    for (int p = 1; p <= 3; ++p)
        QFile::remove(jobFile(QStringLiteral("Rip_%1.bin").arg(p)));
    const EngineResult r = run(ticket(failing, false));
    EXPECT_EQ(r.errorNumber(), platform::engine::ERR_RENDER) << r.dump().toStdString();
    for (int p = 1; p <= 3; ++p)
        EXPECT_FALSE(QFileInfo::exists(jobFile(QStringLiteral("Rip_%1.bin").arg(p)))) << p;
}

// The interpreter may write less than a page's raster (the step's bound, the reserve of the
// disk): the page then comes through the pipe, as before, and is written whole.
TEST_F(EngineRipTest, APageBeyondWhatTheInterpreterMayWriteStillComesWhole)
{
    const QString in = writeInput(QStringLiteral("page.ps"), postScript(595, 842, {PATCH}));
    KivTicket t = ripTicket(in, 150);
    t.set(QStringLiteral("Input.PageSize.1"), QStringLiteral("595x842"));
    // One megabyte is far below the 8.7 MB of the raster, so the interpreter cannot write the page
    // itself. The run must still succeed and give the full size.
    t.set(QStringLiteral("Limits.WriteMb"), QStringLiteral("1"));
    const EngineResult r = run(t);
    ASSERT_EQ(r.status, 0) << r.dump().toStdString();
    const QString bin = jobFile(QStringLiteral("Rip_001.bin"));
    EXPECT_EQ(QFileInfo(bin).size(), 56 + 4 * 64 + qint64(1240) * 1754 * 4);
    // At 150 dpi the patch covers columns 150..224 and lies 75 to 150 rows above the bottom.
    // Column 170, 100 rows up, is inside it, so the rows near the end of the file were written
    // too.
    EXPECT_NEAR(sample(bin, QStringLiteral("Black"), 170, 1754 - 100), 102, 1);
}

// A page that fails or is stopped while the interpreter renders it into its file leaves no
// file.
TEST_F(EngineRipTest, APageRenderedIntoItsFileLeavesNoFileWhenItFailsOrIsStopped)
{
    const QString bin = jobFile(QStringLiteral("Rip_001.bin"));
    // Looks for rasters, those of the tiles included, and for spool files. The names of the spool
    // files start with a dot, so they are listed only when hidden files are asked for.
    const auto left = [&] { return QDir(jobDir()).entryList({QStringLiteral("*.bin"), QStringLiteral(".kivrip*")}, QDir::Files | QDir::Hidden); };
    // unturned the page goes into its file, turned into a spool file beside it, and so do turned
    // tiles
    const Keys tiled{{"Rotate", "90"}, {"Tiles", "2"}, {"Tile.1.Region", "0,0,900,900"}, {"Tile.2.Region", "800,0,954,1240"},
                     {"Tile.1.Output.Binary", jobFile(QStringLiteral("Tile_01.bin"))},
                     {"Tile.2.Output.Binary", jobFile(QStringLiteral("Tile_02.bin"))}};
    for (const Keys& turn : {Keys{}, Keys{{"Rotate", "90"}}, tiled}) {
        SCOPED_TRACE(turn.isEmpty() ? "unturned" : turn.size() > 1 ? "turned tiles" : "turned");
        const auto ticket = [&](const QString& input) {
            KivTicket t = ripTicket(input, 150, turn);
            t.set(QStringLiteral("Input.PageSize.1"), QStringLiteral("595x842"));
            // Only the tiled case has more than one key. Its tiles name their own files, so the
            // page's raster is taken out.
            if (turn.size() > 1)
                t.remove(QStringLiteral("Output.1.Binary"));
            return t;
        };
        // The patch is painted before the unknown operator, so the page fails in the middle of its
        // rendering and not before it has begun.
        const QString failing = writeInput(QStringLiteral("fail.ps"), postScript(595, 842, {PATCH + QStringLiteral(" nosuchoperator")}));
        EngineResult r = run(ticket(failing));
        EXPECT_EQ(r.errorNumber(), platform::engine::ERR_RENDER) << r.dump().toStdString();
        EXPECT_EQ(left(), QStringList());

        // The empty loop never ends by itself, so this run can finish only by being stopped.
        const QString endless = writeInput(QStringLiteral("loop.ps"), "%!PS\n%%Pages: 1\n%%Page: 1 1\n{ } loop\n");
        KivTicket t = ticket(endless);
        QElapsedTimer started;
        started.start();
        // The callback asks for the stop once 800 ms have passed, counted from before the engine
        // starts. Status -2 tells a stopped run from a failed one, and the folder must be as empty
        // as after the failure.
        r = run(t, {}, [&]() { return started.elapsed() > 800; });
        EXPECT_EQ(r.status, -2) << r.dump().toStdString();
        EXPECT_EQ(left(), QStringList());
    }
}
