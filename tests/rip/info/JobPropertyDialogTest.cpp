#include "InfoFixture.h"

#include "cmn/widgets/InchTextField.h"
#include "rip/info/AbColorAdjustInfoPanel.h"
#include "rip/info/AbPrintModeInfoPanel.h"
#include "rip/info/CalibrationInfoPanel.h"
#include "rip/info/ClFileInfoPanel.h"
#include "rip/info/MatchingInfoPanel.h"
#include "rip/info/RipResultPanel.h"
#include "rip/info/TileResultPanel.h"
#include "rip/properties/PositionTile.h"
#include "rip/properties/XmlEdit.h"
#include "rip/properties/XmlLayout.h"
#include "rip/localize/LiteralLocalizer.h"
#include "rip/properties/XmlEnv.h"
#include "rip/properties/XmlRip.h"
#include "rip/properties/XmlSpool.h"
#include "support/TestSupport.h"
#include "support/UndefinedTexts.h"
#include "rip/properties/XmlEnv.h"

#include <QFrame>
#include <QLineEdit>
#include <QScrollBar>
#include <QScrollArea>
#include <QTabWidget>
#include <QTest>

namespace {

using infotest::InfoFixture;
using infotest::L;
using D = rip::JobPropertyDialog;

class JobPropertyDialogTest : public InfoFixture
{
};

// The panels of a tab's column, top to bottom, by name.
QStringList columnPanels(D& dialog, const char* scrollName)
{
    QStringList names;
    auto* scroll = dialog.findChild<QScrollArea*>(L(scrollName));
    if (scroll == nullptr || scroll->widget() == nullptr)
        return names;
    for (QWidget* child : scroll->widget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (dynamic_cast<rip::AbPropertyInfoPanel*>(child) != nullptr)
            names.append(child->objectName());
    return names;
}

// Each tab holds a scroll pane over its panel column, and the column holds the method's
// information panels; the RIP result tab appears with the job's RIP document.
TEST_F(JobPropertyDialogTest, TabsHoldTheirPanelsInScrollingColumns)
{
    const QString key = newJob(L("tabs.ps"));
    ASSERT_TRUE(cl().getJobDir(key)->saveRipInfo(std::make_shared<rip::XmlRip>()));
    select({key});
    ASSERT_TRUE(openDialog([](D& dialog) {
        EXPECT_EQ(dialog.getTabNames(),
                  (QStringList{L(D::ETB_FILE), L(D::ETB_RSLT), L(D::ETB_IEDT), L(D::ETB_CEDT), L(D::ETB_COND)}));
        auto* scroll = dialog.findChild<QScrollArea*>(L(D::SPN_FILE));
        ASSERT_NE(scroll, nullptr);
        EXPECT_EQ(scroll->widget()->objectName(), L(D::PNL_FILE));
        EXPECT_EQ(scroll->verticalScrollBar()->singleStep(), 20);
        EXPECT_NE(panel<rip::ClFileInfoPanel>(dialog, D::PNL_FINF), nullptr);
        EXPECT_EQ(columnPanels(dialog, D::SPN_FILE), QStringList{L(D::PNL_FINF)});
        EXPECT_EQ(columnPanels(dialog, D::SPN_RSLT), QStringList{L(D::PNL_RIPD)});
        EXPECT_NE(panel<rip::RipResultPanel>(dialog, D::PNL_RIPD), nullptr);
    }));
}

// A tiled job's result tab holds one panel per tile, in the order of the layout's tile list
// and named by the tile's column and row, with a separator between two tiles; each is handed
// its own tile's RIP document.
TEST_F(JobPropertyDialogTest, TiledJobShowsOnePanelPerTile)
{
    const QString key = newJob(L("tiles.ps"));
    editJob(key, [](rip::XmlEdit& edit) { edit.setTiling(true); });
    const std::shared_ptr<rip::JobDir> job = cl().getJobDir(key);
    ASSERT_TRUE(job->saveRipInfo(std::make_shared<rip::XmlRip>()));
    QList<rip::PositionTile> tiles;
    for (int y = 1; y <= 2; ++y)
        for (int x = 1; x <= 3; ++x)
            tiles.append(rip::PositionTile(QPoint(x, y)));
    layoutOf(key)->getPosition(0).setPositions(tiles);
    // Only tile (2, 1) has been ripped so far.
    auto ripped = std::make_shared<rip::XmlRip>();
    ripped->setTimeRIP(5000);
    ASSERT_TRUE(job->saveTileInfo(ripped, 2, 1));
    select({key});
    ASSERT_TRUE(openDialog([](D& dialog) {
        auto* scroll = dialog.findChild<QScrollArea*>(L(D::SPN_RSLT));
        ASSERT_NE(scroll, nullptr);
        QStringList names;
        for (QWidget* child : scroll->widget()->findChildren<QWidget*>())
            if (dynamic_cast<rip::TileResultPanel*>(child) != nullptr)
                names.append(child->objectName());
        EXPECT_EQ(names, (QStringList{L("pl_t01_01"), L("pl_t02_01"), L("pl_t03_01"), L("pl_t01_02"), L("pl_t02_02"),
                                      L("pl_t03_02")}));
        int separators = 0;
        for (auto* frame : scroll->widget()->findChildren<QFrame*>())
            separators += frame->frameShape() == QFrame::HLine ? 1 : 0;
        EXPECT_EQ(separators, 5);
        auto* first = panel<rip::TileResultPanel>(dialog, "pl_t01_01");
        auto* second = panel<rip::TileResultPanel>(dialog, "pl_t02_01");
        ASSERT_TRUE(first && second);
        EXPECT_EQ(second->getTileNumber(), QPoint(2, 1));
        EXPECT_EQ(second->getComponentMapper().get<QLineEdit>(L(rip::AbResultPanel::TXT_RIP_TIME))->text(),
                  rip::AbResultPanel::getDurationText(5000));
        EXPECT_TRUE(first->getComponentMapper().get<QLineEdit>(L(rip::AbResultPanel::TXT_RIP_TIME))->text().isEmpty());
    }));
}

// Without a state file the dialog opens at (0, 0) with 300 x 400 pixels or what its panels
// need; closing it, by the close box or by OK, stores its place and size, where the next one
// opens (never smaller than its panels need).
TEST_F(JobPropertyDialogTest, ReopensWhereItWasClosed)
{
    const QString key = newJob(L("place.ps"));
    select({key});
    struct Case {
        const char* name;
        bool byOk;
        QRect opensAt;
        QRect leftAt;
    };
    const QList<Case> cases{
        {"first, closed by the close box", false, QRect(0, 0, 300, 400), QRect(40, 30, 1020, 610)},
        {"second, closed by OK", true, QRect(40, 30, 1020, 610), QRect(60, 50, 980, 500)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QRect opened;
        ASSERT_TRUE(openDialog(
            [&](D& dialog) {
                opened = QRect(dialog.pos(), dialog.size());
                dialog.move(c.leftAt.topLeft());
                dialog.resize(c.leftAt.size());
            },
            c.byOk));
        EXPECT_EQ(opened.topLeft(), c.opensAt.topLeft());
        EXPECT_GE(opened.width(), c.opensAt.width());
        EXPECT_GE(opened.height(), c.opensAt.height());
        // What the next dialog reads comes from the file.
        rip::PropPropertyDialog::disposeInstance();
        const rip::PropPropertyDialog& state = rip::PropPropertyDialog::getInstance();
        EXPECT_EQ(QRect(state.getInteger(L("X")), state.getInteger(L("Y")), state.getInteger(L("Width")),
                        state.getInteger(L("Height"))),
                  c.leftAt);
    }
}

// Opened at the stored size of a first start, the dialog keeps its default 300 x 400 and its tabs
// scroll inside it: every field of a tab wider or taller than the dialog can be scrolled to.
TEST_F(JobPropertyDialogTest, OpensAtItsDefaultSizeAndItsTabsScrollInsideIt)
{
    const QString key = newJob(L("wide.ps"));
    ASSERT_TRUE(cl().getJobDir(key)->saveRipInfo(std::make_shared<rip::XmlRip>()));
    select({key});
    ASSERT_TRUE(openDialog([](D& dialog) {
        QApplication::processEvents();
        EXPECT_EQ(dialog.size(), QSize(300, 400));
        const QList<QScrollArea*> scrolls = dialog.findChildren<QScrollArea*>();
        ASSERT_FALSE(scrolls.isEmpty());
        for (const QScrollArea* scroll : scrolls) {
            SCOPED_TRACE(scroll->objectName().toStdString());
            const QSize view = scroll->viewport()->size();
            const QSize need = scroll->widget()->size();
            if (need.width() > view.width()) {
                EXPECT_GE(scroll->horizontalScrollBar()->maximum(), need.width() - view.width());
            }
            if (need.height() > view.height()) {
                EXPECT_GE(scroll->verticalScrollBar()->maximum(), need.height() - view.height());
            }
        }
    }));
}

// Run by the test below in a child under a display server of its own: the File tab of an A3
// poster as the spool step stores it, saved as a picture.
TEST_F(JobPropertyDialogTest, DISABLED_FileTabPicture)
{
    const QString key = newJob(L("poster-a3.pdf"));
    const std::shared_ptr<rip::JobDir> job = cl().getJobDir(key);
    const std::shared_ptr<rip::XmlSpool> spool = job->getSpoolInfo();
    // The previews of 303 x 428 pixels at the resolutions that make them the A3 page.
    spool->setFormat(L("PDF"));
    spool->setSpooled(1);
    spool->setPreviewSize(QSize(303, 428));
    spool->setPaperSize(QSize(303, 428));
    spool->setScanDpi(303.0 / (841.89 / 72.0));
    spool->setFeedDpi(428.0 / (1190.55 / 72.0));
    spool->setDscTitle(L("Poster A3"));
    ASSERT_TRUE(job->saveSpoolInfo());
    select({key});
    ASSERT_TRUE(openDialog([](D& dialog) {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        QTest::qWait(200);
        ASSERT_TRUE(dialog.grab().save(qEnvironmentVariable("TOVRA_TEST_SCREENSHOT")));
    }));
}

TEST(JobPropertyPictureTest, FileTabIsSavedUnderXvfbForAPersonToLookAt)
{
    QString error;
    const QString shot = testsupport::pictureUnderXvfb(QStringLiteral("JobPropertyDialogTest.DISABLED_FileTabPicture"),
                                                      QStringLiteral("job-property-file.png"), &error);
    ASSERT_FALSE(shot.isEmpty()) << error.toStdString();
    const QImage picture(shot);
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.size(), QSize(300, 400));
}

} // namespace

namespace {

// A colour job's colour and print-condition tabs hold the colour-method panels, made by their
// composed names where they depend on the method, in the order of the tabs' columns.
TEST_F(JobPropertyDialogTest, ColourAndConditionTabsHoldTheColourPanels)
{
    const QString key = newJob(L("colour.ps"));
    select({key});
    ASSERT_TRUE(openDialog([](D& dialog) {
        const QStringList colour = columnPanels(dialog, D::SPN_CEDT);
        ASSERT_GE(colour.size(), 2);
        EXPECT_EQ(colour.mid(0, 2), (QStringList{L(D::PNL_MACH), L(D::PNL_CADJ)}));
        EXPECT_NE(panel<rip::MatchingInfoPanel>(dialog, D::PNL_MACH), nullptr);
        EXPECT_NE(panel<rip::ClColorAdjustInfoPanel>(dialog, D::PNL_CADJ), nullptr);

        const QStringList conditions = columnPanels(dialog, D::SPN_COND);
        ASSERT_GE(conditions.size(), 3);
        EXPECT_EQ(conditions.mid(0, 2), (QStringList{L(D::PNL_PROF), L(D::PNL_MODE)}));
        EXPECT_EQ(conditions.last(), L(D::PNL_CLBR));
        EXPECT_FALSE(conditions.contains(L(D::PNL_SEPS)));
        EXPECT_NE(panel<rip::ClPrintModeInfoPanel>(dialog, D::PNL_MODE), nullptr);
        EXPECT_NE(panel<rip::CalibrationInfoPanel>(dialog, D::PNL_CLBR), nullptr);
    }));
}

} // namespace

#include "rip/localize/AbStrLocalizer.h"
#include "rip/properties/AbPropModel.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>

namespace {

// Every label, button, group, tab, tooltip and cell of the dialog has its text, whatever rows
// the job's documents and the printer's features bring in.
TEST_F(JobPropertyDialogTest, EveryCaptionHasItsText)
{
    rip::XmlEnv::getInstance()->setShowToolTip(true);
    struct Case {
        const char* name;
        bool tiled;
        bool cutting;
        bool extras; // ink used, paneling and the automatic compositions
    };
    const QList<Case> cases{
        {"plain job", false, false, false},
        {"tiled job", true, false, false},
        {"job of a cutting printer", false, true, false},
        {"job with ink amounts, paneling and compositions", false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setFeature(rip::AbPropModel::F_TILING, c.tiled);
        setFeature(rip::AbPropModel::F_CUTTING, c.cutting);
        for (const char* feature : {rip::AbPropModel::F_INK_USED, rip::AbPropModel::F_PANELING,
                                    rip::AbPropModel::F_AUTO_SPECIAL_COLOR_COMPOSITION,
                                    rip::AbPropModel::F_AUTO_DISCHARGE_COMPOSITION})
            setFeature(feature, c.extras);
        const QString key = newJob(L(c.name).replace(QLatin1Char(' '), QLatin1Char('_')) + L(".ps"));
        if (c.tiled)
            editJob(key, [](rip::XmlEdit& edit) { edit.setTiling(true); });
        auto ripped = std::make_shared<rip::XmlRip>();
        if (c.extras)
            ripped->setInkUsed(std::make_shared<rip::XmlRip::InkMap>(rip::XmlRip::InkMap{{1, 1234}, {2, 2000}}));
        ASSERT_TRUE(cl().getJobDir(key)->saveRipInfo(ripped));
        select({key});
        ASSERT_TRUE(openDialog([](D& dialog) {
            const QStringList undefined = testsupport::undefinedTexts(&dialog);
            EXPECT_TRUE(undefined.isEmpty()) << undefined.join(QLatin1Char('\n')).toStdString();
        }));
    }
}

// With inches as the length unit, no tab of the dialog shows a length in mm: every length field
// is an inch field and no shown unit label names mm.
TEST_F(JobPropertyDialogTest, WithTheInchUnitNoLengthIsShownInMm)
{
    i_env->setLengthUnit(rip::XmlEnv::IDX_UNIT_LEN_INCH);
    for (const char* feature : {rip::AbPropModel::F_CUTTING, rip::AbPropModel::F_PANELING})
        setFeature(feature, true);
    const QString key = newJob(L("inch.ps"));
    select({key});
    ASSERT_TRUE(openDialog([](D& dialog) {
        const QString mm = rip::LiteralLocalizer::getInstance().getString(L("u011"));
        // The cutter's own frame offset is a plotter setting kept and shown in mm.
        const QString CUTTER_OFFSET_UNIT = L("lb___u011");
        QStringList inMm;
        // Labels as each tab shows them (a row hidden for its value counts only when shown).
        for (const QTabWidget* tabs : dialog.findChildren<QTabWidget*>())
            for (int i = 0; i < tabs->count(); ++i)
                for (const QLabel* label : tabs->widget(i)->findChildren<QLabel*>())
                    if (label->isVisibleTo(tabs->widget(i)) && label->objectName() != CUTTER_OFFSET_UNIT
                        && (label->text().trimmed() == mm || label->text().endsWith(QLatin1Char(' ') + mm)))
                        inMm.append(label->objectName() + QLatin1String(": ") + label->text());
        int lengthFields = 0;
        for (const QLineEdit* edit : dialog.findChildren<QLineEdit*>()) {
            const auto* field = dynamic_cast<const cmn::AbLengthTextField*>(edit);
            if (field == nullptr)
                continue;
            ++lengthFields;
            if (!dynamic_cast<const cmn::InchTextField*>(field))
                inMm.append(field->objectName() + QLatin1String(": a length field in mm"));
        }
        EXPECT_GT(lengthFields, 0);
        EXPECT_TRUE(inMm.isEmpty()) << inMm.join(QLatin1Char('\n')).toStdString();
    }));
}

} // namespace
