#pragma once

namespace rip {

// The explicit registrations of the bindings that work on a job's data: the set-up and release
// of the input-analysis, raster-preview, RIP-engine and scanner libraries, in the order the
// native bindings keep (NativeBindings).
class EngineBindings final {
public:
    EngineBindings() = delete;

    static void registerClasses();
};

} // namespace rip
