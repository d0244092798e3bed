#pragma once

namespace rip {

// The version of the workstation.
class VersionLiteral final
{
public:
    VersionLiteral() = delete;

    static constexpr const char* APP_VERSION = "1.32";
};

} // namespace rip
