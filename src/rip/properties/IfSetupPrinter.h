#pragma once

#include <QString>

namespace rip {

// The printer a printer setup file belongs to (PrinterEnv, of the model controller above the
// settings files): its model code, sub code and inner code, and the model's display name.
class IfSetupPrinter
{
public:
    virtual QString getCode() const = 0;
    virtual QString getSubCode() const = 0;
    virtual QString getInnerCode() const = 0;
    virtual QString getModel() const = 0;

protected:
    ~IfSetupPrinter() = default;
};

} // namespace rip
