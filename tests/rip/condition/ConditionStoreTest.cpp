// The condition stores of the four methods and their registries, over the profile database the
// build made and a hot-folder controller that keeps its folders in memory.

#include "rip/condition/ConditionControlers.h"
#include "rip/condition/ConditionClasses.h"
#include "rip/condition/IfConditionWindow.h"
#include "rip/db/DbRecord.h"
#include "rip/db/DbRecords.h"
#include "rip/db/DeviceProfile.h"
#include "rip/db/ProfileDbClasses.h"
#include "rip/db/ProfileDbFixture.h"
#include "rip/hot/AbHotControler.h"
#include "rip/instance/ClassUtil.h"
#include "rip/properties/JobDocumentClasses.h"
#include "rip/properties/PropCondition.h"
#include "rip/properties/XmlEdit.h"
#include "rip/properties/XmlPrint.h"
#include "rip/versionup/VersionUpProcessor.h"
#include "rip/condition/MemoryHot.h"

#include "cmn/lang/STRING.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSet>

#include <atomic>
#include <future>

using rip::PropCondition;

namespace {

QString L(const char* s)
{
    return QString::fromLatin1(s);
}

// Runs the real stores against the profile database and the files below the fixture's folders,
// with hot folders kept in memory. The registries and the hot-folder source are shared by the
// whole process, so each test clears them before and after itself.
class ConditionStoreTest : public dbtest::ProfileDbFixture {
protected:
    void SetUp() override
    {
        // The base comes first, since the printers and folders set up below rely on its
        // environment.
        ProfileDbFixture::SetUp();
        rip::JobDocumentClasses::registerClasses();
        rip::ProfileDbClasses::registerClasses();
        rip::ConditionClasses::registerClasses();
        // Drops stores that an earlier test in the same process may have left, which would still
        // list that test's conditions.
        disposeRegistries();
        // Printer 1 serves store() and vxStore(), printer 3 the registry test.
        printer(1, QStringLiteral("010201"));
        printer(3, QStringLiteral("010201"));
        // The callback returns the address of a member of this fixture, so TearDown() has to
        // withdraw it before the fixture goes.
        rip::ClassUtil::setHotControlerSource([this] { return &hot; });
        ASSERT_TRUE(QDir().mkpath(i_env->queryHotRootDir()));
    }

    void TearDown() override
    {
        // The stores go first, while the hot-folder controller and the environment they were made
        // with still exist.
        disposeRegistries();
        rip::ClassUtil::setHotControlerSource({});
        ProfileDbFixture::TearDown();
    }

    // Disposing a registry makes its next getInstance() start without stores. Tests also do this
    // halfway to force a fresh load from disk.
    static void disposeRegistries()
    {
        rip::ClConditionControlers::disposeInstance();
        rip::ApConditionControlers::disposeInstance();
        rip::RpConditionControlers::disposeInstance();
        rip::VxConditionControlers::disposeInstance();
        rip::VersionUpProcessor::disposeInstance();
    }

    // Asks the registry on every call instead of keeping the store, so that after a disposal the
    // next call gets the new one. Don't hold the reference across a disposal.
    rip::ApConditionControler& store() { return *rip::ApConditionControlers::getInstance().getControler(1); }
    rip::VxConditionControler& vxStore() { return *rip::VxConditionControlers::getInstance().getControler(1); }
    // Method 1 is the one store() works with; printer-data conditions pass 3. The name is appended
    // directly, so the queried path has to end with a separator.
    QString folderOf(const QString& name, int method = 1) const { return i_env->queryConditionDir_(1, method) + name; }

    // Dereferences the lookup, so the condition must exist; the same holds for portOf().
    bool hotOf(const QString& name) { return store().getProperty(name)->getBoolean(L(PropCondition::B_HOT_FOLDER)); }
    qint32 portOf(const QString& name) { return store().getProperty(name)->getInteger(L(PropCondition::I_PORT_NO)); }

    // A message of that key was shown to the operator (its text up to the first placeholder).
    bool shown(const char* key) const
    {
        const QString text = rip::MsgLocalizer::getInstance().getString(L(key));
        // A text without a placeholder gives index -1, and left(-1) returns the whole string. A
        // text that began with a placeholder would give an empty head and match any message, so
        // this helper is of no use for such a key.
        const QString head = text.left(text.indexOf(QLatin1Char('{')));
        for (const auto& e : i_presenter->messages())
            if (e.text.startsWith(head))
                return true;
        return false;
    }

    conditiontest::MemoryHot hot;
    // The component messages are shown against: the stores and the presenter only pass it on.
    int component = 0;
    QWidget* window() { return reinterpret_cast<QWidget*>(&component); }
};

} // namespace

// The intake reads a condition's documents on its own thread while the condition window puts
// newly saved ones in their place: every read answers a whole document, old or new.
TEST_F(ConditionStoreTest, DocumentsPutInPlaceWhileAnotherThreadReadsThem)
{
    ASSERT_TRUE(store().addCondition("Standard", false, nullptr));
    const auto condition = store().getProperty("Standard");
    ASSERT_TRUE(condition);
    // Every document put in place below is a clone carrying this same name, so a read is whole
    // exactly when it shows the name.
    const QString profile = condition->getEditParam()->getRgbProfileName();
    std::atomic<bool> done{false};
    std::atomic<int> reads{0};
    // The async policy forces a real thread. A deferred task would not start before get(), and the
    // loop below would wait for its reads until the deadline.
    auto reader = std::async(std::launch::async, [&] {
        int whole = 0;
        while (!done.load()) {
            const auto edit = condition->getEditParam();
            const auto print = condition->getPrintParam();
            // Counts a read only when both documents are there and the name is intact; the total
            // number of reads is kept apart, so one bad read makes the two differ.
            whole += edit && print && edit->getRgbProfileName() == profile ? 1 : 0;
            ++reads;
        }
        return whole;
    });
    const auto edit = condition->getEditParam();
    const auto print = condition->getPrintParam();
    // Documents are put in place until the reader has read a good many of them, however late a
    // busy machine lets it begin.
    QDeadlineTimer deadline(60000);
    // Goes on until there have been at least 2000 replacements and 200 reads, whichever takes
    // longer, and gives up after 60 seconds.
    for (int i = 0; (i < 2000 || reads.load() < 200) && !deadline.hasExpired(); ++i) {
        // A new object is needed each round, because the test is about replacing documents and not
        // about editing one in place. The cast gives null if the clone has another type.
        auto nextEdit = std::dynamic_pointer_cast<rip::XmlEdit>(edit->clone());
        auto nextPrint = std::dynamic_pointer_cast<rip::XmlPrint>(print->clone());
        ASSERT_TRUE(nextEdit && nextPrint);
        condition->setEditParam(nextEdit);
        condition->setPrintParam(nextPrint);
    }
    // Must come before get(), as the reader loops until it sees this flag.
    done = true;
    const int whole = reader.get();
    // Fails if the deadline ended the loop before the reader had done enough, in which case the
    // next check would prove little.
    EXPECT_GE(reads.load(), 200);
    EXPECT_EQ(whole, reads.load());
}

TEST_F(ConditionStoreTest, NamesThatCannotBecomeFoldersSharesOrQueues)
{
    // A null key marks an acceptable name. The last field is the text that the message must quote.
    struct Case {
        QString name;
        const char* key;
        QString offending;
    };
    // The quoted text collects the refused characters in the order of the name: "Poster:A1?" gives
    // ":?". Names made only of dots or only of blanks are refused as a whole, although a leading
    // dot or a blank inside a name is allowed.
    const Case cases[] = {
        {"", "EJ0_PRP000_NO_NAME", ""},
        {QString(300, QLatin1Char('a')), "EJ0_PRP001_TOO_LONG", ""},
        {"Poster/A1", "EJ1_PRP002_INVALID_CHAR", "/"},
        {"Poster:A1?", "EJ1_PRP002_INVALID_CHAR", ":?"},
        {"Poster!", "EJ1_PRP002_INVALID_CHAR", "!"},
        {".", "EJ1_PRP002_INVALID_CHAR", "."},
        {"..", "EJ1_PRP002_INVALID_CHAR", ".."},
        {"...", "EJ1_PRP002_INVALID_CHAR", "..."},
        {"   ", "EJ1_PRP002_INVALID_CHAR", "   "},
        {"Poster\tA1", "EJ1_PRP002_INVALID_CHAR", "\t"},
        {"Poster A1", nullptr, ""},
        {".Poster", nullptr, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        cmn::STRING message;
        EXPECT_EQ(store().checkConditionName(c.name, message), c.key == nullptr);
        if (!c.key)
            continue;
        // Rows that quote nothing compare with the plain text, the others with the text after its
        // placeholder is filled.
        const QString expected = c.offending.isEmpty()
            ? rip::MsgLocalizer::getInstance().getString(L(c.key))
            : rip::MsgLocalizer::getInstance().getFormatString(L(c.key), c.offending);
        EXPECT_EQ(message.getString(), expected);
        // Nothing is made under such a name, nor removed.
        EXPECT_FALSE(store().addCondition(c.name, true, nullptr));
        // Removal has to refuse these names too: a path built from ".." would lead to the folder
        // above the conditions.
        EXPECT_FALSE(store().removeCondition(c.name, nullptr));
    }
    // Looks at the disk and not at the store's list, so a folder left behind by a refused add
    // would be found.
    EXPECT_TRUE(QDir(i_env->queryConditionDir(1, 1)).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());
}

TEST_F(ConditionStoreTest, AConditionTakesItsDefaultsFromThePrintersProfiles)
{
    ASSERT_TRUE(store().addCondition("Standard", false, nullptr));
    for (const char* f : {"Condition.properties", "SpoolInfo.xml", "EditParam.xml", "PrintParam.xml", "AreaParam.xml"})
        EXPECT_TRUE(QFileInfo::exists(folderOf("Standard") + "/" + f)) << f;
    // Found in another case than it was added in: names are compared without regard to case.
    const auto condition = store().getProperty("standard");
    ASSERT_TRUE(condition);
    // The second argument of addCondition() ends up as this flag.
    EXPECT_FALSE(condition->getBoolean(L(PropCondition::REMOVABLE)));
    EXPECT_FALSE(condition->getBoolean(L(PropCondition::B_HOT_FOLDER)));

    auto& rgb = rip::RgbProfileControler::getInstance();
    auto& cmyk = rip::CmykProfileControler::getInstance();
    const auto edit = condition->getEditParam();
    EXPECT_EQ(edit->getRgbProfileCode(), rgb.getDefaultProfileCode(1));
    EXPECT_EQ(edit->getRgbProfileName(), rgb.getProfileName(rgb.getDefaultProfileCode(1)));
    EXPECT_EQ(edit->getCmykProfileCode(), cmyk.getDefaultProfileCode(1));

    // The device profiles are chosen by printer and method, while the RGB and CMYK defaults above
    // are asked for by printer alone.
    rip::AbDeviceProfileControler* devices = rip::ClassUtil::getDeviceProfileControlerInstance(1, 1);
    ASSERT_TRUE(devices);
    const auto profile = devices->getProfileInfo(devices->getDefaultProfileCode());
    ASSERT_TRUE(profile);
    const auto print = condition->getPrintParam();
    EXPECT_EQ(print->getDeviceProfileName(), profile->getName());
    EXPECT_EQ(print->getSpecialColorset(), 0);
    // Compares the objects, not their contents: the store gives out the same condition it returned
    // by name.
    EXPECT_EQ(store().getDefaultCondition(), condition);

    // Adding it again changes nothing.
    const QByteArray before = testsupport::readFile(folderOf("Standard") + "/PrintParam.xml");
    // Reports success although the name, compared without case, is already taken. The file must
    // keep its bytes and the list its one entry in the original spelling.
    EXPECT_TRUE(store().addCondition("STANDARD", true, nullptr));
    EXPECT_EQ(testsupport::readFile(folderOf("Standard") + "/PrintParam.xml"), before);
    EXPECT_EQ(store().enumAllCondition(), QStringList{"Standard"});
}

// Builds device profiles by hand to fix how their values turn into print settings, and which
// settings stay unset.
TEST_F(ConditionStoreTest, DefaultPrintSettingsFromADeviceProfile)
{
    // The plain numbers go into the profile; the optional ones are what the print settings must
    // hold afterwards, with no value meaning unset.
    struct Case {
        QList<qint32> passes;
        qint32 defaultPass, mask, major, density2, direction, highSpeed, halftone, layers;
        std::optional<qint32> pass;
        std::optional<bool> selectMask, fastPrint, smooth;
    };
    // In the first row the default pass 8 is used. In the second it is -1, so the first listed
    // pass, 4, is taken. In the third there are no passes, so the pass stays unset although the
    // default says 8. High speed 1, 0 and -1 go with fast print true, false and unset.
    const Case cases[] = {
        {{4, 8}, 8, 0, 3, 1, 2, 1, 5, 2, 8, false, true, false},
        {{4, 8}, -1, 2, 3, -1, -1, 0, -1, -1, 4, true, false, false},
        {{}, 8, 2, 2, 0, 0, -1, 0, 0, std::nullopt, std::nullopt, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        rip::DeviceProfile profile;
        profile.setCode(77);
        rip::DbRecords rows;
        // The row has to exist before the values are set on it.
        rows.addRecord();
        rows.set(L(rip::DbRecord::DEVICE_PROFILE_NAME), QStringLiteral("Gloss 720"));
        rows.set(L(rip::DbRecord::DEFAULT_PASS), c.defaultPass);
        rows.set(L(rip::DbRecord::MAJOR_VERSION), c.major);
        rows.set(L(rip::DbRecord::DEFAULT_DIRECTION), c.direction);
        rows.set(L(rip::DbRecord::DEFAULT_HIGHSPEED), c.highSpeed);
        rows.set(L(rip::DbRecord::DEFAULT_HALF_TONE_CODE), c.halftone);
        rows.set(L(rip::DbRecord::DEFAULT_LAYER_COUNT), c.layers);
        profile.setRecord(rows.getRecord());
        profile.setPasses(c.passes);
        profile.setMaskPattern(c.mask);
        profile.setDensity2Layer(c.density2);
        rip::XmlPrint print;
        ASSERT_TRUE(store().setDefaultPrintParam(print, profile));
        EXPECT_EQ(print.getDeviceProfileCode(), 77);
        EXPECT_EQ(print.getDeviceProfileName(), "Gloss 720");
        EXPECT_EQ(print.getPass(), c.pass);
        EXPECT_EQ(print.getSelectMaskPattern(), c.selectMask);
        EXPECT_EQ(print.getFastPrint(), c.fastPrint);
        EXPECT_EQ(print.getSmoothGradation(), c.smooth);
        // Only -1 means unset. The 0 in the third row is a real value and must arrive as 0, as
        // with the halftone below.
        EXPECT_EQ(print.getDensity2Layer(), c.density2 == -1 ? std::nullopt : std::optional<qint32>(c.density2));
        EXPECT_EQ(print.getHalftone(), c.halftone == -1 ? std::nullopt : std::optional<qint32>(c.halftone));
        EXPECT_EQ(print.getSpecialColorset(), 0);
    }
}

// Covers which condition is the default and how many conditions a store accepts.
TEST_F(ConditionStoreTest, TheDefaultConditionAndTheLimit)
{
    ASSERT_TRUE(store().addCondition("B-Standard", false, nullptr));
    ASSERT_TRUE(store().addCondition("A-Poster", true, nullptr));
    // Released settings of a condition that sorts first are loaded again.
    store().disposeProperty("A-Poster");
    // "A-Poster" sorts first but was added as removable, so the default is the condition that is
    // not removable, whatever its place in the list.
    EXPECT_EQ(store().getDefaultCondition()->getDir(), folderOf("B-Standard"));
    ASSERT_TRUE(store().removeCondition("B-Standard"));
    // With only a removable condition left there is no default, and the answer is null.
    EXPECT_EQ(store().getDefaultCondition(), nullptr);

    // Fill to 99 conditions (folders the store lists when it is made).
    for (int i = store().enumAllCondition().size(); i < 99; ++i)
        ASSERT_TRUE(QDir().mkpath(folderOf(QStringLiteral("C%1").arg(i, 3, 10, QLatin1Char('0')))));
    // The running store does not know the folders just made, so a new one is needed to list them:
    // "A-Poster" and C001 to C098 make 99.
    rip::ApConditionControlers::disposeInstance();
    EXPECT_EQ(store().enumAllCondition().size(), 99);
    EXPECT_TRUE(store().checkConditionCount());
    ASSERT_TRUE(QDir().mkpath(folderOf("Last")));
    // Asking for a folder made after the listing takes it into the store, which brings the count
    // to 100.
    EXPECT_TRUE(store().getProperty("Last"));
    // 99 conditions pass the check above and 100 do not.
    EXPECT_FALSE(store().checkConditionCount());
}

// Follows one condition from no hot folder to a bound one and back, checking the settings, the
// controller and the disk.
TEST_F(ConditionStoreTest, BindingAndUnbindingHotFolders)
{
    ASSERT_TRUE(store().addCondition("Poster", true, nullptr));
    ASSERT_TRUE(store().forcePort("Poster", true, window()));
    EXPECT_TRUE(hotOf("Poster"));
    EXPECT_EQ(portOf("Poster"), 1);
    // Tested before the lookups because indexing a map adds a missing key.
    ASSERT_TRUE(hot.folders.contains(1));
    EXPECT_TRUE(hot.folders[1].queue);
    EXPECT_TRUE(hot.folders[1].shared);
    EXPECT_EQ(hot.folders[1].method, 1);
    // Asked again: nothing to do.
    EXPECT_TRUE(store().forcePort("Poster", true));
    EXPECT_EQ(hot.folders.size(), 1);

    ASSERT_TRUE(store().forcePort("Poster", false));
    EXPECT_FALSE(hotOf("Poster"));
    // 0 is the number of a condition without a hot folder.
    EXPECT_EQ(portOf("Poster"), 0);
    EXPECT_TRUE(hot.folders.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(i_env->queryHotRootDir_() + "Poster"));
}

// Makes binding fail at three points in turn. Each time the condition must stay without a hot
// folder, so each cause is taken away again before the next is set up.
TEST_F(ConditionStoreTest, AHotFolderThatCannotBeBoundLeavesTheConditionWithout)
{
    ASSERT_TRUE(store().addCondition("Poster", true, nullptr));
    // A folder of that name exists already under the hot-folder root.
    ASSERT_TRUE(QDir().mkpath(i_env->queryHotRootDir_() + "Poster"));
    EXPECT_FALSE(store().forcePort("Poster", true, window()));
    EXPECT_TRUE(shown("IJ0_HOT004_EXIST"));
    EXPECT_FALSE(hotOf("Poster"));
    EXPECT_TRUE(hot.folders.isEmpty());
    // Without this the next attempt would still fail on the existing folder and never reach the
    // search for a number.
    QDir(i_env->queryHotRootDir_() + "Poster").removeRecursively();

    // No free number.
    hot.lastPort = 0;
    // With 0 as the last number there is none to give out.
    EXPECT_FALSE(store().forcePort("Poster", true, window()));
    EXPECT_TRUE(shown("EJ0_HOT005_MAX_OVER"));
    hot.lastPort = 29;

    // The printer queue cannot be installed: the folder goes again.
    hot.failQueue = true;
    EXPECT_FALSE(store().forcePort("Poster", true, window()));
    EXPECT_FALSE(hotOf("Poster"));
    EXPECT_TRUE(hot.folders.isEmpty());
    // The folder had been made before the queue failed, so this shows that the earlier step is
    // undone.
    EXPECT_FALSE(QFileInfo::exists(i_env->queryHotRootDir_() + "Poster"));
}

// Runs copy, rename and removal on one set of conditions; the numbers expected further down depend
// on the hot folders made before them.
TEST_F(ConditionStoreTest, CopiesRenamesAndRemovals)
{
    ASSERT_TRUE(store().addCondition("Standard", false, nullptr));
    ASSERT_TRUE(store().addCondition("Poster", true, nullptr));
    ASSERT_TRUE(store().forcePort("Poster", true));

    // A copy of the default condition is removable; a copy of a hot condition gets its own
    // hot folder with a new number.
    ASSERT_TRUE(store().copyCondition("Standard", "Standard copy"));
    EXPECT_TRUE(store().getProperty("Standard copy")->getBoolean(L(PropCondition::REMOVABLE)));
    EXPECT_FALSE(hotOf("Standard copy"));
    ASSERT_TRUE(store().copyCondition("Poster", "Poster copy"));
    EXPECT_TRUE(hotOf("Poster copy"));
    // "Poster" holds number 1, so the copy gets 2 instead of sharing its source's folder.
    EXPECT_EQ(portOf("Poster copy"), 2);
    EXPECT_EQ(hot.folders[2].condition, "Poster copy");
    EXPECT_EQ(testsupport::readFile(folderOf("Poster copy") + "/PrintParam.xml"),
              testsupport::readFile(folderOf("Poster") + "/PrintParam.xml"));
    // The copy's settings also survive a fresh load (no backup brings the source's back).
    rip::ApConditionControlers::disposeInstance();
    EXPECT_TRUE(store().getProperty("Standard copy")->getBoolean(L(PropCondition::REMOVABLE)));
    // A target that exists is refused.
    EXPECT_FALSE(store().copyCondition("Poster", "Standard"));

    ASSERT_TRUE(store().renameCondition("Poster copy", "Banner", nullptr));
    EXPECT_FALSE(QFileInfo::exists(folderOf("Poster copy")));
    EXPECT_TRUE(hotOf("Banner"));
    // "Banner" is hot while number 2 is gone, so renaming does not carry the number over: the new
    // name is bound anew and the old binding released.
    EXPECT_FALSE(hot.folders.contains(2));

    // Emptying every hot folder, then removing every condition.
    const int emptied = hot.emptied;
    EXPECT_TRUE(store().removeAllHotFolderFiles(nullptr));
    // Two of the four conditions are hot, "Poster" and "Banner".
    EXPECT_EQ(hot.emptied - emptied, 2);
    // Takes "Standard" as well, although it was added as not removable: that flag does not hold
    // back this call.
    EXPECT_TRUE(store().removeAllCondition(window()));
    EXPECT_TRUE(store().enumAllCondition().isEmpty());
    EXPECT_TRUE(hot.folders.isEmpty());
    EXPECT_TRUE(QDir(i_env->queryConditionDir(1, 1)).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());
    EXPECT_TRUE(shown("IJ1_CND001_REMOVE"));
    EXPECT_TRUE(shown("IJ1_CND005_REMOVED"));
}

TEST_F(ConditionStoreTest, AFailedAddLeavesNothingListed)
{
    // A printer whose model the profile database does not know: no default device profile.
    printer(5, QStringLiteral("999901"));
    // Printer 5 has its own store in the same registry, apart from the one store() returns.
    rip::ApConditionControler& other = *rip::ApConditionControlers::getInstance().getControler(5);
    EXPECT_FALSE(other.addCondition("Standard", false, nullptr));
    EXPECT_TRUE(other.enumAllCondition().isEmpty());
    // The add has to clean up on disk too, since a new store lists its conditions from the folders
    // and would show a half-made one.
    EXPECT_FALSE(QFileInfo::exists(i_env->queryConditionDir_(5, 1) + "Standard"));
}

// Checks that each printer gets one store per method and that ClassUtil finds the same stores by
// number.
TEST_F(ConditionStoreTest, Registries)
{
    auto& cl = rip::ClConditionControlers::getInstance();
    // Keys are padded to two digits.
    EXPECT_EQ(rip::ClConditionControlers::getKey(3), "03");
    EXPECT_EQ(rip::ClConditionControlers::getKey(12), "12");
    // Asking whether a store exists must not create it, or the concurrent requests below would no
    // longer be the first.
    EXPECT_FALSE(cl.isExistControler(3));
    // First requests from two threads at once give one store.
    auto a = std::async(std::launch::async, [&] { return cl.getControler(3); });
    auto b = std::async(std::launch::async, [&] { return cl.getControler(3); });
    rip::ClConditionControler* store = a.get();
    // Both threads must get the same object; two stores for one printer would each keep a list of
    // their own.
    EXPECT_EQ(store, b.get());
    EXPECT_EQ(store->getPrinterNo(), 3);
    EXPECT_EQ(store->getMethod(), 0);
    EXPECT_TRUE(cl.isExistControler(3));
    // Disposes the store of this printer only. The pointer taken above must not be used after
    // this.
    cl.disposeControler(3);
    EXPECT_FALSE(cl.isExistControler(3));

    // The second number is the method. 4 names none, so the answer is null and callers have to
    // test for it.
    EXPECT_EQ(rip::ClassUtil::getConditionControlerInstance(1, 4), nullptr);
    EXPECT_EQ(rip::ClassUtil::getConditionControlerInstance(1, 3), rip::VxConditionControlers::getInstance().getControler(1));
    EXPECT_EQ(rip::ClassUtil::getConditionControlerInstance(1, 2)->getMethod(), 2);
}

// Printer-data conditions differ from the others: adding one binds its hot folder at once, and
// without that folder the condition is not kept.
TEST_F(ConditionStoreTest, PrinterDataConditions)
{
    ASSERT_TRUE(vxStore().addCondition("Direct", false, window()));
    const auto condition = vxStore().getProperty("Direct");
    EXPECT_TRUE(condition->getBoolean(L(PropCondition::B_HOT_FOLDER)));
    // Their numbers run downwards from -1, apart from the positive ones of the other methods.
    EXPECT_EQ(condition->getInteger(L(PropCondition::I_PORT_NO)), -1);
    EXPECT_FALSE(hot.folders[-1].queue) << "no printer queue for printer-data files";
    EXPECT_EQ(hot.folders[-1].method, 3);
    EXPECT_FALSE(QFileInfo::exists(folderOf("Direct", 3) + "/EditParam.xml"));
    // Its folder exists: nothing changes.
    EXPECT_TRUE(vxStore().addCondition("Direct", true, window()));
    // Still one folder, so the repeated add did not bind a second time.
    EXPECT_EQ(hot.folders.size(), 1);
    // Answers true but makes nothing, as the next check shows; the result alone does not tell that
    // a copy exists.
    EXPECT_TRUE(vxStore().copyCondition("Direct", "Other", window()));
    EXPECT_FALSE(QFileInfo::exists(folderOf("Other", 3)));

    // No free printer-data number: the condition is not kept.
    hot.lastVxlPort = 1;
    // Number -1 is taken by "Direct" and the limit is one, so binding fails and the folder already
    // made for "Second" is removed again.
    EXPECT_FALSE(vxStore().addCondition("Second", true, window()));
    EXPECT_TRUE(shown("EJ0_HOT005_MAX_OVER"));
    EXPECT_FALSE(QFileInfo::exists(folderOf("Second", 3)));
    EXPECT_EQ(vxStore().enumAllCondition(), QStringList{"Direct"});

    // The hot folder is gone already: the condition and its folder are removed all the same.
    hot.folders.clear();
    // A missing hot folder must not block removal, or the condition could never be deleted.
    EXPECT_TRUE(vxStore().removeCondition("Direct", window()));
    EXPECT_FALSE(QFileInfo::exists(folderOf("Direct", 3)));
    EXPECT_TRUE(vxStore().enumAllCondition().isEmpty());
}

TEST_F(ConditionStoreTest, TheConditionWindowLink)
{
    // A window that writes each call as a line into one list, so the order of calls can be
    // compared as well as their content. The calls that no check needs do nothing.
    struct Window final : rip::IfConditionWindow {
        void showAdvice(const QString& t) override { shown << "advice " + t; }
        void showError(const QString& t) override { shown << "error " + t; }
        void showInfo(const QString& t) override { shown << "info " + t; }
        void showQuietInfo(const QString& t) override { shown << "quiet " + t; }
        void showWarning(const QString& t) override { shown << "warning " + t; }
        QWidget* getGuidance() override { return nullptr; }
        void showForwardAnimation() override { shown << "forward"; }
        void showForwardReverseAnimation() override {}
        void showReverseAnimation() override {}
        void showReverseForwardAnimation() override {}
        void startProgress() override { shown << "start"; }
        void stopProgress() override { shown << "stop"; }
        void setWindowEnabled(bool on) override { enabled = on; }
        void toFront() override { ++fronts; }
        QStringList shown;
        bool enabled = true;
        int fronts = 0;
    };
    Window window;
    int made = 0;
    // The factory is static and serves every store, so it is told the printer and method and
    // returns null where it has no window. It captures locals of this test and is withdrawn at the
    // end.
    rip::AbEditableConditionControler::setConditionWindowFactory([&](int printerNo, int method) -> rip::IfConditionWindow* {
        ++made;
        return printerNo == 1 && method == 1 ? &window : nullptr;
    });
    EXPECT_FALSE(store().isConditionWindowAlive());
    // There is no window yet, so this text is dropped; the list compared below does not contain
    // it.
    store().showInfo("before");
    store().createConditionWindow();
    store().createConditionWindow();
    // The second request reuses the open window, so the factory ran once.
    EXPECT_EQ(made, 1);
    EXPECT_EQ(window.fronts, 1) << "opened again: brought to the front";
    store().showWarning("w");
    store().startProgress();
    store().showForwardAnimation();
    store().stopProgress();
    EXPECT_EQ(window.shown, (QStringList{"warning w", "start", "forward", "stop"}));

    // Shut-down disables the open windows of every printer's store.
    rip::ApConditionControlers::getInstance().enableConditionWindow(false);
    EXPECT_FALSE(window.enabled);
    // The store only holds a pointer to a window owned elsewhere, here by this test, so it has to
    // be told when the window closes and forget it.
    store().notifyConditionWindowClosed();
    EXPECT_FALSE(store().isConditionWindowAlive());
    rip::AbEditableConditionControler::setConditionWindowFactory({});
}
