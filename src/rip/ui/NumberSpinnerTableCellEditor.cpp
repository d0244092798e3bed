#include "rip/ui/NumberSpinnerTableCellEditor.h"

#include "cmn/math/NumUtil.h"
#include "cmn/widgets/NumberSpinner.h"

#include <QKeyEvent>
#include <QLineEdit>

#include <cmath>

namespace rip {

NumberSpinnerTableCellEditor::EditorDelegate::EditorDelegate(NumberSpinnerTableCellEditor* editor,
                                                             cmn::NumberSpinner* spinner)
    : QObject(editor)
    , i2_edtrOwner(editor)
    , i2_spiEdtr(spinner)
{
    connect(spinner->getTextField(), &QLineEdit::returnPressed, this, [this] { i2_edtrOwner->stopCellEditing(); });
    // The spinner takes the focus for its field.
    spinner->installEventFilter(this);
}

bool NumberSpinnerTableCellEditor::EditorDelegate::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == i2_spiEdtr && event->type() == QEvent::FocusOut)
        i2_edtrOwner->stopCellEditing();
    return false;
}

void NumberSpinnerTableCellEditor::EditorDelegate::setValue(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return;
    double whole = 0.0;
    const int type = value.typeId();
    if (type == QMetaType::QString) {
        const std::optional<double> parsed = i2_spiEdtr->parseText(value.toString());
        if (!parsed)
            return;
        whole = std::trunc(*parsed);
    } else if (type == QMetaType::Int || type == QMetaType::LongLong || type == QMetaType::Double
               || type == QMetaType::Float || type == QMetaType::UInt || type == QMetaType::ULongLong
               || type == QMetaType::Short || type == QMetaType::Long) {
        whole = std::trunc(value.toDouble());
    } else {
        return;
    }
    if (std::trunc(i2_spiEdtr->getNumber().toDouble()) != whole)
        i2_spiEdtr->setValue(type == QMetaType::QString ? QVariant(whole) : value);
}

NumberSpinnerTableCellEditor::NumberSpinnerTableCellEditor(cmn::NumberSpinner* spinner, QObject* parent)
    : AbTableCellEditor(spinner, parent)
    , i_dlgtEdtr(new EditorDelegate(this, spinner))
{
}

cmn::NumberSpinner* NumberSpinnerTableCellEditor::_spinner() const
{
    return static_cast<cmn::NumberSpinner*>(i_cmpEdtr.data());
}

QWidget* NumberSpinnerTableCellEditor::getTableCellEditorComponent(QAbstractItemView*, const QVariant& value, bool,
                                                                   int, int)
{
    i_dlgtEdtr->setValue(value);
    return i_cmpEdtr.data();
}

QVariant NumberSpinnerTableCellEditor::getCellEditorValue() const
{
    cmn::NumberSpinner* spinner = _spinner();
    if (spinner == nullptr)
        return QVariant(1);
    const std::optional<double> value = spinner->parseText(spinner->getTextField()->text());
    return QVariant(value ? cmn::NumUtil::toInt(*value) : 1);
}

bool NumberSpinnerTableCellEditor::stopCellEditing()
{
    if (!isEditing())
        return true;
    cmn::NumberSpinner* spinner = _spinner();
    if (spinner != nullptr && !spinner->commitEdit()) {
        cancelCellEditing();
        return false;
    }
    return AbTableCellEditor::stopCellEditing();
}

void NumberSpinnerTableCellEditor::setEditorData(QWidget*, const QModelIndex& index) const
{
    i_dlgtEdtr->setValue(index.data(Qt::EditRole));
}

bool NumberSpinnerTableCellEditor::eventFilter(QObject* watched, QEvent* event)
{
    // Enter and the loss of focus are the spinner's own delegate's; Escape cancels.
    if (watched == i_cmpEdtr.data()) {
        if (event->type() == QEvent::FocusOut)
            return false;
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Escape) {
                cancelCellEditing();
                return true;
            }
            if (key == Qt::Key_Return || key == Qt::Key_Enter)
                return false;
        }
    }
    return AbTableCellEditor::eventFilter(watched, event);
}

} // namespace rip
