#include "cmn/widgets/SafetyProgressBar.h"

#include <exception>

namespace cmn {

SafetyProgressBar::SafetyProgressBar(Qt::Orientation orientation, int minimum, int maximum, QWidget* parent)
    : QProgressBar(parent)
{
    setOrientation(orientation);
    setRange(minimum, maximum);
    setValue(minimum);
}

void SafetyProgressBar::paintEvent(QPaintEvent* event)
{
    try {
        QProgressBar::paintEvent(event);
    } catch (const std::exception&) {
        // This paint stays incomplete; the next one draws the bar again.
    }
}

} // namespace cmn
