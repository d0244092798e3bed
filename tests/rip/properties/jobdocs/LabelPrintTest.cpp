/*
 * Checks the text lines that XmlEdit::createLabelPrintInfo puts together for the label printed
 * beside a job. The fixture adds a job folder, a profile with its halftone group, a
 * device-adjustment set and a text bundle to the base fixture, since the label takes its words
 * from all of them. A test sets switches on edit, calls build() and compares the lines, where a
 * text such as "<p026>" shows which key was looked up. A successful call also stores the line
 * count and saves the document to EditParam.xml; a skipped or failed one must leave both document
 * and file alone.
 */
#include "JobDocsTestSupport.h"

#include "cmn/exception/AbnormalReturnException.h"
#include "cmn/lang/INTEGER.h"
#include "cmn/time/TimeCalc.h"
#include "rip/adjust/DeviceAdjustControler.h"
#include "rip/adjust/AdjustControlers.h"
#include "rip/db/AbDeviceProfileControler.h"
#include "rip/db/DbRecords.h"
#include "rip/db/DeviceProfile.h"
#include "rip/db/HalftoneGroup.h"
#include "rip/dir/JobDir.h"
#include "rip/instance/ClassUtil.h"
#include "rip/localize/LiteralLocalizer.h"
#include "rip/logging/FoundationEnv.h"
#include "rip/properties/PropDeviceAdjust.h"
#include "rip/properties/PropJobDir.h"
#include "rip/properties/PropVersion.h"
#include "rip/properties/XmlEdit.h"
#include "rip/properties/XmlPrint.h"
#include "rip/properties/XmlSpool.h"
#include "rip/stat/AppStat.h"

#include <QRegularExpression>

using rip::XmlEdit;
using rip::XmlPrint;

namespace {

QString L(const char* s) { return QString::fromLatin1(s); }

// Every key the label looks up.
const char* const LABEL_KEYS[] = {
    "a102", "c201", "e702", "u110", "c817", "c818", "u111", "e020", "e030", "v002", "v003", "c202", "c204", "p001",
    "p002", "p003", "p004", "p005", "p007", "c210", "p026", "c184", "p024", "p022", "v041", "v042", "v016", "u071",
    "e706", "v008", "v009", "p140", "v045", "v046", "c180", "c181", "c200", "p103", "p104", "p112", "p120", "p137",
    "p121", "p122", "p123", "p124", "p130", "p131", "p132", "p133", "e707", "e708", "e709", "v047", "e710",
    "p402", "p403", "p404", "p405", "p408"};

// The two codes tie the data together: the print document names profile 12, and that profile's
// record names halftone group 2. Change one end and the lookup fails.
constexpr qint32 GLOSSY = 12;
constexpr qint32 HALFTONES = 2;

class TestProfiles final : public rip::AbDeviceProfileControler {};

// A job of printer 1 in its folder, the layout's print document, the printer's profile, halftone
// group and device-adjustment set, and a Literal bundle whose text of each key K is "<K>", so
// that a line shows which keys it was made of.
class LabelPrintTest : public jobdocs::JobDocsTest {
protected:
    // The base fixture must be ready first, because the adjustment store and newDoc below work on
    // its installation, models and binder.
    void SetUp() override
    {
        JobDocsTest::SetUp();
        ASSERT_TRUE(i_bundle.isValid());
        writeBundle({});

        rip::AppStat::getInstance().setSubTitle(QStringLiteral(" Pro"));
        rip::PropVersion::disposeInstance();
        rip::PropVersion::getInstance().set(L(rip::PropVersion::PRODUCT), QStringLiteral("Tovra"));
        rip::PropVersion::getInstance().set(L(rip::PropVersion::INSTALLED_VERSION), QStringLiteral("1.32.4"));

        auto glossy = std::make_shared<rip::DeviceProfile>();
        glossy->setCode(GLOSSY);
        rip::DbRecords rows;
        // One database row as the profile would have it. Ink type and colour set appear joined,
        // "Eco CMYK", and OutputName is shown as it is.
        rows.addRecord();
        rows.set("DeviceProfileName", "Glossy");
        rows.set("InkTypeName", "Eco");
        rows.set("ColorsetName", "CMYK");
        rows.set("OutputName", "720x1440 VD");
        rows.set("HalfToneGroupCode", HALFTONES);
        // Type 3 gives three dot sizes on the label, L, M and S; type 1 gives a single one.
        rows.set("DotTypeCode", 3);
        glossy->setRecord(rows.getRecord());
        // The profile's correction is 15 while the adjustment set below holds 12. The two differ
        // so that the expected 12 proves the set was used.
        glossy->setFeedCorrection(cmn::INTEGER(15));
        glossy->setPreHeaterTemp(cmn::INTEGER(40));
        profile = glossy;
        profiles.setDeviceProfiles({{GLOSSY, glossy}});
        // Identifiers 0, 1 and 2 go with Fine, Normal and Fast, so the print document's halftone 1
        // appears as "Normal".
        profiles.setHalftoneGroups({{HALFTONES, std::make_shared<rip::HalftoneGroup>(
                                                    HALFTONES, QList<qint32>{0, 1, 2},
                                                    QStringList{QStringLiteral("Fine"), QStringLiteral("Normal"),
                                                                QStringLiteral("Fast")})}});
        // The sources are process-wide and two of them capture this, so TearDown has to clear
        // them. The first two supply the controllers, the last two decide whether a profile code
        // or name exists.
        rip::ClassUtil::setDeviceProfileControlerSources(
            [this](qint32) -> rip::AbDeviceProfileControler* { return &profiles; },
            [this](qint32) -> rip::AbDeviceProfileControler* { return &separation; },
            [](rip::AbDeviceProfileControler* c, std::optional<qint32> code) { return !c->getProfileName(code).isEmpty(); },
            [](rip::AbDeviceProfileControler* c, const QString& name) { return c->isProfileInstalled(name); });

        rip::DeviceAdjustControlers::disposeInstance();
        rip::DeviceAdjustControler* store = rip::DeviceAdjustControlers::getInstance().getControler(jobdocs::ROLL);
        ASSERT_TRUE(store);
        {
            // Saved and then let go at the end of the block, as the label finds the set by its
            // name "Fast". Heaters 1 and 2 follow the profile, giving 40 and, where the profile
            // has no value, 0; heater 3 is left to the operation panel. Source 5 for the feed
            // speed is not a known one and also ends in 0.
            rip::PropDeviceAdjust fast(*store, QStringLiteral("Fast"), rip::PropDeviceAdjust::TYPE_USER, true);
            fast.set(L(rip::PropDeviceAdjust::FEED_ADJUST_VALUE), qint32(12));
            fast.setHeaterMethod(1, rip::PropDeviceAdjust::TYPE_PROF);
            fast.setHeaterMethod(2, rip::PropDeviceAdjust::TYPE_PROF);
            fast.setHeaterMethod(3, rip::PropDeviceAdjust::TYPE_OPNL);
            fast.set(L(rip::PropDeviceAdjust::MEDIA_FEED_SPEED_WHICH_USE), qint32(5));
            ASSERT_TRUE(fast.saveProperty());
        }

        // The job folder: attributes and a PostScript spool document with a title.
        const QString folder = path("Jobs/Org/Cl/20260101_120000_000");
        {
            // Both files have to be in the folder before the job is read: the attributes name the
            // input file, and the spool document supplies the title that the label shows.
            rip::PropJobDir attributes(folder);
            attributes.set(L(rip::PropJobDir::INPUT_FILE), QStringLiteral("poster.ps"));
            ASSERT_TRUE(attributes.saveProperty());
            auto spool = std::make_shared<rip::XmlSpool>();
            spool->setDefaults();
            spool->setFormat(QStringLiteral("PS"));
            spool->setTitle(QStringLiteral("Summer Poster"));
            ASSERT_TRUE(spool->saveProperty(folder + QStringLiteral("/SpoolInfo.xml")));
        }
        dir = std::make_unique<rip::JobDir>(folder, 0);
        edit = newDoc<XmlEdit>(jobdocs::ROLL);
        // The job and the test share this one document, so switches set through edit are what the
        // job sees.
        dir->setEditParam(edit);

        print = newDoc<XmlPrint>(jobdocs::ROLL);
        print->setDeviceProfile(GLOSSY, QStringLiteral("Glossy"));
        print->setPass(8);
        print->setDirection(1);
        print->setFastPrint(true);
        print->setOverprint(2);
        print->setHalftone(1);
        print->setDotSizeMode(XmlPrint::DOT_SIZE_MODE_OWN);
        // Stored from small to large, while the label runs the other way: "L:8 M:6 S:4". With a
        // single dot size the last entry, 8, is shown.
        print->setDotSize(std::make_shared<QList<qint32>>(QList<qint32>{4, 6, 8}));
        print->setColorUvIrradiation(1);
        print->setColorUvIllumination(80);
        print->setClearUvIrradiation(1);
        print->setClearUvTimes(3);
        // Four values are stored but only as many as the number of times, 3, are printed: 100, 80
        // and 60. The 40 must not appear.
        print->setClearUvIllumination(std::make_shared<QList<qint32>>(QList<qint32>{100, 80, 60, 40}));
        print->setDeviceAdjustSet(QStringLiteral("Fast"));
    }

    // Clears this fixture's hooks before calling the base, which then removes the environment and
    // models they work on. The text folder is put back and the localizer disposed, so later tests
    // read the ordinary texts again.
    void TearDown() override
    {
        rip::ClassUtil::setDeviceProfileControlerSources({}, {}, {}, {});
        rip::DeviceAdjustControlers::disposeInstance();
        rip::PropVersion::disposeInstance();
        rip::AppStat::getInstance().setSubTitle(QString());
        rip::FoundationEnv::setLocalizeDir(testlog::sourceLocalizeDir());
        rip::LiteralLocalizer::disposeInstance();
        JobDocsTest::TearDown();
    }

    // The bundle: "<K>" for every key, or the text given.
    void writeBundle(const QMap<QString, QString>& texts)
    {
        QByteArray content;
        // A key without a given text gets its own name in angle brackets. A key used by the label
        // but not listed above would have no text in the bundle.
        for (const char* key : LABEL_KEYS)
            content += QByteArray(key) + "=" + texts.value(L(key), L("<") + L(key) + L(">")).toLatin1() + "\n";
        ASSERT_TRUE(write(i_bundle.filePath("Literal.properties"), content));
        rip::FoundationEnv::setLocalizeDir(i_bundle.path() + QLatin1Char('/'));
        // Without this the localizer could go on answering from texts it had loaded before, and a
        // second writeBundle in a test would have no effect.
        rip::LiteralLocalizer::disposeInstance();
    }

    // Every switch of the label on, with the settings the lines show.
    void switchEverythingOn()
    {
        // All these setters have the same signature, so one loop over member pointers can call
        // them. The panel type is left at its default, which lets the label be built.
        for (auto set : {&XmlEdit::setLabelPrint, &XmlEdit::setPrintDate, &XmlEdit::setPrintFileName,
                         &XmlEdit::setImageEditParm, &XmlEdit::setPrintMode, &XmlEdit::setDeviceAdjustParm,
                         &XmlEdit::setColorMatchingParm, &XmlEdit::setColorAdjustName, &XmlEdit::setColorReplaceName,
                         &XmlEdit::setSpecialColorName, &XmlEdit::setRemark})
            ((*edit).*set)(true);
        edit->setScaleRatio(std::make_shared<cmn::DimDouble>(100.0, 50.0));
        edit->setRotate(90);
        edit->setMirror(false);
        edit->setColorMaching(true);
        edit->setRenderingMode(XmlEdit::IDX_RENDERING_16BIT);
        edit->setRgbProfileName(QStringLiteral("sRGB Work"));
        edit->setCmykProfileName(QStringLiteral("Coated CMYK"));
        edit->setIllustMatching(XmlEdit::IDX_MCH_GRAY);
        edit->setIllustIntent(XmlEdit::IDX_INTNT_RELATIVE);
        // The colours are bits joined with OR. Illustrations save black and cyan, images magenta
        // and yellow, so the two lines show opposite patterns.
        edit->setIllustSaveColor(XmlEdit::SAVE_BLACK | XmlEdit::SAVE_CYAN);
        edit->setImageMatching(XmlEdit::IDX_MCH_ICM);
        edit->setImageIntent(XmlEdit::IDX_INTNT_ABSOLUTE);
        edit->setImageSaveColor(XmlEdit::SAVE_MAGENTA | XmlEdit::SAVE_YELLOW);
        edit->setColorAdjustFile(QStringLiteral("Vivid"));
        // An empty name stands for no set, which the label prints as a caption of its own,
        // "<v047>".
        edit->setColorReplaceFile(QStringLiteral(""));
        edit->setSpecialColorAdjustFile(QStringLiteral("White"));
        edit->setRecital(QStringLiteral("Rush job"));
    }

    // Switches the model's optional features together. They decide whether the second print-mode
    // line and the device-adjustment line appear at all.
    void modelOptions(bool on)
    {
        for (const char* key : {rip::AbPropModel::O_DOT_SIZE, rip::AbPropModel::O_UV_IRRADIATION,
                                rip::AbPropModel::D_FEED_CORRECTION, rip::AbPropModel::D_PRE_HEATER_TEMP,
                                rip::AbPropModel::D_PRINT_HEATER_TEMP, rip::AbPropModel::D_AFTER_HEATER_TEMP,
                                rip::AbPropModel::D_MEDIA_FEED_SPEED})
            rollModel->set(L(key), on);
    }

    QStringList build()
    {
        edit->createLabelPrintInfo(*print, *dir, *rollPrinter);
        const XmlEdit::StringArrayRef lines = edit->getPrintLabelString();
        // A document without a list gives an empty one here, so a test fails on the size and not
        // on a null reference.
        return lines ? *lines : QStringList();
    }

    QString editFile() const { return dir->getDir() + QStringLiteral("/EditParam.xml"); }

    QTemporaryDir i_bundle;
    TestProfiles profiles;
    TestProfiles separation;
    std::shared_ptr<rip::DeviceProfile> profile;
    std::unique_ptr<rip::JobDir> dir;
    std::shared_ptr<XmlEdit> edit;
    std::shared_ptr<XmlPrint> print;
};

const QString BASIC_1 = QStringLiteral("<a102>:[Roll 1]");
// Product, subtitle and version are joined without separators: "Tovra" + " Pro" + "v" + "1.32.4".
// The one blank belongs to the subtitle.
const QString BASIC_2 = QStringLiteral("Tovra Prov1.32.4");
const QString BASIC_3 = QStringLiteral("<c201>:[Glossy]");

} // namespace

TEST_F(LabelPrintTest, OffOrPaneledChangesNothingAndSavesNothing)
{
    struct Case {
        bool label;
        qint32 panel;
        qint32 engineAnswer;
    };
    // One case has the label off, two have it on together with paneling. In the latter the query
    // still answers 1, so it reports the switch and not whether lines were built.
    for (const Case& c : {Case{false, XmlEdit::IDX_PANEL_OFF, 0}, Case{true, XmlEdit::IDX_PANEL_A, 1},
                          Case{true, XmlEdit::IDX_PANEL_SEAL, 1}}) {
        const auto old = std::make_shared<QStringList>(QStringList{QStringLiteral("old")});
        edit->setPrintLabelString(old);
        edit->setPrintLabelStringLine(7);
        edit->setLabelPrint(c.label);
        edit->setPanelType(c.panel);
        edit->createLabelPrintInfo(*print, *dir, *rollPrinter);
        // Compares the references, not the texts: the document must still hold the very list that
        // was put in.
        EXPECT_EQ(edit->getPrintLabelString(), old) << c.panel;
        EXPECT_EQ(edit->getPrintLabelStringLine(), 7) << c.panel;
        EXPECT_FALSE(QFile::exists(editFile())) << c.panel;
        EXPECT_EQ(edit->queryIsPrintLabelString(), c.engineAnswer) << c.panel;
    }
}

TEST_F(LabelPrintTest, LabelAloneGivesTheThreeBasicLinesAndIsSaved)
{
    edit->setLabelPrint(true);
    edit->setLabelSize(XmlEdit::IDX_LARGE);
    EXPECT_EQ(build(), (QStringList{BASIC_1, BASIC_2, BASIC_3}));
    EXPECT_EQ(edit->getPrintLabelStringLine(), 3);
    EXPECT_EQ(edit->queryPrintLabelStringLine(), 3);
    EXPECT_EQ(edit->queryPrintLabelString(), edit->getPrintLabelString());
    EXPECT_DOUBLE_EQ(edit->queryPrintLabelCharacterScan(), 3.0);
    EXPECT_DOUBLE_EQ(edit->queryPrintLabelCharacterFeed(), 3.0);

    // Reads the file back instead of trusting the object in memory. The printer number is passed
    // because the document depends on its printer.
    auto saved = std::dynamic_pointer_cast<XmlEdit>(rip::AccessXml::loadProperty(editFile(), jobdocs::ROLL));
    ASSERT_TRUE(saved);
    EXPECT_EQ(*saved->getPrintLabelString(), (QStringList{BASIC_1, BASIC_2, BASIC_3}));
    EXPECT_EQ(saved->getPrintLabelStringLine(), 3);
}

TEST_F(LabelPrintTest, EverySwitchOnGivesEveryLineWithItsTrailingBlank)
{
    switchEverythingOn();
    modelOptions(true);
    const QDateTime before = QDateTime::currentDateTime();
    const QStringList lines = build();
    const QDateTime after = QDateTime::currentDateTime();
    // Three basic lines, date, file name and image editing, two for print mode, one for the
    // device, three for colour matching, then adjustment, replacement, special colour and remark:
    // 3 + 3 + 2 + 1 + 3 + 4 = 16.
    ASSERT_EQ(lines.size(), 16);
    EXPECT_EQ(edit->getPrintLabelStringLine(), 16);

    // The clock may move on while the label is built, so the text of the time before or after the
    // call is accepted.
    EXPECT_TRUE(lines[3] == cmn::TimeCalc::labelTimeString(before) + L(" ") ||
                lines[3] == cmn::TimeCalc::labelTimeString(after) + L(" "))
        << lines[3].toStdString();
    // "<v002>" stands for on and "<v003>" for off: fast print is on, mirror is off. In the two
    // matching lines the first pair of the last four marks is on for black and cyan, the second
    // pair for magenta and yellow. The date was checked above and is entered as itself to keep the
    // indexes in step.
    const QStringList expected = {
        BASIC_1,
        BASIC_2,
        BASIC_3,
        lines[3],
        L("<e702>:[Summer Poster] "),
        L("<u110><c817>:[100<u111>] <u110><c818>:[50<u111>] <e020>:[90] <e030>:[<v003>] "),
        L("<c202>:[Eco CMYK] <c204>:[720x1440 VD] <p001>:[8] <p002>:[<p004>] <p007>:[<v002>] <p005>:[2] <c210>:[Normal] "),
        L("<p026>: [L:8 M:6 S:4] <c184><p022>:[<v042> 80<u111>] "
          "<p024><p022>:[<v042> 3<u071> 100<u111> 80<u111> 60<u111> ] "),
        // Feed correction: the set's own value; pre- and print heater: the profile's value, 0
        // where it has none; after heater: the operation panel; feed speed: an unknown source.
        L("<p402>:[12] <p403>:[40] <p404>:[0] <p405>:[<v016>] <p408>:[0] "),
        L("<e706>:[<v008>] <p140>:[<v046>] <c180><c200>:[sRGB Work] <c181><c200>:[Coated CMYK] "),
        L("<p103>:[<p112>] <p140><p137>:[<p123>] <p130>:[<v002>] <p131>:[<v002>] <p132>:[<v003>] <p133>:[<v003>] "),
        L("<p104>:[<p120>] <p140><p137>:[<p124>] <p130>:[<v003>] <p131>:[<v003>] <p132>:[<v002>] <p133>:[<v002>] "),
        L("<e707>:[Vivid]"),
        L("<e708>:[<v047>] "),
        L("<e709>:[White] "),
        L("<e710>:[Rush job]"),
    };
    for (int i = 0; i < expected.size(); ++i) EXPECT_EQ(lines[i], expected[i]) << "line " << i;

    // The basic lines, the colour-adjustment set line and the remark line end without a blank.
    const QList<int> withoutBlank = {0, 1, 2, 12, 15};
    // Checked apart from the texts, so that a change to the blanks is reported as such. They are
    // part of the printed line.
    for (int i = 0; i < lines.size(); ++i)
        EXPECT_EQ(lines[i].endsWith(QLatin1Char(' ')), !withoutBlank.contains(i)) << "line " << i;
}

TEST_F(LabelPrintTest, ModelWithoutOptionsLeavesOutPrintModeLineTwoAndTheDeviceLine)
{
    switchEverythingOn();
    modelOptions(false);
    const QStringList lines = build();
    // Two of the 16 lines drop out. The colour-matching line therefore follows the first
    // print-mode line directly, and the stored count must be the number of lines really added.
    ASSERT_EQ(lines.size(), 14) << "16 planned";
    EXPECT_TRUE(lines[6].startsWith(L("<c202>:[")));
    EXPECT_TRUE(lines[7].startsWith(L("<e706>:[")));
    EXPECT_EQ(edit->getPrintLabelStringLine(), 14);
}

TEST_F(LabelPrintTest, PrintModeLineTwoFollowsDotTypeAndIrradiation)
{
    struct Case {
        qint32 dotType;
        qint32 colorUv, clearUv;
        bool replaceable;
        const char* line;
    };
    // Irradiation 0 shows the off text but still the intensities, and -1 shows "<v016>" with no
    // figures. The unlisted value 7 leaves the text empty and keeps the figure, "[ 80<u111>]". In
    // the last row the model doesn't allow colour replacement, so both irradiation parts vanish
    // although the option is on.
    const Case cases[] = {
        {3, 0, 0, true, "<p026>: [L:8 M:6 S:4] <c184><p022>:[<v041> 80<u111>] <p024><p022>:[<v041> 3<u071> 100<u111> "
                        "80<u111> 60<u111> ] "},
        {1, -1, -1, true, "<p026>: [8] <c184><p022>:[<v016>] <p024><p022>:[<v016>] "},
        {1, 7, 1, true, "<p026>: [8] <c184><p022>:[ 80<u111>] <p024><p022>:[<v042> 3<u071> 100<u111> 80<u111> "
                        "60<u111> ] "},
        {3, 1, 1, false, "<p026>: [L:8 M:6 S:4] "},
    };
    edit->setLabelPrint(true);
    edit->setPrintMode(true);
    modelOptions(true);
    for (const Case& c : cases) {
        rip::DbRecords rows;
        // Starts from a copy of the present record, so only the dot type changes and the halftone
        // group can still be found.
        rows.addRecord(profile->getRecord());
        rows.set("DotTypeCode", c.dotType);
        profile->setRecord(rows.getRecord());
        print->setColorUvIrradiation(c.colorUv);
        print->setClearUvIrradiation(c.clearUv);
        rollModel->replaceable = c.replaceable;
        const QStringList lines = build();
        // Three basic lines and two for print mode; the second of those, at index 4, is the one
        // examined.
        ASSERT_EQ(lines.size(), 5) << c.line;
        EXPECT_EQ(lines[4], L(c.line));
    }
}

TEST_F(LabelPrintTest, ImageEditValuesInTheLocalesNumberFormat)
{
    edit->setLabelPrint(true);
    edit->setImageEditParm(true);
    edit->setScaleRatio(std::make_shared<cmn::DimDouble>(1234.5, 33.33333));
    edit->setRotate(270);
    edit->setMirror(true);
    const QStringList lines = build();
    ASSERT_EQ(lines.size(), 4);
    // Thousands are grouped and at most three decimals kept: 1234.5 becomes "1,234.5" and 33.33333
    // becomes "33.333". In the test with all switches on, 100.0 comes out as "100", without
    // trailing zeros.
    EXPECT_EQ(lines[3], L("<u110><c817>:[1,234.5<u111>] <u110><c818>:[33.333<u111>] <e020>:[270] <e030>:[<v002>] "));
}

TEST_F(LabelPrintTest, EqualLinesAreAddedOnce)
{
    // Illustration and image matching captioned alike and set alike give the same line.
    writeBundle({{L("p103"), L("Matching")}, {L("p104"), L("Matching")}});
    switchEverythingOn();
    modelOptions(true);
    // Equal captions are not enough, as matching, intent and saved colours are part of the text
    // too. With these three equal to the illustration's values the second line is identical and is
    // dropped, leaving 16 - 1 = 15.
    edit->setImageMatching(XmlEdit::IDX_MCH_GRAY);
    edit->setImageIntent(XmlEdit::IDX_INTNT_RELATIVE);
    edit->setImageSaveColor(XmlEdit::SAVE_BLACK | XmlEdit::SAVE_CYAN);
    const QStringList lines = build();
    ASSERT_EQ(lines.size(), 15);
    EXPECT_EQ(edit->getPrintLabelStringLine(), 15);
    EXPECT_EQ(lines.filter(QRegularExpression(QStringLiteral("^Matching:"))).size(), 1);
    EXPECT_EQ(lines[11], L("<e707>:[Vivid]")) << "the lines after it move up";
}

TEST_F(LabelPrintTest, EmptyNamesShowNoSetAndAnEmptyRemarkStillPrints)
{
    edit->setLabelPrint(true);
    for (auto set : {&XmlEdit::setColorAdjustName, &XmlEdit::setColorReplaceName, &XmlEdit::setSpecialColorName,
                     &XmlEdit::setRemark})
        ((*edit).*set)(true);
    edit->setColorAdjustFile(QStringLiteral(""));
    edit->setColorReplaceFile(QStringLiteral(""));
    edit->setSpecialColorAdjustFile(QStringLiteral(""));
    edit->setRecital(QStringLiteral(""));
    // The first three basic lines are skipped. An empty file name is replaced by the no-set
    // caption, but an empty remark is printed as it is, "[]", and its line isn't left out.
    EXPECT_EQ(build().mid(3), (QStringList{L("<e707>:[<v047>]"), L("<e708>:[<v047>] "), L("<e709>:[<v047>] "),
                                           L("<e710>:[]")}));
}

TEST_F(LabelPrintTest, FailedLookupLeavesTheDocumentAsItWas)
{
    struct Break {
        const char* what;
        std::function<void()> apply, undo;
    };
    // Holds just identifier 1, the halftone that the print document uses, which is enough for the
    // label to be built again at the end.
    const auto groups = std::make_shared<rip::HalftoneGroup>(HALFTONES, QList<qint32>{1}, QStringList{L("Normal")});
    const Break breaks[] = {
        {"profile", [this] { print->setDeviceProfile(99, QStringLiteral("Gone")); },
         [this] { print->setDeviceProfile(GLOSSY, QStringLiteral("Glossy")); }},
        {"halftone group", [this] { profiles.setHalftoneGroups({}); },
         [this, groups] { profiles.setHalftoneGroups({{HALFTONES, groups}}); }},
        {"adjustment set", [this] { print->setDeviceAdjustSet(QStringLiteral("Missing")); },
         [this] { print->setDeviceAdjustSet(QStringLiteral("Fast")); }},
    };
    switchEverythingOn();
    modelOptions(true);
    const auto old = std::make_shared<QStringList>(QStringList{QStringLiteral("old")});
    edit->setPrintLabelString(old);
    edit->setPrintLabelStringLine(1);
    // One lookup is broken at a time and mended before the next, so the exception in each round
    // belongs to that break. The old list, the old count and the missing file show that the
    // lookups have to succeed before anything is written to the document.
    for (const Break& b : breaks) {
        b.apply();
        EXPECT_THROW(edit->createLabelPrintInfo(*print, *dir, *rollPrinter), cmn::AbnormalReturnException) << b.what;
        EXPECT_EQ(edit->getPrintLabelString(), old) << b.what;
        EXPECT_EQ(edit->getPrintLabelStringLine(), 1) << b.what;
        EXPECT_FALSE(QFile::exists(editFile())) << b.what;
        b.undo();
    }
    // With everything found again the label is built.
    EXPECT_EQ(build().size(), 16);
}

TEST_F(LabelPrintTest, ApplyLabelPrintCopiesTheSettingsButNotTheLines)
{
    switchEverythingOn();
    edit->setLabelSize(XmlEdit::IDX_MIDDLE);
    // Gives the source 16 finished lines, so that their absence in the target means something.
    build();
    auto target = newDoc<XmlEdit>(jobdocs::ROLL);
    edit->applyLabelPrint(*target);
    EXPECT_EQ(target->getLabelPrint(), true);
    EXPECT_EQ(target->getLabelSize(), XmlEdit::IDX_MIDDLE);
    EXPECT_EQ(target->getRemark(), true);
    EXPECT_EQ(target->getRecital(), QStringLiteral("Rush job"));
    // Count 0 and a list of one empty string are what the target had from its defaults. The lines
    // belong to the source's job and have to be built anew for the target.
    EXPECT_EQ(target->getPrintLabelStringLine(), 0);
    EXPECT_EQ(*target->getPrintLabelString(), (QStringList{QStringLiteral("")}));
}
