// A job larger than the flatbed printer's buffer on the road as the operator takes it: a
// two-page A3 poster dropped on the job list of the demo's flatbed printer, set to its fine
// 1200 x 1200 dpi profile in the job editor window, ripped by the engine and printed on the
// printer simulator. The stream is over 2 GiB, more than the printer's buffer holds: the printer
// prints while it receives, so the whole poster prints.

#include "EditedJobRoad.h"

#include "platform/include/RasterFile.h"
#include "rip/dir/JobDir.h"
#include "rip/dir/LayoutDir.h"
#include "rip/editor/print/AbConditionsPanel.h"
#include "rip/editor/print/DeviceProfilePanel.h"
#include "rip/editor/print/table/ProfileInfo.h"
#include "rip/properties/XmlPrint.h"
#include "rip/properties/XmlRip.h"

namespace {

using tovratest::L;

// How long the RIP and print may take: less than the test run gives the whole test (600 s), so
// that a slow print fails here and the fixture ends what it started.
constexpr int PRINT_MS = 420000;

// The demo's flatbed printer on its simulator, and the main window on it.
class LargeFlatbedJobPrintsTest : public roadtest::EditedJobRoad {
public:
    Printer printer() const override { return flatbedPrinter(); }
};

// Two A3 pages (842 x 1191 points), each with its own blocks of colour.
QByteArray twoPageA3Poster()
{
    QByteArray ps = "%!PS-Adobe-3.0\n%%BoundingBox: 0 0 842 1191\n%%Pages: 2\n";
    ps += "<< /PageSize [842 1191] >> setpagedevice\n";
    ps += "1 0 0 0 setcmykcolor 0 0 842 600 rectfill 0 1 0 0 setcmykcolor 100 700 400 400 rectfill showpage\n";
    ps += "0 0 1 0 setcmykcolor 0 0 421 1191 rectfill 0 0 0 1 setcmykcolor 500 100 200 900 rectfill showpage\n";
    return ps;
}

TEST_F(LargeFlatbedJobPrintsTest, ATwoPageA3PosterAt1200DpiPrintsWhole)
{
    const QString key = spool(writeInput(QStringLiteral("poster-a3.ps"), twoPageA3Poster()), 120000);
    ASSERT_FALSE(key.isEmpty());

    // Job > Edit: the print settings tab, the profile table narrowed to 1200 x 1200 dpi, its
    // profile chosen, and the update.
    rip::AbJobEditor* editor = openEditor();
    ASSERT_NE(editor, nullptr);
    auto* tab = dynamic_cast<rip::AbConditionsPanel*>(editor->findChild<QWidget*>(L(rip::EditorTabs::PNL_CONDITIONS)));
    ASSERT_NE(tab, nullptr);
    front(tab);
    QTableView* table = tab->getProfilePanel()->getTable();
    auto* model = dynamic_cast<rip::AbProfileTableModel*>(table->model());
    ASSERT_NE(model, nullptr);
    const auto all = [&](QComboBox* c) { return c->findText(model->getAllName()); };
    ASSERT_NO_FATAL_FAILURE(chooseProfileColumn(table, rip::AbProfileTableModel::IDX_VERSION, all));
    ASSERT_NO_FATAL_FAILURE(chooseProfileColumn(table, rip::AbProfileTableModel::IDX_MEDIA, all));
    // "1,200 x 1,200 ND" in the table's number format.
    const auto at1200 = [](QString t) { return t.remove(QLocale().groupSeparator()).startsWith(QLatin1String("1200 x 1200")); };
    ASSERT_NO_FATAL_FAILURE(chooseProfileColumn(table, rip::AbProfileTableModel::IDX_RESOLUTION, [&](QComboBox* c) {
        for (int i = 0; i < c->count(); ++i)
            if (at1200(c->itemText(i)))
                return i;
        return -1;
    }));
    ASSERT_GE(model->rowCount(), 2);
    const std::shared_ptr<rip::ProfileInfo> fine = model->getProfile(1);
    ASSERT_TRUE(at1200(fine->get(L(rip::ProfileInfo::RESOLUTION)))) << fine->getName().toStdString();
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                      table->visualRect(model->index(1, rip::AbProfileTableModel::IDX_OTHERS)).center());
    QCoreApplication::processEvents();
    ASSERT_TRUE(pressOk(editor)) << messages().toStdString();
    rip::ClDirControler& store = *rip::ClDirControler::getInstance();
    const QString layout = store.getJobDir(key)->getLayoutDir();
    store.disposeLayoutDir(layout);
    ASSERT_EQ(store.getLayoutDir(layout)->getPrintParam()->getDeviceProfileName(), fine->getName());

    // Job > RIP and print, within the test's time: one stream of both pages.
    ASSERT_TRUE(ripAndPrint(PRINT_MS)) << firstStatus().toStdString() << " " << messages().toStdString();

    // The engine's two pages at 1200 dpi, A3 in dots.
    const std::shared_ptr<rip::JobDir> job = store.getJobDir(key);
    qint64 rows = 0;
    for (int page = 1; page <= 2; ++page) {
        platform::engine::RasterReader raster;
        QString error;
        ASSERT_TRUE(raster.open(job->getDir() + QLatin1Char('/') + job->getRipInfo()->queryBinaryFileName(page), &error))
            << error.toStdString();
        EXPECT_EQ(raster.header().scanDpi, 1200);
        EXPECT_EQ(raster.header().feedDpi, 1200);
        EXPECT_NEAR(raster.header().width, 842 * 1200 / 72, 2);
        EXPECT_NEAR(raster.header().height, 1191 * 1200 / 72, 2);
        rows += raster.header().rowBytes() * raster.header().height;
    }
    // Printed whole: more than the printer's buffer of 2 GiB.
    const QJsonObject state = i_sim.state();
    EXPECT_EQ(state.value(QStringLiteral("jobs")).toInt(), 1);
    EXPECT_GT(state.value(QStringLiteral("lastBytes")).toDouble(), double(rows));
    EXPECT_GT(state.value(QStringLiteral("lastBytes")).toDouble(), double(qint64(2) << 30));
    EXPECT_EQ(state.value(QStringLiteral("lastPictures")).toArray().size(), 2);
}

} // namespace
