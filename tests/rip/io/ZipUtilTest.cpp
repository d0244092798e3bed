#include "ZipTestTools.h"

#include "cmn/lang/LONG.h"
#include "rip/io/IfExtractObserver.h"
#include "rip/io/ZipUtil.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <set>

using rip::ZipUtil;
using ziptest::RecordingHandler;

namespace {

class PercentRecorder final : public rip::IfExtractObserver
{
public:
    void notifyPercentChanged(qint32 percent) override { told << percent; }
    QList<qint32> told;
};

QByteArray bytes(int n, char c) { return QByteArray(n, c); }

void setTime(const QString& path, const QDateTime& t)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(t, QFileDevice::FileModificationTime));
}

class ZipUtilTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(i_dir.isValid()); }

    QString path(const QString& rel) const { return i_dir.filePath(rel); }
    void write(const QString& rel, const QByteArray& data) { ASSERT_TRUE(testsupport::writeFile(path(rel), data)); }

    QTemporaryDir i_dir;
    RecordingHandler i_h;
};

// --- writing

TEST_F(ZipUtilTest, TreeIsArchivedRelativeToTheBaseWithoutLocksBackupCopiesEmptyFilesOrLinks)
{
    write("R/Env/AppEnv.xml", "<env/>");
    write("R/Env/AppEnv.xml.bak", "<env/>");
    write("R/Env/Gui.properties.BAK", "x=1");
    write("R/Env/job.lck", "lock");
    write("R/Env/empty.txt", "");
    write("R/Env/setbak", "user file");
    write("R/Env/photo.bak", "user input");
    write("R/Env/sub/deep/Printer.properties", "a=b");
    write("outside/secret.txt", "not part of the tree");
    ASSERT_TRUE(QFile::link(path("outside/secret.txt"), path("R/Env/link.txt")));
    ASSERT_TRUE(QFile::link(path("R"), path("R/Env/sub/loop")));
    const QDateTime when(QDate(2021, 3, 4), QTime(5, 6, 8));
    setTime(path("R/Env/AppEnv.xml"), when);

    cmn::LONG added;
    ASSERT_TRUE(ZipUtil::makeArchive(path("ENVs.qnare"), path("R/Env"), path("R"), added, i_h));

    ziptest::expectValidArchive(path("ENVs.qnare"));
    const auto read = ziptest::readBack(path("ENVs.qnare"));
    EXPECT_EQ(read.keys(), (QStringList{"Env/AppEnv.xml", "Env/photo.bak", "Env/setbak",
                                        "Env/sub/deep/Printer.properties"}));
    EXPECT_EQ(read["Env/setbak"].data, QByteArray("user file"));
    EXPECT_EQ(read["Env/AppEnv.xml"].time, QStringLiteral("2021-03-04 05:06:08"));
    EXPECT_EQ(added.longValue(), 6 + 10 + 9 + 3);
}

TEST_F(ZipUtilTest, FolderOfOnlyAnEmptyAndALockFileGivesAnArchiveWithoutEntries)
{
    write("R/Log/empty.log", "");
    write("R/Log/x.lck", "lock");
    cmn::LONG added;
    added.setlong(99);
    ASSERT_TRUE(ZipUtil::makeArchive(path("LOGs.qnare"), path("R/Log"), path("R"), added, i_h));
    EXPECT_EQ(added.longValue(), 0);
    EXPECT_TRUE(ziptest::readBack(path("LOGs.qnare")).isEmpty());
}

TEST_F(ZipUtilTest, FailedArchiveLeavesThePreviousArchiveAndNoTemporaryFile)
{
    write("Backup/ENVs.qnare", "previous archive");
    write("R/Env/a.txt", "a");
    cmn::LONG added;
    // A tree that does not lie below the base cannot be named: the add fails after the
    // archive was opened.
    EXPECT_FALSE(ZipUtil::makeArchive(path("Backup/ENVs.qnare"), path("R/Env"), path("elsewhere"), added, i_h));
    EXPECT_EQ(testsupport::readFile(path("Backup/ENVs.qnare")), QByteArray("previous archive"));
    EXPECT_EQ(ziptest::listTree(path("Backup")), QStringList{"ENVs.qnare"});
}

TEST_F(ZipUtilTest, OpenedArchiveReplacesAnOldFileAndTakesNamedEntriesAndTrees)
{
    write("Tmp/Jobs.qnaj3", "stale");
    write("Root/Jobs/Org/Cl/K1/JobDir.properties", "k=v");
    write("Root/Jobs/Org/Cl/K1/wrk/page.bin", "never named");
    write("App/Env/e.txt", "env");

    auto archive = ZipUtil::openOutputStream(path("Tmp/Jobs.qnaj3"), i_h);
    ASSERT_NE(archive, nullptr);
    cmn::LONG added;
    EXPECT_TRUE(ZipUtil::addOutputStreamEntry(*archive, path("Root/Jobs/Org/Cl/K1/JobDir.properties"),
                                              "Jobs/Org/Cl/K1/JobDir.properties", added, i_h));
    EXPECT_EQ(added.longValue(), 3);
    // A folder given as a single entry adds nothing.
    EXPECT_TRUE(ZipUtil::addOutputStreamEntry(*archive, path("Root/Jobs/Org/Cl/K1/wrk"), "Jobs/Org/Cl/K1/wrk",
                                              added, i_h));
    EXPECT_EQ(added.longValue(), 0);
    EXPECT_TRUE(ZipUtil::addOutputStream(*archive, path("App/Env"), path("App"), added, i_h));
    EXPECT_EQ(added.longValue(), 3);
    // A missing path adds nothing.
    EXPECT_TRUE(ZipUtil::addOutputStream(*archive, path("App/None"), path("App"), added, i_h));
    ASSERT_TRUE(ZipUtil::closeOutputStream(*archive, i_h));

    QStringList order;
    ziptest::readBack(path("Tmp/Jobs.qnaj3"), &order);
    EXPECT_EQ(order, (QStringList{"Jobs/Org/Cl/K1/JobDir.properties", "Env/e.txt"}));
    ziptest::expectValidArchive(path("Tmp/Jobs.qnaj3"));
}

// --- reading

TEST_F(ZipUtilTest, InfoListsNormalisedNamesAndTheRecordedTotal)
{
    ASSERT_TRUE(ziptest::writeForeignArchive(path("a.zip"), {{"Tmp\\BakupJob.properties", bytes(40, 'p')},
                                                             {"Jobs\\Org\\Cl\\K1\\in.ps", bytes(300, 'x')},
                                                             {"Jobs/Layout/Cl/", QByteArray()}}));
    std::set<QString> names{"kept"};
    cmn::LONG total;
    ASSERT_TRUE(ZipUtil::getArchiveInfo(path("a.zip"), names, total, i_h));
    EXPECT_EQ(names, (std::set<QString>{"Jobs/Layout/Cl/", "Jobs/Org/Cl/K1/in.ps", "Tmp/BakupJob.properties", "kept"}));
    EXPECT_EQ(total.longValue(), 340);
}

TEST_F(ZipUtilTest, InfoOfAMissingArchiveFailsAndChangesNothing)
{
    std::set<QString> names{"kept"};
    cmn::LONG total;
    total.setlong(7);
    EXPECT_FALSE(ZipUtil::getArchiveInfo(path("none.zip"), names, total, i_h));
    EXPECT_EQ(names, std::set<QString>{"kept"});
    EXPECT_EQ(total.longValue(), 7);
    EXPECT_FALSE(i_h.messages.isEmpty());
}

TEST_F(ZipUtilTest, ExtractionReportsGrowingPercentagesAndSkipsExcludedEntries)
{
    ASSERT_TRUE(ziptest::writeForeignArchive(path("a.zip"), {{"one.txt", bytes(300, '1')},
                                                             {"Jobs\\Org\\Cl\\K1\\page_001.cmyk", bytes(500, 'c')},
                                                             {"Jobs\\Org\\Cl\\K1\\two.txt", bytes(300, '2')},
                                                             {"Jobs/Org/Cl/K1/", QByteArray()},
                                                             {"three", bytes(400, '3')}}));
    PercentRecorder observer;
    ASSERT_TRUE(ZipUtil::extractArchive(path("a.zip"), path("out"), {"cmyk"}, 1000, &observer, i_h));
    EXPECT_EQ(observer.told, (QList<qint32>{30, 60, 100}));
    EXPECT_EQ(ziptest::listTree(path("out")),
              (QStringList{"Jobs", "Jobs/Org", "Jobs/Org/Cl", "Jobs/Org/Cl/K1", "Jobs/Org/Cl/K1/two.txt", "one.txt",
                           "three"}));
    EXPECT_EQ(testsupport::readFile(path("out/Jobs/Org/Cl/K1/two.txt")), bytes(300, '2'));
    EXPECT_EQ(QFileInfo(path("out/three")).lastModified(), QDateTime(QDate(2020, 1, 2), QTime(3, 4, 6)));
}

TEST_F(ZipUtilTest, ExtractionWithAShortTotalStopsAtOneHundred)
{
    ASSERT_TRUE(ziptest::writeForeignArchive(path("a.zip"), {{"a", bytes(300, 'a')}, {"b", bytes(300, 'b')}}));
    PercentRecorder observer;
    ASSERT_TRUE(ZipUtil::extractArchive(path("a.zip"), path("out"), {}, 400, &observer, i_h));
    EXPECT_EQ(observer.told, (QList<qint32>{75, 100}));
    PercentRecorder none;
    ASSERT_TRUE(ZipUtil::extractArchive(path("a.zip"), path("out2"), {}, 0, &none, i_h));
    EXPECT_EQ(none.told, QList<qint32>{100});
}

// Each hostile archive has a harmless entry first: nothing of it may be written either.
TEST_F(ZipUtilTest, EntriesThatCouldLeaveTheDestinationRefuseTheWholeArchive)
{
    struct Case
    {
        QString name;
        bool link;
    };
    const QList<Case> cases{{"../x", false},     {"/etc/x", false},   {"C:\\x", false}, {"a\\..\\..\\x", false},
                            {"\\\\host\\x", false}, {"c:x", false},   {"Jobs/../../x", false}, {"link", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        QTemporaryDir root;
        const QString archive = root.filePath("hostile.zip");
        ASSERT_TRUE(ziptest::writeForeignArchive(archive, {{"fine.txt", "fine"}, {c.name, "/etc/passwd"}},
                                                 c.link ? QStringList{c.name} : QStringList{}));
        const QStringList before = ziptest::listTree(root.path());

        std::set<QString> names;
        cmn::LONG total;
        EXPECT_FALSE(ZipUtil::getArchiveInfo(archive, names, total, i_h));
        EXPECT_TRUE(names.empty());
        EXPECT_FALSE(ZipUtil::extractArchive(archive, root.filePath("Tmp/out"), {}, 100, nullptr, i_h));
        EXPECT_EQ(ziptest::listTree(root.path()), before);
    }
}

TEST_F(ZipUtilTest, ExtractionNeverFollowsALinkInTheDestination)
{
    ASSERT_TRUE(QDir().mkpath(path("out")));
    ASSERT_TRUE(QDir().mkpath(path("elsewhere")));
    ASSERT_TRUE(QFile::link(path("elsewhere"), path("out/Jobs")));
    ASSERT_TRUE(ziptest::writeForeignArchive(path("a.zip"), {{"Jobs/x.txt", "x"}}));
    EXPECT_FALSE(ZipUtil::extractArchive(path("a.zip"), path("out"), {}, 1, nullptr, i_h));
    EXPECT_TRUE(ziptest::listTree(path("elsewhere")).isEmpty());
}

TEST(ZipUtilNameTest, EntryNamesAreNormalisedOrRefused)
{
    const QList<QPair<QString, QString>> cases{
        {"Jobs\\Org\\Cl\\K\\in.ps", "Jobs/Org/Cl/K/in.ps"},
        {"a/./b//c", "a/b/c"},
        {"Jobs/Layout/", "Jobs/Layout/"},
        {"name:with:colons", "name:with:colons"},
        {"..", QString()},
        {"a/..", QString()},
        {"/x", QString()},
        {"\\x", QString()},
        {"C:", QString()},
        {"d:/x", QString()},
        {".", QString()},
        {"", QString()},
        {QString("a") + QChar(0) + "b", QString()},
    };
    for (const auto& [raw, expected] : cases) {
        SCOPED_TRACE(raw.toStdString());
        EXPECT_EQ(ZipUtil::normalizeEntryName(raw), expected);
        EXPECT_EQ(ZipUtil::normalizeEntryName(raw).isNull(), expected.isNull());
    }
    EXPECT_EQ(ZipUtil::getEntryExtension("Jobs/K.1/page"), QString());
    EXPECT_EQ(ZipUtil::getEntryExtension("Jobs/K/page_001.cmyk"), QStringLiteral("cmyk"));
}

} // namespace
