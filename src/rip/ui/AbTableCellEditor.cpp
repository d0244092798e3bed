/*
 * Runs table cell edits on one reused widget. A left press on an editable cell reaches
 * editorEvent, which asks the view to edit; the view then fetches the widget through createEditor
 * and stores its value through setModelData. i_bEditing is set by createEditor and cleared by
 * whichever end comes first, so stopping or cancelling an ended edit does nothing.
 */
#include "rip/ui/AbTableCellEditor.h"

#include <QAbstractItemView>
#include <QMouseEvent>

namespace rip {

AbTableCellEditor::AbTableCellEditor(QWidget* editor, QObject* parent)
    : QStyledItemDelegate(parent)
    , i_cmpEdtr(editor)
{
}

AbTableCellEditor::~AbTableCellEditor()
{
    // An editor that no view holds belongs to its cell editor.
    if (!i_cmpEdtr.isNull() && i_cmpEdtr->parent() == nullptr)
        delete i_cmpEdtr.data();
}

bool AbTableCellEditor::isCellEditable(const QEvent* event) const
{
    if (event == nullptr)
        return true;
    // A press counts as one click and a double click as two: with a start count of 2 the press is
    // refused and the double click starts the edit.
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        return 1 >= i_cntClickStart;
    case QEvent::MouseButtonDblClick:
        return 2 >= i_cntClickStart;
    default:
        return true;
    }
}

bool AbTableCellEditor::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                                    const QModelIndex& index)
{
    const bool press = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
    if (press && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && isCellEditable(event)
        && (index.flags() & Qt::ItemIsEditable)) {
        if (auto* view = qobject_cast<QAbstractItemView*>(const_cast<QWidget*>(option.widget))) {
            view->setCurrentIndex(index);
            view->edit(index);
            return true;
        }
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}

QWidget* AbTableCellEditor::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const
{
    // Once parented, the widget dies with its parent; the QPointer is then null and no edit
    // starts.
    if (i_cmpEdtr.isNull())
        return nullptr;
    i_cmpEdtr->setParent(parent);
    i_bEditing = true;
    return i_cmpEdtr.data();
}

void AbTableCellEditor::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex&) const
{
    editor->setGeometry(option.rect);
}

void AbTableCellEditor::setModelData(QWidget*, QAbstractItemModel* model, const QModelIndex& index) const
{
    model->setData(index, getCellEditorValue());
}

void AbTableCellEditor::destroyEditor(QWidget* editor, const QModelIndex&) const
{
    // Kept for the next edit.
    i_bEditing = false;
    // The base class would delete the editor here, so it must not be called.
    editor->hide();
}

bool AbTableCellEditor::stopCellEditing()
{
    if (!i_bEditing || i_cmpEdtr.isNull())
        return true;
    // Cleared before the signals, so that a nested call made while they are handled returns at
    // once.
    i_bEditing = false;
    emit commitData(i_cmpEdtr.data());
    emit closeEditor(i_cmpEdtr.data(), QAbstractItemDelegate::NoHint);
    return true;
}

void AbTableCellEditor::cancelCellEditing()
{
    if (!i_bEditing || i_cmpEdtr.isNull())
        return;
    i_bEditing = false;
    emit closeEditor(i_cmpEdtr.data(), QAbstractItemDelegate::RevertModelCache);
}

} // namespace rip
