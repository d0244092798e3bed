#pragma once

#include "cmn/widgets/ComponentEvent.h"

#include <functional>
#include <memory>

namespace cmn {

// A listener of widget events. Listeners are shared objects: a widget that records one, and
// the code that registered it, both keep it alive; its identity (the pointer) is what removal
// compares.
class IfEventListener
{
public:
    virtual ~IfEventListener() = default;
    virtual void handleEvent(const ComponentEvent& event) = 0;
};

using EventListenerPtr = std::shared_ptr<IfEventListener>;

// A listener that calls a function.
class FunctionListener final : public IfEventListener
{
public:
    explicit FunctionListener(std::function<void(const ComponentEvent&)> function)
        : i_fnHandle(std::move(function)) {}
    void handleEvent(const ComponentEvent& event) override
    {
        if (i_fnHandle)
            i_fnHandle(event);
    }

    static EventListenerPtr make(std::function<void(const ComponentEvent&)> function)
    {
        return std::make_shared<FunctionListener>(std::move(function));
    }

private:
    std::function<void(const ComponentEvent&)> i_fnHandle;
};

} // namespace cmn
