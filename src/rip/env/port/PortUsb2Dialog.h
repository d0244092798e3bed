#pragma once

#include "rip/env/port/AbSinglePortDialog.h"
#include "rip/literal/OutPortLiteral.h"

namespace rip {

// The port dialog of one page, the settings of the printer's USB 2.0 port set.
class PortUsb2Dialog final : public AbSinglePortDialog
{
public:
    PortUsb2Dialog(QWidget* owner, std::shared_ptr<PrinterEnv> printer)
        : AbSinglePortDialog(owner, std::move(printer), OutPortLiteral::PORT_USB2, PNL_USB2)
    {
    }
};

} // namespace rip
