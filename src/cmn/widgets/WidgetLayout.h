#pragma once

class QLabel;
class QLayout;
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

    // The layout inside a bordered box of a dense page (the curves and densities of a colour
    // set, the colours of a replacement): a little room inside the frame and between the rows,
    // less than the style gives, so that such pages show whole in the editor's tabs.
    static void tightBox(QLayout* inner);
};

} // namespace cmn
