#pragma once

#include "rip/ui/AbCountPanel.h"

namespace rip {

// The page counter of a running step (unit "u061"); its container is laid out again after
// each count.
class PageCountPanel final : public AbCountPanel
{
public:
    explicit PageCountPanel(int columns = 3, QWidget* parent = nullptr);
    void setPage(qint32 page) { setPage(std::optional<qint32>(page)); }
    void setPage(std::optional<qint32> page);
};

} // namespace rip
