#pragma once

#include "rip/env/port/AbSinglePortDialog.h"
#include "rip/literal/OutPortLiteral.h"

namespace rip {

// The port dialog of one page, the settings of the printer's IEEE 1394 port set.
class Port1394Dialog final : public AbSinglePortDialog
{
public:
    Port1394Dialog(QWidget* owner, std::shared_ptr<PrinterEnv> printer)
        : AbSinglePortDialog(owner, std::move(printer), OutPortLiteral::PORT_1394, PNL_1394)
    {
    }
};

} // namespace rip
