/*
 * Presents a number spinner as a 32-bit whole count, converting to and from double at its edge.
 */
#include "cmn/widgets/TimesSpinner.h"

#include "cmn/math/NumUtil.h"

namespace cmn {

TimesSpinner::TimesSpinner(QWidget* parent) : TimesSpinner(0, parent) {}
TimesSpinner::TimesSpinner(int columns, QWidget* parent) : NumberSpinner(0, columns, parent) {}

qint32 TimesSpinner::getTimes()
{
    commitEdit();
    return NumUtil::toInt(getNumber().toDouble());
}

void TimesSpinner::setTimes(qint32 times)
{
    setValue(static_cast<double>(times));
}

} // namespace cmn
