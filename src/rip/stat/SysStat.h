#pragma once

#include <QString>

#include <functional>

namespace rip {

// Facts about the computer the workstation runs on.
class SysStat final {
public:
    static constexpr const char* UNKNOWN_HOST_NAME = "QNPx";

    static SysStat& getInstance();
    static void disposeInstance();

    // Where the host name comes from (default: the operating system's); tests give their own.
    // An empty function restores the default.
    static void setHostNameSource(std::function<QString()> source);

    // The computer's host name; when it cannot be found the failure goes to the program-wide
    // handler and "QNPx" is answered.
    QString getHostName() const;

private:
    SysStat() = default;
};

} // namespace rip
