#pragma once

namespace rip {

// The explicit registrations of the printer bindings: the set-up and release of the print,
// cut, printer status, printer command, port manager, printer driver and printer-server
// libraries, and the class factory's printer driver.
class PrinterBindings final {
public:
    PrinterBindings() = delete;

    static void registerClasses();
};

} // namespace rip
