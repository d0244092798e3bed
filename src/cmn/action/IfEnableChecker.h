#pragma once

namespace cmn {

// One enabling condition of an action. With bShow true a failing condition shows the operator
// why (a guidance line or message of its own) before it answers false.
class IfEnableChecker
{
public:
    virtual ~IfEnableChecker() = default;
    virtual bool isEnabled(bool bShow) = 0;
};

} // namespace cmn
