#pragma once

#include "rip/env/port/AbSinglePortDialog.h"
#include "rip/literal/OutPortLiteral.h"

namespace rip {

// The port dialog of one page, the settings of the printer's IEEE 1284 port set.
class Port1284Dialog final : public AbSinglePortDialog
{
public:
    Port1284Dialog(QWidget* owner, std::shared_ptr<PrinterEnv> printer)
        : AbSinglePortDialog(owner, std::move(printer), OutPortLiteral::PORT_1284, PNL_1284)
    {
    }
};

} // namespace rip
