/*
 * Checks what the query methods of XmlPrint answer when an engine reads a print document. A test
 * builds a document with newPrint, sets the inputs on it and compares the answer, in places also
 * the log or the names the device store was asked for. The answers join the document with the
 * fixture's devices and stat objects, so a test fills these before it queries. Documents bound to
 * printer 2 show what is answered where there is no store or status to look in. The last test
 * covers a document without defaults, whose queries answer a default without storing it.
 */
#include "PrintTestSupport.h"

#include "rip/literal/InkLiteral.h"
#include "support/TestSupport.h"

using namespace printtest;
using rip::XmlPrint;

namespace {

// Makes a new array on every call, so two calls with the same numbers give different pointers.
// Tests that compare pointers rely on this to tell a shared array from an equal one.
XmlPrint::IntArray ints(QList<qint32> v) { return std::make_shared<QList<qint32>>(v); }

} // namespace

using XmlPrintQueryTest = PrintTest;

// The answer is feed resolution / 150 x 318 / passes, cut to a whole number. Glossy at 8 passes
// gives 8 x 318 = 2544, and 2544 / 8 = 318. Draft at 7 passes gives 1272 / 7 = 181.7, so 181.
TEST_F(XmlPrintQueryTest, MaskFeedFromTheProfilesFeedResolutionAndThePasses)
{
    auto draft = makeProfile(30, QStringLiteral("Draft"), 720);
    // The assignment replaces the whole map, so Glossy must be listed again or the first case
    // would find no profile.
    devices->colorProfiles = {{GLOSSY, glossy}, {30, draft}};
    struct Case { std::optional<qint32> code; std::optional<qint32> pass; qint32 answer; bool stored; };
    const Case cases[] = {
        {GLOSSY, 8, 318, true},          // (1200 / 150) x 318 / 8
        {30, 6, 212, true},              // (720 / 150 = 4) x 318 / 6
        {30, 7, 181, true},              // 1272 / 7, truncated
        {30, std::nullopt, 0, false},    // no pass count: nothing to divide by
        {30, 0, 0, false},
        {30, -2, 0, false},
        {99, 8, 0, false},               // no profile of that code
        {std::nullopt, 8, 0, false},
    };
    for (const Case& c : cases) {
        // The substitutes serve the failure message alone. An absent pass prints as -99, which
        // keeps it apart from the case that really sets -2.
        SCOPED_TRACE(testing::Message() << "code " << c.code.value_or(-1) << " pass " << c.pass.value_or(-99));
        auto p = newPrint();
        p->setDeviceProfileCode(c.code);
        p->setPass(c.pass);
        // None of the expected answers is 5, so a query that overwrites the stored feed on a
        // failure cannot go unnoticed.
        p->setMaskFeed(5);
        // Cleared right before the query, so that a message left by an earlier case or by the
        // setup is not counted for this one.
        testlog::appLog()->clear();
        EXPECT_EQ(p->queryMaskFeed(), c.answer);
        // A successful query also writes its answer into the document. A failed one returns 0,
        // logs the abnormal return and leaves the stored 5 alone.
        EXPECT_EQ(p->getMaskFeed(), c.stored ? c.answer : 5);
        EXPECT_EQ(logged(QStringLiteral("ABNORMAL RETURN")), !c.stored);
    }
}

TEST_F(XmlPrintQueryTest, InkTypeTellsWhichInkSetOfThePrinterSuitsTheProfile)
{
    // The profile's ink type 1 and colour set 2; a printer ink set suits it when both match.
    struct Case { qint32 type0, set0, type1, set1; qint32 answer; };
    // When just one ink set suits the profile, the answer is the number of the other set: 1 when
    // only set 0 matches, 0 when only set 1 does. The answer -1 covers both matching and neither
    // matching, so a caller cannot tell these two apart from it.
    const Case cases[] = {
        {1, 2, 1, 2, -1},   // both
        {1, 2, 3, 2, 1},    // only ink set 0
        {1, 9, 1, 2, 0},    // only ink set 1
        {3, 2, 1, 9, -1},   // neither
    };
    // The status is shared by all cases, so each one writes all four fields before it queries.
    for (const Case& c : cases) {
        stat.inktype[0] = c.type0;
        stat.colorset[0] = c.set0;
        stat.inktype[1] = c.type1;
        stat.colorset[1] = c.set1;
        EXPECT_EQ(newPrint()->queryInktype(), c.answer) << c.type0 << c.set0 << c.type1 << c.set1;
    }

    // Without the profile or the printer status there is no answer to give but -1.
    auto unknown = newPrint();
    unknown->setDeviceProfileCode(99);
    EXPECT_EQ(unknown->queryInktype(), -1);
    // The profile code is a valid one here, so the -1 comes from the printer and not from the
    // code.
    XmlPrint unbound;
    unbound.setPrinter(2);
    unbound.setDeviceProfileCode(GLOSSY);
    EXPECT_EQ(unbound.queryInktype(), -1);
}

// Mode 2 takes the sizes from the document and ignores the profile. Mode 1 takes them from the
// profile, found by name without regard to case, and gives no array at all unless there are three
// complete sizes.
TEST_F(XmlPrintQueryTest, DotSizesInEffect)
{
    auto two = makeProfile(31, QStringLiteral("Two"), 720, QList<qint32>{1, 2});
    auto none = makeProfile(32, QStringLiteral("None"), 720);
    auto empty = makeProfile(33, QStringLiteral("Empty"), 720);
    // The list has the right length, so the element without a value in the middle is what makes
    // this profile unusable.
    empty->setDotSize(QList<cmn::INTEGER>{cmn::INTEGER(1), cmn::INTEGER(), cmn::INTEGER(3)});
    devices->colorProfiles = {{GLOSSY, glossy}, {31, two}, {32, none}, {33, empty}};

    struct Case { qint32 mode; QString profile; std::optional<QList<qint32>> answer; };
    const Case cases[] = {
        {2, QStringLiteral("Glossy"), QList<qint32>{3, 5, 7}},   // the document's own
        {2, QStringLiteral("Unknown"), QList<qint32>{3, 5, 7}},
        {1, QStringLiteral("Glossy"), QList<qint32>{4, 6, 8}},   // the profile's
        {1, QStringLiteral("glossy"), QList<qint32>{4, 6, 8}},
        {1, QStringLiteral("Unknown"), std::nullopt},
        {1, QStringLiteral("Two"), std::nullopt},
        {1, QStringLiteral("None"), std::nullopt},
        {1, QStringLiteral("Empty"), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.profile.toStdString() + " mode " + std::to_string(c.mode));
        auto p = newPrint(c.profile);
        p->setDotSizeMode(c.mode);
        p->setDotSize(ints({3, 5, 7}));
        const XmlPrint::IntArray sizes = p->getDotSizeValue();
        // A null array becomes nullopt, which lets one comparison cover both the missing and the
        // present sizes without following a null pointer.
        EXPECT_EQ(sizes ? std::optional<QList<qint32>>(*sizes) : std::nullopt, c.answer);
        ASSERT_TRUE(p->queryDotSize());   // whatever the mode
        EXPECT_EQ(*p->queryDotSize(), QList<qint32>({3, 5, 7}));
    }
    auto own = newPrint();
    own->setDotSizeMode(2);
    own->setDotSize(ints({3, 5, 7}));
    // In mode 2 no copy is made, so writing through the returned array changes the document.
    EXPECT_EQ(own->getDotSizeValue().get(), own->getDotSize().get());   // the array itself
}

TEST_F(XmlPrintQueryTest, ValuesAsTheEnginesReadThem)
{
    auto p = newPrint();
    p->setBeforeMargin(10.0);
    p->setAfterMargin(25.4);
    p->setTestPrintMarginScan(2.54);
    p->setTestPrintMarginFeed(0.0);
    p->setAfterFeed(12.5);
    p->setScanDry(15);
    p->setFastPrint(true);
    p->setRipSepPrintMagenta(false);
    p->setRipSepPrintBlack(false);
    p->setAmAngleBlack(30.5f);

    // Margins are stored in mm and answered in dots at the resolution passed in. 25.4 mm is one
    // inch, so at 720 the answer is 720 itself, and 2.54 mm at 300 gives 30.
    EXPECT_EQ(p->queryBeforeMargin(720), 283);   // 10 x 720 / 25.4, truncated
    EXPECT_EQ(p->queryAfterMargin(720), 720);
    EXPECT_EQ(p->queryTestPrintMarginScan(300), 30);
    EXPECT_EQ(p->queryTestPrintMarginFeed(300), 0);
    EXPECT_EQ(p->queryAfterFeed(), 12.5);        // in mm
    EXPECT_EQ(p->queryScanDry(), 15);            // in 100 ms
    // Flags are answered as the integers 1 and 0.
    EXPECT_EQ(p->queryFastPrint(), 1);
    EXPECT_EQ(p->queryMediaCut(), 0);
    EXPECT_EQ(p->queryAfterSpaceFeed(), 1);
    // Counts the colours still switched on: magenta and black were switched off above, which
    // leaves two of four.
    EXPECT_EQ(p->queryRipSepPrintPages(), 2);
    EXPECT_EQ(p->queryRipSepPrintCyan(), 1);
    EXPECT_EQ(p->queryRipSepPrintMagenta(), 0);
    EXPECT_EQ(p->queryAmAngleBlack(), 30.5f);
    // This angle was not set above, so the default of 15 is answered, beside the 30.5 set for
    // black.
    EXPECT_EQ(p->queryAmAngleCyan(), 15.0f);
    EXPECT_EQ(p->queryCalibrationMode(), 2);
    EXPECT_EQ(p->queryAppSepInkCode(), rip::InkLiteral::BLACK);
    EXPECT_EQ(p->queryDeviceProfile(), "Glossy");
    EXPECT_EQ(p->queryAdsorbFan(), -1);
    EXPECT_EQ(p->querySpecialColorCompositionQuality(), XmlPrint::IDX_QUALITY_NORMAL);
    // Passes for an absent list as well as for an empty one. The check after the null setter is
    // the stricter one and demands an absent list.
    EXPECT_FALSE(p->queryOverPrintColor() && !p->queryOverPrintColor()->isEmpty());
    p->setOverPrintColor(nullptr);
    EXPECT_FALSE(p->queryOverPrintColor());
    EXPECT_FALSE(p->queryClearUvIllumination());
}

TEST_F(XmlPrintQueryTest, ProfileAttributesByTheProfileCode)
{
    auto p = newPrint();
    EXPECT_TRUE(p->queryBooleanDeviceProfileAttribute(QStringLiteral("IsGrayBalance")));
    EXPECT_EQ(p->queryIntegerDeviceProfileAttribute(QStringLiteral("FeedResolution")), 1200);
    EXPECT_EQ(p->queryStringDeviceProfileAttribute(QStringLiteral("DeviceProfileName")), "Glossy");
    // A column the profile lacks, or one of another type: the engine gets nothing, nothing fails.
    EXPECT_FALSE(p->queryBooleanDeviceProfileAttribute(QStringLiteral("NoSuchColumn")));
    // The column exists but holds text, so the integer query answers 0, the same as for a missing
    // profile further down.
    EXPECT_EQ(p->queryIntegerDeviceProfileAttribute(QStringLiteral("DeviceProfileName")), 0);
    EXPECT_TRUE(p->queryStringDeviceProfileAttribute(QStringLiteral("NoSuchColumn")).isNull());

    // The document still carries the name Glossy, yet all three queries come back empty, because
    // these lookups go by the code.
    p->setDeviceProfileCode(99);   // the name does not count here
    EXPECT_FALSE(p->queryBooleanDeviceProfileAttribute(QStringLiteral("IsGrayBalance")));
    EXPECT_EQ(p->queryIntegerDeviceProfileAttribute(QStringLiteral("FeedResolution")), 0);
    EXPECT_TRUE(p->queryStringDeviceProfileAttribute(QStringLiteral("DeviceProfileName")).isNull());
}

// The set is looked up by its code in the profile found by name. Code 0 has no special meaning: it
// finds nothing in Glossy but gives ink 136 in a profile that owns a set 0.
TEST_F(XmlPrintQueryTest, TheChosenSpecialInkSet)
{
    auto zero = makeProfile(34, QStringLiteral("WithSetZero"), 720);
    zero->setSpecialInksets({makeInkset(0, {136})});
    devices->colorProfiles = {{GLOSSY, glossy}, {34, zero}};

    struct Case { QString profile; qint32 set; QList<qint32> codes; };
    const Case cases[] = {
        {QStringLiteral("Glossy"), WHITE_SET, {15, 136, 137}},
        {QStringLiteral("Glossy"), 3, {15}},
        {QStringLiteral("Glossy"), 0, {}},        // no set of code 0: none chosen
        {QStringLiteral("Glossy"), 5, {}},
        {QStringLiteral("WithSetZero"), 0, {136}},
        {QStringLiteral("Unknown"), WHITE_SET, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.profile.toStdString() + " set " + std::to_string(c.set));
        auto p = newPrint(c.profile);
        p->setSpecialColorset(c.set);
        EXPECT_EQ(p->querySpecialColorsetInkCount(), c.codes.size());
        EXPECT_EQ(p->querySpecialColorsetInkCode(), c.codes);
        EXPECT_EQ(p->getSpecialInksetColorCodes().size(), c.codes.size());
        EXPECT_EQ(p->getSpecialInksetItem() != nullptr, !c.codes.isEmpty());
        // The stored number is answered as it is, even when the profile has no such set.
        EXPECT_EQ(p->querySpecialColorset(), c.set);
    }
}

TEST_F(XmlPrintQueryTest, DeviceAdjustmentSetNamesNeverLeaveTheStoreFolder)
{
    // Missing is left out on purpose: it is a valid file name, so a file is answered, but the
    // store does not know it.
    devices->adjustSets = {QStringLiteral("Fine"), QStringLiteral("Lost")};
    struct Case { QString name; QString file; bool exists; };
    const Case cases[] = {
        {QStringLiteral("Fine"), QStringLiteral("Fine.properties"), true},
        {QStringLiteral("Missing"), QStringLiteral("Missing.properties"), false},
        {QStringLiteral("Lost"), QStringLiteral("Lost.properties"), true},
        {QStringLiteral("../x"), QString(), false},
        {QStringLiteral("sub/x"), QString(), false},
        {QStringLiteral("sub\\x"), QString(), false},
        {QStringLiteral("/x"), QString(), false},
        {QStringLiteral(".."), QString(), false},
        {QString(QStringLiteral("x")) + QChar(0), QString(), false},
        {QString(), QString(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        // The store records the names it is asked for, so the record must be empty before each
        // case.
        devices->askedAdjustSets.clear();
        auto p = newPrint();
        p->setDeviceAdjustSet(c.name);
        EXPECT_EQ(p->queryDeviceAdjustFile(), c.file);
        // Checked on its own because Qt compares a null string and an empty one as equal, so the
        // line above would accept either.
        EXPECT_EQ(p->queryDeviceAdjustFile().isNull(), c.file.isNull());
        EXPECT_EQ(p->isExistDeviceAdjustFile(), c.exists);
        // A name that cannot be a file name never reaches the store.
        EXPECT_EQ(devices->askedAdjustSets, c.file.isNull() ? QStringList() : QStringList{c.name});
    }

    // Without a store for the printer no set exists.
    XmlPrint unbound;
    unbound.setPrinter(2);
    unbound.setDeviceAdjustSet(QStringLiteral("Fine"));
    EXPECT_FALSE(unbound.isExistDeviceAdjustFile());

    // A stored name that would leave the folder is not taken from the file.
    auto p = newPrint();
    p->setDeviceAdjustSet(QStringLiteral("Fine"));
    const QString file = path(QStringLiteral("PrintParam.xml"));
    ASSERT_TRUE(p->saveProperty(file));
    QByteArray text = testsupport::readFile(file);
    // Without this check the replacement could find nothing to replace, and the test would pass on
    // an unchanged file.
    ASSERT_TRUE(text.contains("<string>Fine</string>"));
    text.replace("<string>Fine</string>", "<string>../../etc/passwd</string>");
    ASSERT_TRUE(testsupport::writeFile(file, text));
    // Removes a backup next to the file, so that the edited text is all there is to load.
    QFile::remove(file + QStringLiteral(".bak"));
    auto back = std::dynamic_pointer_cast<XmlPrint>(rip::AccessXml::loadProperty(file, PRINTER));
    // Either outcome will do: the load gives no document, or it gives one without the edited name.
    EXPECT_TRUE(!back || back->getDeviceAdjustSet() != QStringLiteral("../../etc/passwd"));
}

TEST_F(XmlPrintQueryTest, ProfileAndCalibrationLookupsByMethod)
{
    auto p = newPrint();
    EXPECT_TRUE(p->isExistProfile(0));
    EXPECT_TRUE(p->isInstalledProfile(0));
    EXPECT_FALSE(p->isExistProfile(1));      // the separation methods know no profile
    EXPECT_FALSE(p->isInstalledProfile(2));
    EXPECT_FALSE(newPrint(QStringLiteral("Unknown"))->isInstalledProfile(0));
    XmlPrint unbound;
    unbound.setPrinter(2);
    unbound.setDeviceProfileName(QStringLiteral("Glossy"));
    EXPECT_FALSE(unbound.isExistProfile(0)) << "another printer's profiles";

    struct Case { qint32 mode; qint32 code; qint32 method; bool exists; };
    // Mode 1 looks up the given code for the given method, so code 5 is found for method 0 but not
    // for method 1. Modes 0 and 2 succeed even with code 6, which mode 1 does not find.
    const Case cases[] = {
        {0, 6, 1, true},   // no calibration, nothing to look up
        {2, 6, 1, true},   // the newest
        {1, 5, 0, true},
        {1, 6, 0, false},
        {1, 5, 1, false},
    };
    for (const Case& c : cases) {
        p->setCalibrationMode(c.mode);
        p->setCalibrationCode(c.code);
        EXPECT_EQ(p->isExistCalibration(c.method), c.exists) << c.mode << " " << c.code << " " << c.method;
    }
}

TEST_F(XmlPrintQueryTest, AbsentValuesAnswerTheirDefaultsAndAreLogged)
{
    // An upgrade that stopped half-way leaves the document without its defaults.
    auto p = std::make_shared<XmlPrint>();
    p->setPrinter(PRINTER);
    p->setDeviceProfileCode(99);
    p->set_VERSION(QStringLiteral("1.03"));
    p->versionChange(QStringLiteral("1.03"), QStringLiteral("2.03"));
    // These two checks guard the setup: the version must have stayed behind and the values must be
    // absent, or the queries below would read stored values.
    ASSERT_EQ(p->get_VERSION(), "1.03");
    ASSERT_FALSE(p->getAmLpi());

    testlog::appLog()->clear();
    EXPECT_EQ(p->queryAmLpi(), 45);
    EXPECT_TRUE(logged(QStringLiteral("Print parameter \"amLpi\" is absent; answered its default 45.")));
    EXPECT_EQ(p->queryCalibrationMode(), 2);
    EXPECT_EQ(p->queryAfterSpaceFeed(), 1);
    // All four separation flags are absent and count as on, which gives 4.
    EXPECT_EQ(p->queryRipSepPrintPages(), 4);
    EXPECT_EQ(p->queryDistanceRatio(), 1.0);
    EXPECT_EQ(p->queryAmAngleMagenta(), 75.0f);
    EXPECT_EQ(p->queryUseHeadunit(), -1);
    EXPECT_FALSE(p->getAmLpi());   // answered, not stored
    // Without a default the absent form: callers treat it as missing.
    EXPECT_EQ(p->queryPass(), 0);
    EXPECT_TRUE(logged(QStringLiteral("Print parameter \"pass\" is absent and has no default.")));
    EXPECT_TRUE(p->queryDeviceProfile().isNull());
    EXPECT_FALSE(p->queryDotSize());
    EXPECT_TRUE(p->queryDeviceAdjustFile().isNull());
    EXPECT_EQ(p->queryMaskFeed(), 0);
    EXPECT_TRUE(p->isExistCalibration(0));   // the default mode needs no lookup
}
