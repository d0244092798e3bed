#include "rip/ui/IconUtil.h"

namespace rip {

QIcon IconUtil::withSelected(const QIcon& icon, const QIcon& selected)
{
    if (selected.isNull())
        return icon;
    QIcon both = icon;
    for (const QSize& size : selected.availableSizes())
        both.addPixmap(selected.pixmap(size), QIcon::Normal, QIcon::On);
    if (selected.availableSizes().isEmpty())
        both.addPixmap(selected.pixmap(16, 16), QIcon::Normal, QIcon::On);
    return both;
}

} // namespace rip
