#pragma once

#include "rip/condition/AbConditionWindow.h"

namespace rip {

// The condition window of the colour method.
class ClConditionWindow final : public AbConditionWindow
{
public:
    using AbConditionWindow::AbConditionWindow;

protected:
    void _initConcrete() override { i_idxMethod = 0; }
};

} // namespace rip
