/*
 * Derives a line edit's preferred and minimum sizes from a column count and, when it is read-only,
 * from the text it shows. The two hints call each other in opposite directions depending on the
 * read-only state, which keeps them from recursing without end.
 */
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
    connect(this, &QLineEdit::textChanged, this, [this] {
        // Only a read-only field's size depends on its text, so only then must the layout ask
        // again.
        if (isReadOnly())
            updateGeometry();
    });
}

void TextField::setColumns(int columns)
{
    i_iColumns = columns;
    updateGeometry();
}

QSize TextField::sizeHint() const
{
    const QSize base = QLineEdit::sizeHint().expandedTo(isReadOnly() ? minimumSizeHint() : QSize());
    if (i_iColumns <= 0)
        return base;
    ensurePolished();
    const QMargins margins = textMargins();
    QStyleOptionFrame option;
    initStyleOption(&option);
    // With an "m" 9 pixels wide and no margins, 10 columns give 10 * 9 + 4 = 94 pixels before the
    // style adds its frame.
    const int width = i_iColumns * fontMetrics().horizontalAdvance(QLatin1Char('m')) + margins.left()
                      + margins.right() + 4;
    return style()->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(width, base.height()), this)
        .expandedTo(isReadOnly() ? base : QSize(0, base.height()));
}

QSize TextField::minimumSizeHint() const
{
    // A field the operator types into keeps its columns; one that only shows a value is never
    // narrower than its value.
    if (!isReadOnly())
        return i_iColumns > 0 ? sizeHint() : QLineEdit::minimumSizeHint();
    ensurePolished();
    const QMargins margins = textMargins();
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QSize least = QLineEdit::minimumSizeHint();
    // A text 50 pixels wide needs 50 + 1 + 4 = 55 pixels plus the margins.
    const int width = fontMetrics().horizontalAdvance(displayText()) + 1 + 2 * 2 + margins.left() + margins.right();
    return style()->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(width, least.height()), this).expandedTo(least);
}

} // namespace cmn
