/*
 * Sends a slider's value changes to its listener gate as state events without the value.
 */
#include "cmn/widgets/StoppableSlider.h"

#include "cmn/widgets/WheelOnFocus.h"

namespace cmn {

StoppableSlider::StoppableSlider(QWidget* parent)
    : StoppableSlider(Qt::Horizontal, 0, 100, 50, parent)
{
}

StoppableSlider::StoppableSlider(Qt::Orientation orientation, int minimum, int maximum, int value, QWidget* parent)
    : QSlider(orientation, parent)
{
    setRange(minimum, maximum);
    setValue(value);
    // Connected after the range and start value are set, so these are not dispatched.
    connect(this, &QSlider::valueChanged, this,
            [this](int) { i_lstnrChange_l.dispatch(ComponentEvent(ComponentEvent::StateChanged, this)); });
    WheelOnFocus::apply(this);
}

} // namespace cmn
