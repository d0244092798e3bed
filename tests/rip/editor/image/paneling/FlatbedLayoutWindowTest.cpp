// The LED position adjustment as the operator meets it: the job editor window of a flatbed
// printer with an LED pointer (model 040203, largest area 610 x 420 mm) opened as the job
// list's edit command opens it, its real layout tab in front, the printer's pointer steered by
// the test; the pointer read, the job put at the area's left-top and the layout updated. A
// picture of the group under a display server of its own.

#include "../../EditorWindowSupport.h"

#include "rip/dir/JobDir.h"
#include "rip/dir/LayoutDir.h"
#include "rip/editor/AbFlClJobEditor.h"
#include "rip/editor/area/AreaClasses.h"
#include "rip/editor/image/AbImageEditListPanel.h"
#include "rip/editor/image/AbImageEditPanel.h"
#include "rip/editor/image/ImageEditClasses.h"
#include "rip/editor/image/posadj/PosAdjLedPanel.h"
#include "rip/editor/image/posadj/PosAdjRule.h"
#include "rip/editor/image/preview/LayoutPreviewFactory.h"
#include "rip/literal/OutPortLiteral.h"
#include "rip/properties/ModelItem.h"
#include "rip/model/PrinterEnv.h"
#include "rip/properties/AbPropModel.h"
#include "rip/properties/AbXmlArea.h"
#include "rip/properties/PositionJob.h"
#include "rip/properties/XmlEdit.h"
#include "rip/properties/XmlLayout.h"
#include "rip/properties/XmlEnv.h"
#include "rip/properties/XmlSpool.h"
#include "rip/resource/ResourceLoader.h"
#include "support/GroupPicture.h"
#include "support/TestSupport.h"
#include "support/UndefinedTexts.h"

#include <QListView>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

using editortest::FLAT;
using editortest::L;

// The real flatbed colour window, its parameter check passed: the fixture installs no device
// or input profiles, which the check would ask for.
class ProfilelessFlatEditor final : public rip::AbFlClJobEditor
{
public:
    explicit ProfilelessFlatEditor(const QString& layout) : rip::AbFlClJobEditor(layout) {}
    bool _checkParam() override { return true; }
};

// The table of the 040203 (610 x 420 mm) and its LED pointer as the test sets it.
class LedStat final : public rip::AbPrnStatControler
{
public:
    class Status final : public rip::AbPrnStat
    {
    public:
        explicit Status(rip::AbPrnStatControler& c) : rip::AbPrnStat(c) {}
    };

    qint32 getValidInktype(qint32) override { return 0; }
    qint32 getValidColorset(qint32) override { return 0; }
    bool init() override { return true; }
    bool initPort() override { return true; }
    double getValidScan() override { return 610.0; }
    double getValidFeed() override { return 420.0; }
    rip::AbPrnStat* getRefreshStatus(QWidget*) override { return reading.get(); }

    std::shared_ptr<rip::AbPrnStat> reading;
};

class FlatbedLayoutWindowTest : public editortest::WindowTest
{
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        rip::PrnStatControlers::disposeInstance();
        rip::PrnStatControlers::setControlerFactory([this](int n) -> std::shared_ptr<rip::AbPrnStatControler> {
            if (n == FLAT)
                return led;
            return stats.value(n);
        });
        // The installation's pictures, the groups' icons among them.
        const QString images = rip::XmlEnv::getInstance()->queryImageDir_();
        QDir().mkpath(images);
        const QDir pictures(testsupport::sourceDir() + QStringLiteral("/resources/Image"));
        for (const QString& file : pictures.entryList({QStringLiteral("*.png")}, QDir::Files))
            QFile::copy(pictures.filePath(file), images + QLatin1Char('/') + file);
        rip::ResourceLoader::disposeInstance();
        rip::AreaClasses::registerClasses();
        rip::ImageEditClasses::registerClasses();
        rip::LayoutPreviewFactory::registerClasses();
        bind("0402", "03");
    }

    void TearDown() override
    {
        rip::ClassUtil::unregisterClass(editorClass);
        WindowTest::TearDown();
    }

    // The flatbed printer is of that model with its own model table, on a port that reports
    // status; its editor window is the real one of the family.
    void bind(const char* code, const char* sub)
    {
        model = rip::AbPropModel::newInstance(rip::ModelItem(L(code), L(sub), L("M")));
        ASSERT_TRUE(model);
        printer = std::make_shared<rip::PrinterEnv>(L(code), L(sub), L("00"), L("M"), L("M"));
        printer->setPrinterName(L("Flat 2"));
        printer->setPropModel(model);
        printer->createDefaultPortProperties();
        printer->setPortCode(rip::OutPortLiteral::PORT_1394);
        models.add(FLAT, printer, model);
        // The documents' defaults read the table from the model they are bound to.
        flatModel->set(L("AreaScan"), 610.0);
        flatModel->set(L("AreaFeed"), 420.0);
        const QString c = L(code), s = L(sub);
        rip::ClassUtil::setPrinterKeySource([c, s](qint32 n) -> std::optional<rip::ClassUtil::PrinterKeys> {
            if (n == FLAT)
                return rip::ClassUtil::PrinterKeys{false, c, s, L("Flat 2")};
            if (n == editortest::ROLL)
                return rip::ClassUtil::PrinterKeys{true, L("0104"), L("01"), L("Roll 1")};
            return std::nullopt;
        });
        rip::ClassUtil::unregisterClass(editorClass);
        editorClass = L("zorvik.rip.editor.ClEditor") + c + s;
        rip::ClassUtil::registerWindowFactory<rip::AbJobEditor, QString>(
            editorClass, rip::ClassUtil::WindowFactory<rip::AbJobEditor, QString>([](QString layout) -> rip::AbJobEditor* {
                auto* e = new ProfilelessFlatEditor(layout);
                e->build();
                return e;
            }));
    }

    // The groups of the shown window, one under the other, saved beside the path the picture
    // run gives.
    void keep(const QStringList& names, const QString& file)
    {
        QString missing;
        const QPixmap all = testsupport::groupPicture(editor, names, &missing);
        ASSERT_FALSE(all.isNull()) << missing.toStdString();
        const QString shot = qEnvironmentVariable("TOVRA_TEST_SCREENSHOT");
        ASSERT_TRUE(all.save(QFileInfo(shot).absolutePath() + QLatin1Char('/') + file));
    }

    QString editorClass;

    // A standby job of 320 x 200 mm (one dot per mm) at its own size, alone in its layout.
    QString job()
    {
        const QString key = newJob(L("flat.ps"));
        const std::shared_ptr<rip::JobDir> dir = cl().getJobDir(key);
        const std::shared_ptr<rip::XmlSpool> spool = dir->getSpoolInfo();
        spool->setScanDpi(25.4);
        spool->setFeedDpi(25.4);
        spool->setPaperSize(QSize(320, 200));
        EXPECT_TRUE(dir->saveSpoolInfo());
        dir->getEditParam()->setScale(std::make_shared<cmn::DimDouble>(320.0, 200.0));
        EXPECT_TRUE(dir->saveEditParam());
        return key;
    }

    // The editor on the job's layout with its layout tab in front, shown; the LED group, where
    // the model has one.
    rip::PosAdjLedPanel* open(const QString& key)
    {
        layoutKey = cl().getJobDir(key)->getLayoutDir();
        editor = openWindow(FLAT, 0, layoutKey);
        EXPECT_NE(editor, nullptr);
        if (editor == nullptr)
            return nullptr;
        editor->resize(1280, 900);
        editor->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(editor));
        // The operator picks the job in the tab's list.
        auto* tab = dynamic_cast<rip::AbImageEditPanel*>(editor->getImageEditPanel());
        QListView* list = tab ? tab->getListPanel()->findChild<QListView*>() : nullptr;
        EXPECT_NE(list, nullptr);
        if (list == nullptr)
            return nullptr;
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                          list->visualRect(list->model()->index(0, 0)).center());
        return editor->findChild<rip::PosAdjLedPanel*>(L(rip::PosAdjLedPanel::NAME));
    }

    // The printer's pointer at P1 and P2 (scan, feed), as the next reading gives them.
    void pointer(QPoint p1, QPoint p2)
    {
        led->reading = std::make_shared<LedStat::Status>(*led);
        led->reading->notifyAreaStatus(p1.y(), p1.x(), p2.y(), p2.x());
    }

    std::shared_ptr<LedStat> led = std::make_shared<LedStat>();
    std::shared_ptr<rip::AbPropModel> model;
    std::shared_ptr<rip::PrinterEnv> printer;
    QString layoutKey;
    rip::AbJobEditor* editor = nullptr;
};

// P1 (100, 50) and P2 (500, 400): the read names the area in the guidance line, LT puts the
// job's left-top on P2's corner, and the update stores that offset in the layout.
TEST_F(FlatbedLayoutWindowTest, LedAreaReadPlacesTheJobAndTheUpdateStoresIt)
{
    const QString key = job();
    rip::PosAdjLedPanel* led = open(key);
    ASSERT_NE(led, nullptr);
    using P = rip::PosAdjLedPanel;
    ASSERT_TRUE(led->isVisible());
    ASSERT_TRUE(led->getReadButton()->isEnabled());

    pointer({100, 50}, {500, 400});
    QTest::mouseClick(led->getReadButton(), Qt::LeftButton);
    EXPECT_EQ(led->getLedState(), P::LED_STATE_AREA);
    EXPECT_TRUE(guidance(editor).contains(text(P::MSG_GOTTEN))) << guidance(editor).toStdString();
    QAbstractButton* lt = led->getButton(P::LED_AREA_LAYOUT, P::LAYOUT_LT);
    ASSERT_TRUE(lt->isEnabled());
    QTest::mouseClick(lt, Qt::LeftButton);
    EXPECT_EQ(testsupport::undefinedTexts(editor), QStringList());

    QPointer<rip::AbJobEditor> window(editor);
    QTest::mouseClick(editor->findChild<QPushButton*>(L("bt301o000")), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return window.isNull();
    }, 30000)) << "the update did not close the window";

    cl().disposeLayoutDir(layoutKey);
    const std::shared_ptr<rip::LayoutDir> stored = cl().getLayoutDir(layoutKey);
    ASSERT_TRUE(stored);
    const std::shared_ptr<rip::AbXmlArea> area = stored->getAreaParam();
    ASSERT_TRUE(area);
    ASSERT_EQ(area->getPlacePolicyScan().value_or(0), rip::AbXmlArea::IDX_PLCY_CORNER);
    ASSERT_EQ(area->getPlacePolicyFeed().value_or(0), rip::AbXmlArea::IDX_PLCY_CORNER);
    const cmn::PtDouble origin = rip::PosAdjRule::areaOrigin(*area);
    const QList<rip::PositionJob> positions = stored->getLayoutParam()->getPositions();
    ASSERT_EQ(positions.size(), 1);
    // The far corner less the job's size, from the area origin.
    EXPECT_EQ(*positions.first().getOffset(), cmn::PtDouble(500.0 - 320.0 - origin.getX(), 400.0 - 200.0 - origin.getY()));
}

// Run by the test below under a display server of its own: the position adjustment and
// composition groups of the 040203 after an LED area was read; of a 060101 the register-mark
// adjustment, and its register marks with the composition groups (white and discharge, which
// the demo's RIP core leaves out), each saved as a picture.
TEST_F(FlatbedLayoutWindowTest, DISABLED_AdjustmentPictures)
{
    rip::PosAdjLedPanel* led = open(job());
    ASSERT_NE(led, nullptr);
    pointer({100, 50}, {500, 400});
    QTest::mouseClick(led->getReadButton(), Qt::LeftButton);
    QTest::mouseClick(led->getButton(rip::PosAdjLedPanel::LED_AREA_LAYOUT, rip::PosAdjLedPanel::LAYOUT_CC), Qt::LeftButton);
    QTest::qWait(300);
    keep({L("pl___e500"), L("pl___o115")}, L("layout-led-adjustment.png"));
    delete editor;

    bind("0601", "01");
    // A test installation whose table also cuts and discharges, so that every group shows.
    model->set(L(rip::AbPropModel::F_CUTTING), true);
    model->set(L(rip::AbPropModel::F_AUTO_DISCHARGE_COMPOSITION), true);
    const QString key = job();
    open(key);
    ASSERT_NE(editor, nullptr);
    QTest::qWait(300);
    keep({L("pl___e500")}, L("layout-regmark-adjustment.png"));
    keep({L("pl___e140"), L("pl___o115")}, L("layout-regmark-composite.png"));
    ASSERT_TRUE(editor->grab().save(qEnvironmentVariable("TOVRA_TEST_SCREENSHOT")));
    delete editor;
}

TEST(FlatbedAdjustmentPictureTest, IsTakenUnderXvfbForAPersonToLookAt)
{
    QString error;
    const QString shot = testsupport::pictureUnderXvfb(QStringLiteral("FlatbedLayoutWindowTest.DISABLED_AdjustmentPictures"),
                                                      QStringLiteral("layout-flatbed-adjustment.png"), &error);
    ASSERT_FALSE(shot.isEmpty()) << error.toStdString();
    for (const char* name : {"layout-led-adjustment.png", "layout-regmark-adjustment.png", "layout-regmark-composite.png"}) {
        const QImage picture(QFileInfo(shot).absolutePath() + QLatin1Char('/') + L(name));
        EXPECT_FALSE(picture.isNull()) << name;
        EXPECT_GT(picture.width(), 100) << name;
    }
}

} // namespace
