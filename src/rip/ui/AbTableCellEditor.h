#pragma once

#include <QPointer>
#include <QStyledItemDelegate>

class QAbstractItemView;

namespace rip {

// What the table cell editors share: one editor widget that every edit reuses (the delegate
// keeps it between edits), the number of clicks that starts editing (1 at construction), and
// the end of an edit with or without taking the value.
class AbTableCellEditor : public QStyledItemDelegate
{
public:
    int getClickCountToStart() const { return i_cntClickStart; }
    void setClickCountToStart(int count) { i_cntClickStart = count; }
    // A mouse event starts editing when it has at least the clicks to start; any other does.
    bool isCellEditable(const QEvent* event) const;
    bool shouldSelectCell(const QEvent*) const { return true; }

    virtual QVariant getCellEditorValue() const = 0;
    // Ends the edit taking the value; false when the value cannot be taken (the edit is then
    // cancelled and the cell keeps its value).
    virtual bool stopCellEditing();
    // Ends the edit without taking the value.
    virtual void cancelCellEditing();
    bool isEditing() const { return i_bEditing; }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void destroyEditor(QWidget* editor, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

    QWidget* getComponent() const { return i_cmpEdtr; }

protected:
    explicit AbTableCellEditor(QWidget* editor, QObject* parent = nullptr);
    ~AbTableCellEditor() override;

    QPointer<QWidget> i_cmpEdtr;
    int i_cntClickStart = 1;

private:
    mutable bool i_bEditing = false;
};

} // namespace rip
