#pragma once

namespace tovra {

// Registers the product variant's classes with the class registry (the status controller of a
// printer, ...). Called once at start-up (and by tests); calling it again does nothing.
class TovraClasses final {
public:
    TovraClasses() = delete;
    static void registerClasses();
};

} // namespace tovra
