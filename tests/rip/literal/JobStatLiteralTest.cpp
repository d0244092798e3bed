#include "LiteralBundleFixture.h"

#include "rip/literal/JobStatLiteral.h"

#include <QLocale>

#include <limits>

using rip::JobStatLiteral;

namespace {

class JobStatLiteralTest : public LiteralBundleFixture {
protected:
    void SetUp() override
    {
        LiteralBundleFixture::SetUp();
        writeBundle({"s300", "s301", "s305", "s320", "s326", "s327", "s340", "s3255", "s405",
                     "s420", "s4-03", "l001", "l002", "v004", "v005", "v033"});
    }
};

} // namespace

TEST_F(JobStatLiteralTest, SplitsAndMixesTheTwoStateBytes)
{
    const struct {
        qint32 status;
        qint32 first;
        qint32 second;
    } cases[] = {
        {0x1B14, 0x14, 0x1B00},
        {0x0014, 0x14, 0},
        {0x1B00, 0, 0x1B00},
        {0x12345678, 0x78, 0x5600},
        {-1, 0xFF, 0xFF00},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        EXPECT_EQ(JobStatLiteral::getFirstIndex(c.status), c.first);
        EXPECT_EQ(JobStatLiteral::getSecondIndex(c.status), c.second);
    }
    EXPECT_EQ(JobStatLiteral::getMixedIndex(JobStatLiteral::IDX_JOB_STANDBY, JobStatLiteral::IDX_JOB_WAIT_OFF),
              0x1B14);
}

TEST_F(JobStatLiteralTest, StatusNameUsesTwoDigitKeysAndAddsTheAdditionalState)
{
    const struct {
        qint32 status;
        QString text;
    } cases[] = {
        {5, lit("s305")},
        {0, lit("s300")},
        {JobStatLiteral::IDX_JOB_STANDBY, lit("s320")},
        {JobStatLiteral::IDX_EXEC_CUT, lit("s340")},
        {0x1B14, lit("s320") + QLatin1Char('\n') + lit("s327")},
        {0x011A, lit("s326") + QLatin1Char('\n') + lit("s301")},
        {0xFF, lit("s3255")},
        // An int read from a file can be anything: both bytes still name keys.
        {-1, lit("s3255") + QLatin1Char('\n') + lit("s3255")},
        {0x7FFFFF00, lit("s300") + QLatin1Char('\n') + lit("s3255")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        EXPECT_EQ(JobStatLiteral::getStatusName(c.status), c.text);
    }
}

TEST_F(JobStatLiteralTest, StatusKeysKeepAsciiDigitsInAnyDisplayLocale)
{
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::Arabic, QLocale::Egypt));
    const QString text = JobStatLiteral::getStatusName(0x1B14);
    QLocale::setDefault(saved);
    EXPECT_EQ(text, lit("s320") + QLatin1Char('\n') + lit("s327"));
}

TEST_F(JobStatLiteralTest, GroupStatusNameMarksArrangedAndLayeredGroups)
{
    const struct {
        qint32 status;
        qint32 group;
        QString text;
    } cases[] = {
        {20, JobStatLiteral::IDX_GRP_NONE, lit("s420")},
        {20, JobStatLiteral::IDX_GRP_ARRANGED, lit("s420") + "(" + lit("l001") + ")"},
        {20, JobStatLiteral::IDX_GRP_LAYERED, lit("s420") + "(" + lit("l002") + ")"},
        {5, 3, lit("s405")},
        {5, -1, lit("s405")},
        {-3, JobStatLiteral::IDX_GRP_NONE, lit("s4-03")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status * 10 + c.group);
        EXPECT_EQ(JobStatLiteral::getGroupStatusName(c.status, c.group), c.text);
    }
}

TEST_F(JobStatLiteralTest, RipDataStatusNameIsNoneForUnknownValues)
{
    EXPECT_EQ(JobStatLiteral::getRipDataStatusName(JobStatLiteral::IDX_RIPPED_NONE), lit("v005"));
    EXPECT_EQ(JobStatLiteral::getRipDataStatusName(JobStatLiteral::IDX_RIPPED_EXIST), lit("v004"));
    EXPECT_EQ(JobStatLiteral::getRipDataStatusName(JobStatLiteral::IDX_RIPPED_PARTIAL), lit("v033"));
    for (qint32 v : {3, -1, std::numeric_limits<qint32>::min()}) {
        SCOPED_TRACE(v);
        EXPECT_TRUE(JobStatLiteral::getRipDataStatusName(v).isNull());
    }
}

TEST_F(JobStatLiteralTest, MissingStatusKeyGivesTheUndefinedTextOfThatKey)
{
    EXPECT_EQ(JobStatLiteral::getStatusName(7), undefined("s307"));
}
