/*
 * Edits a cell with a combo box whose entries are rebuilt for each value. Both ways of loading a
 * value go through EditorDelegate::setValue, and a pick leads through stopCellEditing() to
 * getCellEditorValue().
 */
#include "rip/ui/ComboBoxTableCellEditor.h"

#include "rip/ui/IfComboBoxItemReplier.h"

#include <QComboBox>

namespace rip {

ComboBoxTableCellEditor::EditorDelegate::EditorDelegate(ComboBoxTableCellEditor* editor, QComboBox* combo,
                                                        IfComboBoxItemReplier* replier)
    : QObject(editor)
    , i2_edtrOwner(editor)
    , i2_oCmb(combo)
    , i2_rplrItm(replier)
{
    // activated fires only on a user's pick, so rebuilding the entries in setValue does not end
    // the edit.
    connect(combo, &QComboBox::activated, this, [this](int) { i2_edtrOwner->stopCellEditing(); });
}

void ComboBoxTableCellEditor::EditorDelegate::setValue(const QVariant& value)
{
    // The replier is asked before clear(), while the combo box still holds its previous entries.
    const QStringList items = i2_rplrItm != nullptr ? i2_rplrItm->getComboBoxItems(i2_oCmb, value) : QStringList();
    i2_oCmb->clear();
    i2_oCmb->addItems(items);
    // A value without a matching entry gives index -1: nothing is selected, and
    // getCellEditorValue() returns an invalid QVariant.
    i2_oCmb->setCurrentIndex(i2_oCmb->findText(value.toString()));
}

ComboBoxTableCellEditor::ComboBoxTableCellEditor(QComboBox* combo, IfComboBoxItemReplier* replier, QObject* parent)
    : AbTableCellEditor(combo, parent)
    , i_rplrItm(replier)
    , i_dlgtEdtr(new EditorDelegate(this, combo, replier))
{
}

QComboBox* ComboBoxTableCellEditor::_combo() const
{
    return static_cast<QComboBox*>(i_cmpEdtr.data());
}

QWidget* ComboBoxTableCellEditor::getTableCellEditorComponent(QAbstractItemView*, const QVariant& value, bool, int, int)
{
    i_dlgtEdtr->setValue(value);
    return i_cmpEdtr.data();
}

QVariant ComboBoxTableCellEditor::getCellEditorValue() const
{
    QComboBox* combo = _combo();
    return combo != nullptr && combo->currentIndex() >= 0 ? QVariant(combo->currentText()) : QVariant();
}

void ComboBoxTableCellEditor::setEditorData(QWidget*, const QModelIndex& index) const
{
    i_dlgtEdtr->setValue(index.data(Qt::EditRole));
}

} // namespace rip
