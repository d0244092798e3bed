/*
 * Checks what becomes of print settings stored by an older version once they are loaded. One path
 * writes an XML document to disk, loads it through AccessXml::loadProperty and compares both the
 * returned object and the rewritten file; the other fills an XmlPrint in memory and calls
 * versionChange directly. The stored version selects the steps that run, so the tables hold
 * versions on both sides of the limits. The fixture's model and device profiles decide whether a
 * step can do its work, so they have to be set before the load or the upgrade.
 */
#include "PrintTestSupport.h"

#include "support/TestSupport.h"

using namespace printtest;
using rip::XmlPrint;

namespace {

// A print document as an older version wrote it: the stored version, the profile code (and the
// name from 1.04 on), a RIP-separation shape below 0, separation inks other than black, the
// white ink set and UV illuminations off the model's list.
QByteArray oldDocument(const QString& version, qint32 code, bool withName)
{
    // The illuminations are picked to fall off the list 20, 40, 60, 80, 100: 50 lies between two
    // entries and 120 above the last. The document has no amLpi and no overPrintColor, so these
    // two show later whether the defaults were filled in.
    QByteArray x =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<tovra-xml version=\"1.0\">\n"
        " <object class=\"zorvik.rip.properties.XmlPrint\">\n"
        "  <property name=\"_VERSION\"><string>" + version.toUtf8() + "</string></property>\n"
        "  <property name=\"deviceProfileCode\"><int>" + QByteArray::number(code) + "</int></property>\n";
    if (withName) x += "  <property name=\"deviceProfileName\"><string>Glossy</string></property>\n";
    x += "  <property name=\"pass\"><int>8</int></property>\n"
         "  <property name=\"halftone\"><int>3</int></property>\n"
         "  <property name=\"ripSepShape\"><int>-1</int></property>\n"
         "  <property name=\"appSepCdInk\"><int>1</int></property>\n"
         "  <property name=\"ripSepCdInk\"><int>2</int></property>\n"
         "  <property name=\"specialColorset\"><int>7</int></property>\n"
         "  <property name=\"colorUvIrradiation\"><int>0</int></property>\n"
         "  <property name=\"colorUvIllumination\"><int>50</int></property>\n"
         "  <property name=\"clearUvIrradiation\"><int>1</int></property>\n"
         "  <property name=\"clearUvTimes\"><int>2</int></property>\n"
         "  <property name=\"clearUvIllumination\"><list><int>50</int><int>120</int></list></property>\n"
         " </object>\n"
         "</tovra-xml>\n";
    return x;
}

} // namespace

class XmlPrintUpgradeTest : public PrintTest {
protected:
    void SetUp() override
    {
        // The base goes first, so that nothing it sets up can replace the model settings made
        // after it.
        PrintTest::SetUp();
        useSnappingModel();
    }

    // The model whose stored UV illuminations are brought onto its list of values.
    void useSnappingModel()
    {
        model.setModel(QStringLiteral("0601"), QStringLiteral("01"));
        model.set(QStringLiteral("O_UvIrradiation"), true);
        model.uvLevels = {20, 40, 60, 80, 100};
    }

    // A document of printer 1 with the profile's name, upgraded from the version.
    std::shared_ptr<XmlPrint> upgraded(const QString& version, const std::function<void(XmlPrint&)>& stored)
    {
        // No file is involved here. The caller's values go in before versionChange, because the
        // upgrade works on what the object holds at that moment. The profile name is set as well,
        // since documents from 1.04 on carry one and the versions passed to this helper are all
        // later than that.
        auto p = std::make_shared<XmlPrint>();
        p->setPrinter(PRINTER);
        p->setDeviceProfile(GLOSSY, QStringLiteral("Glossy"));
        stored(*p);
        p->set_VERSION(version);
        p->versionChange(version, QString::fromLatin1(XmlPrint::MY_VERSION));
        return p;
    }
};

TEST_F(XmlPrintUpgradeTest, EachStoredVersionRunsItsSteps)
{
    // When "upgraded" is false, all the flags after it are false too: a code without a known
    // profile stops the upgrade at the name step, and the later steps leave the stored values
    // alone.
    struct Case {
        const char* version;
        qint32 code;
        bool withName;
        bool upgraded;      // went through every step and the defaults
        bool nameFilled;    // below 1.04
        bool shapeFixed;    // below 1.06
        bool inksFixed;     // below 1.07
        bool legacyFilled;  // below 1.12
        bool snapped;       // below 1.15
    };
    // The versions sit just below and exactly at each limit, such as 1.05 and 1.06 for the shape
    // or 1.14 and 1.15 for the snapping. The row 1.06 therefore expects the shape to stay -1 while
    // the inks still change.
    const Case cases[] = {
        {"1.03", GLOSSY, false, true, true, true, true, true, true},
        {"1.03", 99, false, false, false, false, false, false, false},   // no name for the code
        {"1.04", GLOSSY, true, true, false, true, true, true, true},
        {"1.05", GLOSSY, true, true, false, true, true, true, true},
        {"1.06", GLOSSY, true, true, false, false, true, true, true},
        {"1.07", GLOSSY, true, true, false, false, false, true, true},
        {"1.11", GLOSSY, true, true, false, false, false, true, true},
        {"1.12", GLOSSY, true, true, false, false, false, false, true},
        {"1.14", GLOSSY, true, true, false, false, false, false, true},
        {"1.15", GLOSSY, true, true, false, false, false, false, false},
        {"1.16", GLOSSY, true, true, false, false, false, false, false},
        {"1.17", GLOSSY, true, true, false, false, false, false, false},
        {"1.99", GLOSSY, true, true, false, false, false, false, false},
        {"2.00", GLOSSY, true, true, false, false, false, false, false},
        {"2.01", GLOSSY, true, true, false, false, false, false, false},
        {"2.02", GLOSSY, true, true, false, false, false, false, false},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.version) + " code " + std::to_string(c.code));
        // Each case has its own file, because loading writes the upgraded document back and a
        // shared one would give the next case the result of the last.
        const QString file = path(QStringLiteral("v%1/PrintParam.xml").arg(n++));
        ASSERT_TRUE(testsupport::writeFile(file, oldDocument(QString::fromLatin1(c.version), c.code, c.withName)));
        auto p = std::dynamic_pointer_cast<XmlPrint>(rip::AccessXml::loadProperty(file, PRINTER));
        ASSERT_TRUE(p);

        EXPECT_EQ(p->get_VERSION(), c.upgraded ? "2.03" : c.version);
        EXPECT_EQ(p->getDeviceProfileName(), c.withName || c.nameFilled ? QStringLiteral("Glossy") : QString());
        EXPECT_EQ(p->getRipSepShape(), c.shapeFixed ? 0 : -1);
        // The stored inks differ, 1 and 2, yet both become 4; from 1.07 on they are kept as they
        // are.
        EXPECT_EQ(p->getAppSepCdInk(), c.inksFixed ? 4 : 1);
        EXPECT_EQ(p->getRipSepCdInk(), c.inksFixed ? 4 : 2);
        // The stored ink set 7 gives three entries per list. Where the step does not run the
        // pointers stay null, which is not the same as an empty list.
        if (c.legacyFilled) {
            ASSERT_TRUE(p->getSpecialInkEmphasisMaxDensity());
            EXPECT_EQ(*p->getSpecialInkEmphasisMaxDensity(), QList<qint32>({0, 0, 0}));
            ASSERT_TRUE(p->getSpecialColorCompositionDensity());
            EXPECT_EQ(*p->getSpecialColorCompositionDensity(), QList<qint32>({255, 255, 255}));
        } else {
            EXPECT_FALSE(p->getSpecialInkEmphasisMaxDensity());
            EXPECT_FALSE(p->getSpecialColorCompositionDensity());
        }
        // 50 lies halfway between 40 and 60 and takes the lower one. The document's clearUvTimes
        // is 2, so both clear values move: 50 to 40 and 120 to 100.
        EXPECT_EQ(p->getColorUvIllumination(), c.snapped ? 40 : 50);
        ASSERT_TRUE(p->getClearUvIllumination());
        EXPECT_EQ(*p->getClearUvIllumination(), c.snapped ? QList<qint32>({40, 100}) : QList<qint32>({50, 120}));
        // The defaults come last and fill only what is absent.
        EXPECT_EQ(p->getHalftone(), 3);
        EXPECT_EQ(p->getPass(), 8);
        // A value here can only come from the defaults, as the document holds none; a stopped
        // upgrade must leave it unset.
        EXPECT_EQ(p->getAmLpi(), c.upgraded ? std::optional<qint32>(45) : std::nullopt);
        if (c.upgraded) {
            ASSERT_TRUE(p->getOverPrintColor());
            EXPECT_EQ(*p->getOverPrintColor(), QList<bool>({true, true, true}));
            EXPECT_EQ(p->getDeviceAdjustSet(), devices->defaultAdjustSet);
        } else {
            EXPECT_FALSE(p->getOverPrintColor());
        }

        // What was loaded is what the file now holds; a stopped upgrade keeps its version so
        // that the next load tries again.
        auto saved = std::dynamic_pointer_cast<XmlPrint>(rip::AccessXml::decodeFile(file));
        ASSERT_TRUE(saved);
        EXPECT_EQ(saved->get_VERSION(), p->get_VERSION());
        EXPECT_TRUE(saved->equals(p.get()));
        // A list that is null in memory has to come back from the file as null, not as an empty
        // list.
        EXPECT_EQ(saved->getSpecialInkEmphasisMaxDensity() != nullptr, c.legacyFilled);
    }
}

// The same file is loaded twice and only the known profiles change in between. This works because
// the first load leaves 1.03 in the file; had it stored the new version, the second load would
// skip the steps for good.
TEST_F(XmlPrintUpgradeTest, AStoppedUpgradeIsRetriedWhenTheProfileBecomesKnown)
{
    const QString file = path(QStringLiteral("PrintParam.xml"));
    ASSERT_TRUE(testsupport::writeFile(file, oldDocument(QStringLiteral("1.03"), 44, false)));
    auto first = std::dynamic_pointer_cast<XmlPrint>(rip::AccessXml::loadProperty(file, PRINTER));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->get_VERSION(), "1.03");

    auto matte = makeProfile(44, QStringLiteral("Matte"), 720);
    // The assignment replaces the whole map, so the glossy profile is listed again beside the new
    // one.
    devices->colorProfiles = {{GLOSSY, glossy}, {44, matte}};
    auto second = std::dynamic_pointer_cast<XmlPrint>(rip::AccessXml::loadProperty(file, PRINTER));
    ASSERT_TRUE(second);
    EXPECT_EQ(second->get_VERSION(), "2.03");
    EXPECT_EQ(second->getDeviceProfileName(), "Matte");
    // The shape was still -1 in the file, so a 0 shows that the steps after the name ran this time
    // too.
    EXPECT_EQ(second->getRipSepShape(), 0);
}

TEST_F(XmlPrintUpgradeTest, UvIlluminationsSnapToTheModelsList)
{
    struct Case { qint32 stored; qint32 snapped; };
    // Values outside the list go to its nearer end (10 to 20, 120 to 100), values on it stay, and
    // -1 is passed over instead of being raised to 20.
    const Case values[] = {{50, 40}, {10, 20}, {120, 100}, {60, 60}, {100, 100}, {-1, -1}};
    for (const Case& c : values) {
        // 1.14 is the last version below the snapping limit of 1.15 and already past the earlier
        // steps, so they cannot affect the result.
        auto p = upgraded(QStringLiteral("1.14"), [&](XmlPrint& d) { d.setColorUvIllumination(c.stored); });
        EXPECT_EQ(p->getColorUvIllumination(), c.snapped) << c.stored;
    }

    // Only the first two clear irradiations, and only those "clearUvTimes" counts, are snapped.
    struct Clear { QList<qint32> stored; qint32 times; QList<qint32> snapped; };
    // In the first row three values count, yet the third stays 50; in the second only one counts,
    // so the other 50 stays. -1 is left alone here too, and an empty list stays empty.
    const Clear clears[] = {
        {{50, 50, 50}, 3, {40, 40, 50}},
        {{50, 50}, 1, {40, 50}},
        {{50, -1}, 2, {40, -1}},
        {{}, 2, {}},
    };
    for (const Clear& c : clears) {
        auto p = upgraded(QStringLiteral("1.14"), [&](XmlPrint& d) {
            d.setClearUvTimes(c.times);
            d.setClearUvIllumination(std::make_shared<QList<qint32>>(c.stored));
        });
        ASSERT_TRUE(p->getClearUvIllumination());
        EXPECT_EQ(*p->getClearUvIllumination(), c.snapped) << c.times;
    }
}

TEST_F(XmlPrintUpgradeTest, OnlyTheUvModelWithItsSettingsSnaps)
{
    // Each change takes away one condition of the snapping and leaves the others in place, so each
    // condition is shown to be needed by itself.
    struct Case { const char* what; std::function<void(TestModel&)> change; };
    const Case cases[] = {
        {"another model", [](TestModel& m) { m.setModel(QStringLiteral("0102"), QStringLiteral("01")); }},
        {"another sub code", [](TestModel& m) { m.setModel(QStringLiteral("0601"), QStringLiteral("02")); }},
        {"no UV irradiation", [](TestModel& m) { m.set(QStringLiteral("O_UvIrradiation"), false); }},
        {"colours not replaceable", [](TestModel& m) { m.replaceable = false; }},
        // The model answers no list also for one it cannot read.
        {"no list of values", [](TestModel& m) { m.uvLevels.clear(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Undoes the change of the case before. useSnappingModel does not touch "replaceable",
        // which is why that is reset separately.
        useSnappingModel();
        model.replaceable = true;
        c.change(model);
        auto p = upgraded(QStringLiteral("1.14"), [](XmlPrint& d) {
            d.setColorUvIllumination(50);
            d.setClearUvIrradiation(0);
            d.setClearUvIllumination(std::make_shared<QList<qint32>>(QList<qint32>{50}));
        });
        EXPECT_EQ(p->getColorUvIllumination(), 50);
        EXPECT_EQ(*p->getClearUvIllumination(), QList<qint32>({50}));
        // A skipped snapping does not stop the upgrade, unlike an unknown profile: the version
        // still moves on.
        EXPECT_EQ(p->get_VERSION(), "2.03");
    }
}

TEST_F(XmlPrintUpgradeTest, VersionsCompareAsNumbers)
{
    // "1.1" is 1.10: below 1.12, so the legacy arrays are made; "1.120" is 1.12: they are not.
    auto below = upgraded(QStringLiteral("1.1"), [](XmlPrint& d) { d.setSpecialColorset(WHITE_SET); });
    EXPECT_TRUE(below->getSpecialInkEmphasisMaxDensity());
    auto same = upgraded(QStringLiteral("1.120"), [](XmlPrint& d) { d.setSpecialColorset(WHITE_SET); });
    EXPECT_FALSE(same->getSpecialInkEmphasisMaxDensity());
    // Without a chosen ink set the legacy arrays are empty.
    auto none = upgraded(QStringLiteral("1.11"), [](XmlPrint& d) { d.setSpecialColorset(0); });
    // The list exists but is empty, which shows that the step ran; a null pointer would mean that
    // it was skipped.
    ASSERT_TRUE(none->getSpecialColorCompositionDensity());
    EXPECT_TRUE(none->getSpecialColorCompositionDensity()->isEmpty());
}
