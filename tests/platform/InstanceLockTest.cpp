#include "platform/include/InstanceLock.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QTemporaryDir>

namespace {

using platform::InstanceLock;

// The probe sees a holder through its own open of the file and leaves the lock as it found it.
TEST(InstanceLockTest, ProbeSeesAnotherHolderAndCreatesNothing)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = InstanceLock::lockPath(dir.path());

    EXPECT_FALSE(InstanceLock::isHeldElsewhere(path));
    EXPECT_FALSE(QFileInfo::exists(path)) << "a probe of a missing file created it";

    InstanceLock holder(dir.path());
    ASSERT_EQ(holder.tryLock(), InstanceLock::Result::Locked);
    EXPECT_TRUE(InstanceLock::isHeldElsewhere(path));
    EXPECT_TRUE(holder.isLocked());

    holder.unlock();
    EXPECT_FALSE(InstanceLock::isHeldElsewhere(path));
    // The probe dropped what it took: the file can be locked again.
    InstanceLock next(dir.path());
    EXPECT_EQ(next.tryLock(), InstanceLock::Result::Locked);
}

} // namespace
