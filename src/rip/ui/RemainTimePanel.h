#pragma once

#include "rip/ui/AbDurationPanel.h"

namespace rip {

// The estimated remaining time of a running step: the duration, its unit and the caption
// "{0} {1}" of "c001" and "c000".
class RemainTimePanel final : public AbDurationPanel
{
public:
    explicit RemainTimePanel(int columns = 5, QWidget* parent = nullptr);
};

} // namespace rip
