#pragma once

#include "rip/env/port/AbSinglePortDialog.h"
#include "rip/literal/OutPortLiteral.h"

namespace rip {

// The port dialog of one page, the settings of the printer's USB-parallel port set.
class PortUsbParaDialog final : public AbSinglePortDialog
{
public:
    PortUsbParaDialog(QWidget* owner, std::shared_ptr<PrinterEnv> printer)
        : AbSinglePortDialog(owner, std::move(printer), OutPortLiteral::PORT_USB_PARA, PNL_USBP)
    {
    }
};

} // namespace rip
