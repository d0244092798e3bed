// The colour tab in the job editor window as the job list's edit command opens it: the real tab
// under the class names the families ask for, its list, its sub-tab and its captions.

#include "EditorWindowSupport.h"

#include "cmn/widgets/ImageListModel.h"
#include "rip/dir/RpDirControler.h"
#include "rip/editor/EditJobStructure.h"
#include "rip/editor/color/AbColorEditListPanel.h"
#include "rip/editor/color/AbColorEditPanel.h"
#include "rip/editor/color/ColorClasses.h"
#include "rip/editor/color/adjust/AbColorAdjustPanel.h"
#include "rip/properties/XmlPrint.h"
#include "rip/properties/XmlRip.h"
#include "rip/properties/XmlSpool.h"
#include "support/TestSupport.h"
#include "cmn/widgets/ImageListPane.h"

#include <QListView>
#include <QTest>
#include "support/UndefinedTexts.h"

#include <gtest/gtest.h>

using namespace editortest;

namespace {

class ColorEditTabTest : public WindowTest
{
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        rip::ColorClasses::registerClasses();
    }
    rip::AbColorEditPanel* colourTab(rip::AbJobEditor* e) const
    {
        for (int i = 0; i < e->getTabbedPane()->count(); ++i)
            if (auto* tab = dynamic_cast<rip::AbColorEditPanel*>(e->getTabbedPane()->widget(i)))
                return tab;
        return nullptr;
    }
};

TEST_F(ColorEditTabTest, TheEditorMakesTheRealTabWhichShowsTheFirstJob)
{
    const QString first = newJob(L("first.ps"));
    const QString second = newJob(L("second.ps"));
    rip::AbJobEditor* e = openWindow(ROLL, 0, group({first, second}));
    ASSERT_NE(e, nullptr);
    rip::AbColorEditPanel* tab = colourTab(e);
    ASSERT_NE(tab, nullptr);
    EXPECT_NE(dynamic_cast<rip::ClJobsColorEditPanel*>(tab), nullptr);
    EXPECT_EQ(tab->objectName(), L("pl___t201"));
    // The first target picked the first job before the editor went on.
    ASSERT_TRUE(tab->forceGetEditingJob());
    EXPECT_EQ(tab->forceGetEditingJob()->getSubDir(), first);
    EXPECT_EQ(tab->getListPanel()->getModel()->rowCount(), 2);
    ASSERT_NE(tab->getAdjustPanel(), nullptr);
    EXPECT_GE(tab->getSubTabs()->indexOf(tab->getAdjustPanel()), 0);
    // Shown as the operator selects it: no caption without its text.
    e->getTabbedPane()->setCurrentWidget(tab);
    QCoreApplication::processEvents();
    const QStringList undefined = testsupport::undefinedTexts(e);
    EXPECT_TRUE(undefined.isEmpty()) << undefined.join(QLatin1Char('\n')).toStdString();
    // Another target keeping the shown job reports nothing new.
    const rip::EditJobLister::Job shown = tab->forceGetEditingJob();
    tab->forceSetTarget(e->getJobLister().getJobs(), nullptr);
    EXPECT_EQ(tab->forceGetEditingJob(), shown);
    delete e;
}

// The plates of a RIP-separated job: only black printed crosses plates 1 to 3; the list takes
// the job once and then only the plate.
TEST_F(ColorEditTabTest, PlateListCrossesThePlatesNotPrinted)
{
    rip::AbEditableDirControler& store = *rip::RpDirControler::getInstance();
    const QString key = create(store, outsideFile(L("plates.ps")));
    ASSERT_FALSE(key.isEmpty());
    addPreviews(*store.getJobDir(key), 4);
    store.setJobStatus(key, rip::JobStatLiteral::IDX_JOB_STANDBY);
    rip::AbJobEditor* e = openWindow(ROLL, 2, store.getJobDir(key)->getLayoutDir());
    ASSERT_NE(e, nullptr);
    auto* tab = dynamic_cast<rip::RpColorEditPanel*>(colourTab(e));
    ASSERT_NE(tab, nullptr);
    ASSERT_TRUE(tab->forceGetEditingJob());
    const std::shared_ptr<rip::XmlPrint> print = e->getEditingPrintParam();
    print->setRipSepPrintCyan(false);
    print->setRipSepPrintMagenta(false);
    print->setRipSepPrintYellow(false);
    print->setRipSepPrintBlack(true);
    e->getTabbedPane()->setCurrentWidget(tab);
    tab->forceDisp();
    cmn::ImageListModel* model = tab->getListPanel()->getModel();
    const int plates = std::min(tab->forceGetEditingJob()->getPages(), 4);
    ASSERT_EQ(plates, 4);
    for (int p = 0; p < plates; ++p)
        EXPECT_EQ(model->getDecorated(p), p < 3) << "plate " << p + 1;
    EXPECT_TRUE(model->getSelected(0));
    delete e;
}

// The pages of a four-page colour job whose RIP printed pages 1 and 3: the page list (page edit
// mode) crosses 2 and 4; a click on another page reports only the page. The picture is kept as
// Testing/colour-tab-pages.png of the build (docs/screens).
TEST_F(ColorEditTabTest, PageListCrossesThePagesNotPrinted)
{
    const QString key = newJob(L("pages.ps"), 4);
    const std::shared_ptr<rip::JobDir> dir = cl().getJobDir(key);
    const std::shared_ptr<rip::XmlSpool> spool = dir->getSpoolInfo();
    const QColor colours[] = {Qt::cyan, Qt::magenta, Qt::yellow, Qt::darkGray};
    for (int page = 1; page <= 4; ++page) {
        QImage picture(90, 60, QImage::Format_RGB32);
        picture.fill(colours[page - 1]);
        for (const QString& name : {spool->queryJpegFileName(page), spool->queryThumbnailFileName(page)})
            ASSERT_TRUE(picture.save(dir->getDir() + QLatin1Char('/') + name, "JPEG"));
    }
    const std::shared_ptr<rip::XmlRip> ripped = dir->createRipInfo();
    ripped->setPages(std::make_shared<QList<qint32>>(QList<qint32>{1, 3}));
    ASSERT_TRUE(dir->saveRipInfo());
    rip::AbJobEditor* e = openWindow(ROLL, 0, dir->getLayoutDir());
    ASSERT_NE(e, nullptr);
    auto* tab = dynamic_cast<rip::ClPagesColorEditPanel*>(colourTab(e));
    ASSERT_NE(tab, nullptr);
    e->getTabbedPane()->setCurrentWidget(tab);
    tab->forceDisp();
    cmn::ImageListModel* model = tab->getListPanel()->getModel();
    ASSERT_EQ(model->rowCount(), 4);
    for (int p = 0; p < 4; ++p)
        EXPECT_EQ(model->getDecorated(p), p == 1 || p == 3) << "page " << p + 1;
    const rip::EditJobLister::Job shown = tab->forceGetEditingJob();
    e->resize(1100, 760);
    e->show();
    QCoreApplication::processEvents();
    QListView* list = tab->getListPanel()->getListPane()->getList();
    const QRect third = list->visualRect(model->index(2, 0));
    ASSERT_TRUE(third.isValid());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, third.center());
    EXPECT_EQ(tab->getSelectedPage(), 3);
    EXPECT_EQ(tab->forceGetEditingJob(), shown);
    QCoreApplication::processEvents();
    const QString shot = QDir(testsupport::binDir()).absoluteFilePath(QStringLiteral("../Testing/colour-tab-pages.png"));
    QDir().mkpath(QFileInfo(shot).absolutePath());
    EXPECT_TRUE(e->grab().save(shot));
    delete e;
}

} // namespace
