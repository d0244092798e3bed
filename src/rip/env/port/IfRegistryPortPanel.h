#pragma once

namespace rip {

// A port page whose kind keeps driver settings in the registry: on OK the page writes what it
// shows there. True when every write succeeded.
class IfRegistryPortPanel
{
public:
    virtual ~IfRegistryPortPanel() = default;
    virtual bool forceUpdateRegistry() = 0;
};

} // namespace rip
