/*
 * Creates a check box with its icons and name, then attaches the observer's forwarder and only
 * after that calls startListener(), so listening begins fully wired.
 */
#include "rip/ui/CheckBoxFactory.h"

#include "cmn/widgets/StoppableCheckBox.h"
#include "rip/ui/IconUtil.h"

namespace rip {

cmn::StoppableCheckBox* CheckBoxFactory::create(const QString& name, IfComponentObserver* observer,
                                                const QIcon& icon, const QIcon& selectedIcon)
{
    auto* box = new cmn::StoppableCheckBox(IconUtil::withSelected(icon, selectedIcon));
    _setDesc(box, name);
    box->addItemListener(forwarder(observer));
    box->startListener();
    return box;
}

} // namespace rip
