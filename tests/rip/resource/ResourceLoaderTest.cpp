/*
 * Tests how pictures are looked up by name, using a temporary install folder and a captured
 * application log. The fixture points the environment at that folder, creates the image folder
 * inside it and clears the log, so that the tests can place pictures and count the warnings a
 * lookup causes.
 */
#include "rip/logging/LogCapture.h"
#include "rip/properties/PropVersion.h"
#include "rip/properties/XmlEnv.h"
#include "rip/resource/ResourceLoader.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

using rip::ResourceLoader;

namespace {

class ResourceLoaderTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // Static, so the folder outlives the suite and is removed only at program exit; the
        // logging installed here may refer to it until then.
        static QTemporaryDir c_logs;
        testlog::installFoundation(c_logs.path());
    }
    void SetUp() override
    {
        // Set before XmlEnv is created, so that the paths lead into the temporary folder. The
        // lambda holds this fixture's address, which is why TearDown() has to clear it.
        rip::XmlEnv::setInstallDirSource([this] { return i_install.path(); });
        i_env = std::make_shared<rip::XmlEnv>();
        ASSERT_NE(rip::XmlEnv::getInstance(), nullptr);
        i_sImageDir = rip::XmlEnv::getInstance()->queryImageDir_();
        ASSERT_TRUE(QDir().mkpath(i_sImageDir));
        // Cleared last, so that warnings from the setup itself are not counted.
        testlog::appLog()->clear();
    }
    void TearDown() override
    {
        i_env.reset();
        rip::XmlEnv::disposeInstance();
        rip::XmlEnv::setInstallDirSource({});
    }
    void putImage(const QString& name)
    {
        QImage img(8, 4, QImage::Format_RGB32);
        img.fill(Qt::blue);
        // Always writes PNG data, whatever the suffix of the name. The folder and the name are
        // joined without a separator, so i_sImageDir must end with one. A failed assertion leaves
        // only this helper, not the calling test.
        ASSERT_TRUE(img.save(i_sImageDir + name, "png"));
    }
    QStringList warnings() const
    {
        QStringList out;
        for (const QString& line : testlog::appLog()->lines())
            if (line.startsWith(QStringLiteral("[WARNING]")))
                out.append(line);
        return out;
    }

    QTemporaryDir i_install;
    std::shared_ptr<rip::XmlEnv> i_env;
    QString i_sImageDir;
};

} // namespace

TEST_F(ResourceLoaderTest, MissingPictureIsNullWithOneWarningNamingThePath)
{
    ResourceLoader& loader = ResourceLoader::getInstance();
    // Asking whether a picture exists must stay silent; only the attempt to get it logs the
    // warning.
    EXPECT_FALSE(loader.isExistActionImage(QStringLiteral("ac012o117")));
    EXPECT_TRUE(warnings().isEmpty());
    EXPECT_TRUE(loader.getActionImage(QStringLiteral("ac012o117")).isNull());
    const QStringList w = warnings();
    ASSERT_EQ(w.size(), 1);
    EXPECT_TRUE(w.first().contains(i_sImageDir + QStringLiteral("ActionIcon_ac012o117.png"))) << w.first().toStdString();
}

TEST_F(ResourceLoaderTest, PicturesAreFoundByTheirNamePatterns)
{
    ResourceLoader& loader = ResourceLoader::getInstance();
    putImage(QStringLiteral("ActionIcon_ac012o117.png"));
    putImage(QStringLiteral("Model010201.jpg")); // content decides the format, not the suffix
    putImage(QStringLiteral("ModelIcon010201.png"));
    putImage(QStringLiteral("ZorvikLogo.png"));
    putImage(QStringLiteral("ZorvikIcon.png"));
    putImage(rip::PropVersion::getInstance().getProduct() + QStringLiteral(" Icon.png"));
    EXPECT_TRUE(loader.isExistActionImage(QStringLiteral("ac012o117")));
    // The size is that of the picture made in putImage(), which shows that the file on disk was
    // really decoded.
    EXPECT_EQ(loader.getActionImage(QStringLiteral("ac012o117")).size(), QSize(8, 4));
    EXPECT_FALSE(loader.getModelImage(QStringLiteral("0102"), QStringLiteral("01")).isNull());
    EXPECT_FALSE(loader.getModelIconImage(QStringLiteral("0102"), QStringLiteral("01")).isNull());
    EXPECT_FALSE(loader.getLogoImage(QStringLiteral("Zorvik")).isNull());
    EXPECT_FALSE(loader.getVendorIconImage(QStringLiteral("Zorvik")).isNull());
    EXPECT_FALSE(loader.getProductIconImage().isNull());
    EXPECT_TRUE(warnings().isEmpty());
}
