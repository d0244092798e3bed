// The print-area tab as the operator meets it: the flatbed job editor opened as the job list's
// edit command opens it, the real message presenter, real mouse and key events. With
// TOVRA_SCREENS_DIR set (under xvfb), the tab's picture is kept there.

#include "rip/editor/EditorWindowSupport.h"
#include "rip/adjust/AdjustStoreScope.h"

#include "cmn/widgets/StoppableList.h"
#include "cmn/lang/STRING.h"
#include "rip/dir/LayoutDir.h"
#include "rip/properties/PropCondition.h"
#include "rip/properties/XmlEdit.h"
#include "rip/properties/XmlPrint.h"
#include "rip/db/AbDeviceProfileControler.h"
#include "rip/db/CmykProfileControler.h"
#include "rip/db/DbRecords.h"
#include "rip/db/DeviceProfile.h"
#include "rip/db/RgbProfileControler.h"
#include "rip/editor/EditorGeneralPanel.h"
#include "rip/editor/area/AbClipPanel.h"
#include "rip/editor/area/AbInfArea.h"
#include "rip/editor/area/AbPrintAreaPanel.h"
#include "rip/editor/area/AreaClasses.h"
#include "rip/editor/area/AreaListPanel.h"
#include "rip/editor/area/PrintAreaGroup.h"
#include "rip/editor/area/viewer/AbAreaImagePanel.h"
#include "rip/properties/AbPropArea.h"
#include "rip/properties/XmlAreaF.h"
#include "rip/properties/XmlLayout.h"
#include "rip/properties/XmlEnv.h"
#include "rip/resource/ResourceLoader.h"
#include "support/TestSupport.h"
#include "rip/ui/AbLengthSpinnerExPanel.h"
#include "rip/viewer/ScaleViewerPanel.h"
#include "rip/viewer/StrategicViewer.h"
#include "support/UndefinedTexts.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace editortest;
using rip::AbPropArea;

namespace {


class PrintAreaWindowTest : public WindowTest
{
protected:
    void SetUp() override
    {
        // The adjustment stores a test before made in its own installation go with it.
        adjusttest::disposeStores();
        WindowTest::SetUp();
        // The real tab in place of the recording one; the flatbed printer with its model's own
        // largest area.
        rip::ClassUtil::unregisterClass(QStringLiteral("zorvik.rip.editor.area.PrintArea030201"));
        rip::AreaClasses::registerClasses();
        const rip::ModelItem item(L("0302"), L("01"), L("FB-1860"));
        std::shared_ptr<rip::AbPropModel> model = rip::AbPropModel::newInstance(item);
        flatPrinter->setPropModel(model);
        models.add(FLAT, flatPrinter, model);
        // The store's default preset covers that whole area, as the store makes it for the model.
        const std::shared_ptr<AbPropArea> standard = areaStore->getProperty(areaStore->getDefaultPropertyName());
        standard->set(L(AbPropArea::AREA_SCAN), 1860.0);
        standard->set(L(AbPropArea::AREA_FEED), 1010.0);
        ASSERT_TRUE(standard->saveProperty());
        // The installation's pictures, the placement sample among them.
        const QString images = rip::XmlEnv::getInstance()->queryImageDir_();
        QDir().mkpath(images);
        QFile::copy(testsupport::sourceDir() + QStringLiteral("/resources/Image/OmitRect.png"),
                    images + QStringLiteral("/OmitRect.png"));
        rip::ResourceLoader::disposeInstance();
    }

    void TearDown() override
    {
        rip::ClassUtil::setDeviceProfileControlerSources({}, {}, {}, {});
        rip::RgbProfileControler::getInstance().setProfiles({});
        rip::CmykProfileControler::getInstance().setProfiles({});
        WindowTest::TearDown();
        adjusttest::disposeStores();
    }

    // The profiles the editor's update checks, installed: one device profile, one RGB and one
    // CMYK input profile, named by the flatbed condition.
    class Profiles final : public rip::AbDeviceProfileControler
    {
    public:
        Profiles()
        {
            auto profile = std::make_shared<rip::DeviceProfile>();
            profile->setCode(7);
            rip::DbRecords rows;
            rows.addRecord();
            rows.set("DeviceProfileName", QStringLiteral("Flat.icc"));
            profile->setRecord(rows.getRecord());
            setDeviceProfiles({{7, profile}});
        }
    };
    void installProfiles()
    {
        rip::ClassUtil::setDeviceProfileControlerSources(
            [this](qint32) -> rip::AbDeviceProfileControler* { return &profiles; },
            [this](qint32) -> rip::AbDeviceProfileControler* { return &profiles; }, {},
            [](rip::AbDeviceProfileControler*, const QString&) { return true; });
        rip::RgbProfileControler::getInstance().setProfiles({{3, "sRGB Work"}});
        rip::CmykProfileControler::getInstance().setProfiles({{5, "Coated CMYK"}});
        withProfiles = true;
    }
    Profiles profiles;
    bool withProfiles = false;

    rip::AbPrintAreaPanel* openTab(rip::AbJobEditor*& e)
    {
        const QString job = newFlatJob(L("f.ps"));
        layout = group({job});
        e = openWindow(FLAT, 0, layout);
        return showTab(e);
    }

    // The window shown with its print-area tab selected.
    static rip::AbPrintAreaPanel* showTab(rip::AbJobEditor* e)
    {
        if (e == nullptr)
            return nullptr;
        e->resize(1200, 900);
        e->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(e));
        auto* tab = dynamic_cast<rip::AbPrintAreaPanel*>(e->getTabbedPane()->findChild<QWidget*>(L("pl___p500")));
        if (tab == nullptr)
            return nullptr;
        e->getTabbedPane()->setCurrentWidget(tab);
        QTest::qWait(50);
        return tab;
    }

    // A standby job of the flatbed printer, from a condition of that printer.
    QString newFlatJob(const QString& name)
    {
        if (!flatCond) {
            flatCond = std::make_shared<rip::PropCondition>(FLAT, path(QStringLiteral("cond/Flat")), false);
            EXPECT_TRUE(flatCond->createSpoolInfo() && flatCond->createEditParam() && flatCond->createPrintParam() &&
                        flatCond->createAreaParam());
            if (withProfiles) {
                flatCond->getPrintParam()->setDeviceProfile(7, QStringLiteral("Flat.icc"));
                flatCond->getEditParam()->setRgbProfile(3, QStringLiteral("sRGB Work"));
                flatCond->getEditParam()->setCmykProfile(5, QStringLiteral("Coated CMYK"));
            }
        }
        cmn::STRING key;
        EXPECT_TRUE(cl().createJob(FLAT, outsideFile(name), key, *flatCond, false));
        addPreviews(*cl().getJobDir(key.getString()), 1);
        cl().setJobStatus(key.getString(), rip::JobStatLiteral::IDX_JOB_STANDBY);
        return key.getString();
    }

    static void type(QWidget* field, const QString& text)
    {
        auto* edit = qobject_cast<QLineEdit*>(field);
        if (edit == nullptr)
            edit = field->findChild<QLineEdit*>();
        ASSERT_NE(edit, nullptr);
        QTest::mouseClick(edit, Qt::LeftButton);
        edit->selectAll();
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
    }

    static void shoot(QWidget* w, const char* name)
    {
        // Run again under xvfb by PrintAreaPictureTest.
        const QString path = qEnvironmentVariable("TOVRA_TEST_SCREENSHOT");
        if (!path.isEmpty()) {
            EXPECT_TRUE(w->grab().save(path));
        }
        const QString dir = qEnvironmentVariable("TOVRA_SCREENS_DIR");
        if (dir.isEmpty())
            return;
        QDir().mkpath(dir);
        EXPECT_TRUE(w->grab().save(dir + QLatin1Char('/') + QString::fromLatin1(name)));
    }

    QString layout;
    std::shared_ptr<rip::PropCondition> flatCond;
};

TEST_F(PrintAreaWindowTest, AnOperatorAddsAPresetDragsTheOriginAndTheLayoutKeepsIt)
{
    installProfiles();
    rip::AbJobEditor* e = nullptr;
    rip::AbPrintAreaPanel* tab = openTab(e);
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(testsupport::undefinedTexts(e), QStringList());
    rip::AreaListPanel* list = tab->getListPanel();
    // The default preset is shown and cannot be saved.
    EXPECT_FALSE(tab->getGroup()->getUpdateButton()->isEnabled());

    type(list->findChild<QWidget*>(L("xf700____")), L("Half"));
    QTest::mouseClick(list->findChild<QPushButton*>(L("bt702o006")), Qt::LeftButton);
    ASSERT_NE(list->getList()->currentItem(), nullptr) << guidance(e).toStdString();
    ASSERT_EQ(list->getList()->currentItem()->text(), L("Half"));
    EXPECT_TRUE(tab->getGroup()->getUpdateButton()->isEnabled());

    auto* clip = dynamic_cast<rip::AbClipPanel*>(tab->findChild<QWidget*>(L("pl___p502")));
    ASSERT_NE(clip, nullptr);
    type(clip->findChild<QWidget*>(L("sn_______1")), L("900"));
    const std::shared_ptr<AbPropArea> half = list->getSelectedProperty();
    EXPECT_EQ(half->getDouble(L(AbPropArea::AREA_SCAN)), 900.0);

    // The origin marker on the horizontal strip, dragged 40 pixels to the left.
    rip::AbAreaImagePanel* viewer = tab->getAreaImagePanel();
    rip::StrategicViewer* strip = viewer->getIndicatorH();
    const double before = half->getDouble(L(AbPropArea::ORG_X));
    const QPointF at = viewer->convPointToDot(
        rip::IfAreaImageHost::IDX_IND_H,
        cmn::PtDouble(half->getDouble(L(AbPropArea::AREA_X)) + before + tab->getInfArea()->getTableRightRest(), 0));
    const QPoint press(int(at.x()), 10);
    QTest::mousePress(strip, Qt::LeftButton, Qt::NoModifier, press);
    QTest::mouseMove(strip, press - QPoint(20, 0));
    QTest::mouseMove(strip, press - QPoint(40, 0));
    QTest::mouseRelease(strip, Qt::LeftButton, Qt::NoModifier, press - QPoint(40, 0));
    const double moved = half->getDouble(L(AbPropArea::ORG_X));
    // The print area dragged by its middle 30 pixels to the left on the main viewer.
    rip::StrategicViewer* main = viewer->getViewer();
    const rip::AbInfArea& table = *tab->getInfArea();
    const QRectF area = viewer->convRectToDot(cmn::RectDouble(
        half->getDouble(L(AbPropArea::AREA_X)) + table.getTableRightRest(),
        half->getDouble(L(AbPropArea::AREA_Y)) + table.getTableBottomRest() + table.getTableBottomRestTotal(),
        half->getDouble(L(AbPropArea::AREA_SCAN)), half->getDouble(L(AbPropArea::AREA_FEED))));
    const QPoint middle = area.center().toPoint();
    QTest::mousePress(main, Qt::LeftButton, Qt::NoModifier, middle);
    QTest::mouseMove(main, middle - QPoint(30, 0));
    QTest::mouseRelease(main, Qt::LeftButton, Qt::NoModifier, middle - QPoint(30, 0));
    EXPECT_GT(half->getDouble(L(AbPropArea::AREA_X)), 0.0) << "moved to the left";
    EXPECT_EQ(half->getDouble(L(AbPropArea::AREA_SCAN)), 900.0);
    // A placement in the middle, so that the sample shows beside the crosshair.
    half->set(L(AbPropArea::ORG_Y), 300.0);
    half->set(L(AbPropArea::PLCY_SCAN), qint32(1));
    half->set(L(AbPropArea::PLCY_FEED), qint32(1));
    tab->forceDisp();
    EXPECT_GT(moved, before) << "to the left is a larger scan origin";
    EXPECT_LE(moved, 900.0);
    shoot(e, "print-area-030201.png");

    QTest::mouseClick(tab->getGroup()->getUpdateButton(), Qt::LeftButton);
    const QString file = controler().getPrintAreaControler()->getPropertyPath(L("Half"));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray text = f.readAll();
    EXPECT_TRUE(text.contains("AreaScan=900")) << text.constData();

    EXPECT_EQ(testsupport::undefinedTexts(e), QStringList());

    // The editor's update ("bt301o000") saves the area document naming the preset and the
    // layout's print area, and closes the window.
    QPointer<rip::AbJobEditor> window(e);
    QTest::mouseClick(e->getGeneralPanel()->getUpdateButton(), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.isNull() || !window->isVisible(); }, 20000))
        << (window ? guidance(window).toStdString() : std::string());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const std::shared_ptr<rip::LayoutDir> dir = cl().getLayoutDir(layout);
    auto stored = std::dynamic_pointer_cast<rip::XmlAreaF>(dir->getAreaParam());
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->getPrintAreaName(), L("Half"));
    const std::optional<cmn::RectDouble> recorded = dir->getLayoutParam()->getPrintArea();
    ASSERT_TRUE(recorded.has_value());
    EXPECT_EQ(recorded->getWidth(), 900.0);

    // Opened again, the tab shows the preset with its values.
    rip::AbPrintAreaPanel* tab2 = showTab(openWindow(FLAT, 0, layout));
    ASSERT_NE(tab2, nullptr);
    ASSERT_NE(tab2->getListPanel()->getList()->currentItem(), nullptr);
    EXPECT_EQ(tab2->getListPanel()->getList()->currentItem()->text(), L("Half"));
    auto* clip2 = dynamic_cast<rip::AbClipPanel*>(tab2->findChild<QWidget*>(L("pl___p502")));
    ASSERT_NE(clip2, nullptr);
    EXPECT_EQ(clip2->getSpinner(rip::AbClipPanel::SPI_SCAN)->getLength(), 900.0);
    EXPECT_EQ(tab2->getListPanel()->getSelectedProperty()->getDouble(L(AbPropArea::ORG_X)), moved);

    // The editor's discard drops what was not saved.
    type(clip2->findChild<QWidget*>(L("sn_______1")), L("500"));
    tab2->forcePropertyDispose();
    EXPECT_EQ(controler().getPrintAreaControler()->getProperty(L("Half"))->getDouble(L(AbPropArea::AREA_SCAN)), 900.0);
}

// The window test again under a display server of its own, for a person to look at: the tab on
// model 030201 with table, print area, sample, crosshair, rulers and strip numbers.
TEST(PrintAreaPictureTest, IsTakenUnderXvfbForAPersonToLookAt)
{
    QString error;
    const QString shot = testsupport::pictureUnderXvfb(
        QStringLiteral("PrintAreaWindowTest.AnOperatorAddsAPresetDragsTheOriginAndTheLayoutKeepsIt"),
        QStringLiteral("print-area-030201.png"), &error);
    ASSERT_FALSE(shot.isEmpty()) << error.toStdString();
    const QImage picture(shot);
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.size(), QSize(1200, 900));
}

} // namespace

