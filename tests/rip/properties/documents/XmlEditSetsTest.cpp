/*
 * Checks the answers XmlEdit gives about colour matching, input profiles, adjustment sets, special
 * colours, cutting and labels. A set is stored in the document as a bare name; the path is put
 * together from the printer's store, the device profile or ink set code and that name, and the
 * existence checks look for the file there. The fixture therefore installs the stores and
 * registers printer 1 before a test runs, and its path helpers spell out the expected folders. The
 * remaining tests compare setters with the values handed to the engine and fix which arrays are
 * copies and which are shared.
 */
#include "EditTestSupport.h"

#include "support/TestSupport.h"
#include "rip/adjust/AdjustStoreScope.h"
#include "rip/adjust/DocumentStores.h"
#include "rip/db/CmykProfileControler.h"
#include "rip/db/RgbProfileControler.h"
#include "rip/db/SpecialInksetItem.h"
#include "rip/properties/XmlPrint.h"

#include <QFile>

#include <functional>

using rip::XmlEdit;
using rip::XmlPrint;

namespace {

// Makes a print document with just the two values the existence checks depend on: the profile name
// picks the folder, the special colour set picks the ink set code.
std::shared_ptr<XmlPrint> printWith(const QString& profile, qint32 specialColorset)
{
    auto p = std::make_shared<XmlPrint>();
    p->setDeviceProfileName(profile);
    p->setSpecialColorset(specialColorset);
    return p;
}

} // namespace

// The edit document with the stores of the program: printer 1's adjustment-set stores under the
// test folder, the input profiles of EditTest in the profile database.
class XmlEditSetsTest : public EditTest {
protected:
    // The base fixture comes first and the stores last, since they are built on the test folder. A
    // failed ASSERT here keeps the test body from running against stores that are not there.
    void SetUp() override
    {
        EditTest::SetUp();
        rip::DocumentStores::install();
        rip::RgbProfileControler::getInstance().setProfiles({{3, "sRGB Work"}});
        rip::CmykProfileControler::getInstance().setProfiles({{5, "Coated CMYK"}});
        rip::RgbProfileControler::getInstance().setProfileFolder(folder("Profile/Input"));
        rip::CmykProfileControler::getInstance().setProfileFolder(folder("Profile/Input"));
        // The stores of printer 1 (model 010201) under the test folder, made before a test
        // writes set files.
        i_stores = std::make_unique<adjusttest::AdjustStoreScope>(i_dir.path());
        // Links the printer number to the model folder 010201 that the path helpers below expect.
        i_stores->printers().addPrinter(PRINTER, QStringLiteral("010201"));
        ASSERT_TRUE(rip::ClColorAdjustControlers::getInstance().getControler(PRINTER));
        ASSERT_TRUE(rip::SpColorAdjustControlers::getInstance().getControler(PRINTER));
        ASSERT_TRUE(rip::ColorReplaceControlers::getInstance().getControler(PRINTER));
        ASSERT_TRUE(rip::SpecialColorAdjustControlers::getInstance().getControler(PRINTER));
        ASSERT_TRUE(rip::CutControlers::getInstance().getControler(PRINTER));
    }

    // The profile controllers are singletons and would carry their lists into the next test, so
    // they are emptied. The stores go before the base fixture, in reverse order of SetUp.
    void TearDown() override
    {
        rip::RgbProfileControler::getInstance().setProfiles({});
        rip::CmykProfileControler::getInstance().setProfiles({});
        i_stores.reset();
        EditTest::TearDown();
    }

    // The helpers build the full expected path by hand, independently of the code under test. They
    // differ in the folder of the set kind alone.
    QString color(const QString& rest) const { return folder("Adjust/Color/010201/" + rest); }
    QString separation(const QString& rest) const { return folder("Adjust/Separation/010201/" + rest); }
    QString replace(const QString& rest) const { return folder("Adjust/Replace/010201/" + rest); }
    QString special(const QString& rest) const { return folder("Adjust/SpecialColor/010201/" + rest); }
    QString cut(const QString& rest) const { return folder("Adjust/Cut/010201/" + rest); }

    // Held by pointer because it can only be made in SetUp, once the test folder is known, and has
    // to end before the base TearDown.
    std::unique_ptr<adjusttest::AdjustStoreScope> i_stores;
};

TEST_F(XmlEditSetsTest, ColourMatchingCallbacks)
{
    auto e = newEdit();
    EXPECT_EQ(e->queryColorMaching(), 1);
    EXPECT_EQ(e->queryRenderingMode(), XmlEdit::IDX_RENDERING_8BIT);
    EXPECT_EQ(e->queryIllustIntent(), XmlEdit::IDX_INTNT_SATURATION);
    EXPECT_EQ(e->queryImageIntent(), XmlEdit::IDX_INTNT_PERCEPTUAL);

    // Gray-balance matching always reaches the engine as intent 5.
    struct Case { qint32 matching; qint32 intent; qint32 answer; };
    // Matching 2 is the one value here that lets the chosen intent through: 3 stays 3 and 4 stays
    // 4. With 1, and also with 0 and 7, the answer is 5 whatever the intent.
    for (const Case c : {Case{1, 3, 5}, Case{2, 3, 3}, Case{2, 4, 4}, Case{0, 1, 5}, Case{7, 2, 5}}) {
        e->setIllustMatching(c.matching);
        e->setIllustIntent(c.intent);
        e->setImageMatching(c.matching);
        e->setImageIntent(c.intent);
        EXPECT_EQ(e->queryIllustIntent(), c.answer) << c.matching << " " << c.intent;
        EXPECT_EQ(e->queryImageIntent(), c.answer) << c.matching << " " << c.intent;
    }

    e->setRgbProfile(3, "sRGB Work");
    e->setCmykProfile(5, "Coated CMYK");
    EXPECT_EQ(e->queryRgbProfile(), "sRGB Work");
    e->setRgbMatching(false);
    // With matching off the profile name is held back as a null string; the CMYK side has its own
    // switch and still answers.
    EXPECT_TRUE(e->queryRgbProfile().isNull());
    EXPECT_EQ(e->queryCmykProfile(), "Coated CMYK");
    e->setIllustSaveColor(XmlEdit::SAVE_BLACK | XmlEdit::SAVE_CYAN);
    e->setImageSaveSecondaryColor(true);
    // The colours are flags joined by OR, and the sum of the two is 9. Illustration and image keep
    // separate values, as do the primary and secondary settings.
    EXPECT_EQ(e->queryIllustSaveColor(), 9);
    EXPECT_EQ(e->queryImageSaveColor(), 0);
    EXPECT_EQ(e->queryImageSaveSecondaryColor(), 1);
    EXPECT_EQ(e->queryIllustSaveSecondaryColor(), 0);
}

// Two separate questions: existence looks for a file of that name in the profile folder,
// installation looks the name up in the list given to the controller in SetUp. A name can pass one
// and fail the other.
TEST_F(XmlEditSetsTest, InputProfileFilesAndInstallation)
{
    ASSERT_TRUE(testsupport::writeFile(folder("Profile/Input/sRGB Work"), "icc"));
    auto e = newEdit();
    struct Case { const char* name; bool exists; bool installed; };
    const Case cases[] = {
        {"sRGB Work", true, true},
        {"SRGB WORK", false, true},     // installed ignoring case; the file name is exact
        {"Other", false, false},
        {"", false, false},
        {nullptr, false, false},
        {"../Input/sRGB Work", false, false},   // never a path outside the profile folder
    };
    for (const Case& c : cases) {
        // Keeps null and empty apart: nullptr becomes a null QString, "" an empty one, and both
        // have to be refused.
        e->setRgbProfileName(c.name ? QString(c.name) : QString());
        EXPECT_EQ(e->isExistRgbProfile(), c.exists) << c.name;
        EXPECT_EQ(e->isInstalledRgbProfile(), c.installed) << c.name;
    }
    // Listed in SetUp but without a file on disk, so it is installed and yet does not exist.
    e->setCmykProfileName("Coated CMYK");
    EXPECT_TRUE(e->isInstalledCmykProfile());
    EXPECT_FALSE(e->isExistCmykProfile());
}

TEST_F(XmlEditSetsTest, SetPaths)
{
    auto e = newEdit();
    e->setColorAdjustFile("Bright");
    e->setSeparationAdjustFile("Sep");
    e->setColorReplaceFile("Set1");
    e->setSpecialColorAdjustFile("White+");
    e->setCutFile("Vinyl");
    // Colour and separation sets are filed by device profile, replacement sets by profile and ink
    // set code, special colour sets by code alone, and cut sets directly in the model folder.
    EXPECT_EQ(e->queryColorAdjustFilePath("DP"), color("DP/Bright.properties"));
    EXPECT_EQ(e->querySeparationAdjustFilePath("DP"), separation("DP/Sep.properties"));
    EXPECT_EQ(e->queryColorReplaceFilePath("DP", 3), replace("DP_0003/Set1.properties"));
    EXPECT_EQ(e->queryColorReplaceFilePath("DP", 0), replace("DP_0000/Set1.properties"));
    // The code is padded to at least four digits, 3 becoming 0003, but a longer one is not
    // shortened.
    EXPECT_EQ(e->queryColorReplaceFilePath("DP", 123456), replace("DP_123456/Set1.properties"));
    EXPECT_EQ(e->querySpecialColorAdjustFilePath(12), special("0012/White+.properties"));
    // Code 0 means no path for special colour sets, whereas the replacement set above still gets a
    // folder DP_0000.
    EXPECT_TRUE(e->querySpecialColorAdjustFilePath(0).isNull());
    EXPECT_EQ(e->queryCutFilePath(), cut("Vinyl.properties"));

    // An empty name is no set: no path, and it counts as existing.
    auto none = newEdit();
    const auto print = printWith("DP", 12);
    EXPECT_TRUE(none->queryColorAdjustFilePath("DP").isNull());
    EXPECT_TRUE(none->querySeparationAdjustFilePath("DP").isNull());
    EXPECT_TRUE(none->queryColorReplaceFilePath("DP", 3).isNull());
    EXPECT_TRUE(none->querySpecialColorAdjustFilePath(12).isNull());
    EXPECT_TRUE(none->queryCutFilePath().isNull());
    EXPECT_TRUE(none->isExistColorAdjustFile(*print));
    EXPECT_TRUE(none->isExistSeparationAdjustFile(*print));
    EXPECT_TRUE(none->isExistColorReplaceFile(*print));
    EXPECT_TRUE(none->isExistSpecialColorAdjustFile(*print));
    EXPECT_TRUE(none->isExistCutFile());

    // A printer without stores has no sets.
    auto other = newEdit(2);
    other->setColorAdjustFile("Bright");
    other->setCutFile("Vinyl");
    EXPECT_TRUE(other->queryColorAdjustFilePath("DP").isNull());
    // A named set on a printer without stores counts as missing, in contrast to the empty name
    // above, which counts as existing.
    EXPECT_FALSE(other->isExistColorAdjustFile(*print));
    EXPECT_FALSE(other->isExistCutFile());
}

// Asks before and after the files are written, so that a true answer can be put down to the file.
TEST_F(XmlEditSetsTest, SetsAreFoundOrRecoveredFromTheirBackup)
{
    auto e = newEdit();
    e->setColorAdjustFile("Bright");
    e->setColorReplaceFile("Set1");
    e->setSpecialColorAdjustFile("White+");
    e->setCutFile("Vinyl");
    e->setSeparationAdjustFile("Sep");
    const auto print = printWith("DP", 3);
    // The replacement and special-colour sets are filed under the print document's chosen ink set.
    const std::shared_ptr<rip::SpecialInksetItem> inkset = print->getSpecialInksetItem();
    // Repeats the folder rule for the code: four digits padded with zeros, and 0 when there is no
    // ink set or it has no code.
    const QString code = QString("%1").arg(inkset ? inkset->getCode().value_or(0) : 0, 4, 10, QChar('0'));

    EXPECT_FALSE(e->isExistColorAdjustFile(*print));
    EXPECT_FALSE(e->isExistColorReplaceFile(*print));
    EXPECT_FALSE(e->isExistSpecialColorAdjustFile(*print));
    EXPECT_FALSE(e->isExistCutFile());
    EXPECT_FALSE(e->isExistSeparationAdjustFile(*print));

    ASSERT_TRUE(testsupport::writeFile(color("DP/Bright.properties"), "a=1\n"));
    ASSERT_TRUE(testsupport::writeFile(replace("DP_" + code + "/Set1.properties"), "a=1\n"));
    ASSERT_TRUE(testsupport::writeFile(special(code + "/White+.properties"), "a=1\n"));
    ASSERT_TRUE(testsupport::writeFile(cut("Vinyl.properties.bak"), "b=2\n"));   // only the backup
    EXPECT_TRUE(e->isExistColorAdjustFile(*print));
    EXPECT_FALSE(e->isExistColorAdjustFile(*printWith("DP2", 3)));   // another profile's folder
    EXPECT_TRUE(e->isExistColorReplaceFile(*print));
    EXPECT_TRUE(e->isExistSpecialColorAdjustFile(*print));
    // The check has a side effect: finding just the backup, it restores the set file and then
    // answers true. The next line relies on that.
    EXPECT_TRUE(e->isExistCutFile());
    EXPECT_EQ(testsupport::readFile(cut("Vinyl.properties")), "b=2\n");   // put back in place
    // No separation file was written, so this one stays false while the others have turned true.
    EXPECT_FALSE(e->isExistSeparationAdjustFile(*print));
    // Without a special colour set the special-colour set is not needed.
    e->setSpecialColorAdjustFile("Missing");
    EXPECT_FALSE(e->isExistSpecialColorAdjustFile(*print));
    EXPECT_TRUE(e->isExistSpecialColorAdjustFile(*printWith("DP", 0)));
}

// Runs every kind of set against every unusable name and expects a null path, a false existence
// answer and a warning from both calls.
TEST_F(XmlEditSetsTest, NamesThatWouldLeaveTheirFolderAreNeverUsedAsPaths)
{
    using Set = std::function<void(XmlEdit&, const QString&)>;
    // Bundles the calls of one kind of set behind a common signature, so that a single loop covers
    // all five. The property text is also compared with the logged warning.
    struct Kind {
        const char* property;
        Set set;
        std::function<QString(const XmlEdit&)> path;
        std::function<bool(const XmlEdit&, const XmlPrint&)> exists;
    };
    const Kind kinds[] = {
        {"colorAdjustFile", [](XmlEdit& e, const QString& n) { e.setColorAdjustFile(n); },
         [](const XmlEdit& e) { return e.queryColorAdjustFilePath("DP"); },
         [](const XmlEdit& e, const XmlPrint& p) { return e.isExistColorAdjustFile(p); }},
        {"separationAdjustFile", [](XmlEdit& e, const QString& n) { e.setSeparationAdjustFile(n); },
         [](const XmlEdit& e) { return e.querySeparationAdjustFilePath("DP"); },
         [](const XmlEdit& e, const XmlPrint& p) { return e.isExistSeparationAdjustFile(p); }},
        {"colorReplaceFile", [](XmlEdit& e, const QString& n) { e.setColorReplaceFile(n); },
         [](const XmlEdit& e) { return e.queryColorReplaceFilePath("DP", 3); },
         [](const XmlEdit& e, const XmlPrint& p) { return e.isExistColorReplaceFile(p); }},
        {"specialColorAdjustFile", [](XmlEdit& e, const QString& n) { e.setSpecialColorAdjustFile(n); },
         [](const XmlEdit& e) { return e.querySpecialColorAdjustFilePath(3); },
         [](const XmlEdit& e, const XmlPrint& p) { return e.isExistSpecialColorAdjustFile(p); }},
        {"cutFile", [](XmlEdit& e, const QString& n) { e.setCutFile(n); },
         [](const XmlEdit& e) { return e.queryCutFilePath(); },
         [](const XmlEdit& e, const XmlPrint&) { return e.isExistCutFile(); }},
    };
    // Covers parent folders, both kinds of separator, an absolute path and a name with a NUL
    // character inside, which has to be joined from parts because a C string would end there.
    const QString names[] = {"../Bright", "..", "a/b", "a\\b", "/etc/passwd", QString("nul") + QChar(0) + "x"};
    // The file each name would reach, made so that a look-up through it would answer true.
    ASSERT_TRUE(testsupport::writeFile(folder("Adjust/Color/010201/Bright.properties"), "a=1\n"));
    const auto print = printWith("DP", 3);
    for (const Kind& k : kinds) {
        for (const QString& name : names) {
            SCOPED_TRACE(testing::Message() << k.property << " " << name.toStdString());
            auto e = newEdit();
            k.set(*e, name);
            // Drops whatever was logged so far, so the count of two below belongs to the path
            // query and the existence check, one warning each.
            i_warnings->records.clear();
            EXPECT_TRUE(k.path(*e).isNull());
            EXPECT_FALSE(k.exists(*e, *print));
            const QList<cmn::LogRecord> refused = i_warnings->of(XmlEdit::LOG_BAD_SET_NAME);
            ASSERT_EQ(refused.size(), 2);
            EXPECT_EQ(refused.first().getParameters().value(0).toString(), k.property);
        }
    }
    // The device profile name a set is filed under is a folder name as well.
    auto e = newEdit();
    e->setColorAdjustFile("Bright");
    EXPECT_TRUE(e->queryColorAdjustFilePath("..").isNull());
    // Followed literally, this profile name would lead back to the Bright.properties written
    // above, so false means that the name was refused and not that the file is missing.
    EXPECT_FALSE(e->isExistColorAdjustFile(*printWith("../010201", 0)));

    // Such a name read from a stored document is never taken in.
    XmlEdit stored;
    stored.set_VERSION(XmlEdit::MY_VERSION);
    stored.setCutFile("Vinyl");
    ASSERT_TRUE(stored.saveProperty(path("e.xml")));
    QByteArray text = testsupport::readFile(path("e.xml"));
    // Makes sure there is something to replace; otherwise the altered document would equal the
    // saved one and the test would prove nothing.
    ASSERT_TRUE(text.contains("<string>Vinyl</string>"));
    text.replace("<string>Vinyl</string>", "<string>../../../etc/x</string>");
    ASSERT_TRUE(testsupport::writeFile(path("e.xml"), text));
    // Leaves the altered file as the one source, so that an intact backup cannot provide the
    // result.
    QFile::remove(path("e.xml.bak"));
    auto back = std::dynamic_pointer_cast<XmlEdit>(rip::AccessXml::loadProperty(path("e.xml"), PRINTER));
    // Two outcomes are fine: the load gives no XmlEdit at all, or it gives one that did not take
    // over the name.
    EXPECT_TRUE(!back || back->getCutFile() != "../../../etc/x");
}

TEST_F(XmlEditSetsTest, SpecialColourCallbacks)
{
    auto e = newEdit();
    EXPECT_EQ(e->queryAutoWhiteComposition(), 0);
    EXPECT_EQ(e->queryAutoWhiteCompositionOrder(), 0);
    EXPECT_EQ(e->queryAutoDischargeComposition(), 0);
    EXPECT_EQ(e->querySpecialInkEmphasis(), 0);
    EXPECT_EQ(e->querySpecialColorComposition(), 0);
    EXPECT_EQ(e->queryClearComposition(), 0);
    EXPECT_EQ(e->querySpecialInkEmphasisCmykPoint(), 0);
    EXPECT_EQ(e->querySpecialInkEmphasisRgbPoint(), 255);
    EXPECT_EQ(e->querySpecialColorCompositionArea(), 1);
    EXPECT_EQ(e->queryClearCompositionArea(), 1);
    EXPECT_TRUE(e->querySpecialColorCompositionDensity().isEmpty());   // no special colour set
    EXPECT_TRUE(e->querySpecialInkEmphasisMaxDensity().isEmpty());

    // The missing third value reaches the engine as 0, because its list holds plain integers.
    auto densities = std::make_shared<XmlEdit::IntArray>(XmlEdit::IntArray{255, 128, std::nullopt});
    e->setSpecialColorCompositionDensity(densities);
    e->setSpecialInkEmphasis(true);
    QList<qint32> answer = e->querySpecialColorCompositionDensity();
    EXPECT_EQ(answer, (QList<qint32>{255, 128, 0}));
    answer[0] = 1;   // the engine's array is its own
    EXPECT_EQ((*densities)[0], 255);
    // Compares the pointers, not the contents: a change made through the getter's result changes
    // the document.
    EXPECT_EQ(e->getSpecialColorCompositionDensity(), densities);   // the getter hands out the held array
    EXPECT_EQ(e->querySpecialInkEmphasis(), 1);
}

TEST_F(XmlEditSetsTest, CutCallbacks)
{
    auto e = newEdit();
    EXPECT_EQ(e->queryCutSearchPosition(), (QList<qint32>{1, 1}));
    EXPECT_EQ(e->queryCutOuterFrameCutTool(), "CT1");
    EXPECT_EQ(e->queryCutOuterFrameCutSpeed(), 30);
    EXPECT_EQ(e->queryCutOuterFrameCutPress(), 100);
    EXPECT_EQ(e->queryCutOuterFrameCutOffset(), 0.3);
    EXPECT_EQ(e->queryCutHeadWithdrawalScan(), 1);
    EXPECT_EQ(e->queryCutHeadWithdrawalFeed(), 2);
    EXPECT_EQ(e->queryCutRepeatCounts(), 1);
    EXPECT_EQ(e->queryCutDetectMark(), 0);
    EXPECT_EQ(e->queryPrintCutline(), 0);

    // The query returns a list of its own, so writing to it must not alter the document; the
    // second query still gives 1, 1.
    QList<qint32> positions = e->queryCutSearchPosition();
    positions[0] = 5;
    EXPECT_EQ(e->queryCutSearchPosition(), (QList<qint32>{1, 1}));
    // The cut tab changes the array in place and sets it again.
    auto held = e->getCutSearchPosition();
    (*held)[1] = 4;
    // The array came from the getter and is handed back, so this also covers setting a property to
    // the pointer it already holds.
    e->setCutSearchPosition(held);
    EXPECT_EQ(e->queryCutSearchPosition(), (QList<qint32>{1, 4}));

    e->setCutMaxCutLen(123.5);
    e->setCutSheetFeed(true);
    e->setCutApproximationType(1);
    // Lengths pass through as they are, without a resolution, while switches arrive as 0 or 1.
    EXPECT_EQ(e->queryCutMaxCutLen(), 123.5);
    EXPECT_EQ(e->queryCutSheetFeed(), 1);
    EXPECT_EQ(e->queryCutApproximationType(), 1);
}

TEST_F(XmlEditSetsTest, LabelCallbacks)
{
    auto e = newEdit();
    EXPECT_EQ(e->queryIsPrintLabelString(), 0);
    // The character size follows from the label size: 1.5 by default and 3.0 once IDX_LARGE is
    // set, with scan and feed alike by default.
    EXPECT_EQ(e->queryPrintLabelCharacterScan(), 1.5);
    EXPECT_EQ(e->queryPrintLabelCharacterFeed(), 1.5);
    EXPECT_EQ(e->queryPrintLabelStringLine(), 0);
    e->setLabelPrint(true);
    e->setLabelSize(XmlEdit::IDX_LARGE);
    auto lines = std::make_shared<XmlEdit::StringArray>(XmlEdit::StringArray{"a", "b"});
    e->setPrintLabelString(lines);
    e->setPrintLabelStringLine(2);
    EXPECT_EQ(e->queryIsPrintLabelString(), 1);
    EXPECT_EQ(e->queryPrintLabelCharacterFeed(), 3.0);
    EXPECT_EQ(e->queryPrintLabelStringLine(), 2);
    // Compares shared pointers, so the engine gets the very array that was set, unlike the copied
    // lists for densities and cut positions.
    EXPECT_EQ(e->queryPrintLabelString(), lines);
}
