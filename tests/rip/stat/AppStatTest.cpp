#include "rip/stat/AppStat.h"
#include "rip/stat/MemStatControler.h"
#include "rip/properties/XmlCoreDesc.h"

#include <gtest/gtest.h>

#include <QThread>

TEST(AppStatTest, IndexesDeriveFromExactDescriptions)
{
    rip::AppStat::disposeInstance();
    auto& s = rip::AppStat::getInstance();
    EXPECT_EQ(s.getPackage(), 0);
    EXPECT_EQ(s.getCore(), 0);
    EXPECT_FALSE(s.getTargetModelIterator().has_value());
    EXPECT_EQ(s.getMaxPrinter(), 1);

    struct Case { const char* pkg; int pkgIdx; const char* core; int coreIdx; };
    const Case cases[] = {{"qnp2", 0, "Kiv", 1}, {"QNP2", 1, "kiv", 0}, {"tovra", 1, "CPSI", 0}};
    for (const auto& c : cases) {
        s.setPackageDesc(QString::fromLatin1(c.pkg));
        s.setCoreDesc(QString::fromLatin1(c.core));
        EXPECT_EQ(s.getPackage(), c.pkgIdx) << c.pkg;
        EXPECT_EQ(s.getCore(), c.coreIdx) << c.core;
        // The job documents name the engine's log after the same core.
        EXPECT_EQ(rip::XmlCoreDesc::get(), QString::fromLatin1(c.core));
    }
    s.addTargetCode(QStringLiteral("010201"));
    s.addTargetCode(QStringLiteral("030101"));
    EXPECT_EQ(s.getTargetModelIterator(), (QStringList{QStringLiteral("010201"), QStringLiteral("030101")}));
    EXPECT_TRUE(s.isExitable());
    s.setHotFolderChanging(true);
    EXPECT_FALSE(s.isExitable());
    rip::AppStat::disposeInstance();
}

TEST(MemStatControlerTest, InvokedCollectionsAreAtLeastOneSecondApart)
{
    rip::MemStatControler::disposeInstance();
    auto& m = rip::MemStatControler::getInstance();
    // The monitor starts with "now" as the last collection: an immediate request does nothing.
    m.invokeGc();
    EXPECT_EQ(m.getGcCount(), 0);
    QThread::msleep(1050);
    m.invokeGc();
    EXPECT_EQ(m.getGcCount(), 1);
    QThread::msleep(500);
    m.invokeGc();
    EXPECT_EQ(m.getGcCount(), 1);
    m.forceGc();
    EXPECT_EQ(m.getGcCount(), 2);
    m.forceGc(3);
    EXPECT_EQ(m.getGcCount(), 5);
    rip::MemStatControler::disposeInstance();
}

TEST(AppStatTest, OverlappingHotFolderChangesKeepTheStateUntilTheLastEnds)
{
    rip::AppStat::disposeInstance();
    rip::AppStat& s = rip::AppStat::getInstance();
    {
        rip::AppStat::HotFolderChange first;
        rip::AppStat::HotFolderChange second;
        // Printer management counts itself in the same way.
        s.setHotFolderChanging(true);
        first.end();
        first.end(); // ends once only
        EXPECT_TRUE(s.isHotFolderChanging());
        s.setHotFolderChanging(false);
        EXPECT_TRUE(s.isHotFolderChanging());
        EXPECT_FALSE(s.isExitable());
        rip::AppStat::HotFolderChange moved = std::move(second);
        EXPECT_FALSE(second.isActive());
    }
    EXPECT_FALSE(s.isHotFolderChanging());
    // A stray end does not count ahead.
    s.setHotFolderChanging(false);
    s.setHotFolderChanging(true);
    EXPECT_TRUE(s.isHotFolderChanging());
    rip::AppStat::disposeInstance();
}
