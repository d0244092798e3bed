/*
 * Checks how ZvkTovra::_analyzeArgs turns a list of command-line words into the settings held by
 * the rip::AppStat singleton. A test passes the words in and then reads the result back through
 * the singleton's getters; the mode is also checked as the return value. Because that state is
 * shared by the whole process, the fixture disposes of the instance around each test, and tests
 * that parse several command lines in a loop dispose of it again before each one.
 */
#include "cmn/lang/InternalError.h"
#include "rip/stat/AppStat.h"
#include "tovra/ZvkTovra.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

using tovra::ZvkTovra;

class CommandLineTest : public ::testing::Test {
protected:
    void SetUp() override { rip::AppStat::disposeInstance(); }
    void TearDown() override { rip::AppStat::disposeInstance(); }
    // Looks the instance up on every call, so no test holds a reference across a
    // disposeInstance().
    static rip::AppStat& stat() { return rip::AppStat::getInstance(); }
};

struct ModeCase
{
    QStringList args;
    int mode;
};

TEST_F(CommandLineTest, ModeOfTheLastModeArgumentAndNormalForUnknownValues)
{
    // Matching is case-sensitive, and an unknown value does not undo an earlier known one:
    // "-m:chgdir" followed by "-m:other" stays MODE_CHGDIR. A bare "chgdir" without the "-m:"
    // prefix selects nothing.
    const ModeCase cases[] = {
        {{}, ZvkTovra::MODE_NORMAL},
        {{QStringLiteral("-m:rmdrv")}, ZvkTovra::MODE_RMDRV},
        {{QStringLiteral("-m:chgdir")}, ZvkTovra::MODE_CHGDIR},
        {{QStringLiteral("-m:initmodel")}, ZvkTovra::MODE_INITMODEL},
        {{QStringLiteral("-m:RMDRV")}, ZvkTovra::MODE_NORMAL},
        {{QStringLiteral("-m:other")}, ZvkTovra::MODE_NORMAL},
        {{QStringLiteral("-m:chgdir"), QStringLiteral("-m:initmodel")}, ZvkTovra::MODE_INITMODEL},
        {{QStringLiteral("-m:chgdir"), QStringLiteral("-m:other")}, ZvkTovra::MODE_CHGDIR},
        {{QStringLiteral("chgdir")}, ZvkTovra::MODE_NORMAL},
    };
    for (const ModeCase& c : cases) {
        // Each row describes one command line on its own, so the mode set by the row before must
        // not carry over.
        rip::AppStat::disposeInstance();
        EXPECT_EQ(ZvkTovra::_analyzeArgs(c.args), c.mode) << c.args.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(stat().getWorkingMode(), c.mode);
    }
}

TEST_F(CommandLineTest, DefaultsWithoutArguments)
{
    ZvkTovra::_analyzeArgs({});
    EXPECT_EQ(stat().getVendor(), QStringLiteral("Zorvik"));
    EXPECT_EQ(stat().getCoreDesc(), QStringLiteral("Kiv"));
    EXPECT_TRUE(stat().getRegRootKey().isEmpty());
    // Without "-p:" the optional itself is unset, which differs from holding an empty list.
    EXPECT_FALSE(stat().getTargetModelIterator().has_value());
    EXPECT_FALSE(stat().isDispHeapStatus());
    EXPECT_FALSE(stat().isDispCpuStatus());
    EXPECT_FALSE(stat().isLocalizeSupport());
    EXPECT_FALSE(stat().isDocumentMode());
}

TEST_F(CommandLineTest, OptionsReachTheApplicationState)
{
    ZvkTovra::_analyzeArgs({QStringLiteral("-r:Second"), QStringLiteral("-v:aCME"), QStringLiteral("-t: Lab"),
                            QStringLiteral("-p:0133,010201"), QStringLiteral("-s:jc"), QStringLiteral("-l"),
                            QStringLiteral("-d")});
    EXPECT_EQ(stat().getRegRootKey(), QStringLiteral("Second"));
    // The vendor word is capitalised.
    EXPECT_EQ(stat().getVendor(), QStringLiteral("Acme"));
    // The text after "-t:" is kept untrimmed, with its leading blank.
    EXPECT_EQ(stat().getSubTitle(), QStringLiteral(" Lab"));
    // An ASSERT, since the next check dereferences the optional.
    ASSERT_TRUE(stat().getTargetModelIterator().has_value());
    // Codes stay strings, so the leading zeros of "0133" and "010201" survive.
    EXPECT_EQ(*stat().getTargetModelIterator(), (QStringList{QStringLiteral("0133"), QStringLiteral("010201")}));
    EXPECT_TRUE(stat().isDispHeapStatus());
    EXPECT_FALSE(stat().isDispPhysicalMemoryStatus());
    EXPECT_FALSE(stat().isDispVirtualMemoryStatus());
    EXPECT_TRUE(stat().isDispCpuStatus());
    EXPECT_TRUE(stat().isLocalizeSupport());
    EXPECT_TRUE(stat().isDocumentMode());
}

TEST_F(CommandLineTest, FlagsAreExactWordsAndStatusLettersAnyOrder)
{
    ZvkTovra::_analyzeArgs({QStringLiteral("-lx"), QStringLiteral("-dd"), QStringLiteral("-s:vp")});
    EXPECT_FALSE(stat().isLocalizeSupport());
    EXPECT_FALSE(stat().isDocumentMode());
    EXPECT_TRUE(stat().isDispPhysicalMemoryStatus());
    EXPECT_TRUE(stat().isDispVirtualMemoryStatus());
    EXPECT_FALSE(stat().isDispHeapStatus());
}

// Each status letter shows its own panel and no other.
TEST_F(CommandLineTest, EachStatusLetterShowsItsOwnPanel)
{
    struct Case
    {
        const char* letters;
        bool heap, physical, virtualMemory, cpu;
    };
    const Case cases[] = {
        {"j", true, false, false, false},
        {"p", false, true, false, false},
        {"v", false, false, true, false},
        {"c", false, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.letters);
        rip::AppStat::disposeInstance();
        ZvkTovra::_analyzeArgs({QStringLiteral("-s:") + QLatin1String(c.letters)});
        EXPECT_EQ(stat().isDispHeapStatus(), c.heap);
        EXPECT_EQ(stat().isDispPhysicalMemoryStatus(), c.physical);
        EXPECT_EQ(stat().isDispVirtualMemoryStatus(), c.virtualMemory);
        EXPECT_EQ(stat().isDispCpuStatus(), c.cpu);
    }
}

TEST_F(CommandLineTest, TargetCodesAddUpAcrossArgumentsKeepingEmptyElements)
{
    ZvkTovra::_analyzeArgs({QStringLiteral("-p:0133,,01"), QStringLiteral("-p:0205")});
    ASSERT_TRUE(stat().getTargetModelIterator().has_value());
    // "0133,,01" yields three elements with an empty one in the middle, and the second "-p:"
    // appends "0205", making four. QString() compares equal to any empty string, so the check does
    // not tell null from empty.
    EXPECT_EQ(*stat().getTargetModelIterator(),
              (QStringList{QStringLiteral("0133"), QString(), QStringLiteral("01"), QStringLiteral("0205")}));
}

TEST_F(CommandLineTest, AnEmptyVendorIsAFatalError)
{
    // "-v:" with nothing after the colon throws instead of falling back to the default vendor.
    EXPECT_THROW(ZvkTovra::_analyzeArgs({QStringLiteral("-v:")}), cmn::InternalError);
}

} // namespace
