// A file of the largest size a job archive takes (2^31 - 1 bytes, sparse on disk) is archived
// whole: several seconds of deflating, so this runs with the long tests.
#include "../backup/BackupTestSupport.h"

#include <QFile>

namespace {

using tovratest::L;

class BackupSizeLimitTest : public backuptest::BackupTest
{
};

TEST_F(BackupSizeLimitTest, AFileOfTheLargestSizeIsArchived)
{
    const QString key = newJob(L("big.ps"));
    QFile big(jobFolder(key) + L("/big_001.prn"));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    ASSERT_TRUE(big.resize(rip::BackupProcessor::MAX_FILE_SIZE));
    big.close();
    bool ok = false;
    const QString archive = backup({key}, L("Big.qnaj3"), false, false, &ok);
    ASSERT_TRUE(ok) << win.warnings().join(QLatin1Char('\n')).toStdString();
    const ziptest::ToolResult listing = ziptest::runTool(L("unzip"), {L("-Zl"), archive});
    ASSERT_EQ(listing.exitCode, 0);
    EXPECT_TRUE(listing.out.contains("2147483647")) << listing.out.constData();
}

} // namespace
