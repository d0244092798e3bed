// The version-up of conditions and layouts written by older versions.

#include "rip/db/AbDeviceProfileControler.h"
#include "rip/db/DbRecords.h"
#include "rip/db/DeviceProfile.h"
#include "rip/db/SpecialInksetItem.h"
#include "rip/dir/StoreTestSupport.h"
#include "rip/instance/ClassUtil.h"
#include "rip/properties/XmlPrint.h"
#include "rip/versionup/VersionUpProcessor.h"

#include <QFile>

#include <stdexcept>

using namespace storetest;
using rip::VersionUpProcessor;
using Upgrade = rip::VersionUpProcessor::Upgrade;

namespace {

// Code of the special inkset that SetUp registers with four inks. Density lists for it have four
// entries; colour set 0 stands for no special inkset.
constexpr qint32 FOUR_INKS = 7;

class Profiles final : public rip::AbDeviceProfileControler {
};

// Adds to the store fixture a device profile with one special inkset, and helpers that write an
// old layout to disk and read the outcome back. The usual path is oldLayout(), then an upgrade
// call, then editOf() or a new LayoutDir, so that the checks see files rather than documents still
// in memory.
class VersionUpTest : public StoreTest {
protected:
    void SetUp() override
    {
        StoreTest::SetUp();
        // Drops the shared processor, so that nothing it kept from an earlier test takes part in
        // this one.
        VersionUpProcessor::disposeInstance();
        auto profile = std::make_shared<rip::DeviceProfile>();
        // Code and name must agree with the 12 and "Glossy" that writeOldPrint() stores, as that
        // is how a print document refers to this profile and its inkset.
        profile->setCode(12);
        rip::DbRecords rows;
        rows.addRecord();
        rows.set("DeviceProfileName", QStringLiteral("Glossy"));
        profile->setRecord(rows.getRecord());
        QList<std::shared_ptr<cmn::NameItem>> inks;
        for (qint32 c : {15, 136, 137, 138})
            inks.append(std::make_shared<cmn::NameItem>(c, QStringLiteral("Ink %1").arg(c)));
        profile->setSpecialInksets({std::make_shared<rip::SpecialInksetItem>(FOUR_INKS, QStringLiteral("White"), inks)});
        profiles.setDeviceProfiles({{12, profile}});
        // Both controller sources ignore the code they are given and return the one fake
        // controller. The lambdas hold this, so TearDown has to take them out again before the
        // fixture is destroyed.
        rip::ClassUtil::setDeviceProfileControlerSources(
            [this](qint32) -> rip::AbDeviceProfileControler* { return &profiles; },
            [this](qint32) -> rip::AbDeviceProfileControler* { return &profiles; },
            [](rip::AbDeviceProfileControler* c, std::optional<qint32> code) { return !c->getProfileName(code).isEmpty(); },
            [](rip::AbDeviceProfileControler* c, const QString& name) { return c->isProfileInstalled(name); });
    }

    void TearDown() override
    {
        rip::ClassUtil::setDeviceProfileControlerSources({}, {}, {}, {});
        VersionUpProcessor::disposeInstance();
        StoreTest::TearDown();
    }

    rip::ClDirControler& cl() { return *rip::ClDirControler::getInstance(); }

    // A print document as an older version wrote it, with the seven special-ink settings.
    static void writeOldPrint(const QString& file, const char* version, qint32 colorset)
    {
        // The values differ from one another, so a setting that ends up in the wrong field shows
        // in the checks.
        rip::XmlPrint print;
        print.setDefaults();
        print.setDeviceProfile(12, QStringLiteral("Glossy"));
        print.setSpecialColorset(colorset);
        print.setSpecialInkEmphasis(true);
        print.setSpecialInkEmphasisCmykPoint(40);
        print.setSpecialInkEmphasisRgbPoint(60);
        print.setSpecialInkEmphasisMaxDensity(std::make_shared<QList<qint32>>(QList<qint32>{90, 91, 92, 93}));
        print.setSpecialColorComposition(true);
        print.setSpecialColorCompositionArea(2);
        print.setSpecialColorCompositionDensity(std::make_shared<QList<qint32>>(QList<qint32>{10, 11, 12, 13}));
        // Marks the document with the old version just before it is saved.
        print.set_VERSION(QString::fromLatin1(version));
        // A failed ASSERT leaves this helper but not the test that called it.
        ASSERT_TRUE(print.saveProperty(file));
        QFile::remove(file + ".bak");
    }

    // A layout of two jobs whose print document was written by an older version.
    QString oldLayout(const char* version, qint32 colorset)
    {
        // The key of job a is also the key of the layout. Job b starts in a layout of its own and
        // is brought in below.
        const QString a = create(cl(), outsideFile("a.ps"));
        const QString b = create(cl(), outsideFile("b.ps"));
        // Two things make b a job of the layout: its entry in the layout document, and its parent,
        // changed by changeJobsParent(). OnlyTheLayoutsOwnJobsAreUpgraded does just the first of
        // them for its extra job.
        const auto layout = cl().getLayoutDir(a);
        layout->getLayoutParam()->addJob(b);
        EXPECT_TRUE(layout->saveLayoutParam());
        EXPECT_TRUE(cl().changeJobsParent(b, a));
        writeOldPrint(layoutPath(0, a) + "/PrintParam.xml", version, colorset);
        // The print document was written past the held objects. Dropping them makes the next
        // access read the file.
        cl().disposeDirs();
        jobs = {a, b};
        return a;
    }

    std::shared_ptr<rip::XmlEdit> editOf(const QString& key)
    {
        // Discards the held edit document and loads it again, so the result is what is on disk. A
        // change made through the returned pointer is lost at the next editOf() for the same key
        // unless saveEditParam() was called in between.
        cl().getJobDir(key)->disposeEditParam();
        return cl().getJobDir(key)->getEditParam();
    }

    static QList<std::optional<qint32>> values(const rip::XmlEdit::IntArrayRef& a)
    {
        // A null array becomes an empty list, so a caller that has to tell the two apart must look
        // at the pointer itself.
        return a ? *a : QList<std::optional<qint32>>();
    }

    Profiles profiles;
    QStringList jobs;
};

} // namespace

TEST_F(VersionUpTest, TheDecisionTable)
{
    struct Case {
        const char* pre;
        const char* stored;
        bool condition;
        int method;
        Upgrade upgrade;
    };
    // How the rows fall out: no earlier version means nothing to do. Up to 1.11 the densities are
    // filled, whatever the condition flag and method. 1.12 and 1.13 move the special-ink settings
    // once the stored version has reached 1.14, for a condition just with method 0 and for a
    // layout with other methods too. 1.115 counts as later than 1.11 and gets neither.
    const Case cases[] = {
        {nullptr, "2.03", false, 0, Upgrade::None},
        {"1.10", "2.03", false, 0, Upgrade::FillDensities},
        {"1.11", "2.03", true, 1, Upgrade::FillDensities},
        {"1.115", "2.03", false, 0, Upgrade::None},
        {"1.12", "1.14", false, 2, Upgrade::MoveSpecialInk},
        {"1.13", "2.03", true, 0, Upgrade::MoveSpecialInk},
        {"1.12", "1.13", false, 0, Upgrade::None},
        {"1.12", "2.03", true, 1, Upgrade::None},
        {"1.13", "2.03", true, 2, Upgrade::None},
        {"1.14", "2.03", false, 0, Upgrade::None},
    };
    for (const Case& c : cases) {
        // A std::string cannot be made from a null pointer, so the first row needs a substitute
        // text.
        SCOPED_TRACE(std::string(c.pre ? c.pre : "null") + " " + c.stored);
        const QString pre = c.pre ? QString::fromLatin1(c.pre) : QString();
        EXPECT_EQ(VersionUpProcessor::decide(pre, QString::fromLatin1(c.stored), c.condition, c.method), c.upgrade);
    }
    // A version that is not a number is refused with an exception instead of being taken as
    // "nothing to do".
    EXPECT_THROW(VersionUpProcessor::decide("1.1x", "2.03", false, 0), std::invalid_argument);
}

TEST_F(VersionUpTest, SpecialInkSettingsMoveIntoEveryJobOfTheLayout)
{
    // 1.12 with a special inkset takes the moving path: the values that writeOldPrint() put into
    // the layout's print document must turn up in the edit documents of both jobs.
    const QString layout = oldLayout("1.12", FOUR_INKS);
    VersionUpProcessor::getInstance().upgradeLayout(layout, cl());
    for (const QString& key : jobs) {
        SCOPED_TRACE(key.toStdString());
        const auto edit = editOf(key);
        EXPECT_EQ(edit->getSpecialInkEmphasis(), true);
        EXPECT_EQ(edit->getSpecialInkEmphasisCmykPoint(), 40);
        EXPECT_EQ(edit->getSpecialInkEmphasisRgbPoint(), 60);
        EXPECT_EQ(values(edit->getSpecialInkEmphasisMaxDensity()), (QList<std::optional<qint32>>{90, 91, 92, 93}));
        EXPECT_EQ(edit->getSpecialColorComposition(), true);
        EXPECT_EQ(edit->getSpecialColorCompositionArea(), 2);
        EXPECT_EQ(values(edit->getSpecialColorCompositionDensity()), (QList<std::optional<qint32>>{10, 11, 12, 13}));
    }
    // None of the seven stays behind in the print document.
    rip::LayoutDir fresh(layoutPath(0, layout), 0);
    // Read through a new LayoutDir on the same path, not through the one cl() may hold, so this is
    // the saved print document.
    const std::shared_ptr<rip::XmlPrint> print = fresh.getPrintParam();
    EXPECT_FALSE(print->getSpecialInkEmphasis());
    EXPECT_FALSE(print->getSpecialInkEmphasisCmykPoint());
    EXPECT_FALSE(print->getSpecialInkEmphasisRgbPoint());
    EXPECT_FALSE(print->getSpecialInkEmphasisMaxDensity());
    EXPECT_FALSE(print->getSpecialColorComposition());
    EXPECT_FALSE(print->getSpecialColorCompositionArea());
    EXPECT_FALSE(print->getSpecialColorCompositionDensity());

    // Listed again while the documents are held: the operator's later change stays.
    const auto edit = editOf(jobs.first());
    edit->setSpecialInkEmphasis(false);
    // Saved before the second run, because editOf() drops the held document. Had the run copied
    // the settings again, the file would be back to true.
    ASSERT_TRUE(cl().getJobDir(jobs.first())->saveEditParam());
    VersionUpProcessor::getInstance().upgradeLayout(layout, cl());
    EXPECT_EQ(editOf(jobs.first())->getSpecialInkEmphasis(), false);
}

TEST_F(VersionUpTest, WithoutASpecialColourSetOrColourReplacementNothingMoves)
{
    struct Case {
        const char* version;
        qint32 colorset;
        bool replaceable;
    };
    // Two separate reasons not to move: the first case has no special inkset though colours are
    // replaceable, the second has the inkset but no colour replacement.
    for (const Case& c : {Case{"1.12", 0, true}, Case{"1.13", FOUR_INKS, false}}) {
        SCOPED_TRACE(c.version);
        rollModel->replaceable = c.replaceable;
        const QString layout = oldLayout(c.version, c.colorset);
        VersionUpProcessor::getInstance().upgradeLayout(layout, cl());
        for (const QString& key : jobs)
            EXPECT_NE(editOf(key)->getSpecialInkEmphasisCmykPoint(), 40);
        rip::LayoutDir fresh(layoutPath(0, layout), 0);
        // The settings are still taken out of the print document, though no job received them: in
        // these cases they are dropped, not kept for later.
        EXPECT_FALSE(fresh.getPrintParam()->getSpecialInkEmphasis());
        EXPECT_FALSE(fresh.getPrintParam()->getSpecialInkEmphasisMaxDensity());
    }
}

TEST_F(VersionUpTest, DensitiesOfLayoutsUpTo111AreFilled)
{
    // With the inkset, its four inks give lists of four entries: 0 for the emphasis and 255 for
    // the composition. Without one, the lists have no entries. The 90 to 93 and 10 to 13 in the
    // old print document are not carried over.
    for (const qint32 colorset : {FOUR_INKS, 0}) {
        SCOPED_TRACE(colorset);
        const QString layout = oldLayout("1.11", colorset);
        // Every edit document starts with something to be replaced.
        for (const QString& key : jobs) {
            // One entry with the value 1, which matches neither expected result, so an upgrade
            // that left the list alone would be noticed.
            editOf(key)->setSpecialInkEmphasisMaxDensity(std::make_shared<rip::XmlEdit::IntArray>(1, 1));
            ASSERT_TRUE(cl().getJobDir(key)->saveEditParam());
        }
        // Makes the upgrade start from the saved files instead of the documents edited above.
        cl().disposeDirs();
        VersionUpProcessor::getInstance().upgradeLayout(layout, cl());
        const QList<std::optional<qint32>> zeros(colorset ? 4 : 0, 0);
        const QList<std::optional<qint32>> full(colorset ? 4 : 0, 255);
        for (const QString& key : jobs) {
            const auto edit = editOf(key);
            EXPECT_EQ(values(edit->getSpecialInkEmphasisMaxDensity()), zeros);
            EXPECT_EQ(values(edit->getSpecialColorCompositionDensity()), full);
            // values() shows null and empty alike. This line adds that without a special inkset
            // the emphasis list is really null.
            EXPECT_EQ(edit->getSpecialInkEmphasisMaxDensity() == nullptr, colorset == 0);
        }
    }
}

TEST_F(VersionUpTest, LaterVersionsAreLeftAlone)
{
    for (const char* version : {"1.115", "1.14", "2.03"}) {
        SCOPED_TRACE(version);
        const QString layout = oldLayout(version, FOUR_INKS);
        // Loaded once so that an upgrade on reading has written what it writes.
        cl().getLayoutDir(layout)->getPrintParam();
        cl().disposeDirs();
        // The files are compared byte for byte, so even a rewrite with equal settings but another
        // layout of the text would fail. The copies must be taken after the load above, which may
        // itself write.
        const QByteArray print = read(layoutPath(0, layout) + "/PrintParam.xml");
        const QByteArray edit = read(jobPath(0, jobs.first()) + "/EditParam.xml");
        VersionUpProcessor::getInstance().upgradeLayout(layout, cl());
        EXPECT_EQ(read(layoutPath(0, layout) + "/PrintParam.xml"), print);
        EXPECT_EQ(read(jobPath(0, jobs.first()) + "/EditParam.xml"), edit);
    }
}

// An old layout whose document also places a job of another layout, and a name that is no job:
// the upgrade fills only the layout's own jobs, leaves the other job's file as it was and
// makes no job of the name.
TEST_F(VersionUpTest, OnlyTheLayoutsOwnJobsAreUpgraded)
{
    const QString stranger = create(cl(), outsideFile("c.ps"));
    const QString layout = oldLayout("1.10", FOUR_INKS);
    {
        const auto dir = cl().getLayoutDir(layout);
        // Entered in the layout document without changing its parent, so this job still belongs to
        // its own layout.
        dir->getLayoutParam()->addJob(stranger);
        // Has the form of a job key, but no job was created for it. Asking for its directory
        // during the upgrade must not bring one into being.
        dir->getLayoutParam()->addJob(QStringLiteral("20000101_000000_000"));
        ASSERT_TRUE(dir->saveLayoutParam());
    }
    cl().disposeDirs();
    const int count = cl().getJobCount();
    const QByteArray strangerEdit = read(jobPath(0, stranger) + "/EditParam.xml");
    // Both variants run one after the other on the same layout, and the other job's file is
    // compared with the copy taken before the first.
    for (bool restore : {false, true}) {
        SCOPED_TRACE(restore);
        if (restore)
            VersionUpProcessor::getInstance().upgradeRestoreLayout(layout, cl());
        else
            VersionUpProcessor::getInstance().upgradeLayout(layout, cl());
        EXPECT_EQ(read(jobPath(0, stranger) + "/EditParam.xml"), strangerEdit);
        EXPECT_EQ(cl().getJobCount(), count);
        EXPECT_FALSE(cl().getJobKeySet().contains(QStringLiteral("20000101_000000_000")));
    }
    // Shows that an upgrade did take place; without this, one that did nothing at all would pass
    // the checks above.
    EXPECT_EQ(values(editOf(jobs.first())->getSpecialColorCompositionDensity()),
              (QList<std::optional<qint32>>(4, 255)));
}

TEST_F(VersionUpTest, TheRestoreVariantReleasesTheHandlesItUsed)
{
    const QString layout = oldLayout("1.12", FOUR_INKS);
    // Fetched before the upgrade for comparison: a different handle afterwards means that the held
    // one was released and the next request made a new one.
    const auto layoutBefore = cl().getLayoutDir(layout);
    const auto jobBefore = cl().getJobDir(jobs.at(1));
    VersionUpProcessor::getInstance().upgradeRestoreLayout(layout, cl());
    EXPECT_NE(cl().getLayoutDir(layout), layoutBefore);
    EXPECT_NE(cl().getJobDir(jobs.at(1)), jobBefore);
    // The moved value is read from the file, so it was saved before the handles were let go.
    EXPECT_EQ(editOf(jobs.at(1))->getSpecialInkEmphasisCmykPoint(), 40);
}

TEST_F(VersionUpTest, ConditionsMoveOnlyForTheColourMethod)
{
    // Method 0 is the one for which a condition's settings move, as in the decision table; method
    // 1 stands for the others.
    for (const int method : {0, 1}) {
        SCOPED_TRACE(method);
        const QString folder = path(QStringLiteral("conditions/%1/Poster").arg(method));
        {
            rip::PropCondition made(ROLL, folder, true);
            ASSERT_TRUE(made.createEditParam() && made.saveEditParam());
        }
        // Written after the condition has been created and saved, and before the object to be
        // upgraded is made, so that object meets the old version.
        writeOldPrint(folder + "/PrintParam.xml", "1.13", FOUR_INKS);
        rip::PropCondition condition(ROLL, folder);
        VersionUpProcessor::getInstance().upgradeCondition(ROLL, method, condition);
        rip::PropCondition fresh(ROLL, folder);
        // The value must be in exactly one of the two documents: moved to the edit document for
        // method 0, left in the print document for method 1.
        EXPECT_EQ(fresh.getEditParam()->getSpecialInkEmphasisRgbPoint() == 60, method == 0);
        EXPECT_EQ(fresh.getPrintParam()->getSpecialInkEmphasisRgbPoint() == 60, method != 0);
    }
}
