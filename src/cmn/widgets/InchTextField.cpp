/*
 * Keeps inches in the field while callers pass and receive millimetres: the setters convert and
 * round on the way in, the getters multiply on the way out.
 */
#include "cmn/widgets/InchTextField.h"

#include "cmn/math/SizeCalc.h"

namespace cmn {

InchTextField::InchTextField(QWidget* parent) : InchTextField(0, 0, parent) {}
InchTextField::InchTextField(int decimals, QWidget* parent) : InchTextField(decimals, 0, parent) {}

InchTextField::InchTextField(int decimals, int columns, QWidget* parent)
    : AbLengthTextField(columns, parent)
{
    _initLength(decimals);
}

double InchTextField::getLength()
{
    // Takes text still being edited; a missing value gives 0.
    commitEdit();
    return getValue().value_or(0.0) * SizeCalc::MM_PER_INCH;
}

double InchTextField::getMaximum() const { return getFormatMaximum().value_or(0.0) * SizeCalc::MM_PER_INCH; }
double InchTextField::getMinimum() const { return getFormatMinimum().value_or(0.0) * SizeCalc::MM_PER_INCH; }
// 50 mm at two decimals is set as 1.97 inches, so getLength() gives 50.038 mm back.
void InchTextField::setLength(double mm) { setValue(SizeCalc::convMmToInchR(mm, getDecimal())); }
void InchTextField::setMaximum(double mm) { setFormatMaximum(SizeCalc::convMmToInchR(mm, getDecimal())); }
void InchTextField::setMinimum(double mm) { setFormatMinimum(SizeCalc::convMmToInchR(mm, getDecimal())); }

} // namespace cmn
