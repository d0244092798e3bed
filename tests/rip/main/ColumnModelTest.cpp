#include "rip/main/table/AbJobTableColumnModel.h"
#include "rip/main/table/JobInfo.h"

#include <gtest/gtest.h>

#include <QDateTime>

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

} // namespace
