#pragma once

class QLabel;
class QWidget;

namespace cmn {

// Layouts shared by the small composite widgets.
class WidgetLayout final
{
public:
    WidgetLayout() = delete;

    // One row on the panel: the widget stretched and anchored right with 1 pixel of space on
    // its right, then the unit label anchored left.
    static void fieldAndUnit(QWidget* panel, QWidget* widget, QLabel* unit);
};

} // namespace cmn
