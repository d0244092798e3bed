#pragma once

#include <QIcon>

namespace rip {

// Icons of the factories' buttons and items.
class IconUtil final
{
public:
    IconUtil() = delete;

    // The icon, showing the selected icon (when one is given) while the button is selected.
    static QIcon withSelected(const QIcon& icon, const QIcon& selected);
};

} // namespace rip
