#include "UiTestSupport.h"

#include "cmn/widgets/NumberSpinner.h"
#include "rip/ui/ComboBoxTableCellEditor.h"
#include "rip/ui/IfComboBoxItemReplier.h"
#include "rip/ui/NumberSpinnerTableCellEditor.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStandardItemModel>
#include <QTableView>

namespace {

// Offers the value and its two neighbours by name ("P1" gives P1, P2, P3).
class NeighbourReplier final : public rip::IfComboBoxItemReplier
{
public:
    QStringList getComboBoxItems(QComboBox*, const QVariant& value) override
    {
        const QString v = value.toString();
        ++asked;
        QStringList items;
        for (int i = 0; i < 3; ++i)
            items.append(v.left(1) + QString::number(v.mid(1).toInt() + i));
        return items;
    }
    int asked = 0;
};

} // namespace

class CellEditorTest : public uitest::UiTest
{
public:
    QTableView* table(const QList<QVariant>& column)
    {
        auto* view = place(new QTableView);
        auto* model = new QStandardItemModel(static_cast<int>(column.size()), 1, view);
        for (int r = 0; r < column.size(); ++r) {
            auto* item = new QStandardItem;
            item->setData(column.at(r), Qt::EditRole);
            model->setItem(r, item);
        }
        view->setModel(model);
        view->setEditTriggers(QAbstractItemView::NoEditTriggers);
        QCoreApplication::processEvents();
        return view;
    }
    static QPoint cell(QTableView* view, int row) { return view->visualRect(view->model()->index(row, 0)).center(); }
    static QStringList items(QComboBox* combo)
    {
        QStringList out;
        for (int i = 0; i < combo->count(); ++i)
            out.append(combo->itemText(i));
        return out;
    }
};

TEST_F(CellEditorTest, ComboEntriesAreBuiltForEachCellValue)
{
    NeighbourReplier replier;
    auto* combo = new QComboBox;
    rip::ComboBoxTableCellEditor editor(combo, &replier);
    editor.getTableCellEditorComponent(nullptr, QStringLiteral("P1"), false, 0, 0);
    EXPECT_EQ(items(combo), (QStringList{QStringLiteral("P1"), QStringLiteral("P2"), QStringLiteral("P3")}));
    EXPECT_EQ(editor.getCellEditorValue().toString(), QStringLiteral("P1"));
    editor.getTableCellEditorComponent(nullptr, QStringLiteral("Q7"), false, 1, 0);
    EXPECT_EQ(items(combo), (QStringList{QStringLiteral("Q7"), QStringLiteral("Q8"), QStringLiteral("Q9")}));
    EXPECT_EQ(replier.asked, 2);
}

TEST_F(CellEditorTest, ClicksToStartDecideWhetherAClickEdits)
{
    NeighbourReplier replier;
    QTableView* view = table({QStringLiteral("P1"), QStringLiteral("Q4")});
    auto* editor = new rip::ComboBoxTableCellEditor(new QComboBox, &replier, view);
    view->setItemDelegate(editor);

    editor->setClickCountToStart(2);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, cell(view, 1));
    EXPECT_FALSE(editor->isEditing()) << "one click of two";

    editor->setClickCountToStart(1);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, cell(view, 1));
    ASSERT_TRUE(editor->isEditing());
    auto* combo = static_cast<QComboBox*>(editor->getComponent());
    EXPECT_TRUE(combo->isVisible());
    EXPECT_EQ(combo->currentText(), QStringLiteral("Q4"));
    // Picking an entry ends the edit and stores it.
    combo->setCurrentIndex(2);
    emit combo->activated(2);
    EXPECT_FALSE(editor->isEditing());
    EXPECT_EQ(view->model()->index(1, 0).data().toString(), QStringLiteral("Q6"));
}

TEST_F(CellEditorTest, SpinnerCellCommitsOnFocusLossAndCancelsWhatCannotBeCommitted)
{
    QTableView* view = table({5, 8});
    auto* other = place(new QLineEdit);
    auto* spinner = new cmn::NumberSpinner(0);
    auto* editor = new rip::NumberSpinnerTableCellEditor(spinner, view);
    view->setItemDelegate(editor);

    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, cell(view, 0));
    ASSERT_TRUE(editor->isEditing());
    EXPECT_EQ(spinner->getTextField()->text(), QStringLiteral("5"));
    spinner->setFocus();
    spinner->getTextField()->setText(QStringLiteral("12"));
    other->setFocus();
    QCoreApplication::processEvents();
    EXPECT_FALSE(editor->isEditing());
    EXPECT_EQ(view->model()->index(0, 0).data().toInt(), 12);

    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, cell(view, 1));
    ASSERT_TRUE(editor->isEditing());
    spinner->setFocus();
    spinner->getTextField()->setText(QStringLiteral("twelve"));
    QTest::keyClick(spinner, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_FALSE(editor->isEditing());
    EXPECT_EQ(view->model()->index(1, 0).data().toInt(), 8) << "the cell keeps its value";
}

TEST_F(CellEditorTest, LoadingTheSameWholeNumberFiresNoChange)
{
    auto* spinner = new cmn::NumberSpinner(1);
    rip::NumberSpinnerTableCellEditor editor(spinner);
    int changes = 0;
    spinner->addListener(cmn::FunctionListener::make([&](const cmn::ComponentEvent&) { ++changes; }));
    spinner->startListener();

    editor.getTableCellEditorComponent(nullptr, 7, false, 0, 0);
    EXPECT_EQ(changes, 1);
    editor.getTableCellEditorComponent(nullptr, 7.6, false, 0, 0);
    EXPECT_EQ(changes, 1) << "the same whole number";
    editor.getTableCellEditorComponent(nullptr, QStringLiteral("3.9"), false, 0, 0);
    EXPECT_DOUBLE_EQ(spinner->getNumber().toDouble(), 3.0) << "the whole-number part of a text";
    editor.getTableCellEditorComponent(nullptr, QStringLiteral("n/a"), false, 0, 0);
    editor.getTableCellEditorComponent(nullptr, QVariant(), false, 0, 0);
    EXPECT_DOUBLE_EQ(spinner->getNumber().toDouble(), 3.0);
    EXPECT_EQ(changes, 2);

    spinner->getTextField()->setText(QStringLiteral("x"));
    EXPECT_EQ(editor.getCellEditorValue().toInt(), 1) << "a text that does not parse";
    spinner->getTextField()->setText(QStringLiteral("-4.8"));
    EXPECT_EQ(editor.getCellEditorValue().toInt(), -4);
}
