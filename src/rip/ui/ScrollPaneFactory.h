#pragma once

#include "rip/ui/AbComponentFactory.h"

class QScrollArea;

namespace rip {

// Scroll panes with the given scroll-bar policies and a unit increment of 20 pixels.
class ScrollPaneFactory final : public AbComponentFactory, public FactorySingleton<ScrollPaneFactory>
{
public:
    // Policy values: horizontal 30 as needed, 31 never, 32 always; vertical 20, 21, 22.
    static constexpr int HORIZONTAL_SCROLLBAR_AS_NEEDED = 30;
    static constexpr int HORIZONTAL_SCROLLBAR_NEVER = 31;
    static constexpr int HORIZONTAL_SCROLLBAR_ALWAYS = 32;
    static constexpr int VERTICAL_SCROLLBAR_AS_NEEDED = 20;
    static constexpr int VERTICAL_SCROLLBAR_NEVER = 21;
    static constexpr int VERTICAL_SCROLLBAR_ALWAYS = 22;
    static constexpr int UNIT_INCREMENT = 20;

    QScrollArea* create(const QString& name, int horizontalPolicy, int verticalPolicy);

    // The toolkit policy of a policy value (as needed for a value it does not know).
    static Qt::ScrollBarPolicy toPolicy(int policy);

private:
    ScrollPaneFactory() = default;
    friend class FactorySingleton<ScrollPaneFactory>;
};

} // namespace rip
