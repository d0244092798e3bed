#include "rip/main/table/AbJobTableColumnModel.h"
#include "rip/main/table/JobInfo.h"
#include "rip/properties/PropMainWindow.h"
#include "rip/main/table/ExecListTableModel.h"
#include "tovra/main/table/MpEditableListTableModel.h"
#include "tovra/main/table/MpVxlListTableModel.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QHeaderView>
#include <QTableView>

namespace {

using Columns = rip::AbJobTableColumnModel;

TEST(ColumnModelTest, StoredWidthsAreProportionsOfThePresentWidth)
{
    struct Case
    {
        QList<int> stored;
        int total;
        QList<int> widths;
    };
    const Case cases[] = {
        {{100, 100, 200}, 600, {150, 150, 300}},
        {{1, 1, 1}, 100, {33, 33, 33}},   // truncated
        {{100, 0, 200}, 600, {}},         // a zero leaves the defaults
        {{}, 600, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Columns::proportionalWidths(c.stored, c.total), c.widths);
}

TEST(ColumnModelTest, RenderersShowDatesSizesAndNothingWithoutAValue)
{
    Columns::DateTableCellRenderer date;
    Columns::FileSizeTableCellRenderer size;
    EXPECT_EQ(date.displayText(QVariant(), QLocale()), QStringLiteral(""));
    EXPECT_FALSE(date.displayText(QDateTime::currentDateTime(), QLocale()).isEmpty());
    EXPECT_EQ(size.displayText(QVariant(), QLocale()), QStringLiteral(""));
    EXPECT_FALSE(size.displayText(QVariant(qlonglong(2048)), QLocale()).isEmpty());
}

// A header that tells how many slots listen to its resizes.
class CountingHeader final : public QHeaderView
{
public:
    CountingHeader() : QHeaderView(Qt::Horizontal) {}
    int resizeListeners() const { return receivers(SIGNAL(sectionResized(int, int, int))); }
};

TEST(ColumnModelTest, ATableGetsOneWidthListenerAndItsWidthsAreStored)
{
    tovra::MpEditableListTableModel model(nullptr, 0);
    QTableView table;
    auto* header = new CountingHeader();
    table.setHorizontalHeader(header);
    table.setModel(&model);
    auto* columns = rip::EditableTableColumnModel::create(&model, nullptr, &table);
    const int before = header->resizeListeners();
    columns->initTableColumns(&table);
    columns->initTableColumns(&table); // the job list switches methods and back
    // The width listener, and the filler that widens the columns with the table.
    EXPECT_EQ(header->resizeListeners(), before + 2);
    header->resizeSection(2, 77);
    rip::PropMainWindow& settings = rip::PropMainWindow::getInstance();
    EXPECT_EQ(settings.getString(columns->getWidthKey(2)), QStringLiteral("77"));
    EXPECT_EQ(columns->getWidthKey(2), QStringLiteral("wEdt02"));
    EXPECT_FALSE(settings.getString(columns->getWidthKey(9)).isEmpty()); // every column stored
    rip::PropMainWindow::disposeInstance();
}

// The job list's widths are stored for whichever editable method it shows, and never from the
// printer-data list, whose columns are others.
TEST(ColumnModelTest, EditableWidthsAreStoredForTheMethodShown)
{
    tovra::MpEditableListTableModel colour(nullptr, 0);
    tovra::MpEditableListTableModel separation(nullptr, 1);
    tovra::MpVxlListTableModel vxl(nullptr);
    QTableView table;
    table.setModel(&colour);
    auto* columns = rip::EditableTableColumnModel::create(&colour, nullptr, &table);
    columns->initTableColumns(&table);
    rip::PropMainWindow& settings = rip::PropMainWindow::getInstance();
    table.setModel(&separation);
    columns->initTableColumns(&table);
    table.horizontalHeader()->resizeSection(1, 91);
    EXPECT_EQ(settings.getString(columns->getWidthKey(1)), QStringLiteral("91"));
    table.setModel(&vxl);
    table.horizontalHeader()->resizeSection(1, 45);
    EXPECT_EQ(settings.getString(columns->getWidthKey(1)), QStringLiteral("91"));
    rip::PropMainWindow::disposeInstance();
}

// Every printer's execution list shares one set of widths: a resize in any of them is stored
// under "wExc" and resizes the others.
TEST(ColumnModelTest, ExecutionListsShareTheirWidths)
{
    rip::ExecListTableModel first(nullptr, 1);
    rip::ExecListTableModel second(nullptr, 2);
    QTableView one;
    QTableView two;
    one.setModel(&first);
    two.setModel(&second);
    auto* columns = rip::ExecTableColumnModel::create(&first, nullptr, &one);
    columns->initTableColumns(&one);
    columns->initTableColumns(&two);
    two.horizontalHeader()->resizeSection(2, 83);
    rip::PropMainWindow& settings = rip::PropMainWindow::getInstance();
    EXPECT_EQ(columns->getWidthKey(2), QStringLiteral("wExc02"));
    EXPECT_EQ(settings.getString(columns->getWidthKey(2)), QStringLiteral("83"));
    EXPECT_EQ(one.horizontalHeader()->sectionSize(2), 83);
    one.horizontalHeader()->resizeSection(0, 64);
    EXPECT_EQ(settings.getString(columns->getWidthKey(0)), QStringLiteral("64"));
    EXPECT_EQ(two.horizontalHeader()->sectionSize(0), 64);
    rip::PropMainWindow::disposeInstance();
}

} // namespace
