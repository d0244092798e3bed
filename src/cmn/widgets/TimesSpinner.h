#pragma once

#include "cmn/widgets/NumberSpinner.h"

namespace cmn {

// A spinner for a count (no decimals), starting at 0.
class TimesSpinner : public NumberSpinner
{
public:
    explicit TimesSpinner(QWidget* parent = nullptr);
    explicit TimesSpinner(int columns, QWidget* parent = nullptr);

    // Takes the text being edited first; the value truncated toward zero.
    virtual qint32 getTimes();
    virtual void setTimes(qint32 times);
};

} // namespace cmn
