// The layout tab's edge, cut-line, placement, duplex and information groups as the operator
// meets them: shown offscreen, clicked and typed into, reporting to a recording tab; the media
// information follows a steered printer status.

#include "PanelTestSupport.h"

#include "support/TestSupport.h"
#include "support/UndefinedTexts.h"

#include "cmn/widgets/AbLengthTextField.h"
#include "cmn/widgets/StoppableCheckBox.h"
#include "cmn/widgets/StoppableComboBox.h"
#include "cmn/widgets/TextField.h"
#include "rip/editor/image/ImageEditPanelFactory.h"
#include "rip/editor/image/ImageEditPrnStatListener.h"
#include "rip/editor/image/PlaceAlignParam.h"
#include "rip/editor/image/JobSizeCalc.h"
#include "rip/editor/image/panel/AbMediaInfoPanel.h"
#include "rip/editor/image/panel/ImageEditPanelClasses.h"
#include "rip/editor/image/panel/ImgBorderPanel.h"
#include "rip/editor/image/panel/ImgEdgePanel.h"
#include "rip/editor/image/panel/MediaInfoPanel.h"
#include "rip/editor/image/panel/PlaceAlignPanel.h"
#include "rip/editor/image/panel/PlaceAlignParamPanel.h"
#include "rip/editor/image/panel/PlaceDuplexPrintPanel.h"
#include "rip/editor/image/panel/PlaceWholePanel.h"
#include "rip/editor/image/panel/PrintAreaInfoPanel.h"
#include "rip/editor/image/panel/SizeInfoPanel.h"
#include "rip/printer/PrnStatEvent.h"
#include "rip/properties/XmlAreaF.h"
#include "rip/properties/XmlAreaV.h"

#include <QPushButton>
#include <QThread>

#include <atomic>
#include <thread>

namespace {

using paneltest::Job;
using paneltest::L;
using rip::XmlEdit;
using S = rip::ImageEditState;
using Jobs = QList<std::shared_ptr<rip::EditJobStructure>>;

// The editor printer's status as the information panels read it: the media the test sets, and
// the media events the status controller would send.
class MediaStat final : public rip::AbPrnStatControler
{
public:
    qint32 getValidInktype(qint32) override { return 0; }
    qint32 getValidColorset(qint32) override { return 0; }
    bool init() override { return true; }
    double getValidScan() override { return width; }
    double getValidFeed() override { return length; }
    rip::AbPrnStat* getRefreshStatus(QWidget*) override
    {
        ++asked;
        width = nextWidth;
        length = nextLength;
        return nullptr;
    }
    void fireMediaStatusChanged() override
    {
        ++events;
        if (listener != nullptr)
            listener->mediaStatusChanged(rip::PrnStatEvent(static_cast<rip::AbPrnStat*>(nullptr)));
    }
    void setSetup(std::shared_ptr<rip::AbPropPrnSetup> s) { i_propSetup = std::move(s); }

    std::atomic<double> width = 0.0;
    std::atomic<double> length = 0.0;
    double nextWidth = 0.0;
    double nextLength = 0.0;
    int asked = 0;
    int events = 0;
    rip::IfPrnStatListener* listener = nullptr;
};

// The media panel as the tiling tab's would be built on the same base: it counts its
// redisplays and notes the thread of each.
class CountingMediaInfoPanel final : public rip::AbMediaInfoPanel
{
public:
    CountingMediaInfoPanel() : rip::AbMediaInfoPanel(L("pl_____mi")) {}
    void forceDisp() override
    {
        threads.append(QThread::currentThread());
        rip::AbMediaInfoPanel::forceDisp();
    }
    QList<QThread*> threads;
};

class PanelPlaceInfoTest : public paneltest::PanelTest
{
public:
    void SetUp() override
    {
        PanelTest::SetUp();
        rip::ImageEditPanelClasses::registerClasses();
        mediaStat->setSetup(setup);
        rip::PrnStatControlers::disposeInstance();
        rip::PrnStatControlers::setControlerFactory(
            [this](int n) -> std::shared_ptr<rip::AbPrnStatControler> { return n == editortest::ROLL ? mediaStat : nullptr; });
        controler().setMethod(0);
        controler().setPrinterNo(editortest::ROLL);
    }

    template <class Panel>
    Panel* make(const char* className)
    {
        QWidget* made = rip::ImageEditPanelFactory::create(L(className), &tab, state);
        auto* panel = dynamic_cast<Panel*>(made);
        EXPECT_NE(panel, nullptr) << className;
        if (panel == nullptr) {
            delete made;
            return nullptr;
        }
        return show(panel);
    }

    std::shared_ptr<rip::XmlAreaF> flatArea(double width, double height)
    {
        addPreset(L("Table"), 0.0, 0.0, width, height);
        auto area = newDoc<rip::XmlAreaF>(editortest::FLAT);
        area->setPrintAreaName(L("Table"));
        return area;
    }

    std::shared_ptr<MediaStat> mediaStat = std::make_shared<MediaStat>();
};

// ----- edge and cut line -----

// A typed width changes that side and reports; the stored width again does nothing; the limits
// the tab sets hold; without a job the spinners are empty and disabled.
TEST_F(PanelPlaceInfoTest, EdgeWidths)
{
    auto* edge = make<rip::ImgEdgePanel>(rip::ImageEditPanelFactory::IMG_EDGE);
    ASSERT_NE(edge, nullptr);
    edge->forceSetEdgeLimit(0, 100);
    edge->forceDisp();
    for (rip::AbLengthSpinnerExPanel* s : {edge->getTopSpinner(), edge->getBottomSpinner(), edge->getLeftSpinner(), edge->getRightSpinner()}) {
        EXPECT_FALSE(s->isEnabled());
        EXPECT_TRUE(shown(s).isEmpty());
    }
    const auto one = job({100, 80, [](XmlEdit& e) { e.setEdgeLeft(4.0); }});
    edge->forceSetTarget(one);
    edge->forceDisp();
    type(edge->getLeftSpinner(), L("4"));
    EXPECT_EQ(tab.take(), QStringList());
    type(edge->getBottomSpinner(), L("150"));
    EXPECT_EQ(tab.take(), QStringList{L("edge")});
    EXPECT_EQ(one->getEditParam()->getEdgeBottom(), 100.0);
    EXPECT_EQ(one->getEditParam()->getEdgeTop(), 0.0);
}

// Switching the cut line on for three jobs of which one prints it already changes two and
// reports once; in the paneling mode the box is disabled.
TEST_F(PanelPlaceInfoTest, CutLineForTheSelectedJobs)
{
    auto* border = make<rip::ImgBorderPanel>(rip::ImageEditPanelFactory::IMG_BORDER);
    ASSERT_NE(border, nullptr);
    const Jobs all = jobs({{}, {100, 80, [](XmlEdit& e) { e.setPrintCutline(true); }}, {}});
    border->forceSetTarget(all);
    border->forceDisp();
    EXPECT_FALSE(border->getCutLineCheckBox()->isChecked());
    click(border->getCutLineCheckBox());
    EXPECT_EQ(tab.take(), QStringList{L("cutLine")});
    for (const auto& j : all)
        EXPECT_TRUE(j->getEditParam()->getPrintCutline().value_or(false));
    state.i_iEditMode = S::EDIT_PANEL;
    border->forceDisp();
    EXPECT_FALSE(border->getCutLineCheckBox()->isEnabled());
}

// ----- placement -----

// The pages form: with nesting off the gap across is disabled and switching nesting on enables
// it at once; in the copies mode only the gap along; a typed page gap is stored and reported.
TEST_F(PanelPlaceInfoTest, PagesForm)
{
    auto* pages = make<rip::PlaceAlignPanel>(rip::ImageEditPanelFactory::PLACE_ALIGN);
    ASSERT_NE(pages, nullptr);
    EXPECT_FALSE(pages->getRearrangeButton()->isVisible());
    pages->forceDisp();
    EXPECT_FALSE(pages->getNestCheckBox()->isEnabled());
    EXPECT_FALSE(pages->getFeedSpinner()->isEnabled());
    const auto one = job({100, 80, [](XmlEdit& e) { e.setPageNest(false); }});
    pages->forceSetTarget(one);
    pages->forceDisp();
    EXPECT_FALSE(pages->getScanSpinner()->isEnabled());
    EXPECT_TRUE(pages->getFeedSpinner()->isEnabled());
    click(pages->getNestCheckBox());
    EXPECT_EQ(tab.take(), QStringList{L("nest")});
    EXPECT_TRUE(one->getEditParam()->getPageNest().value_or(false));
    EXPECT_TRUE(pages->getScanSpinner()->isEnabled());
    type(pages->getScanSpinner(), L("6"));
    EXPECT_EQ(tab.take(), QStringList{L("alignMargin")});
    EXPECT_EQ(one->getEditParam()->getPageMarginScan(), 6.0);

    state.i_iEditMode = S::EDIT_DUPLICATE;
    pages->forceDisp();
    EXPECT_FALSE(pages->getNestCheckBox()->isEnabled());
    EXPECT_FALSE(pages->getScanSpinner()->isEnabled());
    EXPECT_TRUE(pages->getFeedSpinner()->isEnabled());
    state.i_iEditMode = S::EDIT_PANEL;
    pages->forceDisp();
    EXPECT_FALSE(pages->getFeedSpinner()->isEnabled());
}

// The arrangement rule and gaps go into the tab's record without a report (the next
// arrangement takes them); only the button reports; the copies and paneling modes disable it.
TEST_F(PanelPlaceInfoTest, ArrangementRuleAndGaps)
{
    auto* align = make<rip::PlaceAlignParamPanel>(rip::ImageEditPanelFactory::PLACE_ALIGN_PARAM);
    ASSERT_NE(align, nullptr);
    auto param = std::make_shared<rip::PlaceAlignParam>(0, cmn::DimDouble(5, 5));
    align->forceSetTarget(param);
    align->forceDisp();
    cmn::StoppableComboBox* rule = align->getPolicyComboBox();
    EXPECT_EQ(rule->currentIndex(), 0);
    rule->setFocus();
    QTest::keyClick(rule, Qt::Key_Down);
    type(align->getFeedSpinner(), L("12.5"));
    EXPECT_EQ(param->getAlignPolicy(), 1);
    EXPECT_EQ(param->getMargin(), cmn::DimDouble(5, 12.5));
    EXPECT_EQ(tab.take(), QStringList());
    QTest::mouseClick(align->getRearrangeButton(), Qt::LeftButton);
    EXPECT_EQ(tab.take(), QStringList{L("rearrange")});
    for (int mode : {S::EDIT_DUPLICATE, S::EDIT_PANEL}) {
        state.i_iEditMode = mode;
        align->forceDisp();
        EXPECT_FALSE(rule->isEnabled()) << mode;
        EXPECT_FALSE(align->getRearrangeButton()->isEnabled()) << mode;
    }
}

// The duplex side: verso to off reports that it was verso, recto to verso that it was not; a
// stored value outside 0 to 2 shows no selection; two jobs or the copies and paneling modes
// disable the box. Centring across the media is stored and reported, and disabled on a duplex
// side.
TEST_F(PanelPlaceInfoTest, DuplexSideAndCentring)
{
    auto* duplex = make<rip::PlaceDuplexPrintPanel>(rip::ImageEditPanelFactory::PLACE_DUPLEX_PRINT);
    ASSERT_NE(duplex, nullptr);
    state.i_iJobState = S::JOB_SINGLE;
    layout->setDuplexPrint(2);
    duplex->forceSetTarget(layout);
    duplex->forceDisp();
    cmn::StoppableComboBox* box = duplex->getDuplexComboBox();
    ASSERT_TRUE(box->isEnabled());
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Home);
    EXPECT_EQ(tab.take(), QStringList{L("duplex(verso)")});
    EXPECT_EQ(layout->getDuplexPrint(), 0);
    QTest::keyClick(box, Qt::Key_Down);
    EXPECT_EQ(tab.take(), QStringList{L("duplex")});
    QTest::keyClick(box, Qt::Key_Down);
    EXPECT_EQ(tab.take(), QStringList{L("duplex")});
    EXPECT_EQ(layout->getDuplexPrint(), 2);

    layout->setDuplexPrint(5);
    duplex->forceDisp();
    EXPECT_EQ(box->currentIndex(), -1);
    for (const auto& [jobState, mode] : QList<QPair<int, int>>{{S::JOB_MULTIPLE, S::EDIT_NORMAL},
                                                               {S::JOB_SINGLE, S::EDIT_DUPLICATE},
                                                               {S::JOB_SINGLE, S::EDIT_PANEL}}) {
        state.i_iJobState = jobState;
        state.i_iEditMode = mode;
        duplex->forceDisp();
        EXPECT_FALSE(box->isEnabled()) << jobState << " " << mode;
    }

    auto* whole = make<rip::PlaceWholePanel>(rip::ImageEditPanelFactory::PLACE_WHOLE);
    ASSERT_NE(whole, nullptr);
    auto roll = newDoc<rip::XmlAreaV>(editortest::ROLL);
    roll->setScanCentering(false);
    state.i_iEditMode = S::EDIT_NORMAL;
    whole->forceSetTarget(roll);
    whole->forceDisp();
    click(whole->getCenterCheckBox());
    EXPECT_EQ(tab.take(), QStringList{L("center")});
    EXPECT_TRUE(roll->isScanCentering());
    for (int mode : {S::EDIT_DUPLEX_PRINT_RECTO, S::EDIT_DUPLEX_PRINT_VERSO}) {
        state.i_iEditMode = mode;
        whole->forceDisp();
        EXPECT_FALSE(whole->getCenterCheckBox()->isEnabled()) << mode;
    }
}

// ----- information -----

// The media the printer reports, "c326" for a length it does not know; the button asks the
// printer again and the panel shows the new media when the status comes back; an inch
// environment shows inches.
TEST_F(PanelPlaceInfoTest, MediaInformation)
{
    rip::ImageEditPrnStatListener listener;
    mediaStat->listener = &listener;
    setup->set(L(rip::AbPropPrnSetup::AUTO_MEDIA_WIDTH), true);
    mediaStat->width = 1000.0;
    mediaStat->length = -1.0;
    auto* media = make<rip::MediaInfoPanel>(rip::ImageEditPanelFactory::MEDIA_INFO);
    ASSERT_NE(media, nullptr);
    listener.addPrnStatRelatedObject(media);
    media->forceDisp();
    EXPECT_EQ(media->getWidthField()->text(), L("1,000 mm"));
    EXPECT_EQ(media->getHeightField()->text(), literal("c326"));

    mediaStat->nextWidth = 1370.0;
    mediaStat->nextLength = 5000.0;
    QTest::mouseClick(media->getMediaSizeButton(), Qt::LeftButton);
    EXPECT_EQ(mediaStat->asked, 1);
    EXPECT_EQ(mediaStat->events, 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return media->getWidthField()->text() == L("1,370 mm"); }));
    EXPECT_EQ(media->getHeightField()->text(), L("5,000 mm"));

    i_env->setLengthUnit(1);
    media->forceDisp();
    EXPECT_EQ(media->getWidthField()->text(), L("53.94 inch"));
    EXPECT_EQ(testsupport::undefinedTexts(media), QStringList());
}

// A media event from the status thread reaches the panel through the editor's listener on the
// GUI thread, once.
TEST_F(PanelPlaceInfoTest, MediaEventFromTheStatusThread)
{
    auto* media = show(new CountingMediaInfoPanel);
    media->build();
    rip::ImageEditPrnStatListener listener;
    listener.addPrnStatRelatedObject(media);
    mediaStat->width = 610.0;
    std::thread status([&] { listener.mediaStatusChanged(rip::PrnStatEvent(static_cast<rip::AbPrnStat*>(nullptr))); });
    status.join();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !media->threads.isEmpty(); }));
    ASSERT_EQ(media->threads.size(), 1);
    EXPECT_EQ(media->threads.first(), QCoreApplication::instance()->thread());
    EXPECT_EQ(media->getWidthField()->text(), L("610 mm"));
    QCoreApplication::processEvents();
    EXPECT_EQ(media->threads.size(), 1);
}

// The print area of a flatbed layout, its feed row only on a flatbed model, inches in an inch
// environment.
TEST_F(PanelPlaceInfoTest, PrintAreaInformation)
{
    controler().setPrinterNo(editortest::FLAT);
    i_env->setLengthUnit(1);
    auto* area = make<rip::panel::PrintAreaInfoPanel>(rip::ImageEditPanelFactory::PRINT_AREA_INFO);
    ASSERT_NE(area, nullptr);
    ASSERT_NE(area->getFeedField(), nullptr);
    area->forceDisp();
    EXPECT_FALSE(area->getScanField()->isEnabled());
    area->forceSetTarget(flatArea(609.6, 406.4));
    area->forceDisp();
    EXPECT_TRUE(area->getScanField()->isEnabled());
    EXPECT_EQ(area->getScanField()->text(), L("24.00"));
    EXPECT_EQ(area->getFeedField()->text(), L("16.00"));
    EXPECT_EQ(testsupport::undefinedTexts(area), QStringList());

    controler().setPrinterNo(editortest::ROLL);
    auto* roll = make<rip::panel::PrintAreaInfoPanel>(rip::ImageEditPanelFactory::PRINT_AREA_INFO);
    ASSERT_NE(roll, nullptr);
    EXPECT_EQ(roll->getFeedField(), nullptr);
    EXPECT_EQ(roll->findChild<QWidget*>(L(rip::AbPrintAreaInfoPanel::TXT_AREA_FEED)), nullptr);
}

// The selected job's page size and its size on the media; empty and greyed without a job; a
// duplex value left on a flatbed layout sizes one side instead of failing.
TEST_F(PanelPlaceInfoTest, SizeInformation)
{
    auto* size = make<rip::SizeInfoPanel>(rip::ImageEditPanelFactory::SIZE_INFO);
    ASSERT_NE(size, nullptr);
    const auto table = flatArea(600, 400);
    size->forceSetTarget(table, layout, print, nullptr);
    size->forceDisp();
    for (const char* f : {rip::SizeInfoPanel::TXT_IN_SCAN, rip::SizeInfoPanel::TXT_OUT_FEED}) {
        EXPECT_FALSE(size->getField(f)->isEnabled()) << f;
        EXPECT_TRUE(size->getField(f)->text().isEmpty()) << f;
    }
    const auto one = job({100, 80, [](XmlEdit& e) {
                              e.setScaleRatio(std::make_shared<cmn::DimDouble>(50.0, 50.0));
                              e.setScale(std::make_shared<cmn::DimDouble>(50.0, 40.0));
                              e.setPrintCutline(true);
                          }});
    size->forceSetTarget(table, layout, print, one);
    size->forceDisp();
    EXPECT_TRUE(size->getField(rip::SizeInfoPanel::TXT_IN_SCAN)->isEnabled());
    EXPECT_EQ(size->getField(rip::SizeInfoPanel::TXT_IN_SCAN)->text(), L("100.00"));
    EXPECT_EQ(size->getField(rip::SizeInfoPanel::TXT_IN_FEED)->text(), L("80.00"));
    EXPECT_EQ(size->getField(rip::SizeInfoPanel::TXT_OUT_SCAN)->text(), L("50.40"));
    EXPECT_EQ(size->getField(rip::SizeInfoPanel::TXT_OUT_FEED)->text(), L("40.40"));
    EXPECT_EQ(testsupport::undefinedTexts(size), QStringList());

    // Both sides of a roll: at least the duplex print area's width, the length up to 103 mm.
    auto roll = newDoc<rip::XmlAreaV>(editortest::ROLL);
    layout->setDuplexPrint(1);
    size->forceSetTarget(roll, layout, print, one);
    size->forceDisp();
    const double duplexWidth = roll->queryDuplexPrintArea()->getWidth();
    EXPECT_EQ(size->getField(rip::SizeInfoPanel::TXT_OUT_SCAN)->text(), QString::number(std::max(duplexWidth, 50.4), 'f', 2));
    EXPECT_EQ(size->getField(rip::SizeInfoPanel::TXT_OUT_FEED)->text(), L("103.00"));
}

// Run by the test below under a display server of its own: the print-area and size
// information of a flatbed layout tab with one job selected, saved as a picture.
TEST_F(PanelPlaceInfoTest, DISABLED_FlatbedAreaInfoPicture)
{
    controler().setPrinterNo(editortest::FLAT);
    auto* area = make<rip::panel::PrintAreaInfoPanel>(rip::ImageEditPanelFactory::PRINT_AREA_INFO);
    auto* size = make<rip::SizeInfoPanel>(rip::ImageEditPanelFactory::SIZE_INFO);
    ASSERT_TRUE(area && size);
    const auto table = flatArea(600, 400);
    area->forceSetTarget(table);
    size->forceSetTarget(table, layout, print, job({210, 297}));
    area->forceDisp();
    size->forceDisp();
    window->resize(420, 260);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    QTest::qWait(200);
    ASSERT_TRUE(window->grab().save(qEnvironmentVariable("TOVRA_TEST_SCREENSHOT")));
}

TEST(PanelPictureTest, FlatbedAreaInfoIsSavedUnderXvfbForAPersonToLookAt)
{
    QString error;
    const QString shot = testsupport::pictureUnderXvfb(QStringLiteral("PanelPlaceInfoTest.DISABLED_FlatbedAreaInfoPicture"),
                                                      QStringLiteral("layout-flatbed-area-info.png"), &error);
    ASSERT_FALSE(shot.isEmpty()) << error.toStdString();
    const QImage picture(shot);
    ASSERT_FALSE(picture.isNull());
    EXPECT_GT(picture.width(), 200);
}

// Every placement and information group shows the texts of its keys.
TEST_F(PanelPlaceInfoTest, NoCaptionFallsBackToTheUndefinedText)
{
    for (const char* className :
         {rip::ImageEditPanelFactory::IMG_EDGE, rip::ImageEditPanelFactory::IMG_BORDER,
          rip::ImageEditPanelFactory::PLACE_ALIGN, rip::ImageEditPanelFactory::PLACE_ALIGN_PARAM,
          rip::ImageEditPanelFactory::PLACE_WHOLE, rip::ImageEditPanelFactory::PLACE_DUPLEX_PRINT}) {
        auto* panel = make<QWidget>(className);
        ASSERT_NE(panel, nullptr);
        dynamic_cast<rip::IfImageEditColleague*>(panel)->forceDisp();
        EXPECT_EQ(testsupport::undefinedTexts(panel), QStringList()) << className;
    }
}

} // namespace
