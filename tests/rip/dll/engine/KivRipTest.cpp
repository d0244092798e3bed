// The RIP binding: its own progress callbacks, the pre-RIP and the colour conversions over the
// stand-in and the engine, and the statuses the library may answer.

#include "EngineBindingSupport.h"
#include "FixedKiv.h"

#include "cmn/color/Cmyk.h"
#include "cmn/color/Lab.h"
#include "cmn/lang/BOOLEAN.h"
#include "cmn/lang/DOUBLE.h"
#include "platform/include/ZvkKivCtrl3.h"
#include "rip/dll/KivRip.h"
#include "rip/properties/XmlEdit.h"
#include "rip/properties/XmlPrint.h"
#include "rip/properties/XmlSpool.h"

#include <QElapsedTimer>

using namespace enginebinding;
using rip::KivRip;

namespace {

// Runs the RIP binding through its progress reports, the pre-RIP, the colour conversions and the
// mapping of library statuses. The fixture supplies a started binding and the spool, print and
// edit documents that the calls take, and each test alters only the setting it is about. Most
// tests run against the engine, while the last one installs FixedKiv to choose the library's
// answer. The workspace checker and the library are set through static functions, so both have to
// be put back after use.
const QString DEVICE_PROFILE = QStringLiteral("RS1300_Banner_720x1440_v3.icc");

class KivRipTest : public EngineBindingTest
{
protected:
    // The checker that one test installs refers to that test's locals, which no longer exist when
    // this runs. Replacing it with an empty function keeps a later test from calling into them.
    void TearDown() override
    {
        rip::AbRipNativeParent::setWorkSpaceChecker({});
        EngineBindingTest::TearDown();
    }

    // An empty input stands for in.ps in the job folder. The binding is started here, so a test
    // that builds its own KivRip has to call start itself.
    std::unique_ptr<KivRip> binding(const QString& input = QString())
    {
        auto b = std::make_unique<KivRip>(input.isEmpty() ? jobFile(QStringLiteral("in.ps")) : input, jobDir(), workDir(),
                                          i_log.logger, nullptr);
        start(*b);
        return b;
    }

    rip::XmlSpool spool() const
    {
        rip::XmlSpool s;
        s.setDefaults();
        s.setSpooled(1);
        return s;
    }
    rip::XmlPrint print() const
    {
        rip::XmlPrint p;
        p.setDefaults();
        p.setDeviceProfileName(DEVICE_PROFILE);
        return p;
    }
    // The flag switches only the colour matching. The matching method and the intent are set
    // either way, so two documents made here differ in nothing else.
    rip::XmlEdit edit(bool matching) const
    {
        rip::XmlEdit e;
        e.setDefaults();
        e.setColorMaching(matching);
        e.setIllustMatching(rip::XmlEdit::IDX_MCH_ICM);
        e.setIllustIntent(1);
        return e;
    }
};

TEST_F(KivRipTest, RipProgressPassesOnWhatChangedAndPausesInTheOutputPhase)
{
    // A pause long enough that a call that made one could not return sooner on a busy machine.
    constexpr int PAUSE = 500;
    i_env->setRipNotifySleep(PAUSE);
    KivRip b(QString(), jobDir(), workDir(), i_log.logger, nullptr);
    EXPECT_EQ(b.getNotifySleep(), PAUSE) << "taken from the environment document when the binding is made";
    start(b);
    QElapsedTimer t;
    t.start();
    // The arguments are phase, read, percent, cut and page, as the calls listed further down show:
    // 2, 100, 10, 0, 1 arrives as phase 2, read 100, percent 10, cut 0 and page 1.
    EXPECT_FALSE(b.notifyRipProgress(2, 100, 10, 0, 1));
    EXPECT_LT(t.elapsed(), PAUSE) << "no pause outside phase 4";
    t.restart();
    EXPECT_FALSE(b.notifyRipProgress(4, 100, 10, 0, 1));
    EXPECT_GE(t.elapsed(), 2 * PAUSE) << "phase 4 pauses twice: before the percentages and after";
    // This call takes only read, percent and cut, and leaves phase and page as the last full
    // report set them.
    b.notifyRipPercent(100, 10, 100);
    // The first report yields five entries. The second adds only phase 4 and read 100, because
    // page 1, percent 10 and cut 0 are unchanged. The third adds read 100 and cut 100.
    EXPECT_EQ(i_observer.calls(), (QStringList{"phase 2", "page 1", "percent 10", "read 100", "cut 0", "phase 4", "read 100",
                                               "read 100", "cut 100"}))
        << "a read or cut-data 100 is passed on every time, a repeated percent once";

    // Without an observer nothing is passed on, but phase 4 still pauses.
    KivRip alone(QString(), jobDir(), workDir(), i_log.logger, nullptr);
    // Sets the phase on its own, so the percent report below falls into phase 4. The timer
    // restarts after it, so only the pause of that report is measured.
    alone.notifyPhaseChanged(4);
    t.restart();
    alone.notifyRipPercent(50, 50, 0);
    EXPECT_GE(t.elapsed(), PAUSE);
}

TEST_F(KivRipTest, RipProgressAnswersStopOnACancelOrAFullDisk)
{
    std::atomic<int> checks{0};
    std::atomic<bool> full{false};
    // The checker answers true while there is room. Counting its calls shows whether a report
    // asked for the disk at all.
    rip::AbRipNativeParent::setWorkSpaceChecker([&] {
        ++checks;
        return !full.load();
    });
    auto b = binding();
    EXPECT_FALSE(b->notifyRipProgress(2, 0, 1, 0, 1));
    EXPECT_FALSE(b->notifyRipProgress(2, 0, 2, 0, 1));
    EXPECT_EQ(checks, 2) << "the disk is checked at every RIP report";
    full = true;
    EXPECT_TRUE(b->notifyRipProgress(2, 0, 3, 0, 1));
    EXPECT_TRUE(b->notifyRipProgress(2, 0, 4, 0, 1));
    // There is room again before the cancel, so the next true answer can only come from the
    // cancel.
    full = false;
    b->indicateCancel();
    const int before = checks;
    EXPECT_TRUE(b->notifyRipProgress(2, 0, 5, 0, 1));
    EXPECT_EQ(checks, before) << "a cancel answers without a disk check";
    EXPECT_TRUE(i_observer.saw(QStringLiteral("cancel")));
    {
        // startProgress is called with the binding's monitor held, and the inner block gives the
        // lock back before the next report is made.
        QMutexLocker lock(&b->monitor());
        b->startProgress();
    }
    EXPECT_FALSE(b->notifyRipProgress(2, 0, 5, 0, 1)) << "a new run starts uncancelled";
}

TEST_F(KivRipTest, PreRipLeavesAPreviewOfEveryPageForTheInspection)
{
    // Page 1 is blank but for a magenta square of 36 points at (36, 18). Page 2 is filled with the
    // spot colour Gold, so the two pages give one process pixel and one spot pixel to look at.
    const QString input = writeInput(QStringLiteral("in.ps"), enginetest::postScript(144, 72,
        {QStringLiteral("0 0 0 0 setcmykcolor 0 0 144 72 rectfill 0 1 0 0 setcmykcolor 36 18 36 36 rectfill"),
         QStringLiteral("[/Separation /Gold /DeviceCMYK {pop 0 0.2 0.9 0.1}] setcolorspace 1 setcolor 0 0 144 72 rectfill")},
        QStringLiteral("%%DocumentCustomColors: (Gold)\n")));
    // The page is 144 by 72 points. A longer side of 96 pixels scales it by 96 / 144, which makes
    // the preview 96 by 48.
    i_env->setLongEdgePreviewSize(96);
    rip::XmlSpool s = spool();
    auto b = binding(input);
    ASSERT_EQ(b->preRip(*i_env, s), 0) << i_log.handler->lines().join('\n').toStdString();
    EXPECT_EQ(s.queryPages(), 2);
    EXPECT_EQ(s.getPreviewSize(), QSize(96, 48)) << "the longer side as the environment asks";
    for (const char* name : {"page000.ppx", "page001.ppx"})
        EXPECT_EQ(QFileInfo(workDir() + QLatin1Char('/') + QLatin1String(name)).size(), 96 * 48 * 6) << name;
    EXPECT_TRUE(QFileInfo::exists(workDir() + QLatin1Char('/') + QLatin1String(platform::KIV_PRERIP_INFO)));
    // The magenta patch in the middle of page 1: a CMYK vector pixel, K C M Y = 0 0 255 0.
    const QByteArray ppx = testsupport::readFile(workDir() + QStringLiteral("/page000.ppx"));
    // At two thirds of its size the square covers columns 24 to 48 and rows 12 to 36, so row 24,
    // column 36 is its centre. The pixel starts at byte (24 * 96 + 36) * 6 = 14040.
    const QByteArray px = ppx.mid((24 * 96 + 36) * 6, 6);
    // The upper four bits of the first byte tell the kind of pixel. They are masked out because
    // the lower four belong to the spot index read below.
    EXPECT_EQ(quint8(px.at(0)) & 0xF0, 0x40);
    EXPECT_EQ(px.mid(2), QByteArray::fromHex("0000ff00"));
    // Page 2 is the spot colour: its pixels carry its index.
    const QByteArray spot = testsupport::readFile(workDir() + QStringLiteral("/page001.ppx")).mid((24 * 96 + 48) * 6, 6);
    // The spot index has twelve bits: the lower four of the first byte, then the whole second
    // byte. Gold is the only spot colour and has index 1.
    EXPECT_EQ(((quint8(spot.at(0)) & 0x0F) << 8) | quint8(spot.at(1)), 1);
    EXPECT_TRUE(i_observer.saw(QStringLiteral("page 2"))) << i_observer.calls().join(", ").toStdString();
    EXPECT_TRUE(i_observer.saw(QStringLiteral("read 100")));
    EXPECT_EQ(QDir(workDir()).entryList({QStringLiteral("*.ticket")}, QDir::Files), QStringList()) << "the ticket is removed";
}

TEST_F(KivRipTest, ConvertsMeasuredColoursIntoTheDevicesInk)
{
    auto b = binding();
    const rip::XmlPrint p = print();
    const rip::XmlEdit e = edit(true);
    cmn::Cmyk grey;
    cmn::BOOLEAN inGamut;
    cmn::DOUBLE dE;
    ASSERT_EQ(b->convLabToCmyk(*i_env, p, e, false, cmn::Lab(50, 0, 0), grey, inGamut, dE), 0)
        << i_log.handler->lines().join('\n').toStdString();
    EXPECT_TRUE(inGamut.booleanValue());
    EXPECT_LT(dE.doubleValue(), 5.0);
    EXPECT_GT(grey.getK() + grey.getC(), 0) << "a mid grey takes ink";
    cmn::Cmyk vivid;
    ASSERT_EQ(b->convLabToCmyk(*i_env, p, e, false, cmn::Lab(60, 120, -110), vivid, inGamut, dE), 0);
    EXPECT_FALSE(inGamut.booleanValue());
    EXPECT_GE(dE.doubleValue(), 5.0) << "far outside the gamut of the ink";

    // The list: only the first count colours, the outputs grown to it.
    const QList<cmn::Lab> labs{cmn::Lab(50, 0, 0), cmn::Lab(60, 120, -110), cmn::Lab(90, 0, 0)};
    QList<cmn::Cmyk> cmyks;
    QList<cmn::BOOLEAN> gamut;
    QList<cmn::DOUBLE> diffs;
    // Three colours are given but only two asked for, so each output list ends with two entries.
    // They have to equal the single conversions above, which ties both calls to the same result.
    ASSERT_EQ(b->convLabsToCmyks(*i_env, p, e, false, labs, cmyks, gamut, diffs, 2), 0);
    ASSERT_EQ(cmyks.size(), 2);
    EXPECT_EQ(cmyks.at(0), grey);
    EXPECT_EQ(cmyks.at(1), vivid);
    EXPECT_FALSE(gamut.at(1).booleanValue());
    // With the device profile's replacement flag the colour is matched as measured
    // (relative colorimetric), not with the job's intent.
    QList<cmn::Cmyk> replaced;
    // Only the flag differs from the call above. The colour outside the gamut is compared because
    // the choice of intent shows there.
    ASSERT_EQ(b->convLabsToCmyks(*i_env, p, e, true, labs, replaced, gamut, diffs, 2), 0);
    EXPECT_NE(replaced.at(1), vivid);

    // A count of 4 exceeds the three colours given. The call is refused as a whole, and the list
    // keeps the two entries of the earlier conversion.
    EXPECT_EQ(b->convLabsToCmyks(*i_env, p, e, false, labs, cmyks, gamut, diffs, 4), -1) << "more than given";
    EXPECT_EQ(cmyks.size(), 2) << "left as they were";
}

TEST_F(KivRipTest, ProfileConversionFollowsTheJobsColourMatching)
{
    auto b = binding();
    const QList<cmn::Cmyk> in{cmn::Cmyk(0, 0, 0, 0), cmn::Cmyk(128, 64, 32, 16), cmn::Cmyk(255, 0, 0, 0)};
    QList<cmn::Cmyk> out;
    ASSERT_EQ(b->convProfileCmyks(*i_env, print(), edit(false), in, out, 3), 0);
    EXPECT_EQ(out, in) << "without matching the colours pass unchanged";

    rip::XmlEdit matched = edit(true);
    // Matching of CMYK input has its own switch and its own profile name, both set here on top of
    // the general one.
    matched.setCmykMatching(true);
    matched.setCmykProfileName(QStringLiteral("ZorvikCMYK.icm"));
    QList<cmn::Cmyk> converted;
    ASSERT_EQ(b->convProfileCmyks(*i_env, print(), matched, in, converted, 3), 0) << i_log.handler->lines().join('\n').toStdString();
    ASSERT_EQ(converted.size(), 3);
    EXPECT_NE(converted.at(1), in.at(1)) << "through the CMYK input profile into the device's";

    rip::XmlEdit unsafe = edit(true);
    unsafe.setCmykMatching(true);
    unsafe.setCmykProfileName(QStringLiteral("../../Profile.mdb"));
    EXPECT_EQ(b->convProfileCmyks(*i_env, print(), unsafe, in, out, 3), -1) << "a profile name is a file of the profile folder";
}

TEST_F(KivRipTest, StatusesOfTheLibraryReachTheRequestAsTheFourKnownOnes)
{
    FixedKiv lib;
    KivRip::setLibraryForTest(&lib);
    // Each pair holds the library's answer and what the caller sees. 0, -1, -2 and -3 pass
    // unchanged, and other values, such as 1 or -9, become -1.
    for (const auto& [native, seen] : QList<std::pair<int, int>>{{0, 0}, {-1, -1}, {-2, -2}, {-3, -3}, {1, -1}, {-9, -1}}) {
        lib.status = native;
        auto b = binding();
        rip::XmlSpool s = spool();
        EXPECT_EQ(b->preRip(*i_env, s), seen) << native;
        cmn::Cmyk c(1, 1, 1, 1);
        cmn::BOOLEAN g;
        cmn::DOUBLE d;
        EXPECT_EQ(b->convLabToCmyk(*i_env, print(), edit(true), false, cmn::Lab(), c, g, d), seen) << native;
        // FixedKiv hands over 300, -5, 7, 8 whatever its status. On success the values are held to
        // 0 to 255, giving 255, 0, 7, 8. On a failure the caller's colour keeps its 1, 1, 1, 1
        // although the library filled its result.
        EXPECT_EQ(c, seen == 0 ? cmn::Cmyk(255, 0, 7, 8) : cmn::Cmyk(1, 1, 1, 1)) << "device steps; filled only on success";
    }
    // The library is a local of this test, so the static pointer to it is cleared before it is
    // destroyed.
    KivRip::setLibraryForTest(nullptr);
}

} // namespace
