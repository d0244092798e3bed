// Pictures of the print-settings tab for a person to look at, taken under a display server of
// their own: the narrowed profile table over the profile information, the device adjustment,
// the calibration and, for a RIP-separation job, the AM screen.

#include "PrintTabSupport.h"

#include "rip/editor/print/adjust/DeviceAdjustPanel.h"
#include "rip/editor/print/calibration/CalibrationPanel.h"
#include "rip/editor/print/screen/RpAmScreenPanel.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QSplitter>

#include <gtest/gtest.h>

namespace {

using namespace printtest;

// Run by the test below in a child under xvfb: the four pictures beside the one it names.
TEST_F(PrintTabTest, DISABLED_Pictures)
{
    const QFileInfo first(qEnvironmentVariable("TOVRA_TEST_SCREENSHOT"));
    auto save = [&](rip::AbConditionsPanel* tab, QWidget* page, const QString& file, int height = 640) {
        tab->getLowerPane()->setCurrentWidget(page);
        pane->resize(900, height);
        QTest::qWait(200);
        ASSERT_TRUE(pane->grab().save(first.dir().filePath(file)));
    };
    print->setRipSepShape(0);
    print->setRipSepLpi(45);
    rip::AbConditionsPanel* tab = makeTab(0, true);
    ASSERT_NE(tab, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(pane));
    save(tab, tab->getLowerPane()->widget(1), QStringLiteral("print-settings-profile.png"));
    save(tab, tab->getDeviceAdjustPanel(), QStringLiteral("print-settings-device-adjust.png"));
    print->setCalibrationMode(2);
    tab->forceDisp();
    save(tab, tab->getCalibrationPanel(), QStringLiteral("print-settings-calibration.png"));
    auto* rp = dynamic_cast<rip::RpConditionsPanel*>(makeTab(2));
    ASSERT_NE(rp, nullptr);
    rp->getSplitPane()->setSizes({180, 700});
    save(rp, rp->getScreenPanel(), QStringLiteral("print-settings-am-screen.png"), 900);
}

TEST(PrintTabPictures, AreSavedUnderXvfbForAPersonToLookAt)
{
    QString error;
    const QString shot = testsupport::pictureUnderXvfb(QStringLiteral("PrintTabTest.DISABLED_Pictures"),
                                                      QStringLiteral("print-settings-profile.png"), &error);
    ASSERT_FALSE(shot.isEmpty()) << error.toStdString();
    for (const char* file : {"print-settings-profile.png", "print-settings-device-adjust.png",
                             "print-settings-calibration.png", "print-settings-am-screen.png"}) {
        const QImage picture(QFileInfo(shot).dir().filePath(QString::fromLatin1(file)));
        EXPECT_FALSE(picture.isNull()) << file;
    }
}

} // namespace
