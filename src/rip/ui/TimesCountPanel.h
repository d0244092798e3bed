#pragma once

#include "rip/ui/AbCountPanel.h"

namespace rip {

// The copy counter of a running print (unit "u071").
class TimesCountPanel final : public AbCountPanel
{
public:
    explicit TimesCountPanel(int columns = 3, QWidget* parent = nullptr);
    void setTimes(qint32 times) { _setCount(times); }
    void setTimes(std::optional<qint32> times) { _setCount(times); }
};

} // namespace rip
