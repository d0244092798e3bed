#include "rip/ui/ImageComponentFactory.h"

#include "cmn/widgets/ImageComponent.h"

namespace rip {

cmn::ImageComponent* ImageComponentFactory::create(const QString& name, const QImage& image)
{
    auto* component = new cmn::ImageComponent(image);
    component->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    component->setLineWidth(2);
    _setDesc(component, name);
    return component;
}

} // namespace rip
