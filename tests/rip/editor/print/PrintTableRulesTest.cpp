// The rules of the print-settings tab that need no window: the profile table's narrowing,
// sorting and widths, the calibration rows, the heater send and the feed-speed step.

#include "rip/db/CalibrationItem.h"
#include "rip/editor/print/adjust/DeviceAdjustRules.h"
#include "rip/editor/print/calibration/table/CalibrationComparator.h"
#include "rip/editor/print/calibration/table/CalibrationTableModel.h"
#include "rip/editor/print/table/ProfileComparator.h"
#include "rip/editor/print/table/AbProfileTableModel.h"
#include "rip/localize/LiteralLocalizer.h"
#include "rip/unit/UnitUtil.h"
#include "cmn/util/MessageFormat.h"

#include <gtest/gtest.h>

namespace {

QString L(const char* s)
{
    return QString::fromLatin1(s);
}

QString lit(const char* key)
{
    return rip::LiteralLocalizer::getInstance().getString(L(key));
}

using rip::ProfileInfo;

ProfileInfo row(const char* name, const char* inkset, const char* media, const char* resolution, const char* version)
{
    return ProfileInfo(L(name), {{L(ProfileInfo::INKSET), L(inkset)},
                                 {L(ProfileInfo::MEDIA), L(media)},
                                 {L(ProfileInfo::RESOLUTION), L(resolution)},
                                 {L(ProfileInfo::VERSION), L(version)},
                                 {L(ProfileInfo::OTHERS), QString()}});
}

// Four profiles in listing order.
class ProfileTableModelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (const ProfileInfo& info : {row("Gloss.icc", "CMYK", "Gloss", "720", "v2.0"),
                                        row("matte.icc", "CMYK", "Matte", "1440", "v2.0"),
                                        row("Banner.icc", "CMYKLcLm", "Gloss", "720", "v3.0"),
                                        row("Film.icc", "CMYK", "Film", "720", "v3.0")}) {
            model.addProfile(info);
            model.addLimitItem(info);
        }
    }
    QStringList shown() const
    {
        QStringList names;
        for (int r = 1; r < model.rowCount(); ++r)
            names << model.getProfile(r)->getName();
        return names;
    }
    rip::ClProfileTableModel model;
};

TEST_F(ProfileTableModelTest, NarrowingKeepsTheProfilesThatMatchEveryPick)
{
    const QString all = model.getAllName();
    EXPECT_EQ(all, QLatin1Char(' ') + lit("v001"));
    struct Case {
        const char* name;
        QString inkset, media, resolution, version;
        QStringList rows;
    };
    const Case cases[] = {
        {"all", all, all, all, all, {L("Gloss.icc"), L("matte.icc"), L("Banner.icc"), L("Film.icc")}},
        {"media", all, L("Gloss"), all, all, {L("Gloss.icc"), L("Banner.icc")}},
        {"media and inkset", L("CMYK"), L("Gloss"), all, all, {L("Gloss.icc")}},
        {"version", all, all, all, L("v3.0"), {L("Banner.icc"), L("Film.icc")}},
        {"exact values only", L("cmyk"), all, all, all, {}},
        {"nothing of that resolution", all, L("Film"), L("1440"), all, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        model.setLimitItem(L(ProfileInfo::INKSET), c.inkset);
        model.setLimitItem(L(ProfileInfo::MEDIA), c.media);
        model.setLimitItem(L(ProfileInfo::RESOLUTION), c.resolution);
        model.setLimitItem(L(ProfileInfo::VERSION), c.version);
        model.limit();
        EXPECT_EQ(shown(), c.rows);
        EXPECT_EQ(model.rowCount(), c.rows.size() + 1);
    }
}

TEST_F(ProfileTableModelTest, NarrowingValuesAreSortedWithAllFirstAndOthersHasNone)
{
    EXPECT_EQ(model.getLimitItems(L(ProfileInfo::MEDIA)),
              (QStringList{model.getAllName(), L("Film"), L("Gloss"), L("Matte")}));
    EXPECT_TRUE(model.getLimitItems(L(ProfileInfo::OTHERS)).isEmpty());
    EXPECT_TRUE(model.getLimitItems(L("c999")).isEmpty());
    EXPECT_FALSE(model.isSelectionChanged(L(ProfileInfo::OTHERS), L("x")));
    EXPECT_FALSE(model.isSelectionChanged(L(ProfileInfo::MEDIA), model.getAllName()));
    EXPECT_TRUE(model.isSelectionChanged(L(ProfileInfo::MEDIA), L("Gloss")));
    // Only the narrowing cells of row 0 can be edited.
    EXPECT_TRUE(model.flags(model.index(0, rip::AbProfileTableModel::IDX_MEDIA)).testFlag(Qt::ItemIsEditable));
    EXPECT_FALSE(model.flags(model.index(0, rip::AbProfileTableModel::IDX_OTHERS)).testFlag(Qt::ItemIsEditable));
    EXPECT_FALSE(model.flags(model.index(1, rip::AbProfileTableModel::IDX_MEDIA)).testFlag(Qt::ItemIsEditable));
}

TEST_F(ProfileTableModelTest, RowZeroMarksAPickButShowsAllAndEmptyAsTheyAre)
{
    const int media = rip::AbProfileTableModel::IDX_MEDIA;
    EXPECT_EQ(model.data(model.index(0, media)).toString(), model.getAllName());
    model.setLimitItem(L(ProfileInfo::MEDIA), L("Gloss"));
    EXPECT_EQ(model.data(model.index(0, media)).toString(), L(">> Gloss <<"));
    EXPECT_EQ(model.data(model.index(0, media), Qt::EditRole).toString(), L("Gloss"));
    model.setLimitItem(L(ProfileInfo::MEDIA), QString(""));
    EXPECT_EQ(model.data(model.index(0, media)).toString(), QString(""));
    // Profile rows show their values unmarked.
    EXPECT_EQ(model.data(model.index(2, media)).toString(), L("Matte"));
}

TEST_F(ProfileTableModelTest, HeaderClicksAlternateAndANarrowingPickRestoresListingOrder)
{
    const int media = rip::AbProfileTableModel::IDX_MEDIA;
    model.sort(media);
    EXPECT_EQ(shown(), (QStringList{L("Film.icc"), L("Gloss.icc"), L("Banner.icc"), L("matte.icc")}));
    model.sort(media);
    EXPECT_EQ(shown(), (QStringList{L("matte.icc"), L("Gloss.icc"), L("Banner.icc"), L("Film.icc")}));
    // A narrowing pick brings back the listing order but keeps the column's direction.
    model.setLimitItem(L(ProfileInfo::MEDIA), model.getAllName());
    model.limit();
    EXPECT_EQ(shown(), (QStringList{L("Gloss.icc"), L("matte.icc"), L("Banner.icc"), L("Film.icc")}));
    model.sort(media);
    EXPECT_EQ(shown(), (QStringList{L("Film.icc"), L("Gloss.icc"), L("Banner.icc"), L("matte.icc")}));
    // Case-sensitive code order: upper case before lower case.
    model.sort(rip::AbProfileTableModel::IDX_INKSET);
    EXPECT_EQ(shown().first(), L("Film.icc"));

    // The comparator of a column: equal texts are equal in both directions (the sort keeps
    // their order), others swap with the direction.
    const ProfileInfo gloss = row("a", "CMYK", "Gloss", "720", "v2.0");
    const ProfileInfo matte = row("b", "CMYK", "matte", "720", "v2.0");
    const rip::ProfileComparator up(model, media, true);
    const rip::ProfileComparator down(model, media, false);
    EXPECT_LT(up.compare(gloss, matte), 0);
    EXPECT_GT(down.compare(gloss, matte), 0);
    EXPECT_EQ(down.compare(gloss, gloss), 0);
    EXPECT_EQ(rip::ProfileComparator(model, rip::AbProfileTableModel::IDX_INKSET, false).compare(gloss, matte), 0);
}

TEST_F(ProfileTableModelTest, ProfileRowsAreFoundIgnoringCase)
{
    EXPECT_EQ(model.getProfileIndex(L("MATTE.ICC")), 2);
    EXPECT_EQ(model.getProfileIndex(L("none.icc")), -1);
    EXPECT_EQ(model.getProfile(0), nullptr);
    EXPECT_EQ(model.getProfile(5), nullptr);
    model.setLimitItem(L(ProfileInfo::MEDIA), L("Gloss"));
    model.limit();
    EXPECT_FALSE(model.isExistProfile(L("matte.icc")));
}

TEST(ProfileTableWidthTest, StoredWidthsKeepTheirProportions)
{
    struct Case {
        const char* name;
        QList<qint32> stored;
        int total;
        QList<int> widths;
    };
    const Case cases[] = {
        {"equal", {100, 100, 100, 100, 100}, 600, {120, 120, 120, 120, 120}},
        {"cut to whole pixels", {1, 1, 1, 0, 0}, 100, {33, 33, 33, 0, 0}},
        // Widths summing to 0 would divide by zero: the defaults stay.
        {"nothing stored", {0, 0, 0, 0, 0}, 600, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(rip::AbProfileTableModel::scaleWidths(c.stored, c.total), c.widths);
    }
    EXPECT_EQ(cmn::MessageFormat::format(L("PrintClTableW{0,number,##00}"), QVariantList{0}), L("PrintClTableW00"));
}

// Calibrations 11 (newest, Jan 3), 12 (Jan 1), 13 (Jan 3, equal date, later in the list).
class CalibrationRowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const QDate day(2026, 1, 1);
        for (const auto& [code, days] : {std::pair{11, 2}, std::pair{12, 0}, std::pair{13, 2}})
            model.addCalibration(rip::CalibrationInfo(
                rip::CalibrationItem(code, 1, QDateTime(day.addDays(days), QTime(9, 0)), QStringLiteral("c%1").arg(code))));
    }
    rip::CalibrationTableModel model;
};

TEST_F(CalibrationRowTest, TheModeDecidesTheRow)
{
    const int newest = 0;
    struct Case {
        const char* name;
        std::optional<qint32> mode, code;
        int row;
    };
    const Case cases[] = {
        {"not used", 0, 12, -1},
        {"chosen", 1, 12, 1},
        {"chosen but gone", 1, 99, newest},
        {"chosen, none stored", 1, std::nullopt, newest},
        {"newest", 2, 12, newest},
        {"unknown mode", 7, 12, -1},
        {"no mode", std::nullopt, 12, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(rip::CalibrationTableModel::targetRow(c.mode, c.code, model, newest), c.row);
    }
}

TEST_F(CalibrationRowTest, ASelectionStoresTheCodeAndAnOtherRowMeansTheChosenOne)
{
    struct Case {
        const char* name;
        bool newest;
        std::optional<qint32> mode;
        std::optional<qint32> newMode;
    };
    const Case cases[] = {
        {"newest row keeps not used", true, 0, std::nullopt},
        {"newest row keeps newest", true, 2, std::nullopt},
        {"other row from newest", false, 2, 1},
        {"other row from not used", false, 0, 1},
        {"other row in chosen mode", false, 1, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const rip::CalibrationSelection s = rip::CalibrationSelection::of(12, c.newest, c.mode);
        EXPECT_EQ(s.code, 12);
        EXPECT_EQ(s.mode, c.newMode);
    }
}

TEST_F(CalibrationRowTest, CellsAndSortingFollowTheShownTexts)
{
    const QString type = lit("c222");
    EXPECT_EQ(model.data(model.index(0, 0)).toString(), type);
    EXPECT_EQ(model.data(model.index(0, 2)).toString(), L("c11"));
    EXPECT_EQ(model.getCalibrationIndex(13), 2);
    EXPECT_EQ(model.getCalibration(-1), nullptr);
    EXPECT_EQ(model.getCalibration(3), nullptr);
    // Dates sort by their text, stably: the two of Jan 3 keep their order.
    model.sort(1);
    EXPECT_EQ(model.getCalibration(0)->getCalibrationCode(), 12);
    EXPECT_EQ(model.getCalibration(1)->getCalibrationCode(), 11);
    EXPECT_EQ(model.getCalibration(2)->getCalibrationCode(), 13);
    model.sort(1);
    EXPECT_EQ(model.getCalibration(2)->getCalibrationCode(), 12);
    const rip::CalibrationComparator byComment(model, 2, false);
    EXPECT_GT(byComment.compare(*model.getCalibrationInfo(11), *model.getCalibrationInfo(12)), 0);
    EXPECT_EQ(byComment.compare(*model.getCalibrationInfo(11), *model.getCalibrationInfo(11)), 0);
    EXPECT_EQ(rip::CalibrationTableModel::defaultWidth(L(rip::CalibrationInfo::TYPE)), 200);
    EXPECT_EQ(rip::CalibrationTableModel::defaultWidth(L(rip::CalibrationInfo::DATE)), 200);
    EXPECT_EQ(rip::CalibrationTableModel::defaultWidth(L(rip::CalibrationInfo::COMMENT)), 300);
}

TEST(HeaterSendTest, EachSourceSendsItsValue)
{
    using H = rip::DeviceAdjustRules::Heater;
    const QString panel = lit("v016");
    auto text = [](qint32 v) { return rip::UnitUtil::getHeaterTempretureString(v); };
    struct Case {
        const char* name;
        std::array<H, 3> heaters;
        bool three;
        std::array<qint32, 3> values;
        std::array<QString, 3> texts;
    };
    const Case cases[] = {
        {"two heaters: panel and the set",
         {H{true, 0, 30, 40}, H{true, 2, 45, 40}, H{false, 2, 50, 40}},
         false,
         {-1, 45, -1},
         {panel, text(45), panel}},
        {"three heaters: the profile's values",
         {H{true, 1, 0, 35}, H{true, 1, 0, 0}, H{true, 2, 0, 40}},
         true,
         {35, 0, 0},
         {text(35), text(0), text(0)}},
        {"no recommendation names the panel",
         {H{true, 1, 30, std::nullopt}, H{true, 2, 40, std::nullopt}, H{true, 0, 0, std::nullopt}},
         true,
         {-1, 40, -1},
         {panel, text(40), panel}},
        // A damaged set's unknown source keeps the printer's own setting instead of heater off.
        {"unknown source",
         {H{true, 5, 30, 35}, H{true, -2, 30, 35}, H{false, 0, 0, std::nullopt}},
         false,
         {-1, -1, -1},
         {panel, panel, panel}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const rip::DeviceAdjustRules::HeaterSend send = rip::DeviceAdjustRules::planHeaterSend(c.heaters, c.three);
        EXPECT_EQ(send.values, c.values);
        EXPECT_EQ(send.texts, c.texts);
        EXPECT_EQ(send.threeHeaters, c.three);
    }
}

TEST(MediaFeedSpeedTest, SpeedsFallToTheStep)
{
    for (const auto& [typed, stored] : {std::pair{125, 120}, std::pair{120, 120}, std::pair{129, 120}, std::pair{9, 0},
                                        std::pair{200, 200}})
        EXPECT_EQ(rip::DeviceAdjustRules::snapMediaFeedSpeed(typed), stored) << typed;
}

} // namespace
