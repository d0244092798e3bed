#pragma once

#include "rip/ui/AbTableCellEditor.h"

class QComboBox;

namespace rip {

class IfComboBoxItemReplier;

// A table cell edited with a combo box whose entries the replier gives for each cell value;
// picking an entry ends the edit.
class ComboBoxTableCellEditor : public AbTableCellEditor
{
public:
    // Picking an entry (an action of the combo box) stops editing.
    class EditorDelegate final : public QObject
    {
    public:
        EditorDelegate(ComboBoxTableCellEditor* editor, QComboBox* combo, IfComboBoxItemReplier* replier);
        // Rebuilds the entries for the value and selects it.
        void setValue(const QVariant& value);

    private:
        ComboBoxTableCellEditor* i2_edtrOwner;
        QComboBox* i2_oCmb;
        IfComboBoxItemReplier* i2_rplrItm;
    };

    ComboBoxTableCellEditor(QComboBox* combo, IfComboBoxItemReplier* replier, QObject* parent = nullptr);

    // Loads the cell value (entries from the replier, the value selected) and returns the combo.
    QWidget* getTableCellEditorComponent(QAbstractItemView* table, const QVariant& value, bool selected, int row,
                                         int column);
    // The selected entry.
    QVariant getCellEditorValue() const override;

    void setEditorData(QWidget* editor, const QModelIndex& index) const override;

private:
    QComboBox* _combo() const;

    IfComboBoxItemReplier* i_rplrItm;
    EditorDelegate* i_dlgtEdtr;
};

} // namespace rip
