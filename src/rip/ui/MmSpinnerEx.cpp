#include "rip/ui/MmSpinnerEx.h"

#include "cmn/math/SizeCalc.h"

namespace rip {

MmSpinnerEx::MmSpinnerEx(QWidget* parent) : MmSpinnerEx(0, 0, parent) {}
MmSpinnerEx::MmSpinnerEx(int decimals, QWidget* parent) : MmSpinnerEx(decimals, 0, parent) {}
MmSpinnerEx::MmSpinnerEx(int decimals, int columns, QWidget* parent) : AbLengthSpinnerEx(decimals, columns, parent) {}

double MmSpinnerEx::getLength()
{
    commitEdit();
    return getNumber().toDouble();
}

void MmSpinnerEx::setLength(double mm)
{
    setValue(cmn::SizeCalc::roundDecimal(mm, getDecimal()));
}

} // namespace rip
