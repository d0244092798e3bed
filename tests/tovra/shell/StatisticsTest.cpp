// The strip's figures from sample /proc files: memory and swap shares, the free texts and the
// processor load between two readings.

#include "rip/dll/NativeProcess.h"
#include "rip/main/stat/AbStatPanel.h"
#include "rip/stat/MemStat.h"
#include "rip/unit/UnitUtil.h"
#include "support/BindingTestSupport.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

// Points the program's /proc readers at sample files in the temporary installation, so that each
// expected figure can be worked out by hand from the text written in SetUp. A test that needs a
// later reading rewrites a file and asks again.
class StatisticsTest : public testsupport::InstallationFixture {
protected:
    void SetUp() override
    {
        InstallationFixture::SetUp();
        // Kept so that TearDown can put back what the test run was started with.
        i_sOldProc = qgetenv("TOVRA_PROC_DIR");
        qputenv("TOVRA_PROC_DIR", QFile::encodeName(path(QStringLiteral("proc"))));
        writeProc("meminfo", "MemTotal:        8000000 kB\nMemFree:          500000 kB\nMemAvailable:    2000000 kB\n"
                             "SwapTotal:       4000000 kB\nSwapFree:        1000000 kB\n");
        writeProc("self/status", "Name:\ttovra\nVmSize:\t    1000 kB\n");
        writeProc("stat", "cpu  100 0 100 700 100 0 0 0 0 0\ncpu0 100 0 100 700 100 0 0 0 0 0\n");
        // Comes after the variable and the sample files are in place, so that nothing is read from
        // the real /proc.
        rip::NativeProcess::initialize();
        rip::NativeProcess::getInstance();
    }
    void TearDown() override
    {
        rip::NativeProcess::cleaning();
        // qgetenv gives a null array for an unset variable and an empty one for a variable set to
        // nothing, so both cases are restored exactly.
        if (i_sOldProc.isNull())
            qunsetenv("TOVRA_PROC_DIR");
        else
            qputenv("TOVRA_PROC_DIR", i_sOldProc);
        InstallationFixture::TearDown();
    }
    void writeProc(const char* name, const QByteArray& text)
    {
        // ASSERT_TRUE compiles only in a function returning void, which is why this helper returns
        // nothing.
        ASSERT_TRUE(testsupport::writeFile(path(QStringLiteral("proc/") + QLatin1String(name)), text));
    }

    QByteArray i_sOldProc;
};

TEST_F(StatisticsTest, MemoryAndSwapSharesComeFromMeminfo)
{
    rip::MemStat mem;
    ASSERT_TRUE(mem.refresh());
    EXPECT_EQ(mem.getTotalPhys(), 8000000LL * 1024);
    // Available, not merely free, memory counts as free.
    EXPECT_EQ(mem.getAvailPhys(), 2000000LL * 1024);
    // (8000000 - 2000000) / 8000000 is 75 percent; counting from MemFree would give about 94.
    EXPECT_EQ(mem.getMemoryLoad(), 75);
    EXPECT_EQ(mem.getTotalPageFile(), 4000000LL * 1024);
    EXPECT_EQ(mem.getAvailPageFile(), 1000000LL * 1024);

    const rip::AbStatPanel::Values phys = rip::AbStatPanel::memoryValues(mem.getTotalPhys(), mem.getAvailPhys());
    EXPECT_EQ(phys.percent, 75);
    EXPECT_EQ(phys.value, QStringLiteral("(") + rip::UnitUtil::getMemSizeString(8000000.0 * 1024) + QStringLiteral(")"));
    EXPECT_EQ(phys.free, rip::UnitUtil::getMemSizeString(2000000.0 * 1024));
    const rip::AbStatPanel::Values swap = rip::AbStatPanel::memoryValues(mem.getTotalPageFile(), mem.getAvailPageFile());
    EXPECT_EQ(swap.percent, 75);
}

TEST_F(StatisticsTest, NoSwapShowsAnEmptyBarAndRoundingIsHalfUp)
{
    EXPECT_EQ(rip::AbStatPanel::memoryValues(0, 0).percent, 0);
    EXPECT_EQ(rip::AbStatPanel::percentOf(1, 200), 1);   // 0.5 rounds up
    // 1 of 201 is 0.498 percent and rounds down.
    EXPECT_EQ(rip::AbStatPanel::percentOf(1, 201), 0);
    EXPECT_EQ(rip::AbStatPanel::percentOf(5, -1), 0);
}

TEST_F(StatisticsTest, ProcessorLoadIsTheBusyShareBetweenTwoReadings)
{
    rip::NativeProcess& proc = rip::NativeProcess::getInstance();
    proc.getCpuUsage();   // the first reading only sets the baseline
    // 800 ticks passed, 600 of them idle or waiting for I/O.
    writeProc("stat", "cpu  200 0 200 1300 100 0 0 0 0 0\n");
    // The total goes from 1000 to 1800 ticks and idle from 700 to 1300, so 200 of 800 were busy.
    EXPECT_EQ(proc.getCpuUsage(), 25);
    // No tick passed: no load.
    EXPECT_EQ(proc.getCpuUsage(), 0);
}

} // namespace
