/*
 * Limits a numeric text field by handing rounded bounds to the format it inherits. The constructor
 * sets the decimals before the limits, because both limit setters round with the decimals held at
 * that moment.
 */
#include "cmn/widgets/NumberTextField.h"

#include "cmn/math/SizeCalc.h"

#include <limits>

namespace cmn {

NumberTextField::NumberTextField(QWidget* parent) : NumberTextField(0, 0, parent) {}
NumberTextField::NumberTextField(int decimals, QWidget* parent) : NumberTextField(decimals, 0, parent) {}

// The virtual setters called here run in this class's own version, even while a subclass is being
// built.
NumberTextField::NumberTextField(int decimals, int columns, QWidget* parent)
    : FormattedTextField(parent)
{
    setAlignment(Qt::AlignRight);
    setColumns(columns);
    setDecimal(decimals);
    setMaximum(std::numeric_limits<double>::max());
    setMinimum(std::numeric_limits<double>::denorm_min());
}

void NumberTextField::setDecimal(int decimals)
{
    i_iDcmls = decimals;
    getFormat().setFractionDigits(decimals);
    _refreshText();
}

double NumberTextField::getMinimum() const
{
    return getFormatMinimum().value_or(std::numeric_limits<double>::denorm_min());
}

double NumberTextField::getMaximum() const
{
    return getFormatMaximum().value_or(std::numeric_limits<double>::max());
}

// With 1 decimal, a minimum of 1.26 is kept as 1.3.
void NumberTextField::setMinimum(double minimum)
{
    setFormatMinimum(SizeCalc::roundDecimal(minimum, i_iDcmls));
}

void NumberTextField::setMaximum(double maximum)
{
    setFormatMaximum(SizeCalc::roundDecimal(maximum, i_iDcmls));
}

} // namespace cmn
