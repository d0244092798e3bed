/*
 * Arranges a length field beside its unit label and passes enabling on to the field.
 */
#include "cmn/widgets/AbLengthTextFieldPanel.h"

#include "cmn/widgets/GuiUtil.h"
#include "cmn/widgets/WidgetLayout.h"

namespace cmn {

AbLengthTextFieldPanel::AbLengthTextFieldPanel(QWidget* parent)
    : PassesToolTip<QWidget>(parent)
{
}

// The field and label start as null, so _createComponents() must have made them.
void AbLengthTextFieldPanel::_layoutComponents()
{
    WidgetLayout::fieldAndUnit(this, i_txtLen, i_lblUnit);
    GuiUtil::shareName(this, i_txtLen);
}

void AbLengthTextFieldPanel::setEnabled(bool enabled)
{
    QWidget::setEnabled(enabled);
    i_txtLen->setEnabled(enabled);
}


} // namespace cmn
