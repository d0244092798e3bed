#include "rip/ui/PageCountPanel.h"

#include <QLayout>

namespace rip {

PageCountPanel::PageCountPanel(int columns, QWidget* parent)
    : AbCountPanel(columns, "u061", parent)
{
}

void PageCountPanel::setPage(std::optional<qint32> page)
{
    _setCount(page);
    if (QWidget* container = parentWidget()) {
        if (QLayout* layout = container->layout())
            layout->invalidate();
        container->updateGeometry();
    }
}

} // namespace rip
