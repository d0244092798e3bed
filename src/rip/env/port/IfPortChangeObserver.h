#pragma once

namespace rip {

class AbPortPanel;

// The dialog that owns port pages hears from a page whose current-port choice changed.
class IfPortChangeObserver
{
public:
    virtual ~IfPortChangeObserver() = default;
    virtual void reportCurrentPortChanged(AbPortPanel* panel) = 0;
};

} // namespace rip
