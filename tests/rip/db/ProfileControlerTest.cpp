// The device-profile controllers of a model, their caches and their registries.

#include "ProfileDbFixture.h"

#include "rip/db/DeviceProfile.h"
#include "rip/db/HalftoneGroup.h"
#include "rip/db/ProfileCache.h"
#include "rip/db/ProfileDbClasses.h"
#include "rip/instance/ClassUtil.h"
#include "rip/properties/XmlCodec.h"
#include "rip/properties/XmlExceptionHandler.h"
#include "rip/properties/XmlTable.h"

#include <QFile>

#include <thread>
#include <vector>

using namespace rip;

namespace {

const QString RS1300_V3 = QStringLiteral("RS1300_Banner_720x1440_v3.icc");

class ProfileControlerTest : public dbtest::ProfileDbFixture {
protected:
    // The registry hands out these pointers, and after restart() they have to be asked for again.
    ClProfileControler* colour(int printerNo) { return ClProfileControlers::getInstance().getControler(printerNo); }
    SpProfileControler* separation(int printerNo) { return SpProfileControlers::getInstance().getControler(printerNo); }

    // A start of the program: the controllers are made anew, the calls counted from zero.
    void restart()
    {
        disposeControlers();
        i_pdb.reset();
    }

    // The file name ends in the model followed by the inner model. Model 010201 gives 01020100,
    // and model 070101 with the inner model 01 gives 07010101.
    QString colourCache(const QString& modelAndInner) const
    {
        return cacheDir() + QStringLiteral("/ColorProfile_") + modelAndInner + QStringLiteral(".xml");
    }

    std::shared_ptr<ProfileCache> readCache(const QString& path)
    {
        // Without the registered classes the decoder could not turn the class names in the file
        // into records.
        ProfileDbClasses::registerXmlClasses();
        // The exception handler is one shared instance, so its lock is held from clearing it to
        // the end of decoding. Otherwise another thread could mix its own exception in.
        QMutexLocker<QRecursiveMutex> xml(&XmlExceptionHandler::getLock());
        XmlExceptionHandler::getInstance().clearException();
        // Gives a null pointer when the file holds something other than a profile cache, so
        // callers have to check the result before using it.
        return std::dynamic_pointer_cast<ProfileCache>(
            XmlCodec::decode(testsupport::readFile(path), XmlExceptionHandler::getInstance(), false));
    }

    void writeCache(const QString& path, const ProfileCache& cache)
    {
        QMutexLocker<QRecursiveMutex> xml(&XmlExceptionHandler::getLock());
        // An ASSERT returns from this helper only, and GoogleTest allows it here because the
        // function returns void.
        ASSERT_TRUE(testsupport::writeFile(path, XmlCodec::encode(cache, XmlExceptionHandler::getInstance())));
    }
};

TEST_F(ProfileControlerTest, ColdControllerLoadsTheInstalledProfilesAndWritesItsCache)
{
    printer(1, QStringLiteral("010201"));
    ClProfileControler* c = colour(1);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->getInstallCount(), 2);
    EXPECT_EQ(c->getKeyIterator(), (QList<qint32>{1011, 1012}));
    EXPECT_EQ(c->getDefaultProfileCode(), 1012);
    EXPECT_EQ(c->getProfileCode(QStringLiteral("rs1300_BANNER_720x1440_v3.icc")), 1012) << "names ignore case";
    EXPECT_EQ(c->getProfileName(1012), RS1300_V3);
    EXPECT_EQ(c->getProfileName(9), QStringLiteral(""));
    // The pointers themselves are compared: the look-ups by name and by code lead to one shared
    // record.
    EXPECT_EQ(c->getProfileInfo(RS1300_V3), c->getProfileInfo(1012));
    EXPECT_FALSE(c->getProfileInfo(QStringLiteral("RS1300_Other.icc")));
    EXPECT_TRUE(c->getHalftoneGroup(1));
    EXPECT_TRUE(c->getHalftoneGroup(2));
    EXPECT_FALSE(c->getHalftoneGroup(3));
    // A calibration is looked for within the named profile. 10121 is found under this one, 10111
    // is not, and an unknown profile name gives false.
    EXPECT_TRUE(c->isCalibrationExist(RS1300_V3, 10121));
    EXPECT_FALSE(c->isCalibrationExist(RS1300_V3, 10111));
    EXPECT_FALSE(c->isCalibrationExist(QStringLiteral("Unknown.icc"), 10121));
    EXPECT_EQ(c->getProfilePath(RS1300_V3), profileDir() + QStringLiteral("/Device/") + RS1300_V3);
    EXPECT_TRUE(c->isProfileExist(RS1300_V3));
    // A name that leads out of the device folder does not count as a profile, and its path is
    // null.
    EXPECT_FALSE(c->isProfileExist(QStringLiteral("../Profile.mdb")));
    EXPECT_TRUE(c->getProfilePath(QStringLiteral("../Profile.mdb")).isNull());
    // One query for each installed profile, 1011 and 1012.
    EXPECT_EQ(i_pdb.calls(QStringLiteral("selectDeviceProfile")), 2);
    EXPECT_TRUE(QFile::exists(colourCache(QStringLiteral("01020100"))));

    // Whether a code is installed: the database's answer, asked only for installed codes.
    EXPECT_TRUE(c->isProfileExist(std::optional<qint32>(1011)));
    EXPECT_FALSE(c->isProfileExist(std::optional<qint32>(1023)));
    // Two codes were asked about, but 1023 is not in the installed list and was answered without
    // the database. That leaves the one call for 1011.
    EXPECT_EQ(i_pdb.calls(QStringLiteral("isDeviceProfileInstalled")), 1);

    SpProfileControler* s = separation(1);
    ASSERT_TRUE(s);
    // The same printer has a separate controller for separations, with its own profiles, its own
    // default and its own cache file.
    EXPECT_EQ(s->getInstallCount(), 1);
    EXPECT_EQ(s->getDefaultProfileCode(), 5011);
    for (qint32 group : {1, 2, 3, 4})
        EXPECT_FALSE(s->getHalftoneGroup(group)) << "the separation controller keeps no halftone groups";
    EXPECT_TRUE(QFile::exists(cacheDir() + QStringLiteral("/SeparationProfile_01020100.xml")));
    EXPECT_EQ(nativeErrors(), 0);
}

// With an up-to-date cache only the list questions are asked: one count, one enumeration, one
// default and one question per distinct halftone group.
TEST_F(ProfileControlerTest, WarmCacheAsksOnlyTheListQuestions)
{
    struct Case {
        QString model;
        // The number of distinct halftone groups among the model's profiles, each of which costs
        // one query. Model 010201 therefore needs 3 + 2 = 5 calls in all, and 060105 needs 4.
        int groups;
    };
    const Case cases[] = {{QStringLiteral("010201"), 2}, {QStringLiteral("060105"), 1}, {QStringLiteral("013301"), 2}};
    int printerNo = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model.toStdString());
        printer(++printerNo, c.model);
        // The shared pointers keep these records alive after restart() has disposed of the
        // controller they came from, so they can be compared with the warm ones.
        const QList<std::shared_ptr<DeviceProfile>> cold = colour(printerNo)->getProfileIterator();
        restart();
        const QList<std::shared_ptr<DeviceProfile>> warm = colour(printerNo)->getProfileIterator();
        EXPECT_EQ(i_pdb.calls(QStringLiteral("countInstalledFullColorProfile")), 1);
        EXPECT_EQ(i_pdb.calls(QStringLiteral("enumInstalledFullColorProfileID")), 1);
        EXPECT_EQ(i_pdb.calls(QStringLiteral("getDefaultFullColorProfile")), 1);
        EXPECT_EQ(i_pdb.calls(QStringLiteral("enumHalftone")), c.groups);
        EXPECT_EQ(i_pdb.totalCalls(), 3 + c.groups);
        // Stops the test on a difference, since the loop uses one index for both lists.
        ASSERT_EQ(warm.size(), cold.size());
        for (qsizetype i = 0; i < cold.size(); ++i) {
            EXPECT_TRUE(cold[i]->equals(warm[i].get()));
            EXPECT_TRUE(DeviceProfile::xmlTable().equalProperties(*cold[i], *warm[i]));
        }
    }
}

// The cache is used only while the database file it was read from has the same name, size and
// time; a database restored with an older time makes it stale too.
TEST_F(ProfileControlerTest, CacheIsKeptOnlyWhileTheDatabaseFileIsTheSame)
{
    const QString backup = profileDir() + QStringLiteral("/Profile_Backup.mdb");
    // Moves the modification time of a file by some seconds, back for a negative number. The
    // contents and the size stay as they are.
    const auto shift = [](const QString& path, qint64 secs) {
        ASSERT_TRUE(setModified(path, modified(path).addSecs(secs)));
    };
    struct Case {
        const char* name;
        // An empty function stands for no step at all. Calling one would throw, so the loop tests
        // both before it calls them.
        std::function<void()> before;   // before the first start
        std::function<void()> change;   // between the starts
        bool kept;
    };
    // Once a backup database exists, it is the file the cache is matched against. Its mere
    // appearance makes the cache stale, and so does touching it, while touching the main database
    // then has no effect.
    const Case cases[] = {
        {"nothing changed", {}, {}, true},
        {"database a second newer", {}, [&] { shift(dbPath(), 1); }, false},
        {"database restored, a day older", {}, [&] { shift(dbPath(), -86400); }, false},
        {"database grown, same time",
         {},
         [&] {
             // The old time is put back after the file has grown by 4096 bytes, so the size is the
             // only difference. The file has to be closed first, because buffered data written
             // later would set a new time.
             const QDateTime t = modified(dbPath());
             QFile f(dbPath());
             ASSERT_TRUE(f.open(QIODevice::Append));
             f.write(QByteArray(4096, '\0'));
             f.close();
             ASSERT_TRUE(setModified(dbPath(), t));
         },
         false},
        {"backup database appears", {}, [&] { ASSERT_TRUE(QFile::copy(dbPath(), backup)); }, false},
        {"backup present, main database touched", [&] { ASSERT_TRUE(QFile::copy(dbPath(), backup)); },
         [&] { shift(dbPath(), 3600); }, true},
        {"backup present, backup touched", [&] { ASSERT_TRUE(QFile::copy(dbPath(), backup)); },
         [&] { shift(backup, -3600); }, false},
        {"cache damaged", {}, [&] { testsupport::writeFile(colourCache(QStringLiteral("01020100")), "<tovra-xml"); }, false},
        {"cache names an unknown class",
         {},
         [&] {
             const QString path = colourCache(QStringLiteral("01020100"));
             QByteArray bytes = testsupport::readFile(path);
             // The XML stays well formed but names a class that cannot be made. This has to end
             // like a damaged file, with the profiles read from the database again.
             bytes.replace("zorvik.rip.db.DeviceProfile", "zorvik.rip.db.Unknown");
             testsupport::writeFile(path, bytes);
         },
         false},
    };
    // Kept so that each case can start from the same database, whatever the case before did to it.
    const QByteArray original = testsupport::readFile(dbPath());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Backup, cache and database are all put back before the first start. Writing the database
        // gives it a new time, which does no harm because the cache is only made afterwards.
        QFile::remove(backup);
        QFile::remove(colourCache(QStringLiteral("01020100")));
        ASSERT_TRUE(testsupport::writeFile(dbPath(), original));
        restart();
        printer(1, QStringLiteral("010201"));
        if (c.before)
            c.before();
        ASSERT_EQ(colour(1)->getInstallCount(), 2);
        // Kept byte for byte, so that an up-to-date cache can be shown to be left as it is and not
        // written again with the same records.
        const QByteArray written = testsupport::readFile(colourCache(QStringLiteral("01020100")));
        ASSERT_FALSE(written.isEmpty());
        if (c.change)
            c.change();

        restart();
        ClProfileControler* second = colour(1);
        EXPECT_EQ(second->getKeyIterator(), (QList<qint32>{1011, 1012}));
        // A stale or unreadable cache is given up as a whole, so both profiles are read again and
        // not just one of them.
        EXPECT_EQ(i_pdb.calls(QStringLiteral("selectDeviceProfile")), c.kept ? 0 : 2);
        if (c.kept) {
            EXPECT_EQ(testsupport::readFile(colourCache(QStringLiteral("01020100"))), written);
        }

        // Whatever happened, the cache now matches the database: a third start is warm.
        restart();
        // The second start has either kept the cache or replaced it. In both cases the next
        // controller must find every record in it.
        colour(1);
        EXPECT_EQ(i_pdb.calls(QStringLiteral("selectDeviceProfile")), 0);
    }
    EXPECT_EQ(nativeErrors(), 0);
}

// A cached code the database no longer lists is dropped and the cache written without it.
TEST_F(ProfileControlerTest, CodeNoLongerInstalledIsDroppedFromTheCache)
{
    printer(1, QStringLiteral("010201"));
    colour(1);
    const QString path = colourCache(QStringLiteral("01020100"));
    std::shared_ptr<ProfileCache> cache = readCache(path);
    ASSERT_TRUE(cache);
    ASSERT_EQ(cache->getProfiles().keys(), (QList<qint32>{1011, 1012}));
    // A copy of the record, not another pointer to it. Otherwise setCode below would also change
    // the entry for 1011.
    auto gone = std::make_shared<DeviceProfile>(*std::static_pointer_cast<DeviceProfile>(cache->getProfiles().value(1011)));
    gone->setCode(1019);
    // The map is copied, extended and handed back to the cache with setProfiles.
    ProfileCache::Records records = cache->getProfiles();
    records.insert(1019, gone);
    cache->setProfiles(records);
    // Only the cache file is changed, and the database it was read from stays the same. The cache
    // therefore still counts as up to date, and the extra code is handled by itself instead of the
    // whole cache being dropped.
    writeCache(path, *cache);

    restart();
    ClProfileControler* c = colour(1);
    EXPECT_EQ(c->getKeyIterator(), (QList<qint32>{1011, 1012}));
    EXPECT_FALSE(c->getProfileInfo(1019));
    EXPECT_EQ(i_pdb.calls(QStringLiteral("selectDeviceProfile")), 0) << "the cache was used";
    // The file is read once more to show that 1019 is gone from the stored cache and not just from
    // the list in memory.
    EXPECT_EQ(readCache(path)->getProfiles().keys(), (QList<qint32>{1011, 1012})) << "and rewritten";
}

// No profile of the kind installed: nothing is listed whatever an old cache holds, and the
// cache is left alone.
TEST_F(ProfileControlerTest, NoInstalledProfileIgnoresAnOldCache)
{
    printer(1, QStringLiteral("010201"));
    separation(1);
    // This is the name the separation cache of model 030201 would have, so the second printer
    // finds a readable file full of another model's profiles.
    const QString old = cacheDir() + QStringLiteral("/SeparationProfile_03020100.xml");
    ASSERT_TRUE(QFile::copy(cacheDir() + QStringLiteral("/SeparationProfile_01020100.xml"), old));
    const QByteArray bytes = testsupport::readFile(old);

    restart();
    printer(2, QStringLiteral("030201"));
    SpProfileControler* s = separation(2);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->getInstallCount(), 0);
    EXPECT_TRUE(s->getProfileIterator().isEmpty());
    EXPECT_TRUE(s->getKeyIterator().isEmpty());
    EXPECT_FALSE(s->getDefaultProfileCode());
    EXPECT_FALSE(s->getProfileInfo(5011));
    EXPECT_FALSE(s->getProfileCode(QStringLiteral("RS1300_Sep_GlossyVinyl_720x720_v2.icc")));
    // The count of 0 already settles the answer, so the codes are never enumerated.
    EXPECT_EQ(i_pdb.calls(QStringLiteral("enumInstalledSeparationProfileID")), 0);
    // The old file has to be there with the same bytes, neither removed nor written anew.
    EXPECT_EQ(testsupport::readFile(old), bytes);
}

// A database failure while a controller is built: the message, the abnormal end, no cache,
// an empty controller, and the next request builds it again.
TEST_F(ProfileControlerTest, DatabaseFailureCachesNothing)
{
    struct Case {
        const char* operation;
        // Narrows the failure to one argument: a profile code for the record and ink queries, a
        // halftone group for enumHalftone. Without a value every call of the operation fails.
        std::optional<qint32> onlyFor;
    };
    const Case cases[] = {{"countInstalledFullColorProfile", std::nullopt},
                          {"enumInstalledFullColorProfileID", std::nullopt},
                          {"selectDeviceProfile", 1012},
                          {"enumProfileInk", 1011},
                          {"getDefaultFullColorProfile", std::nullopt},
                          {"enumHalftone", 2}};
    printer(1, QStringLiteral("010201"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.operation);
        restart();
        i_presenter->clear();
        i_nAbnormalEnds = 0;
        // With a cache in place the records would not be read from the database, and a failure in
        // selectDeviceProfile or enumProfileInk would never happen.
        QFile::remove(colourCache(QStringLiteral("01020100")));
        i_pdb.fail(QString::fromLatin1(c.operation), platform::ZVK_FAILED, c.onlyFor);

        ClProfileControler* failed = colour(1);
        // Even a failed build gives the caller a controller and not nullptr. It is merely empty.
        ASSERT_TRUE(failed);
        EXPECT_EQ(nativeErrors(), 1);
        EXPECT_EQ(i_nAbnormalEnds.load(), 1);
        EXPECT_FALSE(QFile::exists(colourCache(QStringLiteral("01020100"))));
        // One failing record empties the whole list. When only 1012 fails, 1011 is not offered
        // either.
        EXPECT_EQ(failed->getInstallCount(), 0);
        EXPECT_TRUE(failed->getProfileIterator().isEmpty());
        EXPECT_FALSE(failed->getDefaultProfileCode());
        EXPECT_FALSE(failed->getHalftoneGroup(1));

        // Lifts the failure but disposes of nothing, so the new controller below comes from the
        // registry's own decision to build again.
        i_pdb.reset();
        ClProfileControler* again = colour(1);
        EXPECT_NE(again, failed) << "a failed controller is not kept";
        EXPECT_EQ(again->getInstallCount(), 2);
        EXPECT_TRUE(QFile::exists(colourCache(QStringLiteral("01020100"))));
    }
}

TEST_F(ProfileControlerTest, RegistrySharesOneControllerPerModelKey)
{
    printer(1, QStringLiteral("010201"));
    // Printers 1 and 2 have the same model and inner model and so share a key. Printers 3 and 4
    // have one model but the inner models 01 and 02, which makes two keys with separate profiles
    // and caches.
    i_models.addPrinter(2, QStringLiteral("010201"));
    printer(3, QStringLiteral("070101"), false, QStringLiteral("01"));
    i_models.addPrinter(4, QStringLiteral("070101"), QStringLiteral("02"));
    EXPECT_EQ(colour(1), colour(2));
    ASSERT_NE(colour(3), colour(4)) << "another inner model";
    EXPECT_EQ(colour(3)->getKeyIterator(), (QList<qint32>{1321, 1322}));
    EXPECT_EQ(colour(4)->getKeyIterator(), (QList<qint32>{1323, 1324}));
    EXPECT_EQ(colour(4)->getDefaultProfileCode(), 1324);
    EXPECT_TRUE(QFile::exists(colourCache(QStringLiteral("07010101"))));
    EXPECT_TRUE(QFile::exists(colourCache(QStringLiteral("07010102"))));
    EXPECT_EQ(colour(9), nullptr) << "an unknown printer";

    // Printers of one model asking at once get one controller, built once.
    restart();
    printer(5, QStringLiteral("013301"));
    i_models.addPrinter(6, QStringLiteral("013301"));
    // The vector has its full size before the threads start, and each thread writes only its own
    // element, so the results need no lock. They are read after all threads have been joined.
    std::vector<ClProfileControler*> got(8);
    std::vector<std::thread> threads;
    // Even numbers ask for printer 5 and odd ones for printer 6, so the eight requests reach the
    // same key through two printers.
    for (int i = 0; i < 8; ++i)
        threads.emplace_back([&, i] { got[size_t(i)] = colour(5 + i % 2); });
    for (std::thread& t : threads)
        t.join();
    for (ClProfileControler* c : got)
        EXPECT_EQ(c, got.front());
    // Equal pointers alone would not rule out a second controller that was built and thrown away.
    // The single count query does.
    EXPECT_EQ(i_pdb.calls(QStringLiteral("countInstalledFullColorProfile")), 1);
}

// The registries look profiles and special ink sets up only among the controllers made so far.
TEST_F(ProfileControlerTest, RegistryLookUpsSeeOnlyControllersMadeSoFar)
{
    ClProfileControlers& registry = ClProfileControlers::getInstance();
    printer(1, QStringLiteral("010201"));
    printer(2, QStringLiteral("013301"));
    colour(1);
    separation(1);
    // The set and profile 1082 belong to the model of printer 2. That printer is known already,
    // but its controller has not been asked for, and the look-up does not create it.
    EXPECT_FALSE(registry.getSpecialInksetItem(QStringLiteral("15,136")));
    EXPECT_FALSE(registry.getProfileInfo(std::optional<qint32>(1082)));

    colour(2);
    const std::shared_ptr<SpecialInksetItem> whiteClear = registry.getSpecialInksetItem(QStringLiteral("15,136"));
    ASSERT_TRUE(whiteClear);
    EXPECT_EQ(whiteClear->getCode(), 2);
    EXPECT_EQ(registry.getSpecialInksetItem(QStringLiteral("136,137"))->getCode(), 4);
    EXPECT_FALSE(registry.getSpecialInksetItem(QStringLiteral("")));
    // The codes are compared as one text, order included: 15,136 is found and 136,15 is not.
    EXPECT_FALSE(registry.getSpecialInksetItem(QStringLiteral("136,15")));
    EXPECT_EQ(registry.getProfileInfo(std::optional<qint32>(1082))->getCode(), 1082);
    EXPECT_EQ(registry.getProfileInfo(RS1300_V3)->getCode(), 1012);
    EXPECT_EQ(SpProfileControlers::getInstance().getProfileInfo(QStringLiteral("rs1300_sep_glossyvinyl_720x720_v2.icc"))->getCode(),
              5011);
    // The two registries are separate, so a colour profile cannot be found by its name among the
    // separations.
    EXPECT_FALSE(SpProfileControlers::getInstance().getProfileInfo(RS1300_V3));
}

TEST_F(ProfileControlerTest, EmptyNamesAskNothing)
{
    printer(1, QStringLiteral("010201"));
    ClProfileControler* c = colour(1);
    // Building the controller has already used the database. Counting starts after it, so the
    // total at the end covers the look-ups alone.
    i_pdb.reset();
    EXPECT_FALSE(c->getProfileCode(QStringLiteral("")));
    EXPECT_FALSE(c->isProfileInstalled(QString()));
    EXPECT_FALSE(c->getProfileInfo(QString()));
    EXPECT_EQ(c->getProfileName(std::nullopt), QStringLiteral(""));
    // The empty optional picks the overload for codes, which answers false without asking the
    // database.
    EXPECT_FALSE(c->isProfileExist(std::optional<qint32>()));
    EXPECT_EQ(i_pdb.totalCalls(), 0);
}

// The class factory picks the controller of a method, or of a profile code or name.
TEST_F(ProfileControlerTest, ClassFactoryPicksTheControllerOfAMethodOrProfile)
{
    // Connects the class factory with the two controller registries; the look-ups below go through
    // it.
    ProfileDbClasses::registerClasses();
    printer(1, QStringLiteral("010201"));
    // The type of the second argument decides its meaning: a plain qint32 is a method, an optional
    // is a profile code and a string is a profile name. Method 0 leads to the colour controller, 2
    // to the separation controller and 3 to none.
    EXPECT_EQ(ClassUtil::getDeviceProfileControlerInstance(1, qint32(0)), colour(1));
    EXPECT_EQ(ClassUtil::getDeviceProfileControlerInstance(1, qint32(2)), separation(1));
    EXPECT_EQ(ClassUtil::getDeviceProfileControlerInstance(1, qint32(3)), nullptr);
    EXPECT_EQ(ClassUtil::getDeviceProfileControlerInstance(1, std::optional<qint32>(1011)), colour(1));
    // No method is given here. The name belongs to an installed separation profile, and that
    // selects the controller.
    EXPECT_EQ(ClassUtil::getDeviceProfileControlerInstance(1, QStringLiteral("RS1300_Sep_GlossyVinyl_720x720_v2.icc")),
              separation(1));
    // The sources are kept by the class factory beyond this test, so they are emptied again for
    // the tests that follow.
    ClassUtil::setDeviceProfileControlerSources({}, {}, {}, {});
}

} // namespace
