#pragma once

namespace rip {

// The explicit registrations of the bindings that work on a job's data: the set-up and release
// of the input-analysis, raster-preview and RIP-engine libraries, in the order the native
// bindings keep (NativeBindings). The scanner's library follows them
// (ScannerControl::registerBinding()).
class EngineBindings final {
public:
    EngineBindings() = delete;

    static void registerClasses();
};

} // namespace rip
