/*
 * Passes millimetres between callers and the field without conversion; the setters round to the
 * field's decimals first, so 2.5 with no decimals is set as 3.
 */
#include "cmn/widgets/MmTextField.h"

#include "cmn/math/SizeCalc.h"

namespace cmn {

MmTextField::MmTextField(QWidget* parent) : MmTextField(0, 0, parent) {}
MmTextField::MmTextField(int decimals, QWidget* parent) : MmTextField(decimals, 0, parent) {}

MmTextField::MmTextField(int decimals, int columns, QWidget* parent)
    : AbLengthTextField(columns, parent)
{
    _initLength(decimals);
}

double MmTextField::getLength()
{
    // Text still being edited is taken before the value is read.
    commitEdit();
    return getValue().value_or(0.0);
}

// A limit that is not set reads as 0.
double MmTextField::getMaximum() const { return getFormatMaximum().value_or(0.0); }
double MmTextField::getMinimum() const { return getFormatMinimum().value_or(0.0); }
void MmTextField::setLength(double mm) { setValue(SizeCalc::roundDecimal(mm, getDecimal())); }
void MmTextField::setMaximum(double mm) { setFormatMaximum(SizeCalc::roundDecimal(mm, getDecimal())); }
void MmTextField::setMinimum(double mm) { setFormatMinimum(SizeCalc::roundDecimal(mm, getDecimal())); }

} // namespace cmn
