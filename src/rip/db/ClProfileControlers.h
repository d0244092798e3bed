#pragma once

namespace rip {

class AbDeviceProfileControler;

// The colour-method device-profile controllers of the registered printers' models.
class ClProfileControlers final {
public:
    static ClProfileControlers& getInstance();

    // The colour-method controller of the printer's model; null for a printer without one.
    AbDeviceProfileControler* _getControler(int printerNo);

private:
    ClProfileControlers() = default;
};

} // namespace rip
