#include "cmn/widgets/StoppableComboBox.h"

#include "cmn/widgets/WheelOnFocus.h"

#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionComboBox>

namespace cmn {

StoppableComboBox::StoppableComboBox(QWidget* parent)
    : QComboBox(parent)
{
    connect(this, &QComboBox::currentIndexChanged, this, [this](int index) { _selectionChanged(index); });
    WheelOnFocus::apply(this);
    // Wide enough for its longest entry, also for entries added after it was first shown.
    setSizeAdjustPolicy(QComboBox::AdjustToContents);
    connect(this, &QComboBox::editTextChanged, this, [this] { updateGeometry(); });
}

QSize StoppableComboBox::sizeHint() const
{
    return _fieldRoom(QComboBox::sizeHint());
}

QSize StoppableComboBox::minimumSizeHint() const
{
    return _fieldRoom(QComboBox::minimumSizeHint());
}

QSize StoppableComboBox::_fieldRoom(QSize size) const
{
    if (!isEditable() || lineEdit() == nullptr)
        return size;
    int widest = fontMetrics().horizontalAdvance(currentText());
    for (int i = 0; i < count(); ++i)
        widest = qMax(widest, fontMetrics().horizontalAdvance(itemText(i)));
    // The field is the box less its frame and arrow; in it the line edit keeps 2 pixels on
    // either side of the text, its text margins and a pixel for the cursor.
    QStyleOptionComboBox option;
    initStyleOption(&option);
    option.rect = QRect(0, 0, 1000, qMax(height(), 20));
    const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    const QMargins margins = lineEdit()->textMargins();
    const int need = widest + 2 * 2 + 1 + margins.left() + margins.right() + (option.rect.width() - field.width());
    size.setWidth(qMax(size.width(), need));
    return size;
}

void StoppableComboBox::_selectionChanged(int index)
{
    // The last entry is remembered also while stopped, so that the next deselection names it.
    const bool hadItem = i_bHadItem;
    const QVariant lastItem = i_oLastItem;
    i_bHadItem = index >= 0;
    i_oLastItem = index >= 0 ? QVariant(itemText(index)) : QVariant();
    if (hadItem)
        i_lstnrItem_l.dispatch(ComponentEvent::item(this, false, lastItem));
    if (index >= 0)
        i_lstnrItem_l.dispatch(ComponentEvent::item(this, true, i_oLastItem));
}

} // namespace cmn
