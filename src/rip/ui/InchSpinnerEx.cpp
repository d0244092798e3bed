#include "rip/ui/InchSpinnerEx.h"

#include "cmn/math/SizeCalc.h"

namespace rip {

InchSpinnerEx::InchSpinnerEx(QWidget* parent) : InchSpinnerEx(0, 0, parent) {}
InchSpinnerEx::InchSpinnerEx(int decimals, QWidget* parent) : InchSpinnerEx(decimals, 0, parent) {}

InchSpinnerEx::InchSpinnerEx(int decimals, int columns, QWidget* parent)
    : AbLengthSpinnerEx(decimals, columns, parent)
{
    initStepSize();
}

void InchSpinnerEx::initStepSize()
{
    setPmnStepSize({0.25, 0.5, 1.0, 10.0, 100.0});
}

double InchSpinnerEx::getLength()
{
    commitEdit();
    return getNumber().toDouble() * cmn::SizeCalc::MM_PER_INCH;
}

void InchSpinnerEx::setLength(double mm)
{
    setValue(cmn::SizeCalc::convMmToInchR(mm, getDecimal()));
}

double InchSpinnerEx::getMinimum() const { return AbLengthSpinnerEx::getMinimum() * cmn::SizeCalc::MM_PER_INCH; }
double InchSpinnerEx::getMaximum() const { return AbLengthSpinnerEx::getMaximum() * cmn::SizeCalc::MM_PER_INCH; }

void InchSpinnerEx::setMinimum(double mm)
{
    AbLengthSpinnerEx::setMinimum(cmn::SizeCalc::convMmToInchR(mm, getDecimal()));
}

void InchSpinnerEx::setMaximum(double mm)
{
    AbLengthSpinnerEx::setMaximum(cmn::SizeCalc::convMmToInchR(mm, getDecimal()));
}

} // namespace rip
