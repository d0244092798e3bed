#pragma once

#include "cmn/widgets/GuiUtil.h"

#include <QEvent>

namespace cmn {

// A composite widget (Base: the toolkit widget it is made of) whose tooltip goes to the
// widgets inside it instead of itself (GuiUtil::passToolTipOn), so that the tooltip a window's
// localisation gives it reaches the list, field or spinner the operator points at.
template <class Base>
class PassesToolTip : public Base
{
public:
    using Base::Base;

protected:
    bool event(QEvent* event) override
    {
        if (GuiUtil::passToolTipOn(this, event))
            return true;
        return Base::event(event);
    }
};

} // namespace cmn
