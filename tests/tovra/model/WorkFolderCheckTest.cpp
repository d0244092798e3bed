// Where the job root may move: a folder that is not the installation, not the file system's
// root, not nested with the job trees of the present root, without jobs of its own, writable
// and with room for the jobs there are and the space to keep.

#include "tovra/InstallationFixture.h"

#include "tovra/ZvkTovra.h"

#include <gtest/gtest.h>

#include <QDir>

namespace {

using tovratest::L;

class WorkFolderCheckTest : public tovratest::InstallationTest
{
};

} // namespace

TEST_F(WorkFolderCheckTest, OnlyAFolderThatCanHoldTheJobsIsTaken)
{
    const QString work = i_root + L("/work");
    const QString jobs = work + L("/") + i_env->getOrgDirPrefix() + L("/jobs");
    ASSERT_TRUE(QDir().mkpath(jobs + L("/") + i_env->getOrgDirPrefix()));
    ASSERT_TRUE(testsupport::writeFile(jobs + L("/") + i_env->getOrgDirPrefix() + L("/job.txt"), "a job"));
    i_env->setJobRootDirectory(jobs);
    const QString taken = i_root + L("/taken");
    ASSERT_TRUE(QDir().mkpath(taken + L("/") + i_env->getLayoutDirPrefix() + L("/old")));
    struct Case
    {
        const char* name;
        QString folder;
        const char* refusal; // nullptr: taken
        qint32 keepGb = 0;
    };
    const Case cases[] = {
        {"the installation", i_env->getRootDir(), "AJ0_ENV066_INSTALL_DIR"},
        {"the file system's root", L("/"), "AJ0_ENV067_ROOT_DIR"},
        {"inside the present job trees", jobs + L("/") + i_env->getOrgDirPrefix() + L("/deeper"), "AJ0_ENV073_NESTED_DIR"},
        {"holding the present root in its job tree", work, "AJ0_ENV073_NESTED_DIR"},
        {"with jobs of its own", taken, "AJ1_ENV075_JOBS_EXIST"},
        {"without room for the space to keep", i_root + L("/roomless"), "AJ1_ENV076_NO_SPACE", 1 << 30},
        {"a new folder", i_root + L("/new"), nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        i_presenter->clear();
        i_env->setDiskKeepGb(c.keepGb);
        EXPECT_EQ(tovra::ZvkTovra::_checkWorkDir(c.folder), c.refusal == nullptr);
        if (c.refusal)
            EXPECT_TRUE(shown(c.refusal));
        else
            EXPECT_TRUE(i_presenter->messages().isEmpty());
    }
}
