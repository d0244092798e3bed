#pragma once

#include <QMargins>
#include <Qt>

class QGridLayout;
class QWidget;

namespace rip {

// Layout helpers of the shell's windows: the constraint-grid cell with its insets, anchor and
// fill, and the shell's standard panel border (a sunken one-step bevel in the look's
// highlight and shadow colours) that the statistic panels, the option pages' groups and the
// version table's labels carry.
class ShellLayout final
{
public:
    ShellLayout() = delete;

    enum Fill { NONE = 0, HORIZONTAL = 1, VERTICAL = 2, BOTH = 3 };

    // Puts the widget into the grid cell; insets are the empty pixels around it in its cell
    // (top, left, bottom, right as in QMargins(left, top, right, bottom)); anchor places a
    // widget that does not fill its cell.
    static void addCell(QGridLayout* grid, QWidget* widget, int row, int column, const QMargins& insets,
                        Qt::Alignment anchor, Fill fill, int rowSpan = 1, int columnSpan = 1);

    // Gives the widget the standard panel border: a label or other frame gets a sunken panel
    // frame, any other widget paints the bevel around its contents.
    static void setLoweredBevel(QWidget* widget);
};

} // namespace rip
