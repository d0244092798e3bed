#pragma once

namespace rip {

// An object that follows the media of the editor's printer (roll layout and tiling tabs, the
// roll layout preview, the media information panels). Called on the GUI thread.
class IfMediaStatusChanged
{
public:
    virtual ~IfMediaStatusChanged() = default;
    virtual void mediaStatusChanged() = 0;
};

} // namespace rip
