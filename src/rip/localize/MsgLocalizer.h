#pragma once

#include "rip/localize/AbStrLocalizer.h"

namespace rip {

// Message texts by message key ("EJ0_APP016_OUT_MEM"), with the vendor overlay.
class MsgLocalizer final : public AbStrLocalizer
{
public:
    static constexpr const char* MY_NAME = "Message";

    static MsgLocalizer& getInstance();
    static void disposeInstance();

private:
    MsgLocalizer();
};

} // namespace rip
