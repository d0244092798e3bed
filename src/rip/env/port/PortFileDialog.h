#pragma once

#include "rip/env/port/AbSinglePortDialog.h"
#include "rip/literal/OutPortLiteral.h"

namespace rip {

// The port dialog of one page, the settings of the printer's file-output port set.
class PortFileDialog final : public AbSinglePortDialog
{
public:
    PortFileDialog(QWidget* owner, std::shared_ptr<PrinterEnv> printer)
        : AbSinglePortDialog(owner, std::move(printer), OutPortLiteral::PORT_FILE, PNL_FILE)
    {
    }
};

} // namespace rip
