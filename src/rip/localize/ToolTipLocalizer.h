#pragma once

#include "rip/localize/AbStrLocalizer.h"

namespace rip {

// Tooltip texts by five-character key, with the vendor overlay.
class ToolTipLocalizer final : public AbStrLocalizer
{
public:
    static constexpr const char* MY_NAME = "ToolTip";

    static ToolTipLocalizer& getInstance();
    static void disposeInstance();

private:
    ToolTipLocalizer();
};

} // namespace rip
