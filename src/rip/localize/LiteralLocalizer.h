#pragma once

#include "rip/localize/AbStrLocalizer.h"

namespace rip {

// Labels, captions, unit and status names by four-character key, with the vendor overlay.
class LiteralLocalizer final : public AbStrLocalizer
{
public:
    static constexpr const char* MY_NAME = "Literal";

    static LiteralLocalizer& getInstance();
    static void disposeInstance();

private:
    LiteralLocalizer();
};

} // namespace rip
