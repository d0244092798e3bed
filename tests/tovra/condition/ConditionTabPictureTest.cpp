// The setting tabs inside the print-condition window, for a person to look at: the window of the
// demo's roll colour printer with its default condition selected, one picture per tab, and the
// area tab of a flatbed printer. Taken under xvfb by the test at the end.

#include "tovra/InstallationFixture.h"

#include "rip/condition/AbConditionWindow.h"
#include "rip/condition/AbEditableConditionControler.h"
#include "rip/condition/ConditionListPanel.h"
#include "rip/condition/ConditionPropGroup.h"
#include "rip/editor/EditorControler.h"
#include "rip/epilogue/Epilogue.h"
#include "rip/instance/ClassUtil.h"
#include "rip/literal/OutPortLiteral.h"
#include "rip/stat/AppStat.h"
#include "support/UndefinedTexts.h"
#include "tovra/DemoInstallation.h"
#include "tovra/TovraClasses.h"

#include "cmn/widgets/StoppableList.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

namespace {

using tovratest::L;

// Two fixture tests marked DISABLED_ build a print-condition window and save its tabs as pictures;
// an ordinary run skips them. The last test hands each one's full name to pictureUnderXvfb and
// then checks the files left behind. The path of the first picture reaches the fixture through
// TOVRA_TEST_SCREENSHOT, and the others land in the same folder. The file names stand in both
// places, so the two lists must agree, with the same file first.
struct Shot
{
    const char* tab;
    const char* file;
};

class ConditionTabPictureTest : public tovratest::InstallationTest
{
protected:
    void SetUp() override
    {
        InstallationTest::SetUp();
        rip::Epilogue::setEndHook([](bool) {});
        rip::AppStat::getInstance().setCoreDesc(QStringLiteral("Kiv"));
        // Disposed here and again in TearDown, so that no editor controller passes from one test
        // to another in the same process.
        rip::EditorControler::disposeInstance();
        tovra::TovraClasses::installBindings();
    }

    void TearDown() override
    {
        // Goes before the base class, which disposes of the singletons and the temporary
        // installation.
        rip::EditorControler::disposeInstance();
        rip::Epilogue::setEndHook({});
        InstallationTest::TearDown();
    }

    // Registers the printer, opens its colour condition window with the default condition
    // selected by a click, and keeps a picture of each tab named in shots.
    void pictures(const char* name, const QString& model, const QList<Shot>& shots)
    {
        // The number must be 1, because the condition controller below is asked for by printer
        // number 1.
        ASSERT_EQ(models().addPrinter(newPrinter(L(name), model, rip::OutPortLiteral::PORT_USB2)), 1);
        auto* store = dynamic_cast<rip::AbEditableConditionControler*>(rip::ClassUtil::getConditionControlerInstance(1, 0));
        ASSERT_NE(store, nullptr);
        store->createConditionWindow();
        auto* window = dynamic_cast<rip::AbConditionWindow*>(store->getConditionWindow());
        ASSERT_NE(window, nullptr);
        // The last test compares each picture with this size, so both places change together.
        window->resize(760, 640);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        cmn::StoppableList* list = window->getListPanel()->getList();
        ASSERT_GT(list->count(), 0);
        // visualItemRect() answers in viewport coordinates, so the click goes to the viewport and
        // not to the list itself.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
        ASSERT_TRUE(window->getListPanel()->getSelectedCondition());

        QTabWidget* pane = window->getPropGroup()->getTabPane();
        const QString first = qEnvironmentVariable("TOVRA_TEST_SCREENSHOT");
        for (const Shot& shot : shots) {
            QWidget* tab = pane->findChild<QWidget*>(L(shot.tab));
            ASSERT_NE(tab, nullptr) << shot.tab;
            // indexOf() gives -1 for a widget that is not a page of the pane; the check of the
            // current widget then fails.
            QTest::mouseClick(pane->tabBar(), Qt::LeftButton, {}, pane->tabBar()->tabRect(pane->indexOf(tab)).center());
            ASSERT_EQ(pane->currentWidget(), tab);
            // Lets the event loop run, so that pending layout and painting are done before the
            // picture is taken.
            QTest::qWait(200);
            EXPECT_EQ(testsupport::undefinedTexts(tab), QStringList()) << shot.tab;
            // The first picture takes the given path as it is, the others only its folder: with
            // /tmp/a/condition-window-image.png given, the second goes to
            // /tmp/a/condition-window-colour.png.
            const QString file = shot.file == shots.first().file ? first
                                                                  : QFileInfo(first).dir().filePath(L(shot.file));
            EXPECT_TRUE(window->grab().save(file)) << qPrintable(file);
        }
        window->close();
    }
};

TEST_F(ConditionTabPictureTest, DISABLED_RollColourPrinter)
{
    pictures(tovra::DemoInstallation::PRINTER_NAME,
             L(tovra::DemoInstallation::MODEL_CODE) + L(tovra::DemoInstallation::MODEL_SUB_CODE),
             {{"pl___t200", "condition-window-image.png"},
              {"pl___t201", "condition-window-colour.png"},
              {"pl___t202", "condition-window-print.png"},
              {"pl___t210", "condition-window-cut.png"}});
}

TEST_F(ConditionTabPictureTest, DISABLED_FlatbedPrinter)
{
    pictures(tovra::DemoInstallation::FLAT_PRINTER_NAME,
             L(tovra::DemoInstallation::FLAT_MODEL_CODE) + L(tovra::DemoInstallation::FLAT_MODEL_SUB_CODE),
             {{"pl___p500", "condition-window-area.png"}});
}

TEST(ConditionTabPictures, AreTakenUnderXvfbForAPersonToLookAt)
{
    const QList<std::pair<const char*, QStringList>> runs{
        {"ConditionTabPictureTest.DISABLED_RollColourPrinter",
         {L("condition-window-image.png"), L("condition-window-colour.png"), L("condition-window-print.png"),
          L("condition-window-cut.png")}},
        {"ConditionTabPictureTest.DISABLED_FlatbedPrinter", {L("condition-window-area.png")}}};
    for (const auto& [test, files] : runs) {
        QString error;
        const QString shot = testsupport::pictureUnderXvfb(L(test), files.first(), &error);
        ASSERT_FALSE(shot.isEmpty()) << error.toStdString();
        for (const QString& file : files) {
            // A missing or unreadable file gives a null image of size 0 x 0, so the size check
            // reports that too.
            const QImage picture(QFileInfo(shot).dir().filePath(file));
            EXPECT_EQ(picture.size(), QSize(760, 640)) << file.toStdString();
        }
    }
}

} // namespace
