#include "LiteralBundleFixture.h"

#include "rip/literal/AppStatLiteral.h"
#include "rip/literal/ArchiveLiteral.h"
#include "rip/literal/ProductLiteral.h"
#include "rip/literal/SpoolLiteral.h"

#include <limits>

using rip::AppStat;
using rip::ArchiveLiteral;
using rip::ProductLiteral;
using rip::SpoolLiteral;

namespace {

class ArchiveLiteralTest : public LiteralBundleFixture {
protected:
    void SetUp() override
    {
        LiteralBundleFixture::SetUp();
        writeBundle({"d009", "d012", "d013"});
    }
};

} // namespace

TEST(SpoolLiteralTest, ClientNameIsEmptyForUnknownClients)
{
    EXPECT_EQ(SpoolLiteral::getClientName(SpoolLiteral::CLIENT_WINDOWS), QStringLiteral("Windows"));
    EXPECT_EQ(SpoolLiteral::getClientName(SpoolLiteral::CLIENT_MAC8_9), QStringLiteral("MacOS8 ~ 9"));
    EXPECT_EQ(SpoolLiteral::getClientName(SpoolLiteral::CLIENT_MACX), QStringLiteral("MacOSX"));
    for (qint32 client : {SpoolLiteral::CLIENT_UNDETECT, SpoolLiteral::CLIENT_UNNECESSARY, 4,
                          std::numeric_limits<qint32>::max()}) {
        SCOPED_TRACE(client);
        const QString name = SpoolLiteral::getClientName(client);
        EXPECT_FALSE(name.isNull());
        EXPECT_TRUE(name.isEmpty());
    }
}

TEST_F(ArchiveLiteralTest, KivCoreWritesTheCurrentGenerationAndReadsAllKivGenerations)
{
    AppStat::getInstance().setCoreDesc(QLatin1String(rip::AppStatLiteral::S_CORE_KIV));
    ASSERT_EQ(AppStat::getInstance().getCore(), rip::AppStatLiteral::CORE_KIV);

    EXPECT_EQ(ArchiveLiteral::getBackupJobExtension(), QStringLiteral("qnaj3"));
    EXPECT_EQ(ArchiveLiteral::getBackupJobFileTypeDescription(), lit("d012"));
    EXPECT_EQ(ArchiveLiteral::getRestoreJobExtensions(),
              (QStringList{QStringLiteral("qnaj3"), QStringLiteral("qnaj2"), QStringLiteral("qnarj")}));
    EXPECT_EQ(ArchiveLiteral::getRestoreJobFileTypeDescription(), lit("d013"));
    // The archive written is always one that can be restored.
    EXPECT_EQ(ArchiveLiteral::getRestoreJobExtensions().first(), ArchiveLiteral::getBackupJobExtension());
}

TEST_F(ArchiveLiteralTest, EveryOtherCoreCountsAsThePostScriptCore)
{
    for (const QString& core : {QString::fromLatin1(rip::AppStatLiteral::S_CORE_CPSI), QStringLiteral("kiv"),
                                QString()}) {
        SCOPED_TRACE(core.toStdString());
        AppStat::disposeInstance();
        AppStat::getInstance().setCoreDesc(core);
        EXPECT_EQ(ArchiveLiteral::getBackupJobExtension(), QStringLiteral("qnarc"));
        EXPECT_EQ(ArchiveLiteral::getBackupJobFileTypeDescription(), lit("d009"));
        EXPECT_EQ(ArchiveLiteral::getRestoreJobExtensions(), QStringList{QStringLiteral("qnarc")});
        EXPECT_EQ(ArchiveLiteral::getRestoreJobFileTypeDescription(), lit("d009"));
    }
}

TEST(ProductLiteralTest, EditionImageKeyIsTheProductNameFollowedByTheSubTitle)
{
    for (qint32 i = 0; i < ProductLiteral::EDITION_COUNT; ++i) {
        SCOPED_TRACE(i);
        const QString subTitle = ProductLiteral::getEditionSubTitle(i);
        ASSERT_FALSE(subTitle.isEmpty());
        EXPECT_EQ(ProductLiteral::getEditionImageKey(i), QLatin1String(ProductLiteral::DFLT_PRODUCT_NAME) + subTitle);
    }
    for (qint32 i : {-1, ProductLiteral::EDITION_COUNT, std::numeric_limits<qint32>::min()}) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(ProductLiteral::getEditionImageKey(i).isNull());
        EXPECT_TRUE(ProductLiteral::getEditionSubTitle(i).isNull());
    }
}
