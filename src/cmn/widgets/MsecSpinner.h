#pragma once

#include "cmn/widgets/NumberSpinner.h"

namespace cmn {

// A spinner for a time in seconds.
class MsecSpinner : public NumberSpinner
{
public:
    explicit MsecSpinner(QWidget* parent = nullptr);
    explicit MsecSpinner(int decimals, QWidget* parent = nullptr);
    MsecSpinner(int decimals, int columns, QWidget* parent = nullptr);

    // Takes the text being edited first (text that does not parse leaves the last value).
    virtual double getSecond();
    // The seconds rounded half up to the decimals.
    virtual void setSecond(double seconds);
};

} // namespace cmn
