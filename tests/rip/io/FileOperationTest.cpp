/*
 * Runs FileOperation on real files in a temporary folder: removing, copying, moving, comparing,
 * listing, renaming and watching, and the variants that ask the user after a failure. The fixture
 * writes its own message texts and installs a presenter that answers from a list and can act while
 * a question is open, so a test can remove the cause of a failure or look at the state at that
 * moment. Message folder and presenter are process-wide and are put back in TearDown. Two tests
 * need a file that cannot be deleted and are skipped where none can be made.
 */
#include "cmn/dll/IfNativeObserver.h"
#include "cmn/lang/BOOLEAN.h"
#include "rip/dll/NativeFileIo.h"
#include "rip/exception/IgnoreExceptionHandler.h"
#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/io/FileOperation.h"
#include "rip/localize/MsgLocalizer.h"
#include "rip/logging/FoundationEnv.h"
#include "rip/notification/MsgIssue.h"
#include "rip/notification/ScriptedMsgPresenter.h"
#include "rip/stat/MemStatControler.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <atomic>
#include <functional>
#include <future>

using rip::FileOperation;

namespace {

// The initializer runs before main, so the environment variable is set before any test starts.
// Only that side effect counts, not the value. The static folder lives until the process ends and
// is deleted then.
const bool c_bPlatformDir = [] {
    static QTemporaryDir dir;
    qputenv("TOVRA_PLATFORM_DIR", dir.path().toLocal8Bit());
    return true;
}();

// Answers questions from a list and runs an action before each answer.
class ActingPresenter final : public rip::IfMsgPresenter
{
public:
    void showMessage(QWidget*, const QString& text, rip::MsgKind, const QString&) override { messages << text; }
    int showConfirm(QWidget*, const QString& text, rip::MsgKind, const QString&) override
    {
        // The question is recorded before the action runs, so the action receives its number
        // counted from 1.
        questions << text;
        if (action)
            action(questions.size());
        // Answers are 0 for yes, 1 for no and -1 for a closed dialog. An empty list answers no,
        // which ends a retry loop instead of letting it ask forever.
        return answers.isEmpty() ? 1 : answers.takeFirst();
    }
    QStringList messages;
    QStringList questions;
    QList<int> answers;
    std::function<void(int)> action;
};

class FileOperationTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so no test works on an
        // invalid folder.
        ASSERT_TRUE(i_dir.isValid() && i_loc.isValid());
        // The numbers in braces are replaced by paths. A question consists of one of these
        // messages, a line break and the retry text, which the tests compare word for word.
        testsupport::writeFile(i_loc.filePath("Message.properties"),
                               "CJ0_MSC001_RETRY=Retry?\n"
                               "EJ2_FLE006_COPY=Cannot copy {0} to {1}.\n"
                               "EJ1_DIR000_CREATE=Cannot create {0}.\n"
                               "EJ1_DIR001_REMOVE=Cannot remove folder {0}.\n"
                               "EJ1_FLE002_REMOVE=Cannot remove file {0}.\n"
                               "EJ2_FLE003_RENAME=Cannot rename {0} to {1}.\n");
        rip::FoundationEnv::setLocalizeDir(i_loc.path() + "/");
        // Has to follow the change of folder: a localizer that already exists would keep the texts
        // it read before.
        rip::MsgLocalizer::disposeInstance();
        presenter = std::make_shared<ActingPresenter>();
        // setPresenter hands back the previous presenter, which TearDown installs again.
        i_old = rip::MsgIssue::setPresenter(presenter);
    }

    void TearDown() override
    {
        rip::MsgIssue::setPresenter(i_old);
        // Drops the localizer once more, so that later tests do not get the texts of this fixture.
        rip::MsgLocalizer::disposeInstance();
        rip::FoundationEnv::resetOverrides();
    }

    QString path(const QString& name) const { return i_dir.filePath(name); }
    // Tests pass names such as tree/sub/b.txt without making the folders first. The assertion only
    // leaves this helper; the calling test goes on with a recorded failure.
    void write(const QString& name, const QByteArray& bytes = "x") { ASSERT_TRUE(testsupport::writeFile(path(name), bytes)); }
    bool exists(const QString& name) const { return QFileInfo::exists(path(name)); }

    // Makes a file that even the super-user cannot delete; false where the file system cannot.
    static bool lockFile(const QString& file, bool locked)
    {
        // Sets or clears the immutable attribute, which needs sufficient rights and a file system
        // that knows it. A program that cannot be started gives a negative result and so counts as
        // a failure too. Whoever locks a file must unlock it, or the temporary folder cannot be
        // deleted.
        return QProcess::execute("chattr", {locked ? "+i" : "-i", file}) == 0;
    }

    cmn::AbExceptionHandler& h() { return rip::SimpleExceptionHandler::getInstance(); }

    QTemporaryDir i_dir;
    QTemporaryDir i_loc;
    std::shared_ptr<ActingPresenter> presenter;
    std::shared_ptr<rip::IfMsgPresenter> i_old;
};

} // namespace

// The two calls differ on a missing path: removePaths reports false, while removeFiles has nothing
// to clear and reports true. On a tree, removeFiles deletes everything below the folder but keeps
// the folder, and removePaths takes the folder as well.
TEST_F(FileOperationTest, RemovalEdgeCases)
{
    EXPECT_FALSE(FileOperation::removePaths(path("missing"), h()));
    EXPECT_TRUE(FileOperation::removeFiles(path("missing"), h()));

    write("tree/a.txt");
    write("tree/sub/b.txt");
    EXPECT_TRUE(FileOperation::removeFiles(path("tree"), h()));
    EXPECT_TRUE(exists("tree"));
    EXPECT_TRUE(QDir(path("tree")).isEmpty());
    EXPECT_TRUE(FileOperation::removePaths(path("tree"), h()));
    EXPECT_FALSE(exists("tree"));
}

// The link inside the tree leads to a folder beside it. Descending through it would delete
// keep.txt, so only the link itself may go.
TEST_F(FileOperationTest, RemovingATreeDoesNotFollowLinksOutOfIt)
{
    write("outside/keep.txt");
    write("tree/a.txt");
    ASSERT_TRUE(QFile::link(path("outside"), path("tree/link")));
    EXPECT_TRUE(FileOperation::removePaths(path("tree"), h()));
    EXPECT_FALSE(exists("tree"));
    EXPECT_TRUE(exists("outside/keep.txt"));
}

TEST_F(FileOperationTest, MovingATreeMovesLinksNotWhatTheyPointTo)
{
    write("outside/keep.txt");
    write("tree/a.txt");
    ASSERT_TRUE(QFile::link(path("outside"), path("tree/dirlink")));
    // The target never exists. A check by existence follows the link and answers no, which is why
    // the result is tested with isSymLink.
    ASSERT_TRUE(QFile::link(path("gone.txt"), path("tree/dangling")));
    EXPECT_TRUE(FileOperation::moveDirs(path("tree"), path("moved"), h()));
    EXPECT_FALSE(QFileInfo(path("tree")).exists());
    EXPECT_TRUE(QFileInfo(path("moved/dirlink")).isSymLink());
    EXPECT_TRUE(QFileInfo(path("moved/dangling")).isSymLink());
    EXPECT_TRUE(exists("outside/keep.txt"));
    EXPECT_TRUE(exists("moved/a.txt"));
}

TEST_F(FileOperationTest, CopyingATreeCopiesLinksNotWhatTheyPointTo)
{
    write("outside/keep.txt");
    write("tree/a.txt");
    ASSERT_TRUE(QFile::link(path("outside"), path("tree/dirlink")));
    ASSERT_TRUE(QFile::link(path("gone.txt"), path("tree/dangling")));
    EXPECT_TRUE(FileOperation::copyDirs(path("tree"), path("copy"), h()));
    EXPECT_TRUE(QFileInfo(path("copy/dirlink")).isSymLink());
    EXPECT_EQ(QFileInfo(path("copy/dirlink")).symLinkTarget(), path("outside"));
    EXPECT_TRUE(QFileInfo(path("copy/dangling")).isSymLink());
    EXPECT_TRUE(exists("copy/a.txt"));
    EXPECT_TRUE(exists("tree/dirlink"));
    // Copying again replaces the links in place.
    EXPECT_TRUE(FileOperation::copyDirs(path("tree"), path("copy"), h()));
    EXPECT_TRUE(QFileInfo(path("copy/dangling")).isSymLink());
}

TEST_F(FileOperationTest, CopyAndMoveTrees)
{
    // With a missing source both calls still create the target folder, but copying counts as
    // success and moving as failure.
    EXPECT_TRUE(FileOperation::copyDirs(path("missing"), path("copy1"), h()));
    EXPECT_TRUE(QFileInfo(path("copy1")).isDir());
    EXPECT_FALSE(FileOperation::moveDirs(path("missing"), path("move1"), h()));
    EXPECT_TRUE(QFileInfo(path("move1")).isDir());

    write("src/a.bin", "A");
    write("src/b.txt", "B");
    write("src/noext", "N");
    write("src/sub/a.bin", "S");
    // The excluded extension applies to the top folder only: src/a.bin is left out, while
    // src/sub/a.bin is copied. A file without an extension matches nothing and is copied.
    const QSet<QString> excl{"bin"};
    ASSERT_TRUE(FileOperation::copyDirs(path("src"), path("dst"), &excl, h()));
    EXPECT_FALSE(exists("dst/a.bin"));
    EXPECT_TRUE(exists("dst/b.txt"));
    EXPECT_TRUE(exists("dst/noext"));
    EXPECT_EQ(testsupport::readFile(path("dst/sub/a.bin")), QByteArray("S"));

    // A move without exclusions takes the .bin file along and leaves no source behind.
    ASSERT_TRUE(FileOperation::moveDirs(path("src"), path("moved"), h()));
    EXPECT_FALSE(exists("src"));
    EXPECT_EQ(testsupport::readFile(path("moved/sub/a.bin")), QByteArray("S"));
    EXPECT_EQ(testsupport::readFile(path("moved/a.bin")), QByteArray("A"));
}

TEST_F(FileOperationTest, MakeDirsAnswersTrueWhenTheFolderIsThere)
{
    EXPECT_TRUE(FileOperation::makeDirs(path("a/b/c"), h()));
    EXPECT_TRUE(FileOperation::makeDirs(path("a/b/c"), h())); // already there: no endless retry
    EXPECT_TRUE(FileOperation::makeDirsRetry(path("a/b/c"), h()));
    EXPECT_TRUE(presenter->questions.isEmpty());
    write("file");
    // A plain file already has this name, so there is no folder and none can be made.
    EXPECT_FALSE(FileOperation::makeDirs(path("file"), h()));
}

TEST_F(FileOperationTest, ComparesContents)
{
    // The cases cover empty files, different lengths, equal lengths with a difference in the last
    // byte, and two equal files of 3 MiB, which a comparison with a smaller buffer has to read in
    // several pieces.
    const struct { QByteArray a; QByteArray b; bool same; } cases[] = {
        {"", "", true},
        {"", "x", false},
        {"abc", "abcd", false},
        {"abc", "abd", false},
        {QByteArray(3 * 1024 * 1024, 'z'), QByteArray(3 * 1024 * 1024, 'z'), true},
    };
    for (const auto& c : cases) {
        write("a", c.a);
        write("b", c.b);
        cmn::BOOLEAN same;
        // The return value tells whether the comparison could be made; its outcome comes back in
        // same.
        ASSERT_TRUE(FileOperation::compareFile(path("a"), path("b"), same, h()));
        EXPECT_EQ(same.booleanValue(), c.same) << c.a.left(8).constData() << " / " << c.b.left(8).constData();
    }
    cmn::BOOLEAN untouched;
    EXPECT_FALSE(FileOperation::compareFile(path("a"), path("missing"), untouched, h()));
    // After a failed comparison the result holds no value at all, so a caller cannot take it for a
    // difference.
    EXPECT_EQ(untouched.getBoolean(), nullptr);
}

// When the second file is missing an update is due, even if the first is missing too. Once the
// second exists, a missing first file gives no reason to update. Time and size of a missing file
// are 0.
TEST_F(FileOperationTest, TimesOfMissingFiles)
{
    EXPECT_TRUE(FileOperation::shouldUpdate(path("m1"), path("m2")));
    EXPECT_FALSE(FileOperation::isModified(path("m1"), path("m2")));
    write("dst");
    EXPECT_FALSE(FileOperation::shouldUpdate(path("m1"), path("dst")));
    EXPECT_EQ(FileOperation::lastModified(path("m1")), 0);
    EXPECT_EQ(FileOperation::getFileSize(path("m1"), h()), 0);
}

TEST_F(FileOperationTest, ListsDateFoldersFilesAndTrees)
{
    // Only this entry is a date folder: the next one ends in four digits instead of three, and
    // 20240101_120000_001 has the right form but is a file.
    QDir().mkpath(path("jobs/20240101_120000_000"));
    QDir().mkpath(path("jobs/20240101_120000_0001"));
    write("jobs/20240101_120000_001");
    write("jobs/plain.txt");
    EXPECT_EQ(*FileOperation::getDateDirList(path("jobs"), h()), QStringList{"20240101_120000_000"});
    QStringList files = *FileOperation::getFileList(path("jobs"), h());
    // The order of the listing is not part of what is tested, so it is sorted before comparing.
    files.sort();
    EXPECT_EQ(files, (QStringList{"20240101_120000_001", "plain.txt"}));
    // A missing folder gives an empty list, not a null pointer.
    EXPECT_TRUE(FileOperation::getDirList(path("missing"), h())->isEmpty());

    write("tree/sub/a");
    QStringList all;
    ASSERT_TRUE(FileOperation::getRecursiveFileList(path("tree"), all, h()));
    // Contents come before their folder, the order in which a tree can be deleted, and the
    // starting folder itself is not listed.
    EXPECT_EQ(all, (QStringList{path("tree/sub/a"), path("tree/sub")}));
}

TEST_F(FileOperationTest, RenameStaysInsideTheFolder)
{
    write("dir/old.txt");
    write("dir/taken.txt");
    // A new name must be a single plain name: neither kind of slash, no parent folder and not
    // empty.
    const char* bad[] = {"../escaped.txt", "sub/x.txt", "..", "", "a\\b"};
    for (const char* name : bad)
        EXPECT_FALSE(FileOperation::rename(path("dir"), "old.txt", QString::fromLatin1(name), rip::IgnoreExceptionHandler::getInstance())) << name;
    EXPECT_FALSE(exists("escaped.txt"));
    // An existing file is not overwritten.
    EXPECT_FALSE(FileOperation::rename(path("dir"), "old.txt", "taken.txt", h()));
    // Succeeds only because old.txt is still in place after all the refused attempts.
    EXPECT_TRUE(FileOperation::rename(path("dir"), "old.txt", "new.txt", h()));
    EXPECT_TRUE(exists("dir/new.txt"));
}

TEST_F(FileOperationTest, RetryAsksUntilNoAndClosingRepeats)
{
    // The first two answers each lead to another failed attempt and another question; the third
    // ends the loop with false. That makes three questions in all.
    presenter->answers = {0, -1, 1}; // yes, closed, no
    EXPECT_FALSE(FileOperation::copyFileRetry(path("missing"), path("out/x")));
    ASSERT_EQ(presenter->questions.size(), 3);
    EXPECT_EQ(presenter->questions.first(),
              QStringLiteral("Cannot copy %1 to %2.\nRetry?").arg(path("missing"), path("out/x")));
}

TEST_F(FileOperationTest, RetrySucceedsOnceTheCauseIsGone)
{
    presenter->answers = {0};
    // The file appears while the question is open. The answer yes repeats the copy, which now
    // finds its source, so one question is enough.
    presenter->action = [this](int) { testsupport::writeFile(path("late"), "L"); };
    EXPECT_TRUE(FileOperation::copyFileRetry(path("late"), path("out/late")));
    EXPECT_EQ(presenter->questions.size(), 1);
    EXPECT_EQ(testsupport::readFile(path("out/late")), QByteArray("L"));

    // The count is checked again below, so the questions of the first half have to go.
    presenter->questions.clear();
    presenter->answers = {0};
    presenter->action = [this](int) { testsupport::writeFile(path("late2"), "M"); };
    EXPECT_TRUE(FileOperation::copyFileGcRetry(path("late2"), path("out/late2")));
    EXPECT_EQ(presenter->questions.size(), 1);
}

// While the question is open, another thread calls the native file functions. If the asking thread
// still held their lock, that call could not finish.
TEST_F(FileOperationTest, AsksWithoutHoldingTheFileBinding)
{
    presenter->answers = {1};
    bool otherThreadGotThrough = false;
    presenter->action = [&](int) {
        // It has to be a second thread, because a recursive lock would let the asking thread
        // through. The future from std::async waits in its destructor, so the action does not
        // return before the call has ended.
        auto other = std::async(std::launch::async, [&] { return rip::NativeFileIo::getInstance().getDiskFreeSpace(i_dir.path()); });
        otherThreadGotThrough = other.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
    };
    EXPECT_FALSE(FileOperation::copyFileRetry(path("missing"), path("x")));
    EXPECT_TRUE(otherThreadGotThrough);
}

TEST_F(FileOperationTest, LockedEntriesAreAskedAboutAndRemovedLater)
{
    write("tree/locked.txt");
    write("tree/free.txt");
    write("tree/sub/other.txt");
    if (!lockFile(path("tree/locked.txt"), true))
        GTEST_SKIP() << "the file system cannot lock a file";

    // The answer no ends the attempt after one question, which names the folder although the
    // locked file inside is the cause.
    presenter->answers = {1};
    EXPECT_FALSE(FileOperation::removePathsRetry(path("tree"), h()));
    ASSERT_EQ(presenter->questions.size(), 1);
    EXPECT_TRUE(presenter->questions.first().startsWith(QStringLiteral("Cannot remove folder ")));

    // The failed removal may already have deleted this file, so it is written anew.
    write("tree/free.txt");
    // Deletes whatever it can at once, marks the rest for the end of the program and reports
    // success.
    EXPECT_TRUE(FileOperation::removePathsLater(path("tree"), h()));
    EXPECT_FALSE(exists("tree/free.txt"));
    EXPECT_FALSE(exists("tree/sub"));
    EXPECT_TRUE(exists("tree/locked.txt"));
    const QStringList marked = FileOperation::getDeleteOnExitPaths();
    EXPECT_TRUE(marked.indexOf(path("tree/locked.txt")) >= 0);
    // The file must be marked before its folder, because a folder can only be removed once it is
    // empty.
    EXPECT_TRUE(marked.indexOf(path("tree/locked.txt")) < marked.indexOf(path("tree")));

    // The lock has to go first, or the final removal would fail on the same file again.
    lockFile(path("tree/locked.txt"), false);
    FileOperation::runDeleteOnExit();
    EXPECT_FALSE(exists("tree"));
}

TEST_F(FileOperationTest, FileQuestionForAFile)
{
    write("one.txt");
    if (!lockFile(path("one.txt"), true))
        GTEST_SKIP() << "the file system cannot lock a file";
    presenter->answers = {1};
    EXPECT_FALSE(FileOperation::removePathsRetry(path("one.txt"), h()));
    // Unlocked before the assertions, since a fatal failure would otherwise leave a file that the
    // temporary folder cannot delete.
    lockFile(path("one.txt"), false);
    ASSERT_EQ(presenter->questions.size(), 1);
    EXPECT_EQ(presenter->questions.first(), QStringLiteral("Cannot remove file %1.\nRetry?").arg(path("one.txt")));
}

namespace {
// Lets the watcher run until its first update and then asks it to stop. The members are atomic
// because the watching thread writes them while the test polls them. stops is a counter, so that a
// second stop notice would show.
class StopAfterUpdate final : public cmn::IfNativeObserver
{
public:
    void notifyStart() override { started = true; }
    void notifyStop(bool) override { ++stops; }
    bool queryStop() override { return updated.load(); }
    void update() override { updated = true; }
    std::atomic<bool> started{false}, updated{false};
    std::atomic<int> stops{0};
};
} // namespace

TEST_F(FileOperationTest, WatchesAFolderOnAThreadOfItsOwn)
{
    QDir().mkpath(path("hot"));
    auto obs = std::make_shared<StopAfterUpdate>();
    FileOperation::startFolderWatching(path("hot"), obs);
    // Waits at most 500 times 10 ms, about five seconds. The file may only be written once the
    // watcher has started, or its arrival could be missed.
    for (int i = 0; i < 500 && !obs->started; ++i)
        QThread::msleep(10);
    ASSERT_TRUE(obs->started);
    write("hot/in.ps");
    // The stop notice comes last, so once it has arrived the update is over as well.
    for (int i = 0; i < 500 && obs->stops.load() == 0; ++i)
        QThread::msleep(10);
    EXPECT_TRUE(obs->updated);
    EXPECT_EQ(obs->stops.load(), 1);
}

TEST_F(FileOperationTest, GcRetryTriesTenTimesWithCollectionsBeforeAsking)
{
    rip::MemStatControler& mem = rip::MemStatControler::getInstance();
    const qint64 before = mem.getGcCount();
    mem.forceGc();
    // One forced collection may raise the counter by more than one, so its share is measured first
    // and the total is later divided by it. The assertion below rules out a division by zero.
    const qint64 perForce = mem.getGcCount() - before;
    ASSERT_GT(perForce, 0);

    const qint64 start = mem.getGcCount();
    qint64 atQuestion = -1;
    presenter->answers = {1};
    // Reads the counter at the moment of the question, so that collections after it do not count.
    presenter->action = [&](int) { atQuestion = mem.getGcCount(); };
    // The path never exists, so each attempt fails and the loop is bound to reach the question.
    EXPECT_FALSE(FileOperation::removePathsGcRetry(path("missing"), h()));
    // One collection before the first attempt and one after each of the ten failed attempts.
    EXPECT_EQ((atQuestion - start) / perForce, 11);
    ASSERT_EQ(presenter->questions.size(), 1);
    // A path that does not exist is asked about as a file, not as a folder.
    EXPECT_EQ(presenter->questions.first(), QStringLiteral("Cannot remove file %1.\nRetry?").arg(path("missing")));
}
