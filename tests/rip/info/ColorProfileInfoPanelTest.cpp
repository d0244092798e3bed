/*
 * Checks what the information panels show for colour matching, adjustment, device profiles,
 * calibration, separation setup, print areas and a printer-data file. A test fills a property
 * object such as XmlEdit or XmlPrint, hands it over with forceSetProperty and calls forceDisp,
 * which brings the values into fields that are then read by name. Many tests go on to change the
 * shared object and display again, to see that no old text lingers. Fixed texts are looked up by
 * literal key instead of being spelled out. The profile tests share a fixture that installs a
 * profile source and removes it afterwards.
 */
#include "InfoTestSupport.h"

#include "rip/db/AbDeviceProfileControler.h"
#include "rip/db/CalibrationItem.h"
#include "rip/db/DbRecords.h"
#include "rip/db/DeviceProfile.h"
#include "rip/info/AbColorAdjustInfoPanel.h"
#include "rip/info/AbSeparationSetupInfoPanel.h"
#include "rip/info/CalibrationInfoPanel.h"
#include "rip/info/ColorReplaceInfoPanel.h"
#include "rip/info/DeviceAdjustInfoPanel.h"
#include "rip/info/DeviceProfileInfoPanel.h"
#include "rip/info/MatchingInfoPanel.h"
#include "rip/info/PrintAreaInfoPanel.h"
#include "rip/info/RenderingInfoPanel.h"
#include "rip/info/VxlInfoPanel.h"
#include "rip/dir/JobDir.h"
#include "rip/literal/MethodLiteral.h"
#include "rip/properties/PropJobDir.h"
#include "rip/properties/XmlVxl.h"
#include "rip/unit/UnitUtil.h"
#include "cmn/time/TimeCalc.h"
#include "rip/instance/ClassUtil.h"
#include "rip/literal/AmScreenLiteral.h"
#include "rip/localize/LiteralLocalizer.h"
#include "rip/properties/XmlAreaF.h"
#include "rip/properties/XmlAreaV.h"
#include "rip/properties/XmlEdit.h"
#include "rip/properties/XmlPrint.h"

#include "cmn/widgets/FormattedTextField.h"

#include <QDateTime>
#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using rip::XmlEdit;
using rip::XmlPrint;

namespace {

using infotest::L;
using infotest::lit;

// The fields of a panel, by name, as shown.
template <class P>
QStringList texts(const P& panel, std::initializer_list<const char*> fields)
{
    // The result keeps the order of the names asked for, so one comparison with a QStringList
    // checks a whole group of fields.
    QStringList out;
    for (const char* f : fields)
        out.append(panel.getFieldText(L(f)));
    return out;
}

// --- colour matching and adjustment

struct MatchingCase
{
    const char* what;
    bool matching;
    // Used for illustrations and images alike. In these cases mode 2 shows intent and kept
    // colours, while mode 1 leaves them blank.
    qint32 illust;
    qint32 intent;
    // Bit mask of the colours to keep: 5 is 1 + 4 and gives the v002 text for K and M, 8 gives it
    // for C alone.
    qint32 keep;
    QStringList expected; // mode, intent, K, C, M, Y
};

TEST(MatchingInfoPanelTest, ShowsModesIntentsAndKeptColours)
{
    // The second row stores intent 3 and all four colour bits, so its blanks come from mode 1 and
    // not from missing values.
    const MatchingCase cases[] = {
        {"matching 2, keep K and M", true, 2, 2, 5, {lit("p120"), lit("p122"), lit("v002"), lit("v003"), lit("v002"), lit("v003")}},
        {"matching 1 has no intent or kept colours", true, 1, 3, 15, {lit("p112"), "", "", "", "", ""}},
        {"matching off still shows the stored mode", false, 2, 4, 8, {lit("p120"), lit("p124"), lit("v003"), lit("v002"), lit("v003"), lit("v003")}},
    };
    for (const MatchingCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A new panel for each case, so text left from the previous case cannot satisfy a check.
        rip::MatchingInfoPanel panel(QStringLiteral("pl____mch"), nullptr);
        auto edit = std::make_shared<XmlEdit>();
        edit->setColorMaching(c.matching);
        edit->setIllustMatching(c.illust);
        edit->setIllustIntent(c.intent);
        edit->setIllustSaveColor(c.keep);
        // The image settings repeat the illustration values, which lets one expected list serve
        // both groups of fields below.
        edit->setImageMatching(c.illust);
        edit->setImageIntent(c.intent);
        edit->setImageSaveColor(c.keep);
        edit->setRgbMatching(true);
        edit->setRgbProfileName(QStringLiteral("sRGB"));
        edit->setCmykMatching(false);
        panel.forceSetProperty(edit);
        panel.forceDisp();
        EXPECT_EQ(panel.getFieldText(L("xf____mch")), lit(c.matching ? "v008" : "v009"));
        EXPECT_EQ(texts(panel, {"xf____ill", "xf____itl", "xf____kil", "xf____cil", "xf____mil", "xf____yil"}), c.expected);
        EXPECT_EQ(texts(panel, {"xf____img", "xf____itm", "xf____kim", "xf____cim", "xf____mim", "xf____yim"}), c.expected);
        EXPECT_EQ(panel.getFieldText(L("xf____rgb")), QStringLiteral("sRGB"));
        EXPECT_EQ(panel.getFieldText(L("xf____cmy")), lit("v003"));
    }
}

TEST(MatchingInfoPanelTest, FieldsAreReadOnlyAndEmptyWithoutDocument)
{
    rip::MatchingInfoPanel panel(QStringLiteral("pl____mch"), nullptr);
    auto edit = std::make_shared<XmlEdit>();
    edit->setColorMaching(true);
    edit->setIllustMatching(1);
    panel.forceSetProperty(edit);
    panel.forceDisp();
    // The field must hold text first, otherwise finding it empty after the document is taken away
    // would prove nothing.
    ASSERT_EQ(panel.getFieldText(L("xf____ill")), lit("p112"));
    auto* field = dynamic_cast<QLineEdit*>(panel.getComponentMapper().getComponent(L("xf____ill")));
    ASSERT_TRUE(field);
    EXPECT_TRUE(field->isReadOnly());

    panel.forceSetProperty(nullptr);
    panel.forceDisp();
    EXPECT_EQ(texts(panel, {"xf____mch", "xf____ill", "xf____rgb"}), QStringList({"", "", ""}));
}

TEST(ColorInfoPanelTest, SetNamesAndRenderingMode)
{
    auto edit = std::make_shared<XmlEdit>();
    rip::ClColorAdjustInfoPanel color(QStringLiteral("pl____cad"), nullptr);
    rip::SpColorAdjustInfoPanel separation(QStringLiteral("pl____cad"), nullptr);
    rip::ColorReplaceInfoPanel replace(QStringLiteral("pl____rep"), nullptr);
    rip::RenderingInfoPanel rendering(QStringLiteral("pl____rnd"), nullptr);
    // Captures by reference, so each call hands over edit with whatever was set since the last
    // one. The two steps go through different base types, IfPropEditPanel and AbPropertyInfoPanel,
    // hence two loops.
    const auto show = [&] {
        for (rip::IfPropEditPanel* p : std::initializer_list<rip::IfPropEditPanel*>{&color, &separation, &replace, &rendering})
            p->forceSetProperty(edit);
        for (rip::AbPropertyInfoPanel* p : std::initializer_list<rip::AbPropertyInfoPanel*>{&color, &separation, &replace, &rendering})
            p->forceDisp();
    };

    // No set names: the standard text for adjustments, nothing for the replacement.
    edit->setColorAdjustFile(QString());
    edit->setSeparationAdjustFile(QString());
    edit->setColorReplaceFile(QString());
    edit->setRenderingMode(1);
    show();
    EXPECT_EQ(color.getFieldText(L("xf____adj")), lit("v006"));
    EXPECT_EQ(separation.getFieldText(L("xf____adj")), lit("v006"));
    EXPECT_EQ(replace.getFieldText(L("xf____rep")), QString());
    EXPECT_EQ(rendering.getFieldText(L("xf____RND")), lit("v045"));

    // The panels are reused, so the names must replace the standard text that the first display
    // put there.
    edit->setColorAdjustFile(QStringLiteral("Warm"));
    edit->setSeparationAdjustFile(QStringLiteral("Dense"));
    edit->setColorReplaceFile(QStringLiteral("Brand"));
    edit->setRenderingMode(2);
    show();
    EXPECT_EQ(color.getFieldText(L("xf____adj")), QStringLiteral("Warm"));
    EXPECT_EQ(separation.getFieldText(L("xf____adj")), QStringLiteral("Dense"));
    EXPECT_EQ(replace.getFieldText(L("xf____rep")), QStringLiteral("Brand"));
    EXPECT_EQ(rendering.getFieldText(L("xf____RND")), lit("v046"));

    // Mode 7 has no text, unlike 1 (v045) and 2 (v046). The field must turn empty and not keep
    // v046 from the display before.
    edit->setRenderingMode(7);
    show();
    EXPECT_EQ(rendering.getFieldText(L("xf____RND")), QString());
}

// --- device profile, adjustment and calibration

using infotest::TestProfiles;

constexpr int PRINTER = 1;
// Code under which the profile is registered in SetUp. The print settings refer to the profile by
// name, not by this number.
constexpr qint32 GLOSSY = 12;

// A printer whose colour profile "Glossy" (version 3.1) holds two calibrations.
class ProfilePanelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        glossy = std::make_shared<rip::DeviceProfile>();
        glossy->setCode(GLOSSY);
        rip::DbRecords rows;
        rows.addRecord();
        rows.set("DeviceProfileName", "Glossy");
        rows.set("InkTypeName", "Eco");
        rows.set("ColorsetName", "CMYK");
        rows.set("MediaName", "Banner");
        rows.set("OutputName", "720x1440 VD");
        rows.set("MajorVersion", 3);
        rows.set("MinorVersion", 1);
        glossy->setRecord(rows.getRecord());
        // The first two arguments are code and type. Code 1 is the older item and code 2 the
        // newer, so choosing by stored code 1 and choosing the newest give different results.
        glossy->setCalibrations({rip::CalibrationItem(1, 1, OLDER, QStringLiteral("first")),
                                 rip::CalibrationItem(2, 3, NEWER, QStringLiteral("second"))});
        profiles.setDeviceProfiles({{GLOSSY, glossy}});
        infotest::installProfiles(profiles);
        print = std::make_shared<XmlPrint>();
        print->setDeviceProfileName(QStringLiteral("Glossy"));
    }
    // gtest calls this before the fixture is destroyed, so the profiles are uninstalled while the
    // member they were installed from still exists.
    void TearDown() override { infotest::uninstallProfiles(); }

    // Both dates are initialised when the fixture object is built, before SetUp uses them for the
    // calibrations.
    const QDateTime OLDER = QDateTime(QDate(2026, 3, 1), QTime(9, 30));
    const QDateTime NEWER = QDateTime(QDate(2026, 11, 20), QTime(16, 5, 7));
    TestProfiles profiles;
    std::shared_ptr<rip::DeviceProfile> glossy;
    std::shared_ptr<XmlPrint> print;
};

TEST_F(ProfilePanelTest, DeviceProfileRowsAndUnknownProfile)
{
    rip::DeviceProfileInfoPanel panel(QStringLiteral("pl____prf"), PRINTER, nullptr, 0);
    panel.forceSetProperty(print);
    panel.forceDisp();
    // Two fields combine several columns: Eco and CMYK give "Eco CMYK", major 3 and minor 1 give
    // "v3.1".
    const std::initializer_list<const char*> fields{"xf____ink", "xf____mda", "xf____res", "xf____ver", "xf____fle"};
    EXPECT_EQ(texts(panel, fields), QStringList({"Eco CMYK", "Banner", "720x1440 VD", "v3.1", "Glossy"}));

    // The panel is not handed print again, so forceDisp has to pick up the new name by itself.
    // With no profile of that name the name field goes blank too and does not echo "Gone".
    print->setDeviceProfileName(QStringLiteral("Gone"));
    panel.forceDisp();
    EXPECT_EQ(texts(panel, fields), QStringList({"", "", "", "", ""}));
}

TEST_F(ProfilePanelTest, DeviceAdjustSetAsStored)
{
    rip::DeviceAdjustInfoPanel panel(QStringLiteral("pl____dad"), nullptr);
    // The fixture creates no set of this name: the stored name is shown without a matching set.
    print->setDeviceAdjustSet(QStringLiteral("Removed long ago"));
    panel.forceSetProperty(print);
    panel.forceDisp();
    EXPECT_EQ(panel.getFieldText(L("xf____adj")), QStringLiteral("Removed long ago"));
    panel.forceSetProperty(nullptr);
    panel.forceDisp();
    EXPECT_EQ(panel.getFieldText(L("xf____adj")), QString());
}

struct CalibrationCase
{
    const char* what;
    // 0 uses no calibration, 1 takes the one with the stored code, 2 takes the newest by date.
    qint32 mode;
    std::optional<qint32> code;
    // False empties the profile's calibration list before the case. Nothing in the loop fills it
    // again, so the cases after such a row run with an empty list as well.
    bool calibrations;
    const char* usage;
    // Whether the type and date fields and their labels stay visible; their contents are compared
    // only when this is true.
    bool details;
    QString type;
    QDateTime date;
};

TEST_F(ProfilePanelTest, CalibrationUsageTypeAndDate)
{
    // Code 1 finds the item of type 1, hence c222 and the older date. Mode 2 needs no code: 20
    // November wins over 1 March, and as type 3 has no text the type field is visible but empty.
    // In mode 0 the text tells a calibration that is available but unused (v038) from a profile
    // that has none (v005).
    const CalibrationCase cases[] = {
        {"stored code", 1, 1, true, "v043", true, lit("c222"), OLDER},
        {"newest, of a type without a name", 2, std::nullopt, true, "v044", true, QString(), NEWER},
        {"not used", 0, std::nullopt, true, "v038", false, {}, {}},
        {"not used, profile without calibrations", 0, std::nullopt, false, "v005", false, {}, {}},
        {"stored code no longer held", 1, 9, true, "v005", false, {}, {}},
    };
    // One panel serves all cases, so the rows shown by the first two have to be hidden again by
    // the later ones.
    rip::CalibrationInfoPanel panel(QStringLiteral("pl___c222"), PRINTER, nullptr, 0);
    panel.forceSetProperty(print);
    for (const CalibrationCase& c : cases) {
        SCOPED_TRACE(c.what);
        if (!c.calibrations)
            glossy->setCalibrations({});
        print->setCalibrationMode(c.mode);
        print->setCalibrationCode(c.code);
        panel.forceDisp();
        EXPECT_EQ(panel.getFieldText(L("xf____clb")), lit(c.usage));
        // isHidden reads the widget's own state. isVisible would be false for all four, because
        // the panel itself is never shown on screen.
        for (const char* name : {"lb___c221", "xf____typ", "lb___c219", "xf_____dt"})
            EXPECT_EQ(panel.getComponentMapper().getComponent(L(name))->isHidden(), !c.details) << name;
        if (c.details) {
            EXPECT_EQ(panel.getFieldText(L("xf____typ")), c.type);
            // Only the year is looked for, which leaves the rest of the date format open.
            EXPECT_TRUE(panel.getFieldText(L("xf_____dt")).contains(QLocale().toString(c.date.date(), QStringLiteral("yyyy"))));
        }
    }
    // Shown again once the job uses a calibration again.
    glossy->setCalibrations({rip::CalibrationItem(1, 2, OLDER, QString())});
    // Code 1 now belongs to an item of type 2, so the text must be c223 and not the c222 of the
    // first case.
    print->setCalibrationMode(1);
    print->setCalibrationCode(1);
    panel.forceDisp();
    EXPECT_FALSE(panel.getComponentMapper().getComponent(L("xf____typ"))->isHidden());
    EXPECT_EQ(panel.getFieldText(L("xf____typ")), lit("c223"));
}

// --- separation setup and print area

TEST(SeparationSetupInfoPanelTest, ShapeAnglesAndPlates)
{
    rip::RpSeparationSetupInfoPanel panel(QStringLiteral("pl____sps"), nullptr);
    auto print = std::make_shared<XmlPrint>();
    // Shape numbers start at 0 and the keys at p301, so 9 gives p310 and the 0 set further down
    // gives p301.
    print->setRipSepShape(9);
    print->setRipSepLpi(150);
    // 15.5 has an exact binary form, so it passes from float to double unchanged and can be
    // compared as a double.
    print->setRipSepAngleCyan(15.5f);
    print->setRipSepAngleBlack(45.0f);
    // Plates alternate between printed and not printed, so a mix-up of neighbouring fields shows.
    // The expected list runs C, M, Y, K.
    print->setRipSepPrintCyan(true);
    print->setRipSepPrintMagenta(false);
    print->setRipSepPrintYellow(true);
    print->setRipSepPrintBlack(false);
    panel.forceSetProperty(print);
    panel.forceDisp();
    EXPECT_EQ(panel.getFieldText(L("xf____shp")), lit("p310"));
    EXPECT_EQ(panel.getFieldText(L("xf____shp")), rip::AmScreenLiteral::getShapeName(9));
    EXPECT_EQ(texts(panel, {"xf____blc", "xf____blm", "xf____bly", "xf____blk"}),
              QStringList({lit("v002"), lit("v003"), lit("v002"), lit("v003")}));
    // The angle is read as a number, independent of how the field formats it. An empty field
    // counts as 0 and fails the comparison.
    auto* cyan = dynamic_cast<cmn::FormattedTextField*>(panel.getComponentMapper().getComponent(L("xf____agc")));
    ASSERT_TRUE(cyan);
    EXPECT_DOUBLE_EQ(cyan->getValue().value_or(0), 15.5);

    print->setRipSepShape(0);
    panel.forceDisp();
    EXPECT_EQ(panel.getFieldText(L("xf____shp")), lit("p301"));
}

TEST(PrintAreaInfoPanelTest, FlatbedAreaNameOnly)
{
    rip::PrintAreaInfoPanel panel(QStringLiteral("pl____adf"), nullptr);
    auto area = std::make_shared<rip::XmlAreaF>();
    area->setPrintAreaName(QStringLiteral("A3 jig"));
    panel.forceSetProperty(area);
    panel.forceDisp();
    EXPECT_EQ(panel.getFieldText(L("xf____ara")), QStringLiteral("A3 jig"));

    // An XmlAreaV replaces the XmlAreaF, and the name of the earlier area must not stay in the
    // field.
    panel.forceSetProperty(std::make_shared<rip::XmlAreaV>());
    panel.forceDisp();
    EXPECT_EQ(panel.getFieldText(L("xf____ara")), QString());
}

} // namespace

// --- printer-data file

namespace {

TEST(VxlInfoPanelTest, FileFolderSizeAndPrintTime)
{
    // The folder is deleted with its contents when dir goes out of scope, so it has to outlive the
    // job and panel that use paths inside it.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    auto job = std::make_shared<rip::JobDir>(dir.filePath(QStringLiteral("0001")), rip::MethodLiteral::IDX_VXL);
    ASSERT_TRUE(QDir().mkpath(job->getDir()));
    job->getPropDir().set(L(rip::PropJobDir::INPUT_FILE), QStringLiteral("banner.vxl"));
    job->getPropDir().set(L(rip::PropJobDir::INPUT_DIR), dir.filePath(QStringLiteral("in")));
    auto vxl = std::make_shared<rip::XmlVxl>();
    const QDateTime spooled(QDate(2026, 12, 1), QTime(8, 15));
    vxl->setDate(spooled);
    vxl->setVxlFileSize(3 * 1024 * 1024);
    vxl->setTimePrn(0);

    rip::VxlInfoPanel panel(QStringLiteral("pl____ivx"), nullptr);
    // The panel draws on two sources: the job supplies file name, input folder and job folder, the
    // XmlVxl supplies size, date and print time.
    panel.forceSetProperty(job, nullptr);
    panel.forceSetProperty(vxl);
    panel.forceDisp();
    EXPECT_EQ(panel.getFieldText(L("xf____402")), QStringLiteral("banner.vxl"));
    EXPECT_EQ(panel.getFieldText(L("xf____421")), dir.filePath(QStringLiteral("in")));
    // Size and date are expected as the shared helpers format them, so the test fixes the values
    // and not their format.
    EXPECT_EQ(panel.getFieldText(L("xf____030")), rip::UnitUtil::getFileSizeString(3.0 * 1024 * 1024));
    EXPECT_EQ(panel.getFieldText(L("xf____408")), cmn::TimeCalc::getListDateString(spooled));
    EXPECT_EQ(panel.getFieldText(L("lb____400")), job->getDir());
    EXPECT_EQ(panel.getFieldText(L("xf____848")), QString()); // a print time of 0 is none

    vxl->setTimePrn(std::nullopt);
    panel.forceDisp();
    EXPECT_EQ(panel.getFieldText(L("xf____848")), QString());
    vxl->setTimePrn(90 * 1000);
    panel.forceDisp();
    EXPECT_EQ(panel.getFieldText(L("xf____848")), rip::UnitUtil::getTimeString(90 * 1000));
    // The comparison with the helper would also hold if both texts were empty; this makes sure
    // that 90000 yields a text.
    EXPECT_FALSE(panel.getFieldText(L("xf____848")).isEmpty());

    // The typed null pointer selects the XmlVxl overload and leaves the job in place. The file
    // name goes blank all the same, although its value comes from the job.
    panel.forceSetProperty(std::shared_ptr<rip::XmlVxl>());
    panel.forceDisp();
    EXPECT_EQ(panel.getFieldText(L("xf____402")), QString());
}

} // namespace
