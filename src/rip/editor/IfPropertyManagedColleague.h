#pragma once

namespace rip {

// A tab that edits named setting sets (colour, print settings, cut, print area).
class IfPropertyManagedColleague
{
public:
    virtual ~IfPropertyManagedColleague() = default;
    // Writes back the named setting sets the tab edits.
    virtual void forcePropertyUpdate() = 0;
    // Drops the setting sets the tab loaded.
    virtual void forcePropertyDispose() = 0;
};

} // namespace rip
