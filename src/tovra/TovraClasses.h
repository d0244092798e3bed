#pragma once

namespace tovra {

// Registers the product variant's classes with the class registry (the status controller of a
// printer, the main window, the job stores, conditions, adjustment sets, profile records, the
// native bindings and the hot-folder controller). Called once at start-up (and by tests);
// calling it again does nothing.
//
// installBindings, once the model controller is the program-wide one, hands the libraries what
// they reach of the workstation through seams of their own: the printer binder of the printer
// documents and the maker of condition windows.
class TovraClasses final {
public:
    TovraClasses() = delete;
    static void registerClasses();
    static void installBindings();
};

} // namespace tovra
