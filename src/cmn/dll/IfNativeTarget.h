#pragma once

#include <QString>

namespace cmn {

// The subject of a native binding's messages. A printer's environment implements it, so that
// a driver error of a printer binding is shown with the printer's name in front.
class IfNativeTarget
{
public:
    virtual ~IfNativeTarget() = default;

    // The name that prefixes driver error messages; a null text when the target is no printer.
    virtual QString getPrinterName() const = 0;
};

} // namespace cmn
