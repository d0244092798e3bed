/*
 * Lets callers read and set a number spinner's value in seconds.
 */
#include "cmn/widgets/MsecSpinner.h"

#include "cmn/math/SizeCalc.h"

namespace cmn {

MsecSpinner::MsecSpinner(QWidget* parent) : MsecSpinner(0, 0, parent) {}
MsecSpinner::MsecSpinner(int decimals, QWidget* parent) : MsecSpinner(decimals, 0, parent) {}
MsecSpinner::MsecSpinner(int decimals, int columns, QWidget* parent) : NumberSpinner(decimals, columns, parent) {}

double MsecSpinner::getSecond()
{
    commitEdit();
    return getNumber().toDouble();
}

void MsecSpinner::setSecond(double seconds)
{
    // With one decimal, 1.25 is set as 1.3; the spinner's limits then apply to the rounded value.
    setValue(SizeCalc::roundDecimal(seconds, getDecimal()));
}

} // namespace cmn
