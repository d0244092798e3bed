#pragma once

#include "rip/ui/AbComponentFactory.h"

class QWidget;

namespace rip {

// Plain panels with a centred flow layout (5-pixel gaps).
class PanelFactory final : public AbComponentFactory, public FactorySingleton<PanelFactory>
{
public:
    QWidget* create(const QString& name);

private:
    PanelFactory() = default;
    friend class FactorySingleton<PanelFactory>;
};

} // namespace rip
