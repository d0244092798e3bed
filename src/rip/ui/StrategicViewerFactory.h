#pragma once

#include "rip/ui/AbComponentFactory.h"

namespace rip {

class StrategicViewer;

// Strategic viewers, named; with a size, fixed at that many pixels.
class StrategicViewerFactory final : public AbComponentFactory, public FactorySingleton<StrategicViewerFactory>
{
public:
    StrategicViewer* create(const QString& name);
    StrategicViewer* create(const QString& name, int width, int height);

private:
    StrategicViewerFactory() = default;
    friend class FactorySingleton<StrategicViewerFactory>;
};

} // namespace rip
