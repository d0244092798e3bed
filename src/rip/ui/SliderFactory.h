#pragma once

#include "rip/ui/AbComponentFactory.h"

namespace cmn {
class StoppableSlider;
}

namespace rip {

// Stoppable sliders; every change is passed on.
class SliderFactory final : public AbComponentFactory, public FactorySingleton<SliderFactory>
{
public:
    cmn::StoppableSlider* create(const QString& name, IfComponentObserver* observer, Qt::Orientation orientation,
                                 int minimum, int maximum, int value);
    // 0 to 100, at 50.
    cmn::StoppableSlider* create(const QString& name, IfComponentObserver* observer, Qt::Orientation orientation);

private:
    SliderFactory() = default;
    friend class FactorySingleton<SliderFactory>;
};

} // namespace rip
