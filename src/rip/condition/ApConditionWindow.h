#pragma once

#include "rip/condition/AbConditionWindow.h"

namespace rip {

// The condition window of the application separation method.
class ApConditionWindow final : public AbConditionWindow
{
public:
    using AbConditionWindow::AbConditionWindow;

protected:
    void _initConcrete() override { i_idxMethod = 1; }
};

} // namespace rip
