// The value types of the profile database's answers.

#include "ProfileDbFixture.h"

#include "rip/db/CalibrationItem.h"
#include "rip/db/DbRecords.h"
#include "rip/db/HalftoneGroup.h"
#include "rip/db/InkItem.h"
#include "rip/db/ProfileUtil.h"
#include "rip/db/SpecialInksetItem.h"

#include <stdexcept>

using namespace rip;

namespace {

// One row is filled through the list and then read through a reference to it, so each read meets
// the exact type its set stored. The failing reads below depend on that type, not on whether the
// value would fit.
TEST(DbRecordTest, TypedReadsOfPresentMissingAndMistypedColumns)
{
    DbRecords list;
    EXPECT_THROW(list.set(QStringLiteral("Pass"), 4), std::out_of_range) << "a set needs a row first";
    list.addRecord();
    // The literal 4 is an int, so the column holds an integer; this is why getLong on the same
    // column fails further down.
    list.set(QStringLiteral("Pass"), 4);
    // The cast comes before the shift because an int cannot be shifted by 40 bits. The value,
    // 1099511627776, needs more than 32 bits, so a narrowed store would show.
    list.set(QStringLiteral("Size"), qint64(1) << 40);
    list.set(QStringLiteral("IsGrayBalance"), true);
    // Between bool and QString overloads, C++ would pick bool for a char literal. Reading the
    // column back as text shows that it was stored as text.
    list.set(QStringLiteral("MediaName"), "Banner");
    // Months count from 1, and the parts are taken as local time, as the comparison below spells
    // out.
    list.set(QStringLiteral("CreateDate"), 2007, 1, 31, 23, 59, 0);
    const DbRecord& row = list.getRecord();

    EXPECT_EQ(row.getInteger(QStringLiteral("Pass")), 4);
    EXPECT_EQ(row.getLong(QStringLiteral("Size")), qint64(1) << 40);
    EXPECT_TRUE(row.getBoolean(QStringLiteral("IsGrayBalance")));
    EXPECT_EQ(row.getString(QStringLiteral("MediaName")), QStringLiteral("Banner"));
    EXPECT_EQ(row.getDate(QStringLiteral("CreateDate")), QDateTime(QDate(2007, 1, 31), QTime(23, 59, 0), Qt::LocalTime));
    // The keys come back in name order, not in the order of the sets: Pass was set first and is
    // listed fourth.
    EXPECT_EQ(row.keys(), (QStringList{QStringLiteral("CreateDate"), QStringLiteral("IsGrayBalance"),
                                       QStringLiteral("MediaName"), QStringLiteral("Pass"), QStringLiteral("Size")}));

    // A missing column: none for texts and dates, a failure for the others.
    EXPECT_TRUE(row.getString(QStringLiteral("OutputName")).isNull());
    EXPECT_FALSE(row.getDate(QStringLiteral("InstallDate")).isValid());
    EXPECT_THROW(row.getInteger(QStringLiteral("OutputName")), cmn::TypecastException);
    EXPECT_THROW(row.getBoolean(QStringLiteral("OutputName")), cmn::TypecastException);
    // A value of another type is a failure whatever the reader.
    EXPECT_THROW(row.getLong(QStringLiteral("Pass")), cmn::TypecastException);
    EXPECT_THROW(row.getString(QStringLiteral("Pass")), cmn::TypecastException);
    // A boolean is not widened to 0 or 1.
    EXPECT_THROW(row.getInteger(QStringLiteral("IsGrayBalance")), cmn::TypecastException);

    // Rows count from 0, so with one row the index 1 is already past the end.
    EXPECT_THROW(list.getRecord(1), std::out_of_range);
    // February has no 30th. The set throws instead of storing an invalid date, which a reader
    // could not tell from a missing column.
    EXPECT_THROW(list.set(QStringLiteral("CreateDate"), 2007, 2, 30, 0, 0, 0), std::invalid_argument);
}

TEST(DbRecordTest, EqualRowsNeedEqualTypesAndValues)
{
    DbRecords a;
    a.addRecord();
    a.set(QStringLiteral("Code"), 1);
    // The copy must be independent of its source: Extra is added to b alone below, and a must not
    // gain it.
    DbRecords b = a;
    EXPECT_TRUE(a.getRecord() == b.getRecord());
    DbRecords c;
    c.addRecord();
    c.set(QStringLiteral("Code"), 1.0);
    EXPECT_FALSE(a.getRecord() == c.getRecord()) << "an int and a double are different values";
    b.set(QStringLiteral("Extra"), false);
    EXPECT_FALSE(a.getRecord() == b.getRecord());

    DbRecord local;
    DbRecord utc;
    const QDateTime noon(QDate(2026, 3, 1), QTime(12, 0), Qt::LocalTime);
    local.put(QStringLiteral("CreateDate"), noon);
    // toUTC changes the clock reading but not the instant: at UTC+9, 12:00 local becomes 03:00
    // UTC.
    utc.put(QStringLiteral("CreateDate"), noon.toUTC());
    EXPECT_TRUE(local == utc) << "one instant written in two time zones is one date";
    utc.put(QStringLiteral("CreateDate"), noon.addSecs(1));
    EXPECT_FALSE(local == utc);
}

TEST(ProfileItemTest, SpecialInksetCodesAndEquality)
{
    // Each call makes a new item, so equal sets below hold different pointers and equality has to
    // look at the inks themselves. The name is the same for all, which leaves the code to tell
    // them apart.
    auto ink = [](qint32 code) { return std::make_shared<cmn::NameItem>(code, QStringLiteral("ink")); };
    struct Case {
        SpecialInksetItem::Inks inks;
        QString codes;
    };
    const Case cases[] = {
        {{}, QStringLiteral("")},
        {{ink(40)}, QStringLiteral("40")},
        {{ink(31), ink(32), ink(35)}, QStringLiteral("31,32,35")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SpecialInksetItem(7, QStringLiteral("Set"), c.inks).getInkcodesString(), c.codes);

    const SpecialInksetItem white(1, QStringLiteral("White"), {ink(15)});
    EXPECT_TRUE(white.equals(SpecialInksetItem(1, QStringLiteral("White"), {ink(15)}).clone().get()));
    EXPECT_FALSE(white.equals(SpecialInksetItem(1, QStringLiteral("White"), {ink(136)}).clone().get()));
    EXPECT_FALSE(white.equals(cmn::NameItem(1, QStringLiteral("White")).clone().get())) << "another class";
    // A clone has its own ink list but shares the items.
    std::unique_ptr<cmn::NameItem> copy = white.clone();
    // The cast checks that the clone kept its class. The pointer only borrows the object, which
    // copy still owns.
    auto* c = dynamic_cast<SpecialInksetItem*>(copy.get());
    ASSERT_TRUE(c);
    // This empties the clone's list, yet its code string stays "15", so the two can disagree after
    // a setter.
    c->setInks({});
    EXPECT_EQ(white.getInks().size(), 1);
    EXPECT_EQ(c->getInkcodesString(), QStringLiteral("15")) << "the setters derive nothing";

    EXPECT_TRUE(InkItem(5, QStringLiteral("Light Cyan"), 1).equals(InkItem(5, QStringLiteral("Light Cyan"), 1).clone().get()));
    EXPECT_FALSE(InkItem(5, QStringLiteral("Light Cyan"), 1).equals(InkItem(5, QStringLiteral("Light Cyan"), 0).clone().get()));
}

// Apart from the first argument, one value is changed at a time, so each inequality is due to that
// value alone.
TEST(ProfileItemTest, CalibrationEquality)
{
    const QDateTime when(QDate(2013, 5, 1), QTime(15, 0));
    const CalibrationItem a(11, 1, when, QStringLiteral("Monthly check"));
    EXPECT_TRUE(a.equals(&a));
    EXPECT_TRUE(a == CalibrationItem(11, 1, when, QStringLiteral("Monthly check")));
    EXPECT_FALSE(a == CalibrationItem(11, 1, when, QStringLiteral("Other")));
    EXPECT_FALSE(a == CalibrationItem(11, 2, when, QStringLiteral("Monthly check")));
    EXPECT_FALSE(a == CalibrationItem(11, 1, when.addSecs(1), QStringLiteral("Monthly check")));
    EXPECT_TRUE(a == a.clone());
}

using HalftoneGroupTest = dbtest::ProfileDbFixture;

TEST_F(HalftoneGroupTest, KeepsTheDatabaseOrder)
{
    const std::shared_ptr<PrinterEnv> p = printer(1, QStringLiteral("010201"));
    const std::shared_ptr<HalftoneGroup> group = HalftoneGroup::load(1, envOf(p));
    ASSERT_TRUE(group);
    EXPECT_EQ(group->getHalftoneCodes(), (QList<qint32>{10, 0, 1}));
    EXPECT_EQ(group->getHalftoneCode(0), 10) << "the first of the database's order, not the lowest code";
    EXPECT_EQ(group->getHalftoneName(0), QStringLiteral("Dither"));
    EXPECT_EQ(group->getHalftoneName(1), QStringLiteral("Fast Dither"));
    EXPECT_TRUE(group->getHalftoneName(20).isNull());
    // The three codes sit at positions 0 to 2. Past them the answer is -1, since 0 is a real code
    // here and could not mean "none".
    EXPECT_EQ(group->getHalftoneCode(3), -1);

    // The failure is set only after the good load. A failed query gives a null group instead of an
    // exception, and is counted once as a native error and once as an abnormal end.
    i_pdb.fail(QStringLiteral("enumHalftone"));
    EXPECT_FALSE(HalftoneGroup::load(1, envOf(p)));
    EXPECT_EQ(nativeErrors(), 1);
    EXPECT_EQ(i_nAbnormalEnds.load(), 1);
}

using ProfileUtilTest = dbtest::ProfileDbFixture;

TEST_F(ProfileUtilTest, FilesOfTheProfileFolders)
{
    EXPECT_TRUE(ProfileUtil::isExistDeviceProfile(QStringLiteral("RS1300_GlossyVinyl_720x720_v2.icc")));
    EXPECT_TRUE(ProfileUtil::isExistInputProfile(QStringLiteral("sRGB.icm")));
    EXPECT_FALSE(ProfileUtil::isExistInputProfile(QStringLiteral("PressUncoated.icm"))) << "not installed, no file";
    // The same name was found among the input profiles above, so the two kinds are looked up
    // separately.
    EXPECT_FALSE(ProfileUtil::isExistDeviceProfile(QStringLiteral("sRGB.icm")));
    for (const QString& name : {QStringLiteral("../Profile.mdb"), QStringLiteral(".."), QStringLiteral("")})
        EXPECT_FALSE(ProfileUtil::isExistDeviceProfile(name)) << name.toStdString();
    // A missing file is an ordinary answer, so none of the lookups above may show the operator a
    // message.
    EXPECT_TRUE(i_presenter->entries().isEmpty());
}

} // namespace
