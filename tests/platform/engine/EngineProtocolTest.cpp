// The ticket and the pipe lines as the libraries that start the engine read and write them.

#include "platform/include/KivEngine.h"
#include "platform/include/KivSteps.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using platform::KivLine;
using platform::KivTicket;

namespace {

// Checks, without starting a real engine, the text forms and numbers that pass between the engine
// and its callers. A ticket is key=value text that must come back unchanged, a pipe line is a kind
// followed by fields, and statuses cross the process border as exit codes. The last test checks
// that the limits put into a ticket stay whole numbers. No test relies on state left by another.
TEST(KivTicketTest, ValuesSurviveTheTextForm)
{
    KivTicket t;
    t.set(QStringLiteral("Input"), QStringLiteral("/jobs/a b\\c.ps"));
    t.set(QStringLiteral("Spot.1.Name"), QStringLiteral("Gold\nLeaf = 1"));
    t.set(QStringLiteral("Pages"), QStringLiteral("1"));
    // The list replaces the single value set just before and is joined with commas. The key keeps
    // its one place, so the parsed keys below come in the order in which they were first set.
    t.setList(QStringLiteral("Pages"), {1, 2, 5});
    KivTicket back;
    ASSERT_TRUE(back.parse(t.toText()));
    EXPECT_EQ(back.keys(), (QStringList{"Input", "Spot.1.Name", "Pages"}));
    EXPECT_EQ(back.value(QStringLiteral("Input")), QStringLiteral("/jobs/a b\\c.ps"));
    EXPECT_EQ(back.value(QStringLiteral("Spot.1.Name")), QStringLiteral("Gold\nLeaf = 1"));
    EXPECT_EQ(back.value(QStringLiteral("Pages")), QStringLiteral("1,2,5"));
    // An absent key gives a null string, which a caller can tell from a value that is present but
    // empty.
    EXPECT_TRUE(back.value(QStringLiteral("Missing")).isNull());
    QString error;
    // The first line is good and the second has no separator: the whole parse fails, and the
    // message counts lines from one.
    EXPECT_FALSE(back.parse("Operation=rip\nno separator here\n", &error));
    EXPECT_TRUE(error.contains(QLatin1String("line 2")));
}

TEST(KivLineTest, WordsAndTrailingTexts)
{
    // Fields are counted after the kind, so field 0 is the 4. Asking beyond the last field gives
    // the caller's default, here -5.
    const KivLine p = KivLine::parse("PROGRESS 4 100 37 0 2\n");
    EXPECT_EQ(p.kind, QStringLiteral("PROGRESS"));
    EXPECT_EQ(p.intField(0), 4);
    EXPECT_EQ(p.intField(2), 37);
    EXPECT_EQ(p.intField(9, -5), -5);
    // The pipe carries two backslashes and a backslash with an n; reading turns them into one
    // backslash and a line break. The double blank survives, so the trailing text must not be
    // rebuilt from split words.
    const KivLine e = KivLine::parse("ERROR 4 The file  is damaged \\\\ really\\nsee log");
    EXPECT_EQ(e.intField(0), 4);
    EXPECT_EQ(e.textFrom(1), QStringLiteral("The file  is damaged \\ really\nsee log"));
    const KivLine s = KivLine::parse("RESULT Spot 2 Silver Leaf");
    EXPECT_EQ(s.field(0), QStringLiteral("Spot"));
    EXPECT_EQ(s.textFrom(2), QStringLiteral("Silver Leaf"));
    EXPECT_EQ(KivLine::parse("RESULT Title ").textFrom(1), QString());
    EXPECT_EQ(KivLine::parse("END -2").intField(0), -2);
}

TEST(KivEngineRunTest, StatusesOfTheEngineMapOntoNativeStatuses)
{
    for (const int s : {0, -1, -2, -3})
        EXPECT_EQ(platform::kivStatusOfExitCode(platform::kivExitCodeOf(s)), s);
    // A code outside the mapping counts as a plain failure, the same status a program that cannot
    // be started gives below.
    EXPECT_EQ(platform::kivStatusOfExitCode(99), -1);
    platform::KivEngineRun run;
    EXPECT_EQ(run.run(QStringLiteral("/nonexistent/kivrip"), QStringLiteral("/tmp/t"), {}), -1);
    EXPECT_FALSE(run.failure().isEmpty());
}

// A ticket whose scale or page size is not a number still gets whole, positive limits: the
// processor time of a RIP of unknown size is the least one, never a number made of NaN.
TEST(KivStepLimitsTest, AScaleThatIsNotANumberGivesTheLeastProcessorTime)
{
    QTemporaryDir engine;
    ASSERT_TRUE(engine.isValid());
    const struct
    {
        const char* ratio;
        const char* pageSize;
    } rows[] = {{"nanxnan", "144x72"}, {"100x100", "nanx72"}, {"infxinf", "144x72"}, {"-1x100", "144x72"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.ratio);
        KivTicket t;
        t.set(QStringLiteral("Operation"), QLatin1String(platform::kivop::RIP));
        t.set(QStringLiteral("Resolution"), QStringLiteral("720x720"));
        t.set(QStringLiteral("Scale.Ratio"), QLatin1String(row.ratio));
        t.set(QStringLiteral("Input.PageSize.1"), QLatin1String(row.pageSize));
        platform::kivSetStepLimits(t, engine.path(), 0);
        bool ok = false;
        // The conversion fails for a text such as "nan" or one with a decimal point, so ok has to
        // hold before the value means anything.
        const qint64 cpu = t.value(QStringLiteral("Limits.CpuSeconds")).toLongLong(&ok);
        ASSERT_TRUE(ok) << t.value(QStringLiteral("Limits.CpuSeconds")).toStdString();
        EXPECT_EQ(cpu, platform::KivStepSettings::DEFAULT_RENDER_MIN_CPU_SECONDS);
        EXPECT_EQ(t.value(QStringLiteral("Limits.WallSeconds")).toLongLong(),
                  cpu * platform::KivStepSettings::DEFAULT_WALL_FACTOR);
    }
}

} // namespace
