/*
 * Checks the job table models through their public calls: column sets, comparison by value class,
 * sorting, selection, cell edits and group marks. Most tests build rows that carry a key and at
 * most one column value, add them to a model and read the result back as a list of keys, so an
 * order or a selection is compared as plain strings. The models remember state between calls, such
 * as the last sort direction and the last marked group, so the sequence of calls inside a test
 * matters. Each test builds its own models and shares nothing with the others.
 */
#include "rip/main/table/AbJobTableModel.h"
#include "rip/main/table/ExecListTableModel.h"
#include "rip/main/table/JobInfo.h"
#include "tovra/main/table/MpEditableListTableModel.h"
#include "tovra/main/table/MpVxlListTableModel.h"

#include <gtest/gtest.h>

#include <QItemSelectionModel>
#include <QStandardItemModel>
#include <QTableView>

namespace {

using rip::AbJobTableModel;
using rip::JobInfo;

QString L(const char* s)
{
    return QString::fromLatin1(s);
}

// Only the named column gets a value; a test that reads another column of such a row sees how the
// model treats a missing value. The key is what order() reads back through getSubDir().
std::shared_ptr<JobInfo> row(const QString& key, const QVariant& value, const char* column)
{
    auto r = std::make_shared<JobInfo>(key, 1, 0);
    r->put(L(column), value);
    return r;
}

QStringList order(const AbJobTableModel& model)
{
    QStringList keys;
    for (const auto& r : model.getJobs())
        keys.append(r->getSubDir());
    return keys;
}

// A list of editable jobs, rows in the order given.
struct ListFixture
{
    tovra::MpEditableListTableModel model{nullptr, 0};
    void add(const std::shared_ptr<JobInfo>& r) { model.addJob(r); }
};

TEST(JobTableModelTest, ColumnSetsOfTheWorkstationsModels)
{
    tovra::MpEditableListTableModel editable(nullptr, 0);
    tovra::MpVxlListTableModel vxl(nullptr);
    rip::ExecListTableModel exec(nullptr, 1);
    // The lists are compared with their order, so moving a column breaks this test as much as
    // adding or dropping one.
    EXPECT_EQ(editable.getKeys(), (QStringList{"a102", "c415", "c402", "c403", "c404", "c830", "u030", "c413", "c829", "c407"}));
    EXPECT_EQ(vxl.getKeys(), (QStringList{"a102", "c402", "c830", "u030", "c829", "c407"}));
    EXPECT_EQ(exec.getKeys(), (QStringList{"c402", "c404", "c830", "c829", "c205"}));
    EXPECT_EQ(editable.getColumnClass(editable.getKeyColumn(L(JobInfo::THUMB))), AbJobTableModel::ValueClass::Image);
    EXPECT_EQ(editable.getColumnClass(editable.getKeyColumn(L(JobInfo::FILESIZE))), AbJobTableModel::ValueClass::Long);
}

TEST(JobTableModelTest, ComparatorOrdersEachValueClass)
{
    struct Case
    {
        const char* column;
        QVariant a;
        QVariant b;
        int forward; // sign of compare(a, b) ascending
    };
    const QDateTime t0 = QDateTime::fromMSecsSinceEpoch(1000);
    // Values compare by the class of their column, not as text: 2 comes before 10 here, while the
    // string "10" would come before "2". The image row expects 0 even against a missing value,
    // which is why sorting by thumbnails moves nothing.
    const Case cases[] = {
        {JobInfo::FILE, QStringLiteral("Banner"), QStringLiteral("apple"), -1}, // code units: 'B' < 'a'
        {JobInfo::FILE, QStringLiteral("apple"), QStringLiteral("apple"), 0},
        {JobInfo::FILE, QVariant(), QStringLiteral("a"), -1},                   // missing is ""
        {JobInfo::CYCLE, QVariant(2), QVariant(10), -1},
        {JobInfo::FILESIZE, QVariant(qlonglong(5000000000LL)), QVariant(qlonglong(7)), 1},
        {JobInfo::DATE, QVariant(t0), QVariant(t0.addMSecs(1)), -1},
        {JobInfo::CYCLE, QVariant(), QVariant(1), -1},                          // missing first
        {JobInfo::THUMB, QVariant(QImage(2, 2, QImage::Format_RGB32)), QVariant(), 0},
    };
    tovra::MpEditableListTableModel model(nullptr, 0);
    for (const Case& c : cases) {
        const int column = model.getKeyColumn(L(c.column));
        const auto a = row(QStringLiteral("a"), c.a, c.column);
        const auto b = row(QStringLiteral("b"), c.b, c.column);
        // The result must be exactly -1, 0 or 1, and descending must be its exact negation. Equal
        // rows therefore give 0 both ways, which a stable sort relies on.
        EXPECT_EQ(AbJobTableModel::JobComparator(model, column, true).compare(*a, *b), c.forward) << c.column;
        EXPECT_EQ(AbJobTableModel::JobComparator(model, column, false).compare(*a, *b), -c.forward) << c.column;
    }
}

TEST(JobTableModelTest, SortAlternatesAndIsStable)
{
    ListFixture f;
    f.add(row("j1", QVariant(3), JobInfo::CYCLE));
    f.add(row("j2", QVariant(1), JobInfo::CYCLE));
    f.add(row("j3", QVariant(3), JobInfo::CYCLE));
    f.add(row("j4", QVariant(2), JobInfo::CYCLE));
    const int copies = f.model.getKeyColumn(L(JobInfo::CYCLE));
    f.model.sort(copies);
    // The first sort of a column is ascending: the values 3, 1, 3, 2 become 1, 2, 3, 3, with j1
    // still ahead of j3.
    EXPECT_EQ(order(f.model), (QStringList{"j2", "j4", "j1", "j3"}));
    f.model.sort(copies);
    // Descending is not the ascending list reversed: that would put j3 before j1, but equal rows
    // keep their relative order.
    EXPECT_EQ(order(f.model), (QStringList{"j1", "j3", "j4", "j2"}));
    f.model.sort(copies);
    EXPECT_EQ(order(f.model), (QStringList{"j2", "j4", "j1", "j3"}));
    // The thumbnail column keeps the order as it is.
    f.model.sort(f.model.getKeyColumn(L(JobInfo::THUMB)));
    EXPECT_EQ(order(f.model), (QStringList{"j2", "j4", "j1", "j3"}));
}

TEST(JobTableModelTest, SelectionFollowsTheJobsThroughSortAndRemoval)
{
    ListFixture f;
    QTableView view;
    // The view creates its selection model in setModel(), so this has to come before the select()
    // calls.
    view.setModel(&f.model);
    for (const char* k : {"d", "b", "a", "c"})
        f.add(row(QString::fromLatin1(k), QString::fromLatin1(k), JobInfo::FILE));
    view.selectionModel()->select(f.model.index(1, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows); // b
    view.selectionModel()->select(f.model.index(3, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows); // c
    // The keys are sorted because selectedRows() promises no particular order.
    auto selected = [&] {
        QStringList keys;
        for (const QModelIndex& i : view.selectionModel()->selectedRows())
            keys.append(f.model.getJob(i.row())->getSubDir());
        keys.sort();
        return keys;
    };
    f.model.sort(f.model.getKeyColumn(L(JobInfo::FILE)));
    EXPECT_EQ(order(f.model), (QStringList{"a", "b", "c", "d"}));
    // The selection was made at rows 1 and 3. Had it stayed on those row numbers, it would now
    // name b and d.
    EXPECT_EQ(selected(), (QStringList{"b", "c"}));
    f.model.removeJob(0); // a leaves above the selection
    f.model.fireTableStatusChanged();
    // With a gone, b and c sit at rows 0 and 1; a selection left at rows 1 and 2 would name c and
    // d.
    EXPECT_EQ(selected(), (QStringList{"b", "c"}));
}

TEST(JobTableModelTest, LookupsEditsAndEditableCells)
{
    ListFixture f;
    f.add(row("a", QVariant(1), JobInfo::CYCLE));
    EXPECT_EQ(f.model.getJob(-1), nullptr);
    EXPECT_EQ(f.model.getJob(1), nullptr);
    EXPECT_EQ(f.model.getJobIndex(QStringLiteral("zzz")), -1);
    const int copies = f.model.getKeyColumn(L(JobInfo::CYCLE));
    // An invalid value is ignored, so the cell keeps its 1 instead of becoming empty or zero.
    f.model.setValueAt(QVariant(), 0, copies);
    EXPECT_EQ(f.model.getJob(0)->getInteger(L(JobInfo::CYCLE)), 1);
    // An editor may deliver text; it is converted to the column's integer, as getInteger() shows.
    EXPECT_TRUE(f.model.setData(f.model.index(0, copies), QStringLiteral("7")));
    EXPECT_EQ(f.model.getJob(0)->getInteger(L(JobInfo::CYCLE)), 7);
    for (int c = 0; c < f.model.getColumnCount(); ++c) {
        const QString key = f.model.getKeys().at(c);
        EXPECT_EQ(f.model.isCellEditable(0, c), key == "c407" || key == "a102") << key.toStdString();
    }
    rip::ExecListTableModel exec(nullptr, 1);
    for (int c = 0; c < exec.getColumnCount(); ++c)
        EXPECT_FALSE(exec.isCellEditable(0, c));
    // The typed getters do not widen: reading an integer cell as a long throws. A value that was
    // never set is no error for getString(), which returns an empty string.
    EXPECT_THROW(f.model.getJob(0)->getLong(L(JobInfo::CYCLE)), cmn::TypecastException);
    EXPECT_EQ(f.model.getJob(0)->getString(L(JobInfo::FILE)), QStringLiteral(""));
}

TEST(JobTableModelTest, GroupMarkingClearsThePreviousGroup)
{
    ListFixture f;
    for (const char* k : {"a", "b", "c", "d"})
        f.add(std::make_shared<JobInfo>(QString::fromLatin1(k), 1, 0));
    // There are four rows, so 9 is out of range; it is dropped and does not appear in
    // getLastGroupRows().
    f.model.updateGroup({0, 1, 9}, 1, 0);
    const QString group = L(JobInfo::GROUP);
    EXPECT_FALSE(f.model.getJob(0)->getString(group).isEmpty());
    // Rows of one group share the same mark; its exact text is left open here.
    EXPECT_EQ(f.model.getJob(0)->getString(group), f.model.getJob(1)->getString(group));
    EXPECT_EQ(f.model.getLastGroupRows(), (QSet<int>{0, 1}));
    f.model.updateGroup({3}, 1, 0);
    EXPECT_EQ(f.model.getJob(0)->getString(group), QStringLiteral(""));
    EXPECT_EQ(f.model.getJob(1)->getString(group), QStringLiteral(""));
    EXPECT_FALSE(f.model.getJob(3)->getString(group).isEmpty());
}

} // namespace
