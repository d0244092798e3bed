// The store every kind of adjustment set shares (shown on the cut store, the simplest kind), the
// per-model registries, and the two stores with read-only default sets.

#include "AdjustFixture.h"

#include "cmn/lang/STRING.h"
#include "rip/adjust/AdjustClasses.h"
#include "rip/adjust/AdjustControlers.h"
#include "rip/literal/LiteralText.h"
#include "rip/localize/LiteralLocalizer.h"
#include "rip/instance/ClassUtil.h"
#include "rip/properties/AbPropArea.h"
#include "rip/properties/PropCut.h"
#include "rip/properties/PropDeviceAdjust.h"

#include <QThread>
#include <QWaitCondition>

#include <atomic>
#include <functional>
#include <thread>

using namespace rip;
using adjusttest::AdjustFixture;

namespace {

// The helpers reach the cut store of printer 1 through the registry, so a row works on the same
// controller that the program would get.
class AdjustStoreTest : public AdjustFixture {
protected:
    CutControler& cuts()
    {
        CutControler* c = CutControlers::getInstance().getControler(1);
        EXPECT_TRUE(c);
        return *c;
    }
    QString cutFile(const QString& file) const { return store(QStringLiteral("Cut")) + u'/' + file; }
};

} // namespace

namespace {

// A step that checks a name: a null message means that the name passes.
std::function<void(CutControler&)> nameCheck(const QString& name, const QString& message)
{
    // Name and message are captured by value because the step runs long after this call has
    // returned and its arguments are gone.
    return [name, message](CutControler& c) {
        // The holder starts with a known text, so the check shows both halves of the contract: a
        // refusal fills in the message and a pass leaves the holder alone.
        cmn::STRING holder(QStringLiteral("untouched"));
        EXPECT_EQ(c.checkPropertyName(name, holder), message.isNull()) << name.toStdString();
        EXPECT_EQ(holder.getString(), message.isNull() ? QStringLiteral("untouched") : message) << name.toStdString();
    };
}

// Gives n file names with a number padded to three digits: numbered(2) is Set000.properties and
// Set001.properties. Padding keeps the names distinct and of one length.
QStringList numbered(int n)
{
    QStringList files;
    for (int i = 0; i < n; ++i)
        files << QStringLiteral("Set%1.properties").arg(i, 3, 10, QChar(u'0'));
    return files;
}

} // namespace

// Each row starts from an empty store folder holding the row's files, lists it, runs the
// row's step and looks at the names listed (unless the row lists none to look at, "*") and
// the files left.
TEST_F(AdjustStoreTest, StoreCases)
{
    // Every file of a row gets this same text, a cut set without colour entries, because the rows
    // are about names and files and not about values.
    const QByteArray set = "#Cut setting\nColorNameCutCount=0\nCutMode=0\n_VERSION=2.00\n";
    // A marker compared with the whole expected list. "*" is among the characters the name check
    // refuses, so it does not clash with a list a row expects.
    const QStringList any{"*"};
    // The longest name the folder leaves room for: folder, separator, name and ".properties"
    // make 260 characters.
    const QString longest = QString(260 - store("Cut").size() - 1 - int(sizeof(".properties") - 1), u'n');
    struct Case {
        const char* what;
        QStringList files;
        // May be empty, for rows that need nothing beyond the listing; the loop tests it before
        // the call.
        std::function<void(CutControler&)> step;
        QStringList listed;
        QStringList present;
        QStringList absent;
    };
    // In each row the order is: title, files to create, step, names listed afterwards, files that
    // must exist, files that must not.
    const Case cases[] = {
        {"a set and its backup in other case are one set", {"Fine.properties", "fine.properties.bak"}, {}, {"Fine"}, {}, {}},
        {"a lone backup is listed and put back when asked for", {"Lost.properties.bak"},
         [](CutControler& c) { EXPECT_TRUE(c.isExistProperty("Lost")); }, {"Lost"}, {"Lost.properties"}, {}},
        {"a backup that cannot be copied back is no set", {},
         [this](CutControler& c) {
             ASSERT_TRUE(QDir().mkpath(cutFile("Broken.properties.bak")));   // a folder: nothing to copy
             EXPECT_FALSE(c.isExistProperty("Broken"));
             EXPECT_FALSE(c.isExistProperty("None"));
         },
         {}, {}, {"Broken.properties"}},
        {"a name keeps its dots", {"my.set.properties", "b.properties"}, {}, {"b", "my.set"}, {}, {}},
        {"other files are not sets", {"a.txt", "x.properties.legacy", "y.PROPERTIES"}, {}, {"y"}, {}, {}},
        {"a name registered in another case replaces the listed one", {"abc.properties"},
         [](CutControler& c) { c.newProperty("ABC"); }, {"ABC"}, {}, {}},
        {"forgetting an unlisted name adds nothing", {}, [](CutControler& c) { c.disposeProperty("Ghost"); }, {}, {}, {}},
        {"299 sets take one more, 300 do not", numbered(299),
         [](CutControler& c) {
             // The limit is 300 sets: with 299 listed there is room for one, and the new set
             // brings the count to 300, where the same question is answered with false.
             EXPECT_TRUE(c.checkPropertyCount());
             c.newProperty("One more");
             EXPECT_FALSE(c.checkPropertyCount());
         },
         any, {}, {}},
        {"an existing name passes the name check", {"Fine.properties"}, nameCheck("Fine", QString()), {"Fine"}, {}, {}},
        {"characters a file name cannot hold, in the order of the list", {},
         nameCheck("a/b:c", msg("EJ1_PRP002_INVALID_CHAR", "/:")), {}, {}, {}},
        {"';' could not be read back from a job", {}, nameCheck("x|y;z*", msg("EJ1_PRP002_INVALID_CHAR", "*|;")), {}, {}, {}},
        // A job's documents name the set: only "." and ".." would leave the folder there.
        {"the name ..", {}, nameCheck("..", msg("EJ1_PRP002_INVALID_CHAR", "..")), {}, {}, {}},
        {"the name .", {}, nameCheck(".", msg("EJ1_PRP002_INVALID_CHAR", ".")), {}, {}, {}},
        {"a name that holds two dots passes", {}, nameCheck("Vivid..2", QString()), {}, {}, {}},
        {"the empty name", {}, nameCheck("", msg("EJ0_PRP000_NO_NAME")), {}, {}, {}},
        {"no name", {}, nameCheck(QString(), msg("EJ0_PRP000_NO_NAME")), {}, {}, {}},
        {"the longest name", {}, nameCheck(longest, QString()), {}, {}, {}},
        {"a name one longer", {}, nameCheck(longest + u'n', msg("EJ0_PRP001_TOO_LONG")), {}, {}, {}},
        {"removing a set that was never loaded deletes its file and backup", {"Old.properties", "Old.properties.bak", "Keep.properties"},
         [](CutControler& c) {
             // The listing is read again from the folder after the removal. Without that, the
             // missing name could mean that it was forgotten in memory while its files stayed.
             EXPECT_TRUE(c.removeProperty("Old"));
             EXPECT_TRUE(c.listupProperties());
         },
         {"Keep"}, {"Keep.properties"}, {"Old.properties", "Old.properties.bak"}},
        {"removing a loaded set deletes its files", {"Old.properties", "Old.properties.bak"},
         [](CutControler& c) {
             // Loading first puts the set in memory. The removal then uses another case, so it
             // must find the loaded set and its files without an exact match of the name.
             ASSERT_TRUE(c.getProperty("Old"));
             EXPECT_TRUE(c.removeProperty("old"));
         },
         {}, {}, {"Old.properties", "Old.properties.bak"}},
        {"a name that is not a file name reaches no file", {"Old.properties"},
         [](CutControler& c) {
             // As a path this name would lead back to the existing Old.properties. That the file
             // is still there at the end shows that the name was refused before any path was made
             // from it.
             EXPECT_FALSE(c.removeProperty("../Cut/Old"));
             EXPECT_FALSE(c.getProperty("../Cut/Old"));
             EXPECT_FALSE(c.newProperty("sub/x"));
             // The empty name is accepted here although the name check refuses it for a new set.
             // It then counts as a listed name, which is why the row expects "" ahead of "Old".
             EXPECT_TRUE(c.getProperty("")) << "the empty set of the default name";
         },
         {"", "Old"}, {"Old.properties"}, {}},
    };
    // One controller serves all rows, so each listing also has to drop the names that the row
    // before left behind.
    CutControler& c = cuts();
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // Removing the whole folder, and not just known files, also clears what a step has made,
        // such as the folder that stands in for a backup.
        QDir(store("Cut")).removeRecursively();
        QDir().mkpath(store("Cut"));
        for (const QString& f : k.files)
            ASSERT_TRUE(write(cutFile(f), set));
        // The files were written behind the controller's back; it learns of them through this
        // call, so it has to come after the writes and before the step.
        ASSERT_TRUE(c.listupProperties());
        if (k.step)
            k.step(c);
        // Names are compared in order, so this checks the sorting as well as the content.
        if (k.listed != any) {
            EXPECT_EQ(c.getPropertyIterator(), k.listed);
        }
        for (const QString& f : k.present)
            EXPECT_TRUE(exists(cutFile(f))) << f.toStdString();
        for (const QString& f : k.absent)
            EXPECT_FALSE(exists(cutFile(f))) << f.toStdString();
    }
}

TEST_F(AdjustStoreTest, LoadedSetsAreKeptUntilForgotten)
{
    ASSERT_TRUE(write(cutFile("Vinyl.properties"),
                      "ColorNameCutCount=1\nColorNameCut_0000=Red;1;CT1;-1;-1;-1.0\nCutMode=2\n_VERSION=2.00\n"));
    CutControler& c = cuts();
    const std::shared_ptr<PropCut> first = c.getProperty("Vinyl");
    ASSERT_TRUE(first);
    // Comparing the pointers proves that the lookup ignores case and returns the object already
    // loaded, not a second one read from the same file.
    EXPECT_EQ(c.getProperty("vinyl"), first);
    EXPECT_EQ(first->getCutMode(), 2);
    EXPECT_EQ(c.getPropertyName(*first), "Vinyl");
    // Forgetting drops the loaded object and leaves the file, so the next request reads the set
    // again.
    c.disposeProperty("Vinyl");
    // The test still holds the first object, so its address cannot be used again and a different
    // pointer surely means a new object.
    EXPECT_NE(c.getProperty("Vinyl"), first);
    // Asking for the set has put its name back in the list, once.
    EXPECT_EQ(c.getPropertyIterator(), QStringList{"Vinyl"});
}

TEST_F(AdjustStoreTest, PrintersOfOneModelShareOneStore)
{
    DeviceAdjustControlers& registry = DeviceAdjustControlers::getInstance();
    DeviceAdjustControler* one = registry.getControler(1);
    ASSERT_TRUE(one);
    // Printers 1 and 2 are of the same model. The store belongs to the model, so both numbers and
    // the model item in the next check lead to one object.
    EXPECT_EQ(registry.getControler(2), one);
    EXPECT_EQ(registry.getControler(ModelItem("0102", "01", "RS1300")), one);
    EXPECT_EQ(one->getPropertyDir(), store("Device"));
    DeviceAdjustControler* other = registry.getControler(3);
    ASSERT_TRUE(other);
    EXPECT_NE(other, one);
    // Another model has its own folder, so sets of the same name on the two models cannot
    // overwrite each other.
    EXPECT_EQ(other->getPropertyDir(), store("Device", adjusttest::MODEL_RT));
    EXPECT_EQ(other->getEnv()->getModelCode(), "0133");
    EXPECT_FALSE(registry.getControler(9)) << "no printer 9";
}

TEST_F(AdjustStoreTest, ColourStoresByMethod)
{
    // ClassUtil finds the colour stores through sources set from outside. They are registered
    // before the first request and emptied at the end, so that no later test depends on them.
    AdjustClasses::registerClasses();
    EXPECT_EQ(ClassUtil::getColorAdjustControlerInstance(1, 0), ClColorAdjustControlers::getInstance().getControler(1));
    // Asked for printer 2 and compared with the store of printer 1: the two share a model, so they
    // share the separation store as well.
    EXPECT_EQ(ClassUtil::getColorAdjustControlerInstance(2, 1), SpColorAdjustControlers::getInstance().getControler(1));
    // Methods 1 and 2 both lead to the separation store, method 0 to the other colour store, and
    // method 3 to none.
    EXPECT_EQ(ClassUtil::getColorAdjustControlerInstance(1, 2), SpColorAdjustControlers::getInstance().getControler(1));
    EXPECT_FALSE(ClassUtil::getColorAdjustControlerInstance(1, 3)) << "printer-data files have no colour sets";
    ClassUtil::setColorAdjustControlerSources({}, {});
}

namespace {

// Holds the first question until the test lets it go.
class HeldPresenter final : public IfMsgPresenter {
public:
    void showMessage(QWidget*, const QString&, MsgKind, const QString&) override {}
    // Blocks the thread that asks, which keeps the store's build unfinished for as long as the
    // test needs.
    int showConfirm(QWidget*, const QString&, MsgKind, const QString&) override
    {
        QMutexLocker lock(&i_lock);
        ++i_nAsked;
        // The count is raised under the lock before waking, so a thread in waitAsked sees the
        // question whether it was already waiting or comes later.
        i_cond.wakeAll();
        // The flag is tested in a loop because a wait may end without a release. Once set it stays
        // set, so a later question returns at once.
        while (!i_bReleased)
            i_cond.wait(&i_lock);
        return 0;
    }
    bool waitAsked(int ms)
    {
        QMutexLocker lock(&i_lock);
        // The count is looked at before waiting, since a question asked earlier sends no further
        // wake-up. After a wait it is looked at again, so a wake-up without a question gives
        // false.
        return i_nAsked > 0 || (i_cond.wait(&i_lock, ms) && i_nAsked > 0);
    }
    void release()
    {
        QMutexLocker lock(&i_lock);
        // Set under the lock, so the change cannot fall between the asking thread's test of the
        // flag and its wait, where the wake-up would be lost.
        i_bReleased = true;
        i_cond.wakeAll();
    }
    int asked()
    {
        QMutexLocker lock(&i_lock);
        return i_nAsked;
    }

private:
    QMutex i_lock;
    QWaitCondition i_cond;
    int i_nAsked = 0;
    bool i_bReleased = false;
};

} // namespace

TEST_F(AdjustStoreTest, AModelsStoreIsBuiltOnceWhileOtherThreadsWait)
{
    // A set of an older version whose move asks the operator keeps the first build busy.
    const QString folder = store("Color") + u'/' + adjusttest::RS_V2;
    // The same text goes to two places with one value changed, so the final value tells which of
    // the two files was kept.
    const QByteArray old = "#Color adjust setting (~v2)\nProfileCode=1011\nProfileName=" + adjusttest::RS_V2.toLatin1() +
                           "\ng_TotalDensity=5\n_VERSION=2.00\n";
    // The set lies in the store's own folder and, under the same name, in the profile's folder.
    // Moving the first into the second meets an existing file, and that is what raises the
    // question.
    ASSERT_TRUE(write(store("Color") + QStringLiteral("/Bright.properties"), old));
    ASSERT_TRUE(write(folder + QStringLiteral("/Bright.properties"), QByteArray(old).replace("=5", "=7")));
    auto held = std::make_shared<HeldPresenter>();
    // Has to be in place before the builder starts, or the question would go to the presenter set
    // earlier and nothing would hold the build.
    MsgIssue::setPresenter(held);

    // Atomic because the other threads write them while this one may be reading: second is looked
    // at before its thread has been joined.
    std::atomic<ClColorAdjustControler*> first{nullptr};
    std::atomic<ClColorAdjustControler*> second{nullptr};
    std::thread builder([&] { first = ClColorAdjustControlers::getInstance().getControler(1); });
    // Past this point the builder is inside the question, so the second request is sure to meet a
    // build in progress.
    ASSERT_TRUE(held->waitAsked(10000));
    // Uses printer 2, which is of the same model, so it needs the store that the builder has not
    // finished yet.
    std::thread waiter([&] { second = ClColorAdjustControlers::getInstance().getControler(2); });
    // Gives the waiter time to reach the registry, so that an empty result means waiting and not a
    // request that has yet to be made.
    QThread::msleep(100);
    EXPECT_FALSE(second) << "the second request waits for the first build";
    held->release();
    builder.join();
    waiter.join();
    ASSERT_TRUE(first);
    EXPECT_EQ(second.load(), first.load());
    // A second build would have had to move the sets again; one question in all, together with
    // equal pointers, shows that the waiter took the finished store.
    EXPECT_EQ(held->asked(), 1);
    // The value 5 comes from the file of the store's own folder. The answer 0 let it replace the 7
    // that lay in the profile's folder.
    EXPECT_EQ(table(folder + QStringLiteral("/Bright.properties")).value("g_TotalDensity"), "5");
}

TEST_F(AdjustStoreTest, DeviceStoreKeepsTwoReadOnlyDefaultSets)
{
    DeviceAdjustControler* c = DeviceAdjustControlers::getInstance().getControler(1);
    ASSERT_TRUE(c);
    // The names of the default sets are texts of the current language, so they are looked up here
    // and also form the file names below.
    const QString panel = LiteralText::get("v016");
    const QString profile = LiteralText::get("v017");
    EXPECT_EQ(c->getDefaultPropertyName(), panel);
    // Nothing in this test has created a set yet: fetching the controller was enough to have both
    // made and listed.
    EXPECT_EQ(c->getPropertyIterator(), (QStringList{panel, profile}));   // "Printer setting", "Profile setting"
    // arg() replaces each %1 by the same number, so the feed adjustment, the three heaters and the
    // feed speed all name one source.
    const QString prefix = QStringLiteral("FeedAdjust[WhichUse]=%1\nFeedAdjust[Value]=0\nHeater1[Value]=0\nHeater1[WhichUse]=%1\n"
                                          "Heater2[Value]=0\nHeater2[WhichUse]=%1\nHeater3[Value]=0\nHeater3[WhichUse]=%1\n"
                                          "MediaFeedSpeed[Value]=0\nMediaFeedSpeed[WhichUse]=%1\nRemovable=false\n_VERSION=2.00\n");
    // Loading the text and comparing the entries makes the order of the lines irrelevant.
    const auto expected = [&](int source) {
        cmn::SortedProperties p;
        p.loadText(prefix.arg(source));
        return p.entries();
    };
    EXPECT_EQ(table(store("Device") + u'/' + panel + ".properties"), expected(PropDeviceAdjust::TYPE_OPNL));
    EXPECT_EQ(table(store("Device") + u'/' + profile + ".properties"), expected(PropDeviceAdjust::TYPE_PROF));
    EXPECT_TRUE(c->isReadonlyProperty(panel));
    EXPECT_TRUE(c->isReadonlyProperty(profile));
    // The read-only test compares the exact name, unlike the lookup of a set, which ignores case.
    EXPECT_FALSE(c->isReadonlyProperty(panel.toUpper()));
    EXPECT_FALSE(c->isReadonlyProperty("Mine"));

    // A set the operator makes takes the panel's values and may be removed.
    const std::shared_ptr<PropDeviceAdjust> mine = c->newProperty("Mine");
    EXPECT_TRUE(mine->getBoolean(PropDeviceAdjust::REMOVABLE));
    EXPECT_EQ(mine->getHeaterMethod(3), PropDeviceAdjust::TYPE_OPNL);
    // A new set lives in memory and is listed; its file appears when the set is saved.
    EXPECT_FALSE(exists(store("Device") + "/Mine.properties"));

    // Another language names its defaults otherwise: they are made beside the old ones.
    QTemporaryDir bundles;
    ASSERT_TRUE(write(bundles.filePath("Literal.properties"), "v016=Panneau\nv017=Profil\n"));
    FoundationEnv::setLocalizeDir(bundles.path() + u'/');
    // The texts already read are kept by the localizer's instance, so it has to go before the new
    // folder can have any effect.
    LiteralLocalizer::disposeInstance();
    // The stores made their defaults under the old names. After this the earlier pointer must not
    // be used, and the controller is fetched again.
    adjusttest::disposeStores();
    c = DeviceAdjustControlers::getInstance().getControler(1);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->getDefaultPropertyName(), "Panneau");
    // Four names because the old files stay on disk and are listed as plain sets. "Profil" comes
    // before "Profile setting" as it is the beginning of it.
    EXPECT_EQ(c->getPropertyIterator(), (QStringList{"Panneau", panel, "Profil", profile}));
    EXPECT_FALSE(c->isReadonlyProperty(panel)) << "only the names of this language are read-only";
}

TEST_F(AdjustStoreTest, PrintAreaStoreNeedsAFlatbedModel)
{
    EXPECT_FALSE(PrintAreaControlers::getInstance().getControler(1)) << "a roll model has no presets";
    // Refusing the controller must also leave the disk alone: no preset is written for a model
    // that cannot use it.
    EXPECT_FALSE(exists(store("Area") + "/Standard.properties"));

    // Adds a printer 4 with a flatbed model, because the printer used above is refused.
    printer(4, QStringLiteral("040201"));
    PrintAreaControler* c = PrintAreaControlers::getInstance().getControler(4);
    ASSERT_TRUE(c);
    const QString name = LiteralText::get("v006");
    EXPECT_EQ(c->getDefaultPropertyName(), name);
    EXPECT_TRUE(c->isReadonlyProperty(name));
    const QMap<QString, QString> preset = table(store("Area", "040201") + u'/' + name + ".properties");
    EXPECT_EQ(preset.value("Removable"), "false");
    // No set of this name exists, yet a set comes back: asking for an unknown name makes one, and
    // it may be removed, unlike the preset.
    const std::shared_ptr<AbPropArea> mine = c->getProperty("Mine");
    ASSERT_TRUE(mine);
    EXPECT_EQ(mine->getBoolean("Removable"), true);
    EXPECT_EQ(c->getProperty("mine"), mine);
}
