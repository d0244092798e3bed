// Bad inputs through the bindings: every one a clear failure shown to the operator, in bounded
// time, with the documents as they were, no output and nothing outside the job changed.

#include "RipTestSupport.h"

#include "rip/dll/PsAnalyze.h"

#include <QRandomGenerator>

using namespace enginebinding;

namespace {

TEST_F(RipTest, BadInputsFailClearlyInBoundedTimeAndTouchNothingOutsideTheJob)
{
    QByteArray random(4096, '\0');
    QRandomGenerator gen(5);
    for (auto& b : random)
        b = char(gen.bounded(256));
    random[0] = 'x';
    const QByteArray good = enginetest::postScript(144, 72, {QStringLiteral("0 0 0 1 setcmykcolor 0 0 72 72 rectfill"),
                                                             QStringLiteral("1 0 0 0 setcmykcolor 0 0 72 72 rectfill")});
    const QByteArray evil = QStringLiteral(
        "%!PS\n"
        "{ (%1/sentinel.txt) deletefile } stopped pop\n"
        "{ (%1/new.txt) (w) file (x) writestring } stopped pop\n"
        "{ (%1/sentinel.txt) (w) file (gone) writestring } stopped pop\n"
        "0 0 1 0 setcmykcolor 0 0 100 100 rectfill showpage\n").arg(outsideDir()).toLatin1();
    struct Case {
        const char* name;
        QByteArray bytes;
        const char* key;   // the message the operator is shown
        double side = 0;   // the page's size in points when it is not 144 x 72
    };
    const QList<Case> cases = {
        {"truncated PostScript", good.left(good.indexOf("%%Page: 2")) + "1 0 0 0 setcmyk", "EN0_KIV_004"},
        {"random bytes named .ps", random, "EN0_KIV_003"},
        {"empty file", QByteArray(), "EN0_KIV_002"},
        {"PDF with a broken cross-reference table", enginetest::pdfFile(144, 72, "0 0 1 0 k 0 0 72 72 re f", true), "EN0_KIV_004"},
        {"PostScript reaching outside its folder", evil, "EN0_KIV_00b"},
        {"page of 100 m x 100 m", enginetest::postScript(283465, 283465, {QStringLiteral("0 setgray 0 0 100 100 rectfill")}),
         "EN0_KIV_005", 283465},
    };
    i_env->setRipNotifySleep(0);
    for (const Case& c : cases) {
        // The job's image at the page's own size, as the spooling sets it; printed at 720 dpi.
        setResolution(720);
        auto dir = c.side > 0 ? ripLayout(c.bytes, c.side, c.side) : ripLayout(c.bytes, 144, 72);
        const QMap<QString, QString> before = outsideState();
        const QString message = rip::MsgLocalizer::getInstance().getString(QLatin1String(c.key));
        struct Op {
            const char* name;
            std::function<int()> run;
        };
        rip::XmlSpool analysed = spool();
        rip::XmlSpool preripped = spool();
        const rip::XmlSpool untouched = spool();
        auto b = binding();
        rip::PsAnalyze analyze(i_sInput, jobDir(), workDir(), i_log.logger);
        const QList<Op> ops = {
            {"analysis", [&] { return analyze.analyzeFile(*i_env, analysed); }},
            {"pre-RIP", [&] { return b->preRip(*i_env, preripped); }},
            {"RIP", [&] { return colorRip(*b, *dir); }},
        };
        for (const Op& op : ops) {
            const int shownBefore = int(shown().size());
            QElapsedTimer t;
            t.start();
            EXPECT_EQ(op.run(), -1) << c.name << ", " << op.name;
            EXPECT_LT(t.elapsed(), 30000) << c.name << ", " << op.name;
            ASSERT_GT(shown().size(), shownBefore) << c.name << ", " << op.name;
            EXPECT_TRUE(lastShown().contains(message)) << c.name << ", " << op.name << ": " << lastShown().toStdString();
            EXPECT_FALSE(QFileInfo::exists(jobFile(QStringLiteral("Rip_001.bin")))) << c.name << ", " << op.name;
            EXPECT_FALSE(QFileInfo::exists(workDir() + QStringLiteral("/page000.ppx"))) << c.name << ", " << op.name;
            EXPECT_EQ(QDir(workDir()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList()) << c.name << ", " << op.name;
        }
        EXPECT_TRUE(analysed.equals(&untouched)) << c.name;
        EXPECT_TRUE(preripped.equals(&untouched)) << c.name;
        EXPECT_EQ(ripInfo().queryBinaryFileSize(), 0) << c.name;
        EXPECT_EQ(outsideState(), before) << c.name;
    }
    EXPECT_EQ(testsupport::readFile(outsideDir() + QStringLiteral("/sentinel.txt")), QByteArray("keep me"));
}

} // namespace
