// Input analysis: what the engine reports of a file, told by its content.

#include "EngineTestSupport.h"

#include "support/TestSupport.h"

#include "platform/engine/EnginePipe.h"
#include "platform/engine/ImageReaders.h"
#include "platform/engine/InputFile.h"
#include "platform/include/ImageResolution.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

using namespace enginetest;
using platform::KivTicket;
using platform::engine::InputFile;
using platform::engine::InputFormat;

namespace {

// Runs the engine on small inputs built in memory and checks the format, page sizes, colours and
// resolution it reports for them. The engine tests write the bytes with writeInput, hand an
// ANALYZE ticket to run and read the named result lines of the EngineResult, after the status has
// been asserted. Where a test names an input again through jobFile, writeInput must have written
// it earlier in that test. The resolution and classification tests at the end start no engine:
// they call readStatedResolution and InputFile::classify directly. The fixture adds nothing to
// EngineTest and only gives these tests their own group name.
class EngineAnalyzeTest : public EngineTest
{
};

// Encodes a plain red picture in memory with its resolution stored in the file. QImage keeps whole
// dots per metre, so the dpi is rounded on the way in: 30 dpi is 1181.1 and is kept as 1181, 60
// dpi is 2362.2 and is kept as 2362.
QByteArray imageBytes(const char* format, QSize size, int dpi)
{
    QImage img(size, QImage::Format_RGB32);
    // A new QImage has uninitialised pixels, so without the fill the encoded bytes would differ
    // from run to run.
    img.fill(Qt::red);
    img.setDotsPerMeterX(int(dpi / 0.0254 + 0.5));
    img.setDotsPerMeterY(int(dpi / 0.0254 + 0.5));
    QByteArray out;
    QBuffer buf(&out);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, format);
    return out;
}

TEST_F(EngineAnalyzeTest, FormatPagesAndSizesByContent)
{
    // Two page bodies, the second empty, must still count as two pages. The title holds escaped
    // brackets inside the DSC brackets, and the process colours are named only in the header.
    const QByteArray ps = postScript(144, 72, {QStringLiteral("0 setgray 0 0 10 10 rectfill"), QStringLiteral("")},
                                     QStringLiteral("%%Title: (Poster \\(big\\))\n%%Creator: Layout 9\n%%DocumentProcessColors: Cyan Black\n"));
    // The box starts away from the origin on purpose: its size is 110 - 10 by 70 - 20, so 100 x 50
    // points. Taking the upper corner for the size would give 110 x 70.
    QByteArray eps = "%!PS-Adobe-3.0 EPSF-3.0\n%%BoundingBox: 10 20 110 70\n%%EndComments\n0 setgray 10 20 100 50 rectfill\n%%EOF\n";
    struct Case {
        const char* name;
        QByteArray bytes;
        const char* format;
        int pages;
        double w, h;     // first page, points
        const char* colorSpace;
    };
    // Image sizes follow from pixels and dpi: 30 x 60 pixels at 30 dpi are 1 x 2 inches, 72 x 144
    // points, and the same pixels at 60 dpi are half that, 36 x 72.
    const QList<Case> cases = {
        {"poster.pdf.ps", ps, "PS", 2, 144, 72, "CMYK"},  // the name does not count
        {"logo.eps", eps, "EPS", 1, 100, 50, "Unknown"},
        {"doc.pdf", pdfFile(200, 100, "0 0 1 rg 0 0 50 50 re f"), "PDF", 1, 200, 100, "Unknown"},
        {"photo.tif", imageBytes("TIFF", {30, 60}, 30), "TIFF", 1, 72, 144, "RGB"},
        {"photo.bmp", imageBytes("BMP", {30, 60}, 30), "BMP", 1, 72, 144, "RGB"},
        {"photo.jpg", imageBytes("JPEG", {30, 60}, 60), "JPEG", 1, 36, 72, "RGB"},
    };
    for (const Case& c : cases) {
        const QString in = writeInput(QLatin1String(c.name), c.bytes);
        const EngineResult r = run(ticket(platform::kivop::ANALYZE, in));
        // A failed run has no results worth comparing, so the test stops here and prints the lines
        // the engine gave.
        ASSERT_EQ(r.status, 0) << c.name << r.dump().toStdString();
        EXPECT_EQ(r.result(QStringLiteral("Format")).field(1), QLatin1String(c.format)) << c.name;
        EXPECT_EQ(r.result(QStringLiteral("Pages")).intField(1), c.pages) << c.name;
        // Lines kept per page carry the page number in field 1, so the width and height are fields
        // 2 and 3. Lines for the whole file, such as Format and Pages, have their value in field
        // 1.
        const auto size = r.result(QStringLiteral("PageSize"), QStringLiteral("1"));
        EXPECT_NEAR(size.doubleField(2), c.w, 0.6) << c.name;
        EXPECT_NEAR(size.doubleField(3), c.h, 0.6) << c.name;
        EXPECT_EQ(r.result(QStringLiteral("ColorSpace"), QStringLiteral("1")).field(2), QLatin1String(c.colorSpace)) << c.name;
    }
    // Reads the file the loop left in the job folder, so the name must stay the same as in the
    // table.
    const EngineResult r = run(ticket(platform::kivop::ANALYZE, jobFile(QStringLiteral("poster.pdf.ps"))));
    EXPECT_EQ(r.result(QStringLiteral("Title")).textFrom(1), QStringLiteral("Poster (big)"));
    EXPECT_EQ(r.result(QStringLiteral("DscCreator")).textFrom(1), QStringLiteral("Layout 9"));
    // an image reports its own resolution and its size in its own dots
    const EngineResult jpg = run(ticket(platform::kivop::ANALYZE, jobFile(QStringLiteral("photo.jpg"))));
    EXPECT_NEAR(jpg.result(QStringLiteral("Resolutions")).doubleField(1), 60, 0.5);
    EXPECT_EQ(jpg.result(QStringLiteral("PaperSize")).fields.mid(1), (QStringList{"30", "60"}));
}

// A photo is its pixels at the resolution its file states, exactly: 200 x 100 pixels at 50 dpi
// (as a program saves them, 1969 dots per metre) are 288 x 144 points, 101.60 x 50.80 mm.
TEST_F(EngineAnalyzeTest, APhotoIsItsPixelsAtItsStatedResolution)
{
    // 1969 dots per metre is 50.0126 dpi, the nearest whole number to the 1968.5 that 50 dpi would
    // need.
    const QImage photo = [] {
        QImage img(200, 100, QImage::Format_RGB32);
        img.fill(Qt::red);
        img.setDotsPerMeterX(1969);
        img.setDotsPerMeterY(1969);
        return img;
    }();
    for (const char* format : {"TIFF", "JPEG", "BMP"}) {
        QByteArray bytes;
        QBuffer buf(&bytes);
        buf.open(QIODevice::WriteOnly);
        ASSERT_TRUE(photo.save(&buf, format)) << format;
        const EngineResult r = run(ticket(platform::kivop::ANALYZE, writeInput(QStringLiteral("photo.") + QLatin1String(format), bytes)));
        ASSERT_EQ(r.status, 0) << format << r.dump().toStdString();
        const auto size = r.result(QStringLiteral("PageSize"), QStringLiteral("1"));
        // The tolerance is tight enough to catch a size worked out from the rounded dots per
        // metre: 200 / 1969 m is 101.574 mm, 0.026 mm short of the 101.60 wanted, and the height
        // would be 0.013 mm short.
        EXPECT_NEAR(size.doubleField(2) / 72.0 * 25.4, 101.60, 0.005) << format;
        EXPECT_NEAR(size.doubleField(3) / 72.0 * 25.4, 50.80, 0.005) << format;
        EXPECT_DOUBLE_EQ(r.result(QStringLiteral("Resolutions")).doubleField(1), 50.0) << format;
        EXPECT_EQ(r.result(QStringLiteral("PaperSize")).fields.mid(1), (QStringList{"200", "100"})) << format;
    }
}

TEST_F(EngineAnalyzeTest, SpotColoursAndSeparatedPlates)
{
    // The tint procedure turns one tint t into four inks by keeping a copy of t on top of the
    // stack: 0, 0.2 t, 0.8 t and 0.1 t. At full tint these are the numbers the CMYKCustomColor
    // comment states for Gold.
    const QString gold = QStringLiteral("[/Separation (Gold) /DeviceCMYK {dup 0 mul exch dup 0.2 mul exch dup 0.8 mul exch 0.1 mul}] "
                                        "setcolorspace 1 setcolor 0 0 10 10 rectfill");
    // Silver Leaf stands on a continuation line, has a space in its name and is painted nowhere,
    // yet it must be reported as the second spot.
    const QByteArray ps = postScript(144, 72, {gold}, QStringLiteral("%%DocumentCustomColors: (Gold)\n%%+ (Silver Leaf)\n"
                                                                    "%%CMYKCustomColor: 0 0.2 0.8 0.1 (Gold)\n"));
    EngineResult r = run(ticket(platform::kivop::ANALYZE, writeInput(QStringLiteral("spots.ps"), ps)));
    ASSERT_EQ(r.status, 0) << r.dump().toStdString();
    EXPECT_EQ(r.result(QStringLiteral("Spot"), QStringLiteral("1")).textFrom(2), QStringLiteral("Gold"));
    EXPECT_EQ(r.result(QStringLiteral("Spot"), QStringLiteral("2")).textFrom(2), QStringLiteral("Silver Leaf"));
    EXPECT_EQ(r.result(QStringLiteral("SpotCmyk"), QStringLiteral("1")).fields.mid(2), (QStringList{"0", "0.2", "0.8", "0.1"}));
    // Spot colours alone do not make a file separated; the plate comments of the next input do.
    EXPECT_EQ(r.result(QStringLiteral("Separated")).field(1), QStringLiteral("0"));

    // A pre-separated file: one plate a page.
    QByteArray sep = "%!PS-Adobe-3.0\n%%Pages: 2\n%%EndComments\n"
                     "%%Page: 1 1\n%%PlateColor: Cyan\n0 setgray 0 0 10 10 rectfill showpage\n"
                     "%%Page: 2 2\n%%PlateColor: Black\n0 setgray 0 0 10 10 rectfill showpage\n%%EOF\n";
    r = run(ticket(platform::kivop::ANALYZE, writeInput(QStringLiteral("sep.ps"), sep)));
    ASSERT_EQ(r.status, 0) << r.dump().toStdString();
    EXPECT_EQ(r.result(QStringLiteral("Plate"), QStringLiteral("1")).textFrom(2), QStringLiteral("Cyan"));
    EXPECT_EQ(r.result(QStringLiteral("Plate"), QStringLiteral("2")).textFrom(2), QStringLiteral("Black"));
    EXPECT_EQ(r.result(QStringLiteral("Separated")).field(1), QStringLiteral("1"));

    // A PDF names its spots through the interpreter.
    const QByteArray pdf = pdfFile(100, 100, "/CS0 cs 1 scn 0 0 50 50 re f", false,
                                   "<< /ColorSpace << /CS0 [/Separation /Varnish /DeviceCMYK "
                                   "<< /FunctionType 2 /Domain [0 1] /C0 [0 0 0 0] /C1 [0 0 0 1] /N 1 >>] >> >>");
    r = run(ticket(platform::kivop::ANALYZE, writeInput(QStringLiteral("spot.pdf"), pdf)));
    ASSERT_EQ(r.status, 0) << r.dump().toStdString();
    EXPECT_EQ(r.result(QStringLiteral("Spot"), QStringLiteral("1")).textFrom(2), QStringLiteral("Varnish"));
    EXPECT_EQ(r.result(QStringLiteral("PageSpot"), QStringLiteral("1")).textFrom(2), QStringLiteral("Varnish"));
}

TEST_F(EngineAnalyzeTest, FilesThatGoToTheDeviceAsTheyAre)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        const char* format;
    };
    // Both inputs are only a recognisable start, with filler or a few pen commands behind it,
    // since the format is told from the leading bytes.
    const QList<Case> cases = {
        {"job.prn", QByteArray(platform::KIV_PRINTER_DATA_MAGIC) + QByteArray(100, '\x01'), "VXL"},
        {"cut.plt", "IN;SP1;PU0,0;PD100,100;", "HPGL"},
    };
    for (const Case& c : cases) {
        const EngineResult r = run(ticket(platform::kivop::ANALYZE, writeInput(QLatin1String(c.name), c.bytes)));
        ASSERT_EQ(r.status, 0) << c.name << r.dump().toStdString();
        EXPECT_EQ(r.result(QStringLiteral("Format")).field(1), QLatin1String(c.format)) << c.name;
        // and the RIP refuses them
        const EngineResult rip = run(ripTicket(jobFile(QLatin1String(c.name)), 72));
        // Analysis accepts these files, but rendering must fail with the format error and not with
        // some other one.
        EXPECT_EQ(rip.status, -1) << c.name;
        EXPECT_EQ(rip.errorNumber(), platform::engine::ERR_FORMAT) << c.name;
    }
}

// The resolution each kind of picture file states, as it states it: in dpi or dots per cm
// (JPEG, TIFF) or in whole pixels per metre (PNG, BMP), which stand for the whole dpi they are
// the rounding of.
// The image readers are a library the engine loads from its own folder at the first image: an
// engine installed without it still reads PostScript, and refuses an image as a program
// missing (13), naming the library, instead of failing some other way.
TEST_F(EngineAnalyzeTest, AnEngineWithoutItsImageLibraryRefusesImagesClearly)
{
    const QString alone = i_dir.filePath(QStringLiteral("alone"));
    // QFile::copy does not create folders, so the target folder has to exist first.
    ASSERT_TRUE(QDir().mkpath(alone));
    const QString program = alone + QLatin1Char('/') + QLatin1String(platform::KIV_ENGINE_PROGRAM);
    // Only the program is copied. The image library stays behind in the build folder, which makes
    // this engine one installed without it.
    ASSERT_TRUE(QFile::copy(testsupport::binDir() + QLatin1Char('/') + QLatin1String(platform::KIV_ENGINE_PROGRAM), program));
    ASSERT_TRUE(QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    struct Case {
        const char* name;
        QByteArray bytes;
        int status;
        int error;
    };
    // The PostScript page is the control: it shows that the lone program starts and works, so the
    // refusal of the BMP comes from the missing library and not from the copying.
    const QList<Case> cases = {
        {"page.ps", postScript(144, 72, {QStringLiteral("0 setgray 0 0 10 10 rectfill")}), 0, 0},
        {"photo.bmp", imageBytes("BMP", {30, 60}, 72), -1, platform::engine::ERR_PROGRAM},
    };
    for (const Case& c : cases) {
        const KivTicket t = ticket(platform::kivop::ANALYZE, writeInput(QLatin1String(c.name), c.bytes));
        const QString path = i_dir.filePath(QStringLiteral("alone-%1.txt").arg(QLatin1String(c.name)));
        ASSERT_TRUE(t.save(path));
        EngineResult r;
        // Started by hand, because the copied program has to run here with a ticket saved to a
        // file. The callback gathers the lines so that the same result helpers can read them.
        platform::KivEngineRun engine;
        r.status = engine.run(program, path, [&](const platform::KivLine& l) {
            r.lines.append(l);
            return false;
        });
        EXPECT_EQ(r.status, c.status) << c.name << "\n" << r.dump().toStdString();
        EXPECT_EQ(r.errorNumber(), c.error) << c.name << "\n" << r.dump().toStdString();
        if (c.error) {
            EXPECT_TRUE(r.errorText().contains(QLatin1String(platform::engine::KIV_IMAGE_LIBRARY))) << r.errorText().toStdString();
        }
    }
}

// Rounded values must come back as the whole dpi they stand for, others as they are. 50 dpi is
// 1968.5 dots per metre, stored as 1969, and is read as 50. 2000 dots per metre is 50.8 dpi and
// stays so, as 51 dpi would have been stored as 2008.
TEST(ImageResolutionTest, AsTheFileStatesIt)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    struct Case {
        const char* format;
        int dpmX, dpmY;
        double dpiX, dpiY;
    };
    const Case cases[] = {
        {"PNG", 1969, 1969, 50.0, 50.0},  {"PNG", 1969, 3937, 50.0, 100.0}, {"PNG", 2000, 2000, 50.8, 50.8},
        {"JPEG", 1969, 1969, 50.0, 50.0}, {"JPEG", 11811, 11811, 300.0, 300.0},
        {"TIFF", 1969, 1969, 50.0, 50.0}, {"TIFF", 2000, 2000, 50.8, 50.8},  // dots per cm
        {"BMP", 11811, 2835, 300.0, 72.0},
    };
    for (const Case& c : cases) {
        QImage img(20, 10, QImage::Format_RGB32);
        img.fill(Qt::blue);
        img.setDotsPerMeterX(c.dpmX);
        img.setDotsPerMeterY(c.dpmY);
        // The name has no extension and is the same for each format, so the reader has only the
        // content to go by.
        const QString path = dir.filePath(QStringLiteral("picture"));
        QFile::remove(path);
        ASSERT_TRUE(img.save(path, c.format)) << c.format;
        const std::optional<platform::StatedResolution> r = platform::readStatedResolution(path);
        // Stops before the empty optional would be dereferenced below.
        ASSERT_TRUE(r) << c.format << " " << c.dpmX;
        // The unrounded 1969 dots per metre would give 50.0126 and fail here. The axes are checked
        // apart, since two of the cases state different values for them.
        EXPECT_NEAR(r->dpiX, c.dpiX, 1e-9) << c.format << " " << c.dpmX;
        EXPECT_NEAR(r->dpiY, c.dpiY, 1e-9) << c.format << " " << c.dpmY;
    }
    // Not a picture, or none that states a resolution.
    QFile text(dir.filePath(QStringLiteral("text")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly) && text.write("%!PS-Adobe-3.0\n") > 0);
    // The write is buffered, so the file has to be closed before it is read again by its path.
    text.close();
    EXPECT_FALSE(platform::readStatedResolution(dir.filePath(QStringLiteral("text"))));
    EXPECT_FALSE(platform::readStatedResolution(dir.filePath(QStringLiteral("missing"))));
}

TEST(InputFileTest, ClassifiesByTheFirstBytes)
{
    struct Case {
        QByteArray head;
        InputFormat format;
    };
    // Heads with zero bytes inside are given their length, because a QByteArray made from a plain
    // C string ends at the first zero: "II*\0" would lose its fourth byte. PostScript is also
    // found behind a control character or a PJL header, and PDF behind a line of junk. An empty
    // head is Unknown, not an error.
    const QList<Case> cases = {
        {"%!PS-Adobe-3.0\n", InputFormat::PS},
        {"\x04%!PS\n", InputFormat::PS},
        {"\x1b%-12345X@PJL JOB\n@PJL ENTER LANGUAGE = POSTSCRIPT\n%!PS-Adobe-3.0\n", InputFormat::PS},
        {"%!PS-Adobe-3.0 EPSF-3.0\n", InputFormat::EPS},
        {QByteArray("\xc5\xd0\xd3\xc6\x20\x00\x00\x00", 8), InputFormat::EPS},
        {"junk\n%PDF-1.7\n", InputFormat::PDF},
        {QByteArray("II*\0", 4), InputFormat::TIFF},
        {QByteArray("MM\0*", 4), InputFormat::TIFF},
        {"\xff\xd8\xff\xe0", InputFormat::JPEG},
        {"BM" + QByteArray(40, '\0'), InputFormat::BMP},
        {"IN;PA0,0;", InputFormat::HPGL},
        {"hello world", InputFormat::Unknown},
        {"", InputFormat::Unknown},
    };
    // The formats are compared as int so that a mismatch prints as numbers, next to the first
    // bytes of the head concerned.
    for (const Case& c : cases)
        EXPECT_EQ(int(InputFile::classify(c.head)), int(c.format)) << c.head.left(20).toStdString();
}

} // namespace
