#include "rip/ui/TimesCountPanel.h"

namespace rip {

TimesCountPanel::TimesCountPanel(int columns, QWidget* parent)
    : AbCountPanel(columns, "u071", parent)
{
}

} // namespace rip
