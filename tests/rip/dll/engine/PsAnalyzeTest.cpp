// The input-analysis binding over its stand-in and the engine: what each kind of file leaves in
// the spool document, and that a failed analysis leaves it as it was.

#include "EngineBindingSupport.h"

#include "platform/include/ZvkPsAnlz3.h"
#include "rip/dll/PsAnalyze.h"
#include "rip/properties/XmlSpool.h"

#include <QImage>

using namespace enginebinding;
using rip::PsAnalyze;
using rip::XmlSpool;

namespace {

// Runs the input analysis on PostScript, PDF and image files and compares the spool document it
// fills with what each file holds. Further tests make the analysis fail or cancel it and check
// that the document keeps its earlier values and that the right message or status comes out. A
// test makes a fresh spool document, builds an analysis for one input file, starts it and then
// calls analyzeFile. The last test replaces the library with one that only answers a status.
class PsAnalyzeTest : public EngineBindingTest
{
protected:
    XmlSpool newSpool() const
    {
        XmlSpool s;
        s.setDefaults();
        return s;
    }
};

TEST_F(PsAnalyzeTest, StoresWhatTheFileHoldsInTheSpoolDocument)
{
    // Gold is named only in these header comments, as neither page paints with it. The spot line
    // expected in the log below therefore comes from the header.
    const QString spots = QStringLiteral("%%Title: (Poster A)\n%%Creator: (Drawing 9)\n%%DocumentProcessColors: Cyan Black\n"
                                         "%%DocumentCustomColors: (Gold)\n%%CMYKCustomColor: 0 0.2 0.9 0.1 (Gold)\n");
    struct Case {
        const char* what;
        QString file;
        QString format;
        int pages;
        double dpi;
        // Pages are measured at 720 dpi, ten steps to a point, so 200 by 100 points become 2000 by
        // 1000. The image keeps its own 120 by 60 pixels.
        QSize paper;
        QString title;
        QByteArray creator;
    } cases[] = {
        {"PostScript", writeInput(QStringLiteral("poster.ps"),
                                  enginetest::postScript(200, 100, {QStringLiteral("0 0 0 1 setcmykcolor 0 0 9 9 rectfill"),
                                                                    QStringLiteral("1 0 0 0 setcmykcolor 0 0 9 9 rectfill")},
                                                         spots)),
         QStringLiteral("PS"), 2, 720, QSize(2000, 1000), QStringLiteral("Poster A"), "Drawing 9"},
        {"PDF", writeInput(QStringLiteral("leaflet.pdf"), enginetest::pdfFile(300, 150, "0 0 1 0 k 0 0 72 72 re f")),
         QStringLiteral("PDF"), 1, 720, QSize(3000, 1500), QString(""), ""},
        {"image named .ps", [&] {
             // The image is saved as TIFF under a .ps name, so an analysis that went by the suffix
             // would report the wrong format.
             QImage img(120, 60, QImage::Format_RGB32);
             img.fill(Qt::red);
             // The resolution is a whole number of dots per metre: 11811 * 0.0254 = 299.9994 dpi.
             // That is why the resolutions are compared with a tolerance.
             img.setDotsPerMeterX(11811); // 300 dpi
             img.setDotsPerMeterY(11811);
             const QString p = jobFile(QStringLiteral("photo.ps"));
             EXPECT_TRUE(img.save(p, "TIFF"));
             return p;
         }(),
         QStringLiteral("TIFF"), 1, 300, QSize(120, 60), QString(""), ""},
    };
    // A page in points is stored in tenths of a point (at 720 dpi), as the engine measured it;
    // an image at its own resolution.
    for (const Case& c : cases) {
        // A new document for each case, so a value left by the previous file cannot make a check
        // pass.
        XmlSpool spool = newSpool();
        PsAnalyze a(c.file, jobDir(), workDir(), i_log.logger);
        start(a);
        ASSERT_EQ(a.analyzeFile(*i_env, spool), 0) << c.what << "\n" << i_log.handler->lines().join('\n').toStdString();
        EXPECT_EQ(spool.getFormat(), c.format) << c.what << ": by its content, not its name";
        EXPECT_EQ(spool.queryPages(), c.pages) << c.what;
        EXPECT_NEAR(spool.queryScanResolution(), c.dpi, 0.01) << c.what;
        EXPECT_NEAR(spool.queryFeedResolution(), c.dpi, 0.01) << c.what;
        EXPECT_EQ(spool.getPaperSize(), c.paper) << c.what;
        EXPECT_EQ(spool.getTitle(), c.title) << c.what;
        EXPECT_EQ(spool.getDscCreaterBytes(), c.creator) << c.what;
        EXPECT_EQ(spool.queryClientType(), 0) << c.what;
    }
    // What the document has no place for goes to the job's log.
    EXPECT_TRUE(i_log.handler->contains(QStringLiteral("Spot 1 Gold"))) << i_log.handler->lines().join('\n').toStdString();
    EXPECT_TRUE(i_log.handler->contains(QStringLiteral("ColorSpace 1 CMYK")));
    EXPECT_TRUE(i_observer.saw(QStringLiteral("percent 100"))) << i_observer.calls().join(", ").toStdString();
    EXPECT_TRUE(shown().isEmpty()) << shown().join('\n').toStdString();
}

TEST_F(PsAnalyzeTest, AFailedAnalysisReportsItsErrorAndLeavesTheDocumentAlone)
{
    XmlSpool spool = newSpool();
    // A copy taken before the run, to compare the whole document and not just single fields.
    const XmlSpool before = spool;
    // These bytes begin like none of the formats in the test above, so the analysis has a file to
    // read but no page to find.
    PsAnalyze a(writeInput(QStringLiteral("noise.ps"), QByteArray("x\x01\x02 not a page")), jobDir(), workDir(), i_log.logger);
    start(a);
    EXPECT_EQ(a.analyzeFile(*i_env, spool), -1);
    EXPECT_TRUE(spool.equals(&before));
    // Asserted rather than expected, because the checks below take the first message and would
    // have none to take from an empty list.
    ASSERT_EQ(shown().size(), 1);
    EXPECT_TRUE(shown().first().contains(rip::MsgLocalizer::getInstance().getString(QStringLiteral("EN0_KIV_003"))))
        << shown().first().toStdString();
    EXPECT_TRUE(shown().first().contains(QStringLiteral("( 0x01018003 )"))) << "source KIV, the engine's number";
    EXPECT_TRUE(i_log.handler->contains(QStringLiteral("{kivrip:"))) << "the engine's lines in the job's log";

    // No engine program in the engine folder.
    QFile::remove(path(QStringLiteral("Kiv/kivrip")));
    PsAnalyze b(writeInput(QStringLiteral("fine.ps"), enginetest::postScript(72, 72, {QStringLiteral("")})), jobDir(), workDir(),
                i_log.logger);
    EXPECT_EQ(b.analyzeFile(*i_env, spool), -1);
    EXPECT_TRUE(shown().last().contains(QStringLiteral("( 0x0101800d )"))) << shown().last().toStdString();
    // The work folder must hold no files although the analysis ended early, so the failure path
    // has to clean up too.
    EXPECT_TRUE(QDir(workDir()).entryList(QDir::Files).isEmpty()) << "no ticket left behind";
}

TEST_F(PsAnalyzeTest, ACancelEndsTheAnalysisWithinTwoSeconds)
{
    XmlSpool spool = newSpool();
    PsAnalyze a(writeInput(QStringLiteral("slow.ps"), slowPage(60)), jobDir(), workDir(), i_log.logger);
    start(a);
    // The cancel comes while analyzeFile is still busy with the slow page. The call has to answer
    // -2, which tells a cancel from a failure's -1.
    const auto [status, afterCancel] = cancelAfter(a, 800, [&] { return a.analyzeFile(*i_env, spool); });
    EXPECT_EQ(status, -2);
    EXPECT_LT(afterCancel, 2000);
    EXPECT_TRUE(i_observer.saw(QStringLiteral("cancel")));
    // The format still has its default, so a cancelled analysis stores nothing of what it had
    // found.
    EXPECT_EQ(spool.getFormat(), QString(""));
}

// Answers the status it is told without doing anything.
class FixedAnalyzer final : public platform::ZvkPsAnlz3
{
public:
    // Set anew in each round of the loop below, while the same library object stays installed.
    int status = 0;
    void initialize() override {}
    void cleaning() override {}
    int analyzeFile(platform::IfNativeCallback&, const platform::IfZvkAnalyzeEnv&, platform::IfZvkAnalyzeSpool&) override
    {
        return status;
    }
};

TEST_F(PsAnalyzeTest, StatusesOfTheLibraryReachTheRequestAsTheFourKnownOnes)
{
    FixedAnalyzer lib;
    PsAnalyze::setLibraryForTest(&lib);
    // The first four answers pass unchanged. The positive 2 and the unknown -7 both turn into -1,
    // so a caller never has to deal with other values.
    for (const auto& [native, seen] : QList<std::pair<int, int>>{{0, 0}, {-1, -1}, {-2, -2}, {-3, -3}, {2, -1}, {-7, -1}}) {
        lib.status = native;
        XmlSpool spool = newSpool();
        // No file is written under this name. The fixed library returns its status without opening
        // the input, so the result depends on the mapping alone.
        PsAnalyze a(jobFile(QStringLiteral("any.ps")), jobDir(), workDir(), i_log.logger);
        EXPECT_EQ(a.analyzeFile(*i_env, spool), seen) << native;
    }
    // Taken back before the local library is destroyed, since the setter is static and outlasts
    // the test.
    PsAnalyze::setLibraryForTest(nullptr);
}

} // namespace
