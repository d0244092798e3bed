#pragma once

namespace rip {

// Installs every service the program installs at start-up, in their order: what the foundation
// reaches of the application (FoundationServices), then what the lower layers reach of the
// higher ones (LayerServices). The programs, the test main and the benchmarks call it first
// thing, so that they all run with the program's log, sound and message services. Calling it
// again changes nothing.
class ProgramServices final
{
public:
    ProgramServices() = delete;

    static void install();
};

} // namespace rip
