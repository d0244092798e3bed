#include "rip/ui/StrategicViewerFactory.h"

#include "rip/viewer/StrategicViewer.h"

namespace rip {

StrategicViewer* StrategicViewerFactory::create(const QString& name)
{
    auto* viewer = new StrategicViewer();
    _setDesc(viewer, name);
    return viewer;
}

StrategicViewer* StrategicViewerFactory::create(const QString& name, int width, int height)
{
    StrategicViewer* viewer = create(name);
    viewer->setPreferredSize(QSize(width, height));
    viewer->setMaximumSize(width, height);
    return viewer;
}

} // namespace rip
