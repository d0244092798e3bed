#include "EditorTestSupport.h"

#include "rip/editor/EditJobLister.h"
#include "rip/editor/EditJobStructure.h"
#include "rip/properties/XmlEdit.h"
#include "rip/properties/XmlLayout.h"
#include "rip/properties/XmlPrint.h"
#include "rip/properties/XmlRip.h"
#include "rip/properties/XmlSpool.h"

#include "cmn/math/PtDouble.h"

#include <gtest/gtest.h>

#include <QImage>

using namespace editortest;
using rip::EditJobStructure;

namespace {

class EditJobStructureTest : public EditorTest
{
protected:
    std::shared_ptr<rip::JobDir> job(const QString& key) { return cl().getJobDir(key); }

    // A check record of the job in the layout.
    std::shared_ptr<EditJobStructure> checked(const QString& key)
    {
        return std::make_shared<EditJobStructure>(print, layout, job(key), false);
    }

    rip::XmlPrint print;
    rip::XmlLayout layout;
};

// Drawing order is ascending z-order, equal z-orders in the order added; jobs marked to leave
// the group are listed by all and marked, never drawn.
TEST_F(EditJobStructureTest, ListerOrdersAndSeparatesTheJobs)
{
    const QString a = newJob(L("a.ps")), b = newJob(L("b.ps")), c = newJob(L("c.ps")), d = newJob(L("d.ps"));
    layout.addJob(a, cmn::PtDouble(0, 0), 2);
    layout.addJob(b, cmn::PtDouble(0, 0), 0);
    layout.addJob(c, cmn::PtDouble(0, 0), 2);
    layout.addJob(d, cmn::PtDouble(0, 0), 1);
    rip::EditJobLister lister;
    QList<std::shared_ptr<EditJobStructure>> records;
    for (const QString& key : {a, b, c, d}) {
        records.append(checked(key));
        lister.addJob(records.last());
    }
    records[3]->setClearGroup(true);

    auto keys = [](const rip::EditJobLister::Jobs& jobs) {
        QStringList names;
        for (const auto& j : jobs)
            names.append(j->getSubDir());
        return names;
    };
    EXPECT_EQ(keys(lister.getJobs()), (QStringList{b, a, c}));
    EXPECT_EQ(keys(lister.getAllJobs()), (QStringList{a, b, c, d}));
    EXPECT_EQ(keys(lister.getClearGroupJobs()), (QStringList{d}));

    // The copies handed out are the caller's.
    rip::EditJobLister::Jobs copy = lister.getAllJobs();
    copy.clear();
    EXPECT_EQ(lister.getAllJobs().size(), 4);
    lister.removeJob(records[0]);
    EXPECT_EQ(keys(lister.getAllJobs()), (QStringList{b, c, d}));

    // The position record is the layout's own, also after the layout's list has grown.
    for (int i = 0; i < 20; ++i)
        layout.addJob(QStringLiteral("other%1").arg(i));
    records[1]->getPositionJob().setZOrder(5);
    EXPECT_EQ(layout.getPosition(b).queryZOrder(), 5);
    EXPECT_EQ(keys(lister.getJobs()), (QStringList{c, b}));
}

// A check record shares the job folder's documents and has no images; an editor record holds
// copies and one preview and thumbnail per page.
TEST_F(EditJobStructureTest, CheckRecordSharesEditorRecordCopies)
{
    const QString key = newJob(L("a.ps"), 2);
    layout.addJob(key);
    controler().setMethod(0);

    const std::shared_ptr<EditJobStructure> check = checked(key);
    EXPECT_EQ(check->getEditParam(), job(key)->getEditParam());
    EXPECT_EQ(check->getSpoolInfo(), job(key)->getSpoolInfo());
    check->getEditParam()->setDuplicateCount(4);
    EXPECT_EQ(job(key)->getEditParam()->getDuplicateCount(), 4);
    EXPECT_EQ(check->getJobImages(), nullptr);
    EXPECT_EQ(check->getThumbnailImages(), nullptr);
    EXPECT_EQ(check->getNegativeImages(), nullptr);
    EXPECT_EQ(check->getInputFileName(), job(key)->getInputFileName());
    EXPECT_FALSE(check->isClearGroup());

    EditJobStructure edited(print, layout, job(key));
    ASSERT_TRUE(edited.getEditParam());
    EXPECT_NE(edited.getEditParam(), job(key)->getEditParam());
    EXPECT_EQ(edited.getEditParam()->getDuplicateCount(), 4);
    edited.getEditParam()->setDuplicateCount(9);
    EXPECT_EQ(job(key)->getEditParam()->getDuplicateCount(), 4);
    EXPECT_NE(edited.getSpoolInfo(), job(key)->getSpoolInfo());
    ASSERT_TRUE(edited.getJobImages() && edited.getThumbnailImages());
    EXPECT_EQ(edited.getJobImages()->size(), 2);
    EXPECT_EQ(edited.getThumbnailImages()->size(), 2);

    // A job the layout does not hold has no record.
    const QString outside = newJob(L("b.ps"));
    EXPECT_THROW(checked(outside), std::invalid_argument);
}

// Pages and print pages by method: ripped pages for colour, switched-on plates for RIP
// separation (never above black), one page and nothing to print for printer data.
TEST_F(EditJobStructureTest, PagesAndPrintPagesByMethod)
{
    const QString key = newJob(L("a.ps"), 3);
    layout.addJob(key);
    const std::shared_ptr<rip::XmlRip> rip = job(key)->createRipInfo();
    ASSERT_TRUE(rip);
    rip->setPages(std::make_shared<QList<qint32>>(QList<qint32>{1, 3}));
    ASSERT_TRUE(job(key)->saveRipInfo());
    print.setRipSepPrintCyan(true);
    print.setRipSepPrintMagenta(false);
    print.setRipSepPrintYellow(true);
    print.setRipSepPrintBlack(false);

    struct Case {
        qint32 method;
        int pages;
        QList<qint32> printed;
    };
    const Case cases[] = {
        {0, 3, {1, 3}},
        {1, 3, {1, 3}},
        {2, 12, {1, 3}},
        {3, 1, {}},
    };
    const std::shared_ptr<EditJobStructure> record = checked(key);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        controler().setMethod(c.method);
        EXPECT_EQ(record->getPages(), c.pages);
        EXPECT_EQ(record->getPrintPages(print), c.printed);
    }
    controler().setMethod(2);
    print.setRipSepPrintBlack(true);
    EXPECT_EQ(record->getPrintPages(print), (QList<qint32>{1, 3, 4}));
}

// The negative previews are built once and kept: every sample v becomes 255 - v. Cleaning up
// releases the images once.
TEST_F(EditJobStructureTest, NegativeImagesAndCleanup)
{
    const QString key = newJob(L("a.ps"), 1);
    layout.addJob(key);
    controler().setMethod(0);
    QImage preview(16, 8, QImage::Format_Grayscale8);
    preview.fill(0);
    for (int y = 0; y < 8; ++y)
        for (int x = 8; x < 16; ++x)
            preview.setPixel(x, y, qRgb(200, 200, 200));
    const QString file = job(key)->getDir() + QLatin1Char('/') + job(key)->getSpoolInfo()->queryJpegFileName(1);
    ASSERT_TRUE(preview.save(file, nullptr, 100));

    EditJobStructure record(print, layout, job(key));
    ASSERT_TRUE(record.getJobImages());
    const QImage read = record.getJobImages()->value(0);
    ASSERT_FALSE(read.isNull());
    const EditJobStructure::Images negatives = record.getNegativeImages();
    ASSERT_TRUE(negatives);
    EXPECT_EQ(record.getNegativeImages(), negatives) << "built once";
    const QImage negative = negatives->value(0);
    EXPECT_EQ(negative.size(), read.size());
    EXPECT_EQ(negative.format(), read.format());
    EXPECT_NEAR(qGray(read.pixel(2, 2)), 0, 1);
    EXPECT_NEAR(qGray(read.pixel(12, 2)), 200, 1);
    for (const QPoint p : {QPoint(2, 2), QPoint(12, 2)})
        EXPECT_EQ(qGray(negative.pixel(p)), 255 - qGray(read.pixel(p)));

    record.cleanup();
    EXPECT_TRUE(record.isCleaned());
    EXPECT_TRUE(record.getJobImages()->value(0).isNull());
    EXPECT_TRUE(record.getThumbnailImages()->value(0).isNull());
    EXPECT_TRUE(negatives->value(0).isNull());
}

} // namespace
