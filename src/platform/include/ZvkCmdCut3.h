#pragma once

// Cut-command library: traces the cut lines of a layout's rasters and sends them to the
// cutting device as pen-up and pen-down moves.

#include "platform/include/ZvkCmdPrn3.h"

namespace platform {

class ZvkCmdCut3
{
public:
    virtual void initialize() = 0;
    virtual void cleaning() = 0;

    virtual int cut(IfNativeCallback& cb, const QString& operation, IfZvkPrintSource& source, IfZvkPortQuery& port) = 0;

protected:
    ~ZvkCmdCut3() = default;
};

inline constexpr const char* ZVKCMDCUT3_FACTORY = "ZvkCmdCut3_create";
using ZvkCmdCut3Factory = ZvkCmdCut3* (*)();

} // namespace platform
