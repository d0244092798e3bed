#pragma once

#include "rip/info/AbFileInfoPanel.h"

namespace rip {

// The file information of colour jobs.
class ClFileInfoPanel final : public AbFileInfoPanel
{
public:
    ClFileInfoPanel(const QString& name, std::shared_ptr<AbPropModel> model);
};

} // namespace rip
