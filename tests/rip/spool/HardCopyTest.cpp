// Screen hard copies: numbered JPEG files of the window in hot folder 1, never replacing a
// copy that is still there, and nothing at all without that folder.

#include "SpoolTestSupport.h"

#include "rip/spool/HardCopyControler.h"

#include <QDirIterator>
#include <QImageReader>
#include <QLabel>
#include <QThreadPool>

namespace {

using rip::HardCopyControler;

class HardCopyTest : public spooltest::ChooserTest
{
protected:
    void SetUp() override
    {
        ChooserTest::SetUp();
        HardCopyControler::disposeInstance();
        hotDir = folderWith("Hot/Screens", {});
        hot.add(1, hotDir);
        window = place(new QLabel(QStringLiteral("hard copy")));
        window->setFixedSize(120, 80);
        QCoreApplication::processEvents();
    }

    void TearDown() override
    {
        QThreadPool::globalInstance()->waitForDone();
        HardCopyControler::disposeInstance();
        ChooserTest::TearDown();
    }

    void copy()
    {
        HardCopyControler::getInstance().spoolHardCopy(window);
        QThreadPool::globalInstance()->waitForDone();
    }

    QString screen(qint32 n) const { return HardCopyControler::getHardCopyPath(hotDir, n); }

    // Screen_NNN.jpeg files written with the given bytes.
    void occupy(const QList<qint32>& numbers)
    {
        for (qint32 n : numbers)
            ASSERT_TRUE(testsupport::writeFile(screen(n), "old " + QByteArray::number(n)));
    }

    QStringList hotFiles() const { return QDir(hotDir).entryList(QDir::Files, QDir::Name); }
    QStringList tmpFiles() const
    {
        return QDir(i_env->queryTmpDir()).entryList(QDir::Files | QDir::NoDotAndDotDot);
    }

    QString hotDir;
    QLabel* window = nullptr;
};

} // namespace

TEST_F(HardCopyTest, CopiesAreNumberedJpegPicturesOfTheWindowInHotFolderOne)
{
    copy();
    copy();
    EXPECT_EQ(hotFiles(), QStringList({"Screen_001.jpeg", "Screen_002.jpeg"}));
    QImageReader reader(screen(1));
    EXPECT_EQ(reader.format(), "jpeg");
    EXPECT_EQ(reader.size(), QSize(120, 80));
    EXPECT_EQ(HardCopyControler::getInstance().getCopyCount(), 2);
    // Written beside the folder first: nothing is left behind there.
    EXPECT_TRUE(tmpFiles().isEmpty());
}

TEST_F(HardCopyTest, ACopyStillInTheFolderIsPassedOverAfterARestartAndAfterTheWrap)
{
    // A new start counts from 0 again, while copies of the last run still wait in the folder.
    occupy({1, 2, 4});
    copy();
    EXPECT_TRUE(QFileInfo::exists(screen(3)));
    EXPECT_EQ(HardCopyControler::getInstance().getCopyCount(), 3);
    copy();
    EXPECT_TRUE(QFileInfo::exists(screen(5)));
    for (qint32 n : {1, 2, 4})
        EXPECT_EQ(testsupport::readFile(screen(n)), "old " + QByteArray::number(n)) << n;

    // After 999 comes 0, then 1; taken numbers are passed over on the way round.
    HardCopyControler::disposeInstance();
    QList<qint32> taken;
    for (qint32 n = 1; n <= 999; ++n)
        if (!QFileInfo::exists(screen(n)))
            taken.append(n);
    occupy(taken);
    QFile::remove(screen(7));
    copy();
    EXPECT_EQ(HardCopyControler::getInstance().getCopyCount(), 7);
    copy();
    EXPECT_TRUE(QFileInfo::exists(screen(0)));
    EXPECT_EQ(HardCopyControler::getInstance().getCopyCount(), 0);
    EXPECT_EQ(hotFiles().size(), 1000);
}

TEST_F(HardCopyTest, NoFreeNumberOrNoHotFolderSavesNothing)
{
    QList<qint32> all;
    for (qint32 n = 0; n <= 999; ++n)
        all.append(n);
    occupy(all);
    copy();
    EXPECT_EQ(hotFiles().size(), 1000);
    EXPECT_EQ(testsupport::readFile(screen(1)), "old 1");
    EXPECT_TRUE(tmpFiles().isEmpty());

    hot.folders.clear();
    const qint32 before = HardCopyControler::getInstance().getCopyCount();
    copy();
    // The counter moves on; no file appears anywhere.
    EXPECT_EQ(HardCopyControler::getInstance().getCopyCount(), before + 1);
    EXPECT_EQ(hotFiles().size(), 1000);
    EXPECT_TRUE(tmpFiles().isEmpty());
}
