/*
 * Registers one window factory for each of three methods, under the name that ClassUtil composes
 * from the method number.
 */
#include "rip/condition/ConditionWindowClasses.h"

#include "rip/condition/MethodConditionWindow.h"
#include "rip/instance/ClassUtil.h"

#include <memory>

namespace rip {

namespace {

template <class Window>
void registerWindow(qint32 method)
{
    ClassUtil::registerWindowFactory<IfConditionWindow, qint32>(
        ClassUtil::getConditionWindowName(method),
        ClassUtil::WindowFactory<IfConditionWindow, qint32>([](qint32 printerNo) -> IfConditionWindow* {
            // The unique_ptr frees the window if init throws; after release the caller holds the
            // pointer.
            auto window = std::make_unique<Window>(printerNo);
            window->init();
            return window.release();
        }));
}

} // namespace

void ConditionWindowClasses::registerClasses()
{
    // The number decides the registered name only. The window takes its method from its template
    // argument, so the two have to agree.
    registerWindow<ClConditionWindow>(0);
    registerWindow<ApConditionWindow>(1);
    registerWindow<RpConditionWindow>(2);
}

} // namespace rip
