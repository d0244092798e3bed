/*
 * Fixes the method of a condition window at compile time: the template argument reaches
 * i_idxMethod through the _initConcrete override, so code that reads the index has to run after
 * it.
 */
#pragma once

#include "rip/condition/AbConditionWindow.h"
#include "rip/literal/MethodLiteral.h"

namespace rip {

// The condition window of one method.
template <qint32 Method>
class MethodConditionWindow final : public AbConditionWindow
{
public:
    using AbConditionWindow::AbConditionWindow;

protected:
    void _initConcrete() override { i_idxMethod = Method; }
};

using ClConditionWindow = MethodConditionWindow<MethodLiteral::IDX_COLOR>;
using ApConditionWindow = MethodConditionWindow<MethodLiteral::IDX_APP_SEP>;
using RpConditionWindow = MethodConditionWindow<MethodLiteral::IDX_RIP_SEP>;

} // namespace rip
