#include "rip/literal/VersionLiteral.h"

namespace rip {

// TOVRA_VERSION and TOVRA_APP_VERSION are given to this file alone (src/rip/literal/CMakeLists.txt),
// so that a new version rebuilds nothing else.
const char* VersionLiteral::getVersion()
{
    return TOVRA_VERSION;
}

const char* VersionLiteral::getAppVersion()
{
    return TOVRA_APP_VERSION;
}

} // namespace rip
