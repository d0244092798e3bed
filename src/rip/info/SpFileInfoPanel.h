#pragma once

#include "rip/info/AbFileInfoPanel.h"

namespace rip {

// The file information of application- and RIP-separation jobs.
class SpFileInfoPanel final : public AbFileInfoPanel
{
public:
    SpFileInfoPanel(const QString& name, std::shared_ptr<AbPropModel> model);
};

} // namespace rip
