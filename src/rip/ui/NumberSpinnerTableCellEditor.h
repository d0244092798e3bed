#pragma once

#include "rip/ui/AbTableCellEditor.h"

namespace cmn {
class NumberSpinner;
}

namespace rip {

// A table cell edited with a number spinner. Enter and the loss of focus end the edit; a text
// that cannot be committed cancels it and the cell keeps its value. The value is a whole number
// (the fraction dropped).
class NumberSpinnerTableCellEditor : public AbTableCellEditor
{
public:
    // Enter in the spinner's field and the field's loss of focus stop editing.
    class EditorDelegate final : public QObject
    {
    public:
        EditorDelegate(NumberSpinnerTableCellEditor* editor, cmn::NumberSpinner* spinner);
        // Loads a cell value (see NumberSpinnerTableCellEditor).
        void setValue(const QVariant& value);
        bool eventFilter(QObject* watched, QEvent* event) override;

    private:
        NumberSpinnerTableCellEditor* i2_edtrOwner;
        cmn::NumberSpinner* i2_spiEdtr;
    };

    explicit NumberSpinnerTableCellEditor(cmn::NumberSpinner* spinner, QObject* parent = nullptr);

    // Loads the cell value: none or another kind changes nothing, a text is parsed (a text that
    // does not parse changes nothing), a number is taken; only a whole number that differs from
    // the spinner's sets it, so that loading the same number fires no change.
    QWidget* getTableCellEditorComponent(QAbstractItemView* table, const QVariant& value, bool selected, int row,
                                         int column);
    // The field's text as a whole number, 1 when it does not parse.
    QVariant getCellEditorValue() const override;
    // Commits the spinner's text first; a text that cannot be committed cancels the edit.
    bool stopCellEditing() override;

    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    cmn::NumberSpinner* _spinner() const;

    EditorDelegate* i_dlgtEdtr;
};

} // namespace rip
