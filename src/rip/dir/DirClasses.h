#pragma once

namespace rip {

// Makes the job stores reachable through ClassUtil::getDirControlerInstance by method index
// (0 colour, 1 application separation, 2 RIP separation, 3 printer-data file).
class DirClasses final {
public:
    DirClasses() = delete;

    static void registerClasses();
};

} // namespace rip
