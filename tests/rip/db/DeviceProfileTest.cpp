// Device profile records built from the database, their invariants, display texts, look-ups,
// equality, cache form and database failures.

#include "ProfileDbFixture.h"

#include "rip/db/DbRecords.h"
#include "rip/db/DeviceProfile.h"
#include "rip/db/ProfileDbClasses.h"
#include "rip/properties/XmlCodec.h"
#include "rip/properties/XmlExceptionHandler.h"
#include "rip/properties/XmlTable.h"

using namespace rip;

namespace {

class DeviceProfileTest : public dbtest::ProfileDbFixture {
protected:
    // Sets up printer 1 with the given model and loads the profile through that printer's
    // environment. The dotSize flag belongs to the model and not to the database, so a test can
    // combine the two freely.
    std::shared_ptr<DeviceProfile> load(const QString& model, qint32 code, bool dotSize = false)
    {
        return DeviceProfile::load(code, envOf(printer(1, model, dotSize)));
    }
};

QList<qint32> codesOf(const DeviceProfile::InkItems& inks)
{
    QList<qint32> out;
    // An ink without a code becomes -1 instead of being skipped. The list keeps its length, and a
    // missing code shows up as a difference in the comparison.
    for (const auto& ink : inks)
        out << ink->getCode().value_or(-1);
    return out;
}

// A record filled by hand, for the texts and look-ups that need no database.
DeviceProfile recordOf(std::initializer_list<std::pair<const char*, QVariant>> columns)
{
    DbRecords rows;
    rows.addRecord();
    for (const auto& [column, value] : columns) {
        // Only a value that is exactly an int is stored as a number. Everything else, a bool or a
        // 64-bit integer included, goes in as text, so callers should pass an int or a string.
        if (value.metaType().id() == QMetaType::Int)
            rows.set(QString::fromLatin1(column), value.toInt());
        else
            rows.set(QString::fromLatin1(column), value.toString());
    }
    DeviceProfile p;
    p.setRecord(rows.getRecord());
    return p;
}

TEST_F(DeviceProfileTest, FormatVersionsTwoAndThree)
{
    struct Case {
        QString model;
        qint32 code;
        int major;
        QList<qint32> inks;
        // An absent list and an empty list mean different things here: version 2 profiles have no
        // list of adjustable inks at all.
        std::optional<QList<qint32>> adjustable;
        QList<qint32> passes;
    };
    // The first two rows use the same model with profiles of version 2 and version 3, so their
    // differences come from the version and not from the model. In the third row only four of the
    // six inks are adjustable.
    const Case cases[] = {
        {QStringLiteral("010201"), 1011, 2, {1, 2, 3, 4}, std::nullopt, {2, 4, 8, 16}},
        {QStringLiteral("010201"), 1012, 3, {1, 2, 3, 4}, QList<qint32>{1, 2, 3, 4}, {2, 4, 8, 16}},
        {QStringLiteral("013301"), 1082, 3, {1, 2, 3, 4, 5, 6}, QList<qint32>{1, 2, 3, 4}, {4, 8, 16, 32}},
        {QStringLiteral("030204"), 1193, 3, {1, 2, 3, 4, 132}, QList<qint32>{1, 2, 3, 4, 132}, {4, 8, 12}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const std::shared_ptr<DeviceProfile> p = load(c.model, c.code);
        ASSERT_TRUE(p);
        EXPECT_EQ(p->getCode(), c.code);
        EXPECT_EQ(p->getMajorVersion(), c.major);
        EXPECT_EQ(codesOf(p->getProfileInks()), c.inks);
        EXPECT_EQ(p->getAdjustableInks().has_value(), c.adjustable.has_value()) << "absent, not empty, for version 2";
        if (c.adjustable) {
            EXPECT_EQ(codesOf(*p->getAdjustableInks()), *c.adjustable);
        }
        // The four abilities follow from the major version alone. Profile 1011 with version 2 has
        // the single ink limit and the gray balance, while 1012 with version 3 has the multi ink
        // limit and the linearization instead.
        EXPECT_EQ(p->isSupportSingleInkLimit(), c.major < 3);
        EXPECT_EQ(p->isSupportMultiInkLimit(), c.major >= 3);
        EXPECT_EQ(p->isSupportLinearization(), c.major >= 3);
        EXPECT_EQ(p->isSupportGrayBalance(), c.major == 2);

        EXPECT_EQ(p->getPasses(), c.passes);
        // Both lists hold one entry for each pass, so an index into the passes is valid in them
        // too. Profile 1193 with passes 4, 8 and 12 has three entries in each.
        EXPECT_EQ(p->getHighSpeeds().size(), p->getPasses().size());
        EXPECT_EQ(p->getSelectMaskPasses().size(), p->getPasses().size());
        // An ASSERT, because the loop below indexes 0 to 3. The count is four even for the
        // profiles with five or six inks, and the codes run from 1 to 4 in the order of the names.
        ASSERT_EQ(p->getGrayBalanceInks().size(), 4);
        const QStringList grayNames = {QStringLiteral("Cyan"), QStringLiteral("Magenta"), QStringLiteral("Yellow"),
                                       QStringLiteral("Black")};
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(p->getGrayBalanceInks()[i]->getCode(), i + 1);
            EXPECT_EQ(p->getGrayBalanceInks()[i]->getName(), grayNames[i]);
        }
    }
    const std::shared_ptr<DeviceProfile> light = load(QStringLiteral("013301"), 1082);
    // Index 4 is the fifth ink of the list, the one with code 5. The plain cyan at index 0 has the
    // attribute 0 for comparison.
    EXPECT_EQ(light->getProfileInks()[4]->getAttr(), 1) << "light cyan";
    EXPECT_EQ(light->getProfileInks()[0]->getAttr(), 0);
    EXPECT_EQ(i_nAbnormalEnds.load(), 0);
}

// A recommended value is held exactly when its flag column is set; a failed query reads 0.
TEST_F(DeviceProfileTest, RecommendedValuesFollowTheirFlags)
{
    using Getter = const DeviceProfile::Holder& (DeviceProfile::*)() const;
    // Each flag column is paired with the getter of the value it governs, so one loop can compare
    // all five getters with the flags of the record itself.
    const std::pair<const char*, Getter> values[] = {
        {DbRecord::IS_FEED_CORRECTION, &DeviceProfile::getFeedCorrection},
        {DbRecord::IS_PRE_HEATER_TEMP, &DeviceProfile::getPreHeaterTemp},
        {DbRecord::IS_PRINT_HEATER_TEMP, &DeviceProfile::getPrintHeaterTemp},
        {DbRecord::IS_AFTER_HEATER_TEMP, &DeviceProfile::getAfterHeaterTemp},
        {DbRecord::IS_MEDIA_FEED_SPEED, &DeviceProfile::getMediaFeedSpeed},
    };
    struct Case {
        QString model;
        qint32 code;
        int held;   // how many of the five
    };
    const Case cases[] = {{QStringLiteral("010201"), 1011, 1}, {QStringLiteral("010301"), 1022, 3},
                          {QStringLiteral("010501"), 1052, 5}, {QStringLiteral("040201"), 1201, 2},
                          {QStringLiteral("050101"), 1231, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const std::shared_ptr<DeviceProfile> p = load(c.model, c.code);
        ASSERT_TRUE(p);
        int held = 0;
        for (const auto& [flag, get] : values) {
            // The outer parentheses are needed because a call binds tighter than the .* operator.
            // The comparison fails both ways: for a value without its flag and for a flag without
            // its value.
            EXPECT_EQ(((*p).*get)().has_value(), p->getBoolean(QString::fromLatin1(flag))) << flag;
            // has_value() counts as 0 or 1, so this adds up the values held.
            held += ((*p).*get)().has_value();
        }
        // The loop alone would also pass if no flag were ever set and no value ever held. The
        // fixed number rules that out: profile 1022, for instance, must hold exactly three.
        EXPECT_EQ(held, c.held);
    }
    const std::shared_ptr<DeviceProfile> p = load(QStringLiteral("010501"), 1052);
    EXPECT_EQ(p->getPreHeaterTemp()->intValue(), 40);
    EXPECT_EQ(p->getMediaFeedSpeed()->intValue(), 80);

    // Only the query for this one value fails. Its flag is still set in the record, so the value
    // is present and reads 0 instead of being absent.
    i_pdb.fail(QStringLiteral("getRecomendedPreHeaterTemperature"));
    const std::shared_ptr<DeviceProfile> failed = load(QStringLiteral("010501"), 1052);
    ASSERT_TRUE(failed) << "a failed recommended value is no failure of the record";
    ASSERT_TRUE(failed->getPreHeaterTemp().has_value());
    EXPECT_EQ(failed->getPreHeaterTemp()->intValue(), 0);
    EXPECT_EQ(nativeErrors(), 0);
    EXPECT_EQ(i_nAbnormalEnds.load(), 0);
}

TEST_F(DeviceProfileTest, DotSizesOnlyOnModelsWithDotSizes)
{
    struct Case {
        QString model;
        bool dotSize;
        qint32 code;
        std::optional<QList<qint32>> sizes;
    };
    // A list needs both the flag of the model and rows in the database. Profile 1152 has both,
    // 1082 lacks the flag and 1151 lacks the rows. In both latter cases the list is absent, not
    // empty.
    const Case cases[] = {
        {QStringLiteral("020501"), true, 1152, QList<qint32>{3, 6, 12}},
        {QStringLiteral("013301"), false, 1082, std::nullopt},   // the database has them
        {QStringLiteral("020501"), true, 1151, std::nullopt},    // one dot size: the database has none
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const std::shared_ptr<DeviceProfile> p = load(c.model, c.code, c.dotSize);
        ASSERT_TRUE(p);
        // This has to stop the test on a mismatch, since the comparison below dereferences the
        // list whenever sizes are expected.
        ASSERT_EQ(p->getDotSize().has_value(), c.sizes.has_value());
        if (c.sizes) {
            QList<qint32> got;
            for (const cmn::INTEGER& h : *p->getDotSize())
                got << h.intValue();
            EXPECT_EQ(got, *c.sizes);
        }
    }
    EXPECT_EQ(i_nAbnormalEnds.load(), 0);
}

TEST_F(DeviceProfileTest, DisplayTextsInTheEnglishLocale)
{
    const std::shared_ptr<DeviceProfile> v3 = load(QStringLiteral("010201"), 1012);
    const std::shared_ptr<DeviceProfile> v2 = load(QStringLiteral("010201"), 1011);
    const std::shared_ptr<DeviceProfile> named = load(QStringLiteral("010301"), 1022);
    // An output name wins when there is one, as for 1022 below. Otherwise the text is put together
    // from the two resolutions. The English grouping comma appears only from 1,000 upwards, so 720
    // stays plain and 1440 becomes 1,440.
    EXPECT_EQ(v3->getResolutionName(), QStringLiteral("720 x 1,440 ND")) << "empty output name, digit grouping";
    EXPECT_EQ(v2->getResolutionName(), QStringLiteral("720 x 720 ND")) << "no output name";
    EXPECT_EQ(named->getResolutionName(), QStringLiteral("Production"));
    EXPECT_EQ(v3->getInksetName(), QStringLiteral("Solvent CMYK"));
    EXPECT_EQ(named->getInksetName(), QStringLiteral("Solvent CMYKLcLm"));
    EXPECT_EQ(v2->getVersionName(), QStringLiteral("v2.1"));
    EXPECT_EQ(v3->getName(), QStringLiteral("RS1300_Banner_720x1440_v3.icc"));
    EXPECT_EQ(v3->getMediaName(), QStringLiteral("Banner"));
}

TEST_F(DeviceProfileTest, OtherConditions)
{
    struct Case {
        qint32 pass, layers, mask, density;
        QString text;
    };
    // A pass or layer count of -1 leaves its part out. In these rows mask 2 and density 1 add
    // their parts, while mask 1 and density 0 add nothing. The parts keep one order and are joined
    // by a comma, so 8, -1, 2, 0 gives the pass followed by the mask pattern.
    const Case cases[] = {
        {8, -1, 2, 0, QStringLiteral("Pass:8, Mask pattern")},
        {-1, 2, 1, 1, QStringLiteral("Layers:2 times, Two-layer density")},
        {16, 3, 2, 1, QStringLiteral("Pass:16, Layers:3 times, Mask pattern, Two-layer density")},
        {-1, -1, 1, 0, QStringLiteral("")},
    };
    for (const Case& c : cases) {
        // The pass and the layer count are read from columns of the record, while mask pattern and
        // density are properties set on the profile itself.
        DeviceProfile p = recordOf({{DbRecord::DEFAULT_PASS, c.pass}, {DbRecord::DEFAULT_LAYER_COUNT, c.layers}});
        p.setMaskPattern(c.mask);
        p.setDensity2Layer(c.density);
        EXPECT_EQ(p.getOtherConditions(), c.text);
    }
}

TEST_F(DeviceProfileTest, CalibrationLookups)
{
    // A profile without calibrations answers both look-ups with nothing, so callers have to test
    // the result before they use it.
    DeviceProfile none;
    EXPECT_FALSE(none.getCalibration(1));
    EXPECT_FALSE(none.getNewestCalibration());

    const QDateTime late(QDate(2014, 3, 1), QTime(9, 0));
    DeviceProfile p;
    // The list holds two conflicts. Two items share the latest time, and two items share code 2.
    // Both look-ups settle them by list order, the first match winning, so reordering the list
    // would change the answers.
    p.setCalibrations({CalibrationItem(1, 2, late.addDays(-10), QStringLiteral("a")),
                       CalibrationItem(2, 1, late, QStringLiteral("first of the latest")),
                       CalibrationItem(3, 1, late, QStringLiteral("second of the latest")),
                       CalibrationItem(2, 1, late.addDays(-1), QStringLiteral("same code again"))});
    EXPECT_EQ(p.getNewestCalibration()->getComment(), QStringLiteral("first of the latest"));
    EXPECT_EQ(p.getCalibration(2)->getComment(), QStringLiteral("first of the latest"));
    EXPECT_FALSE(p.getCalibration(9));

    const std::shared_ptr<DeviceProfile> db = load(QStringLiteral("010201"), 1012);
    ASSERT_EQ(db->getCalibrations().size(), 2);
    EXPECT_EQ(db->getNewestCalibration()->getCode(), 10122);
    EXPECT_EQ(db->getNewestCalibration()->getType(), 1);
    EXPECT_EQ(db->getSpecialInksetItem(1), nullptr);
    const std::shared_ptr<DeviceProfile> sets = load(QStringLiteral("013301"), 1082);
    // The special set is dereferenced next, and getSpecialInksetItem gives nullptr for an unknown
    // code, as line by line above for set 1 of the other profile.
    ASSERT_TRUE(sets->getSpecialInksetItem(2));
    EXPECT_EQ(sets->getSpecialInksetItem(2)->getInkcodesString(), QStringLiteral("15,136"));
    EXPECT_EQ(sets->getSpecialInksetItem(4)->getInkcodesString(), QStringLiteral("136,137"));
}

TEST_F(DeviceProfileTest, EqualityLeavesOutCalibrationsAndSpecialSets)
{
    // Two loads make two separate objects with their own value holders. They can only be equal if
    // the contents are compared and not the addresses.
    const std::shared_ptr<DeviceProfile> a = load(QStringLiteral("010501"), 1052);
    const std::shared_ptr<DeviceProfile> b = load(QStringLiteral("010501"), 1052);
    EXPECT_TRUE(a->equals(b.get())) << "holders compare by their values";
    EXPECT_FALSE(a->equals(nullptr));

    // Calibrations, special ink sets and dot sizes are all emptied in this copy, and it still
    // counts as equal. Code that has to notice a change in one of these cannot rely on equals().
    DeviceProfile c = *b;
    c.setCalibrations({});
    c.setSpecialInksets({});
    c.setDotSize(std::nullopt);
    EXPECT_TRUE(a->equals(&c));

    // Each of the three copies differs in one property only: another pass list, another value, and
    // a value that is missing. Profile 1052 holds all five recommended values, so taking one away
    // is a real change.
    DeviceProfile d = *b;
    d.setPasses({8});
    EXPECT_FALSE(a->equals(&d));
    DeviceProfile e = *b;
    e.setFeedCorrection(cmn::INTEGER(99));
    EXPECT_FALSE(a->equals(&e));
    DeviceProfile f = *b;
    f.setPreHeaterTemp(std::nullopt);
    EXPECT_FALSE(a->equals(&f));
}

// What the profile cache stores reads back equal in every stored property.
TEST_F(DeviceProfileTest, CacheFormReadsBackEqual)
{
    // The cache form names its classes, so they have to be registered before the decoder can make
    // objects from it.
    ProfileDbClasses::registerXmlClasses();
    // The three profiles cover dot sizes, an absent list of adjustable inks, and six inks with
    // special ink sets.
    for (const std::shared_ptr<DeviceProfile>& p :
         {load(QStringLiteral("020501"), 1152, true), load(QStringLiteral("010201"), 1011), load(QStringLiteral("013301"), 1082)}) {
        SCOPED_TRACE(p->getCode().value_or(0));
        XmlExceptionHandler& listener = XmlExceptionHandler::getInstance();
        // The handler is a shared instance that keeps the last exception. It is cleared for each
        // profile, so the check after decoding concerns this round trip only.
        listener.clearException();
        const QByteArray bytes = XmlCodec::encode(*p, listener);
        const std::shared_ptr<XmlObject> read = XmlCodec::decode(bytes, listener, false);
        ASSERT_FALSE(listener.getException());
        const auto back = std::dynamic_pointer_cast<DeviceProfile>(read);
        ASSERT_TRUE(back);
        // Both comparisons are wanted: equals() leaves out properties such as the calibrations,
        // while this one goes through the properties of the XML table.
        EXPECT_TRUE(DeviceProfile::xmlTable().equalProperties(*p, *back));
        EXPECT_TRUE(p->equals(back.get()));
        EXPECT_EQ(back->getAdjustableInks().has_value(), p->getAdjustableInks().has_value());
        EXPECT_EQ(back->getRecord().getDate(QStringLiteral("CreateDate")), p->getRecord().getDate(QStringLiteral("CreateDate")));
    }
}

// A database failure while the record is built: the message, the abnormal end, and no record.
TEST_F(DeviceProfileTest, DatabaseFailureBuildsNoRecord)
{
    // These are the queries made while a record is built. Each one in turn is made to fail, and
    // each must give the same outcome.
    const char* operations[] = {"selectDeviceProfile",      "enumProfilePass",      "enumProfileInk",
                                "enumAdjustableProfileInkV3", "enumProfileSpecialInkset", "enumSpecialInksetInk",
                                "enumProfileCalibration"};
    // Profile 1082 of this model is of version 3 and has special ink sets, so building it gets as
    // far as every query in the list.
    const std::shared_ptr<XmlEnv> env = envOf(printer(1, QStringLiteral("013301")));
    for (const char* operation : operations) {
        SCOPED_TRACE(operation);
        // The failure set for the previous operation, its messages and its counters are removed
        // first. Exactly one query fails per round, and the expected 1 is counted for that round
        // alone.
        i_pdb.reset();
        i_presenter->clear();
        i_nAbnormalEnds = 0;
        i_pdb.fail(QString::fromLatin1(operation));
        EXPECT_FALSE(DeviceProfile::load(1082, env));
        EXPECT_EQ(nativeErrors(), 1);
        EXPECT_EQ(i_nAbnormalEnds.load(), 1);
        EXPECT_EQ(i_nNormalEnds.load(), 0);
    }
    i_pdb.reset();
    i_nAbnormalEnds = 0;
    // No query is made to fail here; the missing row alone leads to the same abnormal end.
    EXPECT_FALSE(DeviceProfile::load(4242, env)) << "a code the database does not know";
    EXPECT_EQ(i_nAbnormalEnds.load(), 1);
}

} // namespace
