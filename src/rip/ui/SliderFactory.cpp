#include "rip/ui/SliderFactory.h"

#include "cmn/widgets/StoppableSlider.h"

namespace rip {

cmn::StoppableSlider* SliderFactory::create(const QString& name, IfComponentObserver* observer,
                                            Qt::Orientation orientation, int minimum, int maximum, int value)
{
    auto* slider = new cmn::StoppableSlider(orientation, minimum, maximum, value);
    _setDesc(slider, name);
    slider->addChangeListener(forwarder(observer));
    slider->startListener();
    return slider;
}

cmn::StoppableSlider* SliderFactory::create(const QString& name, IfComponentObserver* observer,
                                            Qt::Orientation orientation)
{
    return create(name, observer, orientation, 0, 100, 50);
}

} // namespace rip
