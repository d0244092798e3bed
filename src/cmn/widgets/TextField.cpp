#include "cmn/widgets/TextField.h"

#include <QStyleOptionFrame>

namespace cmn {

TextField::TextField(QWidget* parent)
    : TextField(0, parent)
{
}

TextField::TextField(int columns, QWidget* parent)
    : QLineEdit(parent)
    , i_iColumns(columns)
{
}

void TextField::setColumns(int columns)
{
    i_iColumns = columns;
    updateGeometry();
}

QSize TextField::sizeHint() const
{
    const QSize base = QLineEdit::sizeHint();
    if (i_iColumns <= 0)
        return base;
    ensurePolished();
    const QMargins margins = textMargins();
    QStyleOptionFrame option;
    initStyleOption(&option);
    const int width = i_iColumns * fontMetrics().horizontalAdvance(QLatin1Char('m')) + margins.left()
                      + margins.right() + 4;
    return style()->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(width, base.height()), this)
        .expandedTo(QSize(0, base.height()));
}

QSize TextField::minimumSizeHint() const
{
    return i_iColumns > 0 ? sizeHint() : QLineEdit::minimumSizeHint();
}

} // namespace cmn
