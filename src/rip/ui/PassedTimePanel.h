#pragma once

#include "rip/ui/AbDurationPanel.h"

namespace rip {

// The elapsed time of a running step: the duration, its unit and the caption "c002".
class PassedTimePanel final : public AbDurationPanel
{
public:
    explicit PassedTimePanel(int columns = 5, QWidget* parent = nullptr);
};

} // namespace rip
