#pragma once

#include "rip/env/port/AbPortPanel.h"

namespace rip {

// The page of the port kind file output: the common rows only.
class PortFilePanel final : public AbPortPanel
{
public:
    PortFilePanel(IfPortChangeObserver* observer, const QString& name, QTabWidget* pane);
};

} // namespace rip
