#pragma once

#include <QtGlobal>

namespace cmn {

// Conversions of floating-point numbers to integers that are defined for every input: values
// beyond the target range saturate at its limits and NaN gives 0. Every conversion of a double
// or float to an integer in this code base goes through here (a plain cast of an out-of-range
// value is undefined).
class NumUtil {
public:
    NumUtil() = delete;

    // Truncated toward zero.
    static qint32 toInt(double v);
    static qint64 toLong(double v);
    static qint16 toShort(double v);

    // The nearest whole number, halves toward positive infinity (2.5 gives 3, -2.5 gives -2).
    static qint64 roundLong(double v);
    static qint32 roundInt(double v);
};

} // namespace cmn
