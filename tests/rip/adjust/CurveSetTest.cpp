// Curve sets: their keys, the text forms of curves and control points, and the load and save
// that differ from the plain settings files; the colour and separation sets on top of them.

#include "AdjustFixture.h"

#include "rip/adjust/AdjustControlers.h"
#include "rip/db/DbRecords.h"
#include "rip/properties/AbPropColorAdjust.h"
#include "rip/properties/PropColorAdjustV1_2.h"
#include "rip/properties/PropColorAdjustV3.h"
#include "rip/literal/ColorLiteral.h"
#include "rip/literal/LiteralText.h"
#include "rip/localize/MsgLocalizer.h"
#include "rip/logging/FoundationEnv.h"
#include "support/TestSupport.h"
#include "rip/properties/PropSeparationAdjust.h"

#include <stdexcept>

using namespace rip;
using adjusttest::AdjustFixture;
using adjusttest::RS_V2;
using adjusttest::RS_V3;

namespace {

// The step sets the range: ramp(256) runs from 0 to 255, and ramp(256, 257) from 0 to 65535,
// because 255 * 257 = 65535.
QList<qint32> ramp(int n, int step = 1)
{
    QList<qint32> c;
    for (int i = 0; i < n; ++i)
        c << i * step;
    return c;
}

// The comma-separated form in which a set stores a curve, used to build expected texts and to
// store values that no setter has looked at.
QString text(const QList<qint32>& values)
{
    QStringList parts;
    for (qint32 v : values)
        parts << QString::number(v);
    return parts.join(u',');
}

class CurveSetTest : public AdjustFixture {
protected:
    void SetUp() override
    {
        AdjustFixture::SetUp();
        i_store = ClColorAdjustControlers::getInstance().getControler(1);
        ASSERT_TRUE(i_store);
        i_v2 = colourProfile(1011);
        ASSERT_TRUE(i_v2);
    }

    // A new V1_2 set of profile 1011 named name, saved.
    std::shared_ptr<AbPropCurve> saved(const QString& name)
    {
        std::shared_ptr<AbPropCurve> set = i_store->newProperty(name, i_v2);
        // The null test comes first, so a set that could not be made fails the expectation without
        // being called.
        EXPECT_TRUE(set && set->saveProperty());
        return set;
    }
    // Sets lie in a folder named after their profile, below the folder of the colour store.
    QString setFile(const QString& name) const { return store("Color") + u'/' + RS_V2 + u'/' + name + ".properties"; }

    ClColorAdjustControler* i_store = nullptr;
    std::shared_ptr<DeviceProfile> i_v2;
};

} // namespace

TEST_F(CurveSetTest, Keys)
{
    struct Case {
        QString key;
        // A null pointer stands for a key that does not exist; the loop then expects a null
        // string.
        const char* expected;
    };
    // The ink code is padded to four digits and longer codes are not cut: 12345 stays as it is. A
    // dimension adds a two-digit part before the code, 01 for DIM_1_2 and 02 for DIM_3_4.
    const Case cases[] = {
        {AbPropCurve::getLimitCurvKey(4), "LimitCurve_0004"},
        {AbPropCurve::getLimitCtrlKey(4, AbPropCurve::DIM_3_4), "LimitCtrl_02_0004"},
        {AbPropCurve::getLimitSuppKey(12345), "LimitSupp_12345"},
        {AbPropCurve::getLimitCurvKey(136, AbPropCurve::DIM_1_2), "LimitCurve_01_0136"},
        {PropColorAdjustV1_2::getGrayCtrlKey(3), "GrayCtrl_0003"},
        {PropColorAdjustV3::getLinearSuppKey(17), "LinearSupp_0017"},
        {AbPropColorAdjust::getImgRaitoCurvKey(4), "r_KCurve"},
        {AbPropColorAdjust::getIllRatioCtrlKey(130), "v_MixCtrl"},
        {AbPropColorAdjust::getImgRatioSuppKey(5), nullptr},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.key, c.expected ? QString::fromLatin1(c.expected) : QString());
        // Needed besides the comparison, because a null and an empty QString compare equal.
        EXPECT_EQ(c.key.isNull(), c.expected == nullptr);
    }
    const QList<std::shared_ptr<cmn::NameItem>> inks = AbPropColorAdjust::getKRatioInks();
    ASSERT_EQ(inks.size(), 2);
    EXPECT_EQ(inks[0]->getCode(), 4);
    EXPECT_EQ(inks[0]->getName(), ColorLiteral::getColorName(4));
    EXPECT_EQ(inks[1]->getCode(), 130);
    EXPECT_EQ(inks[1]->getName(), LiteralText::get("c182"));
}

TEST_F(CurveSetTest, CurveAndControlPointTexts)
{
    const std::shared_ptr<AbPropCurve> set = i_store->newProperty("Texts", i_v2);
    // Fills three keys in one call: the curve, its control points and its interpolation type. For
    // a straight ramp the two end points are enough.
    set->setInitialCurve("C", "P", "S", ramp(256));
    EXPECT_EQ(set->getString("C"), text(ramp(256)));
    EXPECT_EQ(set->getString("P"), "0:0,255:255");
    EXPECT_EQ(set->getString("S"), "1");
    EXPECT_EQ(set->getCurve("C"), ramp(256));

    set->setInitialCurve("C", "P", "S", std::nullopt);
    EXPECT_EQ(set->getString("C"), "");
    EXPECT_EQ(set->getString("P"), "");
    // Without a curve the interpolation type is still written, as a straight line.
    EXPECT_EQ(set->getInterpolationType("S"), AbPropCurve::SUPP_LINE);
    EXPECT_FALSE(set->getCurve("C")) << "the empty text is no curve";
    set->setControl("P", QPoint(5, 5));
    EXPECT_EQ(set->getString("P"), "") << "no points to add to";
    // With no points there is nothing to remove, and the result is empty.
    EXPECT_FALSE(set->deleteControl("P", 5));

    set->set("P", QStringLiteral("0:0,128:140,255:255"));
    // Returns the removed point, so the caller learns the y that belonged to x = 128.
    EXPECT_EQ(set->deleteControl("P", 128), QPoint(128, 140));
    EXPECT_EQ(set->getString("P"), "0:0,255:255");
    // A point at x = 255 exists, so it is replaced; x = 64 is new and goes in between. There is at
    // most one point for each x.
    set->setControl("P", QPoint(255, 200));
    set->setControl("P", QPoint(64, 70));
    EXPECT_EQ(set->getString("P"), "0:0,64:70,255:200");
    set->set("P", QStringLiteral("255:255,0:0"));
    // The points are sorted by x when read, whatever their order in the text.
    EXPECT_EQ(set->getControls("P")->keys(), (QList<qint32>{0, 255}));
    set->set("P", QStringLiteral("0:0,x:1"));
    // A coordinate that is no number makes the whole list count as absent.
    EXPECT_FALSE(set->getControls("P"));
    set->set("P", QStringLiteral("0:0,5"));
    // A point without a colon has no y, and this case throws instead of giving an empty result.
    EXPECT_THROW(set->getControls("P"), std::invalid_argument);
    EXPECT_EQ(set->getInterpolationType("Missing"), 0);

    // A curve is 256 numbers within the set's range (0 to 255 for this set) or none: the engine
    // reads 256 entries of that range.
    struct Case {
        QString text;
        bool curve;
    };
    // Has the right length of 256 and one entry that is no number, so it is the parsing and not
    // the count that refuses it.
    QStringList bad = text(ramp(256)).split(u',');
    bad[100] = "x";
    // The last text has 256 proper numbers but climbs to 65535, far above the 255 this set allows,
    // so the range alone is what refuses it.
    const Case cases[] = {{"1,x,3", false}, {bad.join(u','), false}, {text(ramp(255)), false},
                          {text(ramp(257)), false}, {text(ramp(256)), true}, {text(ramp(256, 257)), false}};
    for (const Case& c : cases) {
        set->set("C", c.text);
        EXPECT_EQ(set->getCurve("C").has_value(), c.curve) << c.text.left(20).toStdString();
    }
}

TEST_F(CurveSetTest, AStoredCodeOfAnotherProfileIsRepairedOnLoad)
{
    saved("Repair");
    const QByteArray before = read(setFile("Repair"));
    // Alters the stored code and leaves the rest of the file as saved, so putting back the code is
    // all it takes to get the earlier bytes again.
    ASSERT_TRUE(write(setFile("Repair"), QByteArray(before).replace("ProfileCode=1011", "ProfileCode=77")));
    // Without this the loaded set would be returned and the changed file would not be read.
    i_store->disposeProperty("Repair");
    const std::shared_ptr<AbPropCurve> loaded = i_store->getProperty(i_v2, "Repair");
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(loaded->isComplete());
    EXPECT_EQ(read(setFile("Repair")), before) << "saved at once with the profile's code";
    // The repair goes through a normal save, which refreshes the backup as well.
    EXPECT_EQ(read(setFile("Repair") + ".bak"), before);
}

TEST_F(CurveSetTest, FilesThatCannotBeLoaded)
{
    saved("Good");
    const QByteArray good = read(setFile("Good"));
    QByteArray shortCurve = good;
    // Takes away the first entry, the 0, so that the curve keeps 255 valid numbers and fails by
    // its length.
    shortCurve.replace("LimitCurve_0004=0,", "LimitCurve_0004=");
    struct Case {
        const char* what;
        QByteArray file;
        bool keepBackup;
        QString reason;   // what the warning says after the read error
    };
    const Case cases[] = {
        {"another program's file", "a=1\n", false, msg("EJ1_PRP001_OTHER_RIP", FoundationEnv::getProductName())},
        {"a curve of 255 entries", shortCurve, false,
         rip::MsgLocalizer::getInstance().getFormatString("EJ2_PRP000_WRONG", setFile("Bad"), "LimitCurve_0004")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(write(setFile("Bad"), c.file));
        // A good backup would be used to restore the file, as shown further down, so it must go
        // for the failure to be seen.
        QFile::remove(setFile("Bad") + ".bak");
        i_presenter->clear();
        i_store->disposeProperty("Bad");
        // Bad.properties was written from outside, so the folder is listed again to make the name
        // known.
        ASSERT_TRUE(i_store->listupProperties());
        const std::shared_ptr<AbPropCurve> set = i_store->getProperty(i_v2, "Bad");
        ASSERT_TRUE(set);
        // A set that failed to load is still an object with values; isComplete() is how a caller
        // tells it from one that was read.
        EXPECT_FALSE(set->isComplete());
        EXPECT_EQ(shown(), QStringList{msg("EJ1_FLE000_READ", setFile("Bad")) + "\n" + c.reason});
        EXPECT_EQ(set->getString("r_CyanType"), "2") << "the object holds the defaults";
        // Keeping the damaged file leaves the operator a chance to rescue it.
        EXPECT_EQ(read(setFile("Bad")), c.file) << "no defaults are written in its place";
    }

    // A damaged file whose backup is good comes back from it.
    ASSERT_TRUE(write(setFile("Good"), "a=1\n"));
    i_presenter->clear();
    i_store->disposeProperty("Good");
    const std::shared_ptr<AbPropCurve> back = i_store->getProperty(i_v2, "Good");
    EXPECT_TRUE(back->isComplete());
    // The backup was written when the set was saved at the start. The operator is told of the
    // recovery and of nothing else.
    EXPECT_EQ(shown(), QStringList{msg("IJ1_FLE008_RECOVER", setFile("Good"))});
    // The file itself is put right too, not just the set in memory.
    EXPECT_EQ(read(setFile("Good")), good);

    // A file that cannot be read at all, without a backup: the operator is asked to retry.
    ASSERT_TRUE(QDir().mkpath(setFile("Folder")));
    ASSERT_TRUE(i_store->listupProperties());
    i_presenter->clear();
    // The first answer, 0, tries the read again and the second, 1, gives up, so the same question
    // is expected twice.
    i_presenter->addAnswers({0, 1});
    const std::shared_ptr<AbPropCurve> none = i_store->getProperty(i_v2, "Folder");
    EXPECT_FALSE(none->isComplete());
    EXPECT_EQ(asked(), (QStringList{msg("EJ1_FLE000_READ", setFile("Folder")) + "\n" + msg("CJ0_MSC001_RETRY"),
                                    msg("EJ1_FLE000_READ", setFile("Folder")) + "\n" + msg("CJ0_MSC001_RETRY")}));
    // Giving up must not end in a fresh file, so there is no message that the settings were
    // initialised.
    EXPECT_FALSE(shown().contains(msg("IJ1_FLE009_INIT", setFile("Folder"))));
}

// A curve value outside the set's output range (0 to 255 below profile version 3, 0 to 65535
// from it) makes the set unreadable, as a curve of the wrong length does: the warning names the
// file and the curve, and the file stays as it was.
TEST_F(CurveSetTest, ACurveValueOutsideTheSetsRangeMakesItUnreadable)
{
    const struct {
        const char* what;
        qint32 profile;
        const QString folder;
        // Chosen so that the ramp fills the range exactly: 1 ends at 255 and 257 at 65535. The
        // replaced entry is then the one value that can break the limit.
        int step;   // of the saved ramp the value replaces one entry of
        qint32 value;
        bool readable;
    } cases[] = {
        {"255 below version 3", 1011, RS_V2, 1, 255, true},
        {"256 below version 3", 1011, RS_V2, 1, 256, false},
        {"below 0", 1011, RS_V2, 1, -1, false},
        {"65535 from version 3", 1012, RS_V3, 257, 65535, true},
        {"65536 from version 3", 1012, RS_V3, 257, 65536, false},
    };
    // The texts as the operator reads them, so that the warning shows the curve it names.
    struct Texts {
        // Done in a constructor and undone in the destructor, so that the other tests get their
        // texts back even when an ASSERT leaves this one early.
        Texts()
        {
            rip::FoundationEnv::setLocalizeDir(testsupport::sourceDir() + QStringLiteral("/resources/localize/"));
            // The localizer keeps the texts it has read, so its instance is dropped after each
            // change of folder.
            rip::MsgLocalizer::disposeInstance();
        }
        ~Texts()
        {
            rip::FoundationEnv::setLocalizeDir(QString());
            rip::MsgLocalizer::disposeInstance();
        }
    } texts;
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::shared_ptr<DeviceProfile> profile = colourProfile(c.profile);
        ASSERT_TRUE(profile);
        // A name of its own for each case, so no file or loaded set of an earlier case is picked
        // up.
        const QString name = QStringLiteral("Range%1").arg(n++);
        const QString file = store("Color") + u'/' + c.folder + u'/' + name + ".properties";
        std::shared_ptr<AbPropCurve> made = i_store->newProperty(name, profile);
        ASSERT_TRUE(made);
        QString key;
        // Takes the first limit curve the set has, so the test does not rely on a certain ink
        // being in both profiles.
        for (const QString& k : made->getProperty().entries().keys())
            if (k.startsWith(QLatin1String("LimitCurve")) && key.isEmpty())
                key = k;
        ASSERT_FALSE(key.isEmpty());
        QList<qint32> curve = ramp(256, c.step);
        curve[128] = c.value;
        // set() stores the text as it is, without a range check, and the save writes it, so the
        // refusal is left to the load.
        made->set(key, text(curve));
        ASSERT_TRUE(made->saveProperty());
        // Read after the save and compared at the end, to show that loading writes nothing back,
        // in the readable cases too.
        const QByteArray written = read(file);
        i_store->disposeProperty(made.get());
        i_presenter->clear();

        const std::shared_ptr<AbPropCurve> set = i_store->getProperty(profile, name);
        ASSERT_TRUE(set);
        EXPECT_EQ(set->isComplete(), c.readable);
        if (c.readable) {
            EXPECT_EQ(set->getCurve(key), curve);
            EXPECT_TRUE(shown().isEmpty()) << shown().join('\n').toStdString();
        } else {
            // The whole message is compared: the first sentence names the file, the second the
            // file and the curve at fault.
            EXPECT_EQ(shown(), QStringList{QStringLiteral("The file %1 could not be read.\nThe file %1 holds a wrong value for %2.").arg(file, key)});
        }
        EXPECT_EQ(read(file), written);
    }
}

TEST_F(CurveSetTest, SavingWritesTheTableSortedWithItsHeaderAndBackup)
{
    const std::shared_ptr<AbPropCurve> set = saved("Saved");
    set->set("g_TotalDensity", qint32(12));
    ASSERT_TRUE(set->saveProperty());
    const QByteArray file = read(setFile("Saved"));
    // The comment line comes first, then the keys by character code, so the capital G of GrayCtrl
    // stands before g_TotalDensity.
    EXPECT_TRUE(file.startsWith("#Color adjust setting (~v2)\nGrayCtrl_0001="));
    EXPECT_TRUE(file.contains("\ng_TotalDensity=12\n"));
    // The backup equals the file just written: it holds the latest save and not the state before
    // it.
    EXPECT_EQ(read(setFile("Saved") + ".bak"), file);
}

TEST_F(CurveSetTest, ColourAdjustmentValues)
{
    const std::shared_ptr<AbPropCurve> curve = i_store->newProperty("Values", i_v2);
    // The store hands out the general curve type; the densities and ratios belong to the derived
    // one, hence the cast and the check after it.
    auto* set = dynamic_cast<AbPropColorAdjust*>(curve.get());
    ASSERT_TRUE(set);
    set->setImgColorDensity(2, 15);
    set->setIllColorDensity(4, -3);
    set->setImgColorDensityType(1, AbPropColorAdjust::TYPE_SHADOW);
    // Colour 0 has no key, so the put is ignored and reading it back gives 0.
    set->setImgColorDensity(0, 9);
    set->setIllColorDensityType(4, 9);   // black has no type
    // The colour number picks the key, 2 for Magenta and 4 for Black. Image values have the prefix
    // r_ and illustration values v_, so the two do not mix.
    EXPECT_EQ(set->getString("r_Magenta"), "15");
    EXPECT_EQ(set->getString("v_Black"), "-3");
    EXPECT_EQ(set->getImgColorDensityType(1), AbPropColorAdjust::TYPE_SHADOW);
    EXPECT_EQ(set->getImgColorDensity(0), 0);
    EXPECT_EQ(set->getIllColorDensityType(4), 0);
    set->setDensityAll(7);
    set->setImgContrast(-2);
    EXPECT_EQ(set->getDensityAll(), 7);
    EXPECT_EQ(set->getString("r_Contrast"), "-2");
    EXPECT_FALSE(set->isValidIllRatio());
    set->setValidIllRatio(true);
    EXPECT_EQ(set->getString("v_InkRatio"), "true");
    EXPECT_TRUE(set->isValidIllRatio());
    set->set("r_InkRatio", QStringLiteral("TRUE"));
    EXPECT_FALSE(set->isValidImgRatio()) << "only the exact text true";
    // Ink 4 starts with a flat curve of zeros and ink 130 with the ramp from 0 to 255; the other
    // inks have no ratio curve.
    EXPECT_EQ(set->getDefaultRatioCurve(4), QList<qint32>(256, 0));
    EXPECT_EQ(set->getDefaultRatioCurve(130), ramp(256));
    EXPECT_FALSE(set->getDefaultRatioCurve(1));
    // A new set takes its limit curves from the same defaults, so the two agree as long as nothing
    // has been changed.
    EXPECT_EQ(set->getDefaultLimitCurve(4), set->getCurve("LimitCurve_0004"));
    EXPECT_FALSE(set->getDefaultLimitCurve(99)) << "no such ink in the database";
}

TEST_F(CurveSetTest, ProfilesWithoutGrayBalanceOrWithoutDefaultCurves)
{
    // A copy, because its record is replaced below and i_v2 is needed unchanged for the second
    // half.
    auto noGray = std::make_shared<DeviceProfile>(*i_v2);
    // The profile's record is put into a table, one column is changed there, and the result
    // becomes the record of the copy.
    DbRecords rows;
    rows.addRecord(i_v2->getRecord());
    rows.set(QStringLiteral("IsGrayBalance"), false);
    noGray->setRecord(rows.getRecord());
    const std::shared_ptr<AbPropCurve> set = i_store->newProperty("NoGray", noGray);
    // Without gray balance no gray key is written at all, neither curve, points nor type.
    for (const QString& key : set->getProperty().keys())
        EXPECT_FALSE(key.startsWith("Gray")) << key.toStdString();

    // Curves the database does not have are stored as empty texts with straight lines.
    i_pdb.fail(QStringLiteral("getInkLimitCurve256"));
    // The set is still made when the query for the limit curves fails.
    const std::shared_ptr<AbPropCurve> empty = i_store->newProperty("NoLimits", i_v2);
    EXPECT_EQ(empty->getString("LimitCurve_0001"), "");
    EXPECT_EQ(empty->getString("LimitCtrl_0001"), "");
    EXPECT_EQ(empty->getString("LimitSupp_0001"), "1");
    // The gray curves come from another query and are not affected, so one failure does not empty
    // the whole set.
    EXPECT_FALSE(empty->getString("GrayCurve_0001").isEmpty());
}

TEST_F(CurveSetTest, ASeparationSetNeedsItsProfilesName)
{
    SpColorAdjustControler* sep = SpColorAdjustControlers::getInstance().getControler(1);
    ASSERT_TRUE(sep);
    const QString folder = store("Separation");
    // Has a profile code but no profile name, and lies directly in the store's folder.
    ASSERT_TRUE(write(folder + "/Nameless.properties", "ProfileCode=5011\n_VERSION=2.00\n"));
    // The listing itself reads such a file and reports it, without a set being asked for. It still
    // returns true: one bad file does not stop the rest.
    ASSERT_TRUE(sep->listupProperties());
    // The name in the message is empty because the file gives none; the code 5011 is not used to
    // find the profile instead.
    EXPECT_TRUE(shown().contains(msg("EJ1_FLE000_READ", folder + "/Nameless.properties") + "\n" +
                                 msg("EJ1_PRP002_NO_PROFILE", QString(""))));
    // A set that cannot be assigned to a profile is left where it lies, neither moved nor deleted.
    EXPECT_TRUE(exists(folder + "/Nameless.properties"));
}
