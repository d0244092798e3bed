// The CMYK and RGB input-profile controllers and the default input profile of a model.

#include "ProfileDbFixture.h"

#include "rip/db/InputProfile.h"

#include <QFile>

using namespace rip;

namespace {

class InputProfileControlerTest : public dbtest::ProfileDbFixture {
protected:
    // Acts as a new start of the program. The controllers have to be fetched with getInstance()
    // again afterwards, and the database calls are counted from zero.
    void restart()
    {
        disposeControlers();
        i_pdb.reset();
    }
};

TEST_F(InputProfileControlerTest, ListsTheInstalledProfilesOfEachKind)
{
    CmykProfileControler& cmyk = CmykProfileControler::getInstance();
    RgbProfileControler& rgb = RgbProfileControler::getInstance();
    EXPECT_EQ(cmyk.getInstallCount(), 3);
    EXPECT_EQ(cmyk.getKeyIterator(), (QList<qint32>{1, 2, 3}));
    EXPECT_EQ(rgb.getKeyIterator(), (QList<qint32>{101, 102, 103}));
    EXPECT_EQ(cmyk.getProfileName(2), QStringLiteral("WideZorvikCMYK.icm"));
    EXPECT_EQ(cmyk.getProfileName(4), QStringLiteral("")) << "not installed, not loaded";
    // The look-up by file name ignores letter case.
    EXPECT_EQ(cmyk.getProfileCode(QStringLiteral("widezorvikcmyk.ICM")), 2);
    EXPECT_EQ(cmyk.getProfileInfo(QStringLiteral("ZorvikCMYK.icm"))->getString(QStringLiteral("ProfileInfo")),
              QStringLiteral("Offset press, coated paper"));
    // Code 1 belongs to a CMYK profile, and the RGB controller knows nothing of the other kind.
    EXPECT_FALSE(rgb.getProfileInfo(1));
    EXPECT_TRUE(rgb.isProfileExist(QStringLiteral("sRGB.icm")));
    EXPECT_EQ(rgb.getProfilePath(QStringLiteral("sRGB.icm")), profileDir() + QStringLiteral("/Input/sRGB.icm"));
    // The explicit optional picks the overload that takes a code instead of a file name.
    EXPECT_TRUE(cmyk.isProfileExist(std::optional<qint32>(3)));
    EXPECT_TRUE(QFile::exists(cacheDir() + QStringLiteral("/CmykProfile.xml")));
    EXPECT_TRUE(QFile::exists(cacheDir() + QStringLiteral("/RgbProfile.xml")));
    EXPECT_EQ(&CmykProfileControler::getInstance(), &cmyk);

    // The next start takes the records from the cache.
    restart();
    EXPECT_EQ(CmykProfileControler::getInstance().getKeyIterator(), (QList<qint32>{1, 2, 3}));
    // Not a single record is read again. The check of the total below also shows that the list of
    // installed codes is still asked for at each start.
    EXPECT_EQ(i_pdb.calls(QStringLiteral("selectInputProfile")), 0);
    EXPECT_EQ(i_pdb.totalCalls(), 2) << "one count and one enumeration";
}

// The model names its default by file name; a name that is not installed falls back to the
// database's default, without a message.
TEST_F(InputProfileControlerTest, DefaultProfileOfAModel)
{
    i_models.addModel(QStringLiteral("010201"), false, QStringLiteral("widezorvikcmyk.ICM"), QStringLiteral("LStarRGB.icm"));
    i_models.addPrinter(1, QStringLiteral("010201"));
    i_models.addModel(QStringLiteral("020201"), false, QStringLiteral("PressUncoated.icm"), QStringLiteral("MonitorRGB.icm"));
    i_models.addPrinter(2, QStringLiteral("020201"));
    CmykProfileControler& cmyk = CmykProfileControler::getInstance();
    RgbProfileControler& rgb = RgbProfileControler::getInstance();
    // Both controllers are built by now, so the calls counted from here on belong to the default
    // look-ups alone.
    i_pdb.reset();

    EXPECT_EQ(cmyk.getDefaultProfileCode(1), 2) << "another letter case";
    EXPECT_EQ(rgb.getDefaultProfileCode(1), 103);
    // Both names of the first model are among the installed profiles, so they are resolved from
    // the loaded lists without the database.
    EXPECT_EQ(i_pdb.totalCalls(), 0);
    EXPECT_EQ(cmyk.getDefaultProfileCode(2), 1);
    EXPECT_EQ(rgb.getDefaultProfileCode(2), 101);
    EXPECT_EQ(i_pdb.calls(QStringLiteral("getDefaultCmykProfile")), 1);
    EXPECT_EQ(cmyk.getDefaultProfileCode(9), 1) << "an unknown printer: the database's default";

    // The same question for printer 2 was answered with 101 a moment ago. It fails now, which
    // shows that the database's default is asked for each time and not remembered.
    i_pdb.fail(QStringLiteral("getDefaultRgbProfile"));
    EXPECT_FALSE(rgb.getDefaultProfileCode(2));
    EXPECT_EQ(nativeErrors(), 1);
    EXPECT_EQ(i_nAbnormalEnds.load(), 1);
}

// No CMYK profile installed: nothing is listed whatever the old cache held; the cache no longer
// matches the changed database and is gone.
TEST_F(InputProfileControlerTest, NoInstalledProfileIgnoresTheCache)
{
    // This first start writes a cache with three profiles, the old cache that the second start
    // then finds.
    EXPECT_EQ(CmykProfileControler::getInstance().getInstallCount(), 3);
    execSql(QStringLiteral("UPDATE InputProfile SET Installed = 0 WHERE ColorSpace = 'CMYK'"));

    restart();
    CmykProfileControler& cmyk = CmykProfileControler::getInstance();
    EXPECT_EQ(cmyk.getInstallCount(), 0);
    EXPECT_TRUE(cmyk.getProfileIterator().isEmpty());
    EXPECT_FALSE(cmyk.getProfileCode(QStringLiteral("ZorvikCMYK.icm")));
    // A count of 0 ends the work before the installed codes are enumerated.
    EXPECT_EQ(i_pdb.calls(QStringLiteral("enumInstalledCmykProfile")), 0);
    EXPECT_FALSE(QFile::exists(cacheDir() + QStringLiteral("/CmykProfile.xml")));
}

TEST_F(InputProfileControlerTest, DatabaseFailureCachesNothing)
{
    // Only the record with code 2 fails. The list is all or nothing, though: the count below is 0,
    // not 2, and no partial cache is written that a later start could take for complete.
    i_pdb.fail(QStringLiteral("selectInputProfile"), platform::ZVK_FAILED, 2);
    CmykProfileControler& cmyk = CmykProfileControler::getInstance();
    EXPECT_EQ(cmyk.getInstallCount(), 0);
    EXPECT_EQ(nativeErrors(), 1);
    EXPECT_EQ(i_nAbnormalEnds.load(), 1);
    EXPECT_FALSE(QFile::exists(cacheDir() + QStringLiteral("/CmykProfile.xml")));
}

} // namespace
