#pragma once

namespace rip {

// A request that is told the page count of its job when it starts (the raster-preview
// inspection, told by the spool structure before the library is called).
class IfPageCountReceiver
{
public:
    virtual ~IfPageCountReceiver() = default;

    virtual void setPages(int pages) = 0;
};

} // namespace rip
