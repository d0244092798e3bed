#pragma once

namespace rip {

// The version of the workstation, as the build gives it: the project version of the top-level
// CMakeLists.txt is the one place it is written.
class VersionLiteral final
{
public:
    VersionLiteral() = delete;

    // The version an installation of this build records ("1.32.0"): the installed version of
    // the version file and of the registry, shown as "v1.32.0" in the titles.
    static const char* getVersion();
    // The application version, the major and the minor version ("1.32"), which the version file
    // keeps from run to run and compares as a number to tell a first start and an upgrade.
    static const char* getAppVersion();
};

} // namespace rip
