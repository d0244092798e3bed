// The base reaches the settings, the files and the end of the program through interfaces of its
// own: without the higher layers installed it answers as a headless run before the
// installation's settings exist and never fails; installed, it answers from them.

#include "cmn/lang/Installed.h"
#include "rip/instance/ClassUtil.h"
#include "rip/exception/IfApplicationRun.h"
#include "rip/logging/IfInstallation.h"
#include "rip/instance/IfXmlFactory.h"
#include "rip/logging/FoundationEnv.h"
#include "rip/prologue/LayerServices.h"
#include "rip/properties/AbXmlProperty.h"
#include "rip/properties/JobDocumentClasses.h"
#include "rip/properties/XmlEnv.h"
#include "rip/stat/AppStat.h"
#include "rip/unit/UnitUtil.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace {

void uninstall()
{
    cmn::Installed<rip::IfInstallation>::install(nullptr);
    cmn::Installed<rip::IfApplicationRun>::install(nullptr);
    cmn::Installed<rip::IfXmlFactory>::install(nullptr);
}

} // namespace

TEST(LayerServicesTest, TheBaseAnswersItsDefaultsUntilTheHigherLayersAreInstalled)
{
    QTemporaryDir install;
    ASSERT_TRUE(install.isValid());
    const QString file = install.filePath(QStringLiteral("present.txt"));
    ASSERT_TRUE(testsupport::writeFile(file, "x"));
    const QString missing = install.filePath(QStringLiteral("missing.txt"));
    rip::JobDocumentClasses::registerClasses();
    rip::XmlEnv::setInstallDirSource([path = install.path()] { return path; });
    {
        rip::XmlEnv env;
        env.setLengthUnit(rip::XmlEnv::IDX_UNIT_LEN_INCH);

        uninstall();
        EXPECT_FALSE(rip::FoundationEnv::isEnvLoaded());
        EXPECT_TRUE(rip::UnitUtil::getLengthString(50.8).isNull()) << "no unit";
        EXPECT_TRUE(rip::FoundationEnv::queryAppLogDir_().endsWith(QStringLiteral("Log/")));
        EXPECT_EQ(rip::ClassUtil::createXmlInstance(QStringLiteral("XmlEdit")), nullptr);
        EXPECT_TRUE(rip::IfInstallation::isFileExist(file));
        EXPECT_FALSE(rip::IfInstallation::isFileExist(missing));
        // An end asked for with nothing installed to end the program returns to the caller.
        EXPECT_EQ(rip::ClassUtil::createMainWindowInstance(QStringLiteral("NoSuchVendor")), nullptr);

        rip::LayerServices::install();
        EXPECT_TRUE(rip::FoundationEnv::isEnvLoaded());
        EXPECT_TRUE(rip::UnitUtil::getLengthString(50.8).startsWith(QLatin1Char('2'))) << "in inches";
        EXPECT_EQ(rip::FoundationEnv::queryAppLogDir_(), env.queryAppLogDir_());
        const std::shared_ptr<rip::AbXmlProperty> doc = rip::ClassUtil::createXmlInstance(QStringLiteral("XmlEdit"));
        EXPECT_NE(doc, nullptr);
        EXPECT_TRUE(rip::IfInstallation::isFileExist(file));
        EXPECT_FALSE(rip::IfInstallation::isFileExist(missing));
    }
    rip::XmlEnv::setInstallDirSource({});
    EXPECT_FALSE(rip::FoundationEnv::isEnvLoaded());
}
