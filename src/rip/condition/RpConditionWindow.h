#pragma once

#include "rip/condition/AbConditionWindow.h"

namespace rip {

// The condition window of the RIP separation method.
class RpConditionWindow final : public AbConditionWindow
{
public:
    using AbConditionWindow::AbConditionWindow;

protected:
    void _initConcrete() override { i_idxMethod = 2; }
};

} // namespace rip
