/*
 * Gives length fields their common alignment, decimals and starting state.
 */
#include "cmn/widgets/AbLengthTextField.h"

#include <limits>

namespace cmn {

AbLengthTextField::AbLengthTextField(int columns, QWidget* parent)
    : FormattedTextField(parent)
{
    setColumns(columns);
    setAlignment(Qt::AlignRight);
}

// Kept out of the constructor because the limit and length setters are pure virtual there.
// Decimals go first, before the limits are set.
void AbLengthTextField::_initLength(int decimals)
{
    setDecimal(decimals);
    setMaximum(std::numeric_limits<double>::max());
    setMinimum(std::numeric_limits<double>::denorm_min());
    setLength(0.0);
}

void AbLengthTextField::setDecimal(int decimals)
{
    i_iDcmls = decimals;
    getFormat().setFractionDigits(decimals);
    _refreshText();
}

} // namespace cmn
